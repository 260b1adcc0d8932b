#pragma once
// The values the plans page and its two icon dialogs exchange: given before the dialog is
// created, read back when it closes (an id of 0: cancelled). Texts are Windows-1252.
#include <cstdint>
#include <string>

struct ChoixIconeBouton {
    int32_t Cible = 0;  // plan id (kind 1) or camera id (kind 2)
    uint8_t Genre = 0;  // 1 plan navigation, 2 preset call
    uint8_t Preset = 0; // 1 to 16, 0 none
    std::string Image;  // at most 20 characters
};

struct ChoixIconeCamera {
    int32_t Camera = 0;
    std::string Image; // at most 19 characters
};
