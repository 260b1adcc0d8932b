#pragma once
// Publication of a pass's results to the analysis object's held results, which the preview
// paint copies under the camera lock. The pass works them out on its own record and hands
// them over under the same lock in one go, so a paint sees the results of one pass only. The
// paint keeps a mark and a held box per counting entry and gives them back; they are left
// alone here, except that a new crossing clears its entry's mark and stamps its time.
#include <array>
#include <cstdint>

#include "zozivezo/analysis/resultats_passage.h"

class TH_analyse;

// What the door and counting step decided in this pass, besides the points.
struct BilanPassage {
    uint8_t PassageDetecte = 0;
    int32_t NbPassages = 0;
    std::array<bool, NombreTaches> Franchies{}; // entries that crossed in this pass
};

// The points, tracks and crossing state of a motion or advanced pass.
void PublieMouvement(TH_analyse& o, const ResultatsPassage& r, const BilanPassage& bilan);

// The abandoned objects of the tracker, found in an h × w picture.
void PublieObjets(TH_analyse& o, int32_t h, int32_t w);
