// Writes the broken demo configuration under a program folder: <dossier>/DONNEES and an empty
// <dossier>/DEVICES, so that the settings program started there repairs it at its load.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "tests/libs/store/chargement/configuration_cassee.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <dossier du programme>\n", argv[0]);
        return 2;
    }
    try {
        const std::filesystem::path racine(argv[1]);
        zr8::test::EcritConfigurationCassee(racine / "DONNEES");
        std::filesystem::create_directories(racine / "DEVICES");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
