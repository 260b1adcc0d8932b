#pragma once
// The pictures the detection passes write: the object picture "<camera index + 1>.bmp" (three
// digits) in the data folder, beside the reference "<label>.ref" (image_reference.h), and the
// motion snapshot "__<label>.bmp", which nothing else reads: it lives in the program's private
// work folder and goes with its capture. Each is written whole by replacement, so the settings
// pages that load them never take half a picture.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

// The snapshot of a camera label (its first 30 characters) in that folder; nullopt for a label
// that makes no file name.
std::optional<std::filesystem::path> FichierInstantane(const std::filesystem::path& dossier,
                                                       std::string_view libelle);

// The motion snapshot of one capture, in the work folder: only the latest one is kept (a
// snapshot under another label, the capture re-aimed or its camera renamed, is removed), and it
// is removed with the capture.
class InstantaneCapture {
public:
    InstantaneCapture() = default;
    InstantaneCapture(const InstantaneCapture&) = delete;
    InstantaneCapture& operator=(const InstantaneCapture&) = delete;
    ~InstantaneCapture();

    // Writes the first longueur bytes of the h × w picture as the label's snapshot (see
    // EcritImageBmp); false when it could not be written.
    bool Ecrit(std::string_view libelle, uint8_t* image, int32_t longueur, int32_t h, int32_t w);

private:
    void efface();

    std::filesystem::path fichier_; // the snapshot on disk, empty when there is none
};

// The object picture of the camera at that slot.
std::filesystem::path FichierImageObjets(const std::filesystem::path& repDonnees, int32_t indexCamera);

// Writes the BMP header of an h × w picture into the first 54 bytes of image, then the first
// longueur bytes to the file. False (the file untouched) when the length is shorter than the
// header or the file cannot be written.
bool EcritImageBmp(const std::filesystem::path& fichier, uint8_t* image, int32_t longueur, int32_t h, int32_t w);
