#pragma once
// Values that the whole load leaves for the rest of the program: three values of the recorder
// record taken at each load (where the acquisition and analysis code send their events), and the
// repairs of the last integrity run, one counter per holder group in the order of the journal
// report, with the ids of the cameras it found referred to but missing.
#include <array>
#include <cstdint>
#include <set>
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

// The group's name in the journal report, UTF-8: "Enregistreurs", "Caméras", ...
const char* NomGroupeIntegrite(int groupe);

struct DestinationsEvenements {
    int32_t PortDispatcheur = 6001;     // UDP port of the event dispatcher
    int32_t PortGestionAlarmes = 6003;  // UDP port of the alarm-management program
    std::string AdresseGestionAlarmes;  // its address, at most 20 characters
};

// Set by each load on the main thread (at start and after a restore) while the worker threads
// that send events read them: every read is a whole copy taken under a lock.
DestinationsEvenements Destinations();
void FixeDestinations(const DestinationsEvenements& destinations);

struct ValeursChargement {
    std::array<int32_t, NbGroupesIntegrite> CorrectionsIntegrite{};
    std::set<int32_t> CamerasAbsentes; // camera ids that a repaired reference named
    // The repairs of all groups.
    int32_t TotalCorrections() const;
};

// Main thread only.
ValeursChargement& Chargement();
