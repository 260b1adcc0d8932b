#pragma once
// The camera's reference picture of the abandoned-object detection: "<label>.ref" in the data
// folder, a BMP picture as the detector takes it.
#include <filesystem>
#include <optional>
#include <string_view>

class TH_analyse;

// The reference file of a camera label (its first 20 characters) in the data folder; nullopt
// for a label that makes no file name.
std::optional<std::filesystem::path> FichierReference(const std::filesystem::path& repDonnees,
                                                      std::string_view libelle);

// Loads the reference file of the object's camera into ImageReference and sizes
// ImageComposite alike. A missing or unreadable file leaves the reference length 0 and the
// buffers of a previous load untouched; failures are swallowed.
void ChargeImageReference(TH_analyse& o);
// The same from a given file.
void ChargeImageReference(TH_analyse& o, const std::filesystem::path& fichier);
