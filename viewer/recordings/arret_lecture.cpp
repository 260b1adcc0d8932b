/*
 * Stops playback by one of two routes: the controls when they exist, else the pane records
 * directly.
 */
#include "viewer/recordings/arret_lecture.h"

#include "viewer/panes/table_voies.h"
#include "viewer/recordings/controle_magneto.h"
#include "viewer/base/sections_critiques.h"

void ArreteLecture()
{
    if (ControleMagneto* controle = ControleMagnetoCourant()) {
        controle->ArreteLecture();
        return;
    }
    for (int voie = 0; voie < NombreVoies; ++voie) {
        // A pane whose lock cannot be entered keeps its flag; the others are still cleared.
        if (EntreSectionCritiqueUnitaire(voie) != 0)
            continue;
        TableVoies[voie].LectureActive = 0;
        QuitteSectionCritiqueUnitaire(voie);
    }
}
