#pragma once
// People counting on line 0: the blobs of a picture are matched with the tracks of the previous
// counting picture, and a blob whose track crossed the line toward its counting side counts
// one passage per person its box holds.
#include <cstdint>

#include "zozivezo/acquisition/etat_lignes.h"
#include "zozivezo/analysis/reglages_image.h"
#include "zozivezo/analysis/resultats_passage.h"

// Passages one crossing blob counts: one per person its box holds (w × h over the square of
// the person size), at least one; one when no person size is set.
int PassagesDeTache(int32_t largeur, int32_t hauteur, int32_t taillePersonne);

// The passages counted in this picture (0 when line 0 is not worked).
int ComptePassages(const ReglagesImage& reglages, EtatLignes& lignes, const TachesImage& taches, int32_t h, int32_t w,
                   ResultatsPassage& resultats);
