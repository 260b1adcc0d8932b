// Writes the demo configuration into the root folder given (its DONNEES folder).
// With --camera-places, prints the places ("address port", one a line) of the root's cameras
// instead, where the demo starts its MJPEG cameras; with --camera-thumbnails its cameras'
// thumbnail names ("id file name", one a line), which the demo makes.
#include <cstdio>
#include <utility>
#include <string_view>

#include "services/recorder/configuration_demo.h"

int main(int argc, char** argv)
{
    for (const auto& [mot, lignes] : {std::pair{"--camera-places", &PlacesCamerasDemo},
                                      std::pair{"--camera-thumbnails", &VignettesCamerasDemo}}) {
        if (argc != 3 || std::string_view(argv[1]) != mot)
            continue;
        const std::vector<std::string> liste = lignes(argv[2]);
        for (const std::string& ligne : liste)
            std::printf("%s\n", ligne.c_str());
        return liste.empty() ? 1 : 0;
    }
    OptionsDemo options;
    std::vector<std::string> restants;
    std::string erreur;
    if (!LitOptionsDemo(std::vector<std::string>(argv + 1, argv + argc), options, restants, erreur) ||
        restants.size() != 1) {
        std::fprintf(stderr, "%s\nusage: %s [options] <root folder>\n       %s --camera-places|--camera-thumbnails <root folder>\n%s",
                     erreur.c_str(), argv[0], argv[0], AideOptionsDemo().c_str());
        return 2;
    }
    if (!EcritConfigurationDemo(restants[0], options)) {
        std::fprintf(stderr, "cannot write the configuration into %s\n", restants[0].c_str());
        return 1;
    }
    return 0;
}
