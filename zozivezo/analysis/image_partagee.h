#pragma once
// The shared picture of a pipeline slot: a file "RegBmpShared<slot>" of a picture's size in the
// runtime folder, mapped shared, so that another process can read the slot's last picture. The
// file goes with the object, as a named mapping goes with its last handle.
#include <cstddef>
#include <cstdint>
#include <filesystem>

class ImagePartagee {
public:
    ImagePartagee() = default;
    ~ImagePartagee() { Ferme(); }
    ImagePartagee(const ImagePartagee&) = delete;
    ImagePartagee& operator=(const ImagePartagee&) = delete;

    // Creates (or reopens) and maps the slot's file of taille bytes; false, with nothing
    // mapped, when the runtime folder, the file or the mapping cannot be had.
    bool Cree(int32_t indexCamera, int32_t taille);
    // Unmaps and removes the file.
    void Ferme();

    bool Existe() const { return vue_ != nullptr; }
    uint8_t* Vue() const { return static_cast<uint8_t*>(vue_); }
    std::size_t Taille() const { return taille_; }
    const std::filesystem::path& Fichier() const { return fichier_; }

private:
    void* vue_ = nullptr;
    std::size_t taille_ = 0;
    std::filesystem::path fichier_;
};

// The file of a slot's shared picture in the runtime folder; empty when there is none.
std::filesystem::path FichierImagePartagee(int32_t indexCamera);
