/*
 * Keeps one instance of the event destinations and one of the repair counters, each built on first
 * use. The destinations go in and out as whole copies under one mutex, while the counters are
 * handed out by reference without a lock.
 */
#include "libs/store/chargement/etat_chargement.h"

#include <mutex>

namespace {

// Indexed by GroupeIntegrite, so the order here must follow that enumeration.
const char* const NomsGroupes[NbGroupesIntegrite] = {
    "Enregistreurs", "Caméras",         "Utilisateurs",      "Alarmes",
    "Monitorings",   "Destinataires",   "Plans",             "Points de vente",
    "Plaques",       "Contrôles d'accès", "Points de mesures", "Reconnaissance faciale",
};

std::mutex verrouDestinations;

DestinationsEvenements& destinations()
{
    static DestinationsEvenements valeurs;
    return valeurs;
}

} // namespace

const char* NomGroupeIntegrite(int groupe)
{
    return groupe >= 0 && groupe < NbGroupesIntegrite ? NomsGroupes[groupe] : "";
}

DestinationsEvenements Destinations()
{
    std::lock_guard<std::mutex> garde(verrouDestinations);
    // The returned copy is made before the guard releases the mutex.
    return destinations();
}

void FixeDestinations(const DestinationsEvenements& nouvelles)
{
    std::lock_guard<std::mutex> garde(verrouDestinations);
    destinations() = nouvelles;
}

int32_t ValeursChargement::TotalCorrections() const
{
    int32_t total = 0;
    for (int32_t n : CorrectionsIntegrite)
        total += n;
    return total;
}

ValeursChargement& Chargement()
{
    static ValeursChargement valeurs;
    return valeurs;
}
