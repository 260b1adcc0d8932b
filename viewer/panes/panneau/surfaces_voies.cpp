#include "viewer/panes/panneau/surfaces_voies.h"

#include <array>
#include <atomic>

namespace {

SurfacesVoies* publiees = nullptr; // main thread only

constexpr int NombreSorties = 16;
std::array<std::atomic<SortiePanneau*>, NombreSorties> sorties{};

} // namespace

SurfacesVoies* Surfaces()
{
    return publiees;
}

void PublieSurfaces(SurfacesVoies* surfaces)
{
    publiees = surfaces;
}

SortiePanneau* SortieVoie(int voie)
{
    return voie >= 0 && voie < NombreSorties ? sorties[voie].load() : nullptr;
}

void PublieSortieVoie(int voie, SortiePanneau* sortie)
{
    if (voie >= 0 && voie < NombreSorties)
        sorties[voie] = sortie;
}
