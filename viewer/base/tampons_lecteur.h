#pragma once
// The picture and sound buffers of the 17 pane records and the export picture buffer, owned by
// the main window. Buffers are allocated without being written, so that the system gives memory
// only to those that get used.
#include <array>
#include <cstdint>
#include <memory>

inline constexpr std::size_t TailleImageVoie = 15728694; // BMP header and 2,560 x 2,048 pixels
inline constexpr std::size_t TailleSonVoie = 16000;
inline constexpr int NombreTamponsVoies = 17;

struct TamponsLecteur {
    std::unique_ptr<uint8_t[]> ImageExport;
    std::array<std::unique_ptr<uint8_t[]>, NombreTamponsVoies> ImagesVoies;
    std::array<std::unique_ptr<uint8_t[]>, NombreTamponsVoies> SonsVoies;

    // The export picture and the 17 sound buffers (when the window is built).
    void AlloueDepart();
    // The 17 pane pictures, when the panes may draw on their picture control.
    void AlloueImagesVoies();
};
