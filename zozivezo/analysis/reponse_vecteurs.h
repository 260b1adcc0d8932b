#pragma once
// The reply of the motion-vector program: 257 decimal integers, each ended by a TAB; the
// global value first, then the 16 x 16 cell values row by row from the picture's top.
#include <cstddef>
#include <cstdint>

#include "zozivezo/analysis/grilles_simplifiees.h"

constexpr int NbChampsReponseMV = 1 + CotesGrille * CotesGrille;

enum class EtatReponseMV {
    Complete,
    SansPremierChamp, // no TAB at all ("Réponse pourrie 1")
    Incomplete,       // a cell without its TAB ("Réponse pourrie 2"); later cells stay 0
};

// True once the text holds the TAB that ends the last field.
bool ReponseMVComplete(const char* texte, std::size_t taille);

// Reads the fields into valeurGlobale and valeurs (cleared first). Each field is read as a
// decimal integer from at most its first 10 characters; a field that is no number reads 0.
EtatReponseMV LitReponseMV(const char* texte, std::size_t taille, int32_t& valeurGlobale, GrilleValeurs& valeurs);
