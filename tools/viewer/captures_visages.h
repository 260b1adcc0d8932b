#pragma once
// Screenshot of the face window with three recognitions, the newest selected with its picture.
#include <filesystem>

// Writes "reconnaissance_faciale.png" into `dossier`, the pictures under the drives root of
// `racine`; false when it could not be written.
bool CaptureRecoFace(const std::filesystem::path& racine, const std::filesystem::path& dossier);
