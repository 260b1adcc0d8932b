#pragma once
// The demo's recorder records pointed at a recorder stand-in's port of loopback, with the reload
// datagram and the dispatcher's events at ports of their own: a test never sends to the
// programs' usual ports, where a user's running program would get it. Header only.
#include <filesystem>
#include <fstream>

#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_enregistreur.h"
#include "support/loopback_port.h"

inline bool PointeEnregistreur(const std::filesystem::path& racine, int port)
{
    const std::filesystem::path fichier = racine / "DONNEES" / "enregistreurs_v1.dat";
    auto enregistreurs = LitEnregistrements<ParametresEnregistreur>(fichier);
    if (!enregistreurs || enregistreurs->empty())
        return false;
    std::ofstream sortie(fichier, std::ios::binary | std::ios::trunc);
    for (ParametresEnregistreur& e : *enregistreurs) {
        e.FixePortRedistributionVideo(static_cast<uint16_t>(port));
        e.FixePortAlarmeConfiguration(zr8::test::freeLoopbackUdpPort());
        e.FixePortAlarmeMonitoring(zr8::test::freeLoopbackUdpPort());
        sortie.write(reinterpret_cast<const char*>(e.octets()), std::streamsize(ParametresEnregistreur::Taille));
    }
    return bool(sortie);
}
