#pragma once
// The shot of the camera discovery dialog in full mode, with the stand-in cameras of
// "zr8_repondeurs_cameras" answering on loopback (as the guide has the user start them): the
// cameras found, the first one ticked (recherche_cameras.png).
#include <filesystem>

class TFormReglage;

bool PrendRechercheCameras(TFormReglage& fenetre, const std::filesystem::path& dossier);
