/*
 * Keeps one shared live state, built at the first Live() call, and gives it its starting values;
 * fields that InitialiseEtatLive does not name stay unchanged.
 */
#include "viewer/panes/etat_live.h"

#include "viewer/panes/mosaiques.h"
#include "viewer/panes/panneau/graphes_directx.h"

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
    InitialiseGraphes();
    etat.MemoireMosaique.fill(-1);
    etat.MosaiqueCourante = 0;
    etat.MosaiqueMemorisee = 0;
    Mosaique().DernierChangementMosaique = heure;
}
