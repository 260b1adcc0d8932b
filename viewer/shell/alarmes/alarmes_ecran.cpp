/*
 * Keeps one shown alarm and a queue: Arrivee shows or queues a newcomer, and Echue later moves the
 * head of the queue to the screen.
 */
#include "viewer/shell/alarmes/alarmes_ecran.h"

#include <algorithm>

bool TourAlarmesEcran::Attend(const AlarmeEcranAttendue& alarme) const
{
    return std::find(attendues_.begin(), attendues_.end(), alarme) != attendues_.end();
}

TourAlarmesEcran::Suite TourAlarmesEcran::Arrivee(const AlarmeEcranAttendue& alarme, int64_t horlogeMs)
{
    const bool libre = Libre(horlogeMs);
    // A free screen is not enough: while others wait, a newcomer joins the queue, or it would
    // overtake them before the next Echue.
    if (libre && attendues_.empty()) {
        montree_ = alarme;
        depuisMs_ = horlogeMs;
        return Suite::Montrer;
    }
    // Libre is true while montree_ is empty, so montree_ holds a value whenever it is read here.
    if ((!libre && alarme == *montree_) || Attend(alarme))
        return Suite::Ignorer;
    attendues_.push_back(alarme);
    return Suite::Attendre;
}

std::optional<AlarmeEcranAttendue> TourAlarmesEcran::Echue(int64_t horlogeMs)
{
    if (attendues_.empty() || !Libre(horlogeMs))
        return std::nullopt;
    montree_ = attendues_.front();
    depuisMs_ = horlogeMs;
    attendues_.pop_front();
    return montree_;
}
