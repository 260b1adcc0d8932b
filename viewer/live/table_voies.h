#pragma once
// The pane table: 17 pane records, panes 0 to 15 on screen and 16 the tree preview. Pane
// record n is read and written under pane lock n. Only the fields the shell uses so far.
#include <array>
#include <cstdint>

inline constexpr int NombreVoies = 17;

struct FicheVoie {
    uint8_t VoieActive = 0;    // the pane shows its camera live
    uint8_t LectureActive = 0; // playback runs on the pane
};

extern std::array<FicheVoie, NombreVoies> TableVoies;
