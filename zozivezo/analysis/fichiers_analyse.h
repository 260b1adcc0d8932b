#pragma once
// The pictures the detection passes leave in the data folder: the motion snapshot
// "__<label>.bmp" and the object picture "<camera index + 1>.bmp" (three digits), beside the
// reference "<label>.ref" (image_reference.h). Each is written whole by replacement, so the
// settings pages that load them never take half a picture.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

// The snapshot of a camera label (its first 30 characters); nullopt for a label that makes no
// file name.
std::optional<std::filesystem::path> FichierInstantane(const std::filesystem::path& repDonnees,
                                                       std::string_view libelle);

// The object picture of the camera at that slot.
std::filesystem::path FichierImageObjets(const std::filesystem::path& repDonnees, int32_t indexCamera);

// Writes the BMP header of an h × w picture into the first 54 bytes of image, then the first
// longueur bytes to the file. False (the file untouched) when the length is shorter than the
// header or the file cannot be written.
bool EcritImageBmp(const std::filesystem::path& fichier, uint8_t* image, int32_t longueur, int32_t h, int32_t w);
