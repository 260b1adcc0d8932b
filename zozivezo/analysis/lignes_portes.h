#pragma once
// Door lines: their equations from the drawn lines, and the wrong-way detection, a blob passing
// a door toward its forbidden side.
#include <cstdint>

#include "zozivezo/acquisition/etat_lignes.h"
#include "zozivezo/analysis/reglages_image.h"
#include "zozivezo/analysis/resultats_passage.h"

// True when line i is worked: the advanced detection is on, the line is enabled and drawn as
// a door.
bool LigneTraitee(const ReglagesImage& reglages, int i);

// min <= v <= max: a point's coordinate within a line's box.
inline bool EntreBornes(int32_t v, int32_t min, int32_t max) { return v >= min && v <= max; }

// The box of line i in pixels of an h × w picture.
struct BoiteLigne {
    int32_t xmin, xmax, ymin, ymax;
};
BoiteLigne BoiteDeLigne(const LignePorte& ligne, int32_t h, int32_t w);

// Works out the kind, slope and intercept of the four lines and clears their point history.
void PrepareLignesPortes(const ReglagesImage& reglages, int32_t h, int32_t w, EtatLignes& lignes);

// The blob centre nearest to a line ((0, 0) without blobs; ties keep the earlier blob).
PointLigne PlusProchePoint(int32_t genre, double pente, double ordonnee, const TachesImage& taches);

// True when a blob passed a door toward its forbidden side in this picture; the doors' nearest
// points go to the result's point list for the preview.
bool DetecteSensInterdit(const ReglagesImage& reglages, EtatLignes& lignes, const TachesImage& taches, int32_t h,
                         int32_t w, ResultatsPassage& resultats);
