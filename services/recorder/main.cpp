// Writes the demo configuration into the root folder given (its DONNEES folder).
#include <cstdio>

#include "services/recorder/configuration_demo.h"

int main(int argc, char** argv)
{
    OptionsDemo options;
    std::vector<std::string> restants;
    std::string erreur;
    if (!LitOptionsDemo(std::vector<std::string>(argv + 1, argv + argc), options, restants, erreur) ||
        restants.size() != 1) {
        std::fprintf(stderr, "%s\nusage: %s [options] <root folder>\n%s", erreur.c_str(), argv[0],
                     AideOptionsDemo().c_str());
        return 2;
    }
    if (!EcritConfigurationDemo(restants[0], options)) {
        std::fprintf(stderr, "cannot write the configuration into %s\n", restants[0].c_str());
        return 1;
    }
    return 0;
}
