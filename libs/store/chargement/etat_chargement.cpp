#include "libs/store/chargement/etat_chargement.h"

#include <mutex>

namespace {

std::mutex verrouDestinations;

DestinationsEvenements& destinations()
{
    static DestinationsEvenements valeurs;
    return valeurs;
}

} // namespace

DestinationsEvenements Destinations()
{
    std::lock_guard<std::mutex> garde(verrouDestinations);
    return destinations();
}

void FixeDestinations(const DestinationsEvenements& nouvelles)
{
    std::lock_guard<std::mutex> garde(verrouDestinations);
    destinations() = nouvelles;
}

ValeursChargement& Chargement()
{
    static ValeursChargement valeurs;
    return valeurs;
}
