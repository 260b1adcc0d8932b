/*
 * Counts ticks to space out the schedule check, 5 x 250 ms = 1.25 s apart; the functions after
 * Tick keep no state.
 */
#include "viewer/shell/timer_horloge.h"

void HorlogeLecteur::Tick()
{
    if (++ticks_ < TicksParVerification)
        return;
    ticks_ = 0;
    // DansPlageHoraire is asked only when a schedule applies.
    if (PlanningApplicable() && !DansPlageHoraire())
        BasculeLogon();
}

std::optional<int32_t> ConsommeEtat(std::vector<EtatEntreeSortie>& file, int32_t peripherique, int32_t entree)
{
    for (auto e = file.begin(); e != file.end(); ++e)
        if (e->Peripherique == peripherique && e->Entree == entree) {
            // Copied before erase invalidates the iterator.
            const int32_t etat = e->Etat;
            file.erase(e);
            return etat;
        }
    return std::nullopt;
}

bool ImpulsionTerminee(uint8_t enCours, int32_t debut, int32_t duree, int64_t maintenant)
{
    // Strict: started at 100 for 5 seconds, it ends at 106, not 105.
    return enCours != 0 && maintenant - debut > duree;
}

const char* ImageDefautVoie(bool cameraEnDefaut, bool dejaAffichee)
{
    if (cameraEnDefaut)
        return "defaut.jpg";
    return dejaAffichee ? "dejaconnect.jpg" : "noconnect.jpg";
}
