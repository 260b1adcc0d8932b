#pragma once
// Values that the whole load leaves for the rest of the program: three values of the recorder
// record taken once at start-up (used by the acquisition and analysis code), and the repairs of
// the last integrity run, one counter per holder group in the order of the journal report.
#include <array>
#include <cstdint>
#include <string>

enum GroupeIntegrite : int {
    GroupeEnregistreurs,
    GroupeCameras,
    GroupeUtilisateurs,
    GroupeAlarmes,
    GroupeMonitorings,
    GroupeDestinataires,
    GroupePlans,
    GroupePointsDeVente,
    GroupePlaques,
    GroupeControlesAcces,
    GroupePointsMesures,
    GroupeReconnaissanceFaciale,
    NbGroupesIntegrite
};

struct ValeursChargement {
    int32_t PortDispatcheur = 6001;     // UDP port of the event dispatcher
    int32_t PortGestionAlarmes = 6003;  // UDP port of the alarm-management program
    std::string AdresseGestionAlarmes;  // its address, at most 20 characters
    std::array<int32_t, NbGroupesIntegrite> CorrectionsIntegrite{};
};

// Set on the main thread before any worker thread starts; read-only afterwards.
ValeursChargement& Chargement();
