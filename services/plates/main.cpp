// Stand-in for the plate engine that the settings program starts: see moteur.h.
#include <cstdio>

#include "services/plates/moteur.h"

int main(int argc, char** argv)
{
    std::string erreur;
    const auto options = LitOptionsMoteur(std::vector<std::string>(argv + 1, argv + argc), &erreur);
    if (!options) {
        std::fprintf(stderr, "ZEL_Plaques: %s\n", erreur.c_str());
        return 2;
    }
    return ServeMoteurPlaques(*options);
}
