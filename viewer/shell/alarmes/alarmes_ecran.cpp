#include "viewer/shell/alarmes/alarmes_ecran.h"

TourAlarmesEcran::Suite TourAlarmesEcran::Arrivee(const AlarmeEcranAttendue& alarme, int64_t horlogeMs)
{
    if (Libre(horlogeMs)) {
        montree_ = alarme;
        depuisMs_ = horlogeMs;
        attendue_.reset();
        return Suite::Montrer;
    }
    if (alarme == *montree_)
        return Suite::Ignorer;
    attendue_ = alarme;
    return Suite::Attendre;
}

std::optional<AlarmeEcranAttendue> TourAlarmesEcran::Echue(int64_t horlogeMs)
{
    if (!attendue_ || !Libre(horlogeMs))
        return std::nullopt;
    montree_ = attendue_;
    depuisMs_ = horlogeMs;
    attendue_.reset();
    return montree_;
}
