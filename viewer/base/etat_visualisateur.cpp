/*
 * Defines the stop byte, initially 0, and the viewer state built on first use.
 */
#include "viewer/base/etat_visualisateur.h"

std::atomic<uint8_t> FinApplication{0};

EtatVisualisateur& Visu()
{
    static EtatVisualisateur etat;
    return etat;
}
