#pragma once
// The camera tree as the camera database builds it, without widgets: the main window's tree is
// filled from these nodes (arbre_cameras.h).
#include <cstdint>
#include <string>
#include <vector>

// Images of the main window's image list that the tree uses.
inline constexpr int ImageRacineEcrans = 14, ImageRacinePlans = 15, ImageRacineCameras = 17;
inline constexpr int ImageCameraMpeg4 = 13, ImageCameraH264 = 18, ImageCameraAutre = 16;
inline constexpr int ImageEcranCode14 = 20, ImagePlan = 15, ImageZone = 15, ImageServeur = 19;
// Language texts of the three branches.
inline constexpr int TexteRacineCameras = 55, TexteRacineEcrans = 205, TexteRacinePlans = 206;

struct NoeudArbre {
    std::string Legende; // Windows-1252; the built-in caption when TexteLangue gives none
    int TexteLangue = 0; // language text of the caption, 0 none
    int Image = 0;       // index in the main window's image list
    int32_t Index = -1;  // index in the screen, camera or plan table; -1 for a group node
    std::vector<NoeudArbre> Enfants;
};

// The image of a camera node for its live codec.
inline int ImageCamera(int32_t codec)
{
    return codec == 0 ? ImageCameraMpeg4 : codec == 2 ? ImageCameraH264 : ImageCameraAutre;
}
