#pragma once
// What the main window and the thumbnail window share: the request the tree leaves for the
// thumbnail timer, the values the thumbnail shows, and the camera still pictures. Main thread
// only; the shown picture is a copy the main thread owns, never a pane buffer.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// At most this many bytes of a picture file are read.
inline constexpr std::size_t TailleMaxImageVignette = 15728694;

struct EtatVignette {
    // The request, kept until the thumbnail timer runs.
    int32_t VignetteX = 0, VignetteY = 0; // relative to the main window
    std::vector<uint8_t> VignetteDemandeImage;
    uint8_t VignetteDemandeType = 0; // 0 camera picture in memory, 1 plan picture file
    // What the thumbnail window shows; the shown flag is Live().VignetteActive.
    int32_t VignetteHaut = 0, VignetteGauche = 0; // screen position
    std::vector<uint8_t> ImageVignette;           // a BMP in memory; empty: no picture
    std::string CheminVignette;                   // at most 200 characters
    uint8_t VignetteFichier = 0;
    int32_t TailleVignette() const { return static_cast<int32_t>(ImageVignette.size()); }
};

EtatVignette& Vignette();

// The still picture of a camera: "<camera>.bmp" in `donnees`, in the site's folder in multi-site
// mode. The names come from records: none when a name would leave its folder or the site has no
// folder.
std::optional<std::filesystem::path> CheminImageCamera(const std::filesystem::path& donnees, bool multiSite,
                                                       std::string_view site, std::string_view camera);
// The first TailleMaxImageVignette bytes of a file; empty when it does not open.
std::vector<uint8_t> LitImageVignette(const std::filesystem::path& fichier);
// The picture of pane 16 for the thumbnail: copied, so that the decode thread may reuse its buffer.
void DonneImageApercu(const uint8_t* image, std::size_t taille);
