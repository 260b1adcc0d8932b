/*
 * Keeps the live side's shared state in one function-local instance, built on first use, and
 * resets some of its fields at start.
 */
#include "viewer/live/etat_live.h"

std::atomic<uint8_t> FenetrePrete{0};

EtatLive& Live()
{
    static EtatLive etat;
    return etat;
}

void InitialiseEtatLive(int32_t heure)
{
    EtatLive& etat = Live();
    etat.CameraPTZ.fill(1);
    etat.CodecGraphe.fill(-1);
    etat.MemoireMosaique.fill(-1);
    etat.MosaiqueCourante = 0;
    etat.HeureDerniereDisposition = heure;
}
