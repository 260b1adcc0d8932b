#pragma once
// Ports of the test's own in a program root's recorder records. The demo record (and a new one)
// keeps the programs' default ports: the settings program would send its "Reload" to
// 127.0.0.1:8000 and the viewer listen there, the viewer reach a recorder on 6000, the dispatcher
// listen on 6666: where a user's running viewer, recorder and dispatcher are. Every test that
// runs a program on such a root passes it through here first.
// Header only: the test program links the store, the test support and the demo writer.
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_enregistreur.h"
#include "services/recorder/configuration_demo.h"
#include "support/loopback_port.h"

namespace zr8::test {

// Gives each recorder record of <donnees>/enregistreurs_v1.dat a reload port and a dispatcher
// port that nothing listens on, and the recorder port `portEnregistreur` (0: one that nothing
// listens on). False when the file could not be read or written.
inline bool DonnePortsDeTest(const std::filesystem::path& donnees, uint16_t portEnregistreur = 0)
{
    const std::filesystem::path fichier = donnees / "enregistreurs_v1.dat";
    auto enregistreurs = LitEnregistrements<ParametresEnregistreur>(fichier);
    if (!enregistreurs)
        return false;
    std::ofstream sortie(fichier, std::ios::binary | std::ios::trunc);
    for (ParametresEnregistreur& e : *enregistreurs) {
        e.FixePortAlarmeConfiguration(freeLoopbackUdpPort());
        e.FixePortAlarmeMonitoring(freeLoopbackUdpPort());
        e.FixePortRedistributionVideo(portEnregistreur ? portEnregistreur : freeLoopbackPort());
        sortie.write(reinterpret_cast<const char*>(e.octets()), std::streamsize(ParametresEnregistreur::Taille));
    }
    return bool(sortie.flush());
}

// The demo configuration written into <racine>/DONNEES, its recorders on ports of the test's own
// and its cameras on an HTTP port of the test's own (nothing listens there unless the test serves
// it), not where a user's demo serves its cameras.
inline bool EcritDemoDeTest(const std::filesystem::path& racine, OptionsDemo options = {})
{
    if (!options.PortCameras)
        options.PortCameras = freeLoopbackPort();
    return EcritConfigurationDemo(racine, options) && DonnePortsDeTest(racine / "DONNEES");
}

} // namespace zr8::test
