#pragma once
// The in-memory tables of the parameter files in the settings program: one fixed-capacity array
// per file, laid out byte for byte as in the file, with the count of used records beside it
// (the used records are always the first slots). All of them live in one place, Tables().
#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "libs/store/enregistrements/enregistrements.h"

inline constexpr int32_t CapaciteEnregistreurs = 1;
inline constexpr int32_t CapaciteCameras = 120;
inline constexpr int32_t CapacitePlans = 100;
inline constexpr int32_t CapaciteTransmetteurs = 1;
inline constexpr int32_t CapaciteAlarmes = 100;
inline constexpr int32_t CapaciteUtilisateurs = 100;
inline constexpr int32_t NbFeries = 20; // the holiday table has no count: its 20 slots are always in use
inline constexpr int32_t CapaciteDestinataires = 100;
inline constexpr int32_t CapacitePeripheriques = 100;
inline constexpr int32_t CapaciteMonitorings = 1;
inline constexpr int32_t CapaciteCaisses = 100;
inline constexpr int32_t CapacitePlaques = 5000;
inline constexpr int32_t CapaciteAcces = 100;
inline constexpr int32_t CapaciteMesures = 100;
inline constexpr int32_t CapaciteRecoFaces = 100;
inline constexpr int32_t CapaciteTelecommandes = 100;

// A byte shared between threads that a copy of the tables carries along (a copy is taken to put
// the tables back after a trial load).
struct OctetCopiable : std::atomic<uint8_t> {
    using std::atomic<uint8_t>::atomic;
    using std::atomic<uint8_t>::operator=;
    OctetCopiable(const OctetCopiable& autre) noexcept : std::atomic<uint8_t>(autre.load()) {}
    OctetCopiable& operator=(const OctetCopiable& autre) noexcept
    {
        store(autre.load());
        return *this;
    }
};

struct TablesParametres {
    std::array<ParametresEnregistreur, CapaciteEnregistreurs> ParametresEnregistreurs{};
    int32_t NbEnregistreurs = 0;
    std::array<ParametresCamera, CapaciteCameras> ParametresCameras{};
    int32_t NbCameras = 0;
    std::array<ParametresPlan, CapacitePlans> ParametresPlans{};
    int32_t NbPlans = 0;
    std::array<ParametresTransmetteur, CapaciteTransmetteurs> ParametresTransmetteurs{};
    int32_t NbTransmetteurs = 0;
    std::array<ParametresAlarme, CapaciteAlarmes> ParametresAlarmes{};
    int32_t NbAlarmes = 0;
    std::array<ParametresUtilisateur, CapaciteUtilisateurs> ParametresUtilisateurs{};
    int32_t NbUtilisateurs = 0;
    std::array<ParametresFerie, NbFeries> ParametresFeries{};
    std::array<ParametresDestinataire, CapaciteDestinataires> ParametresDestinataires{};
    int32_t NbDestinataires = 0;
    std::array<ParametresPeripherique, CapacitePeripheriques> ParametresPeripheriques{};
    int32_t NbPeripheriques = 0;
    std::array<ParametresMonitoring, CapaciteMonitorings> ParametresMonitorings{};
    int32_t NbMonitorings = 0;
    std::array<ParametresCaisse, CapaciteCaisses> ParametresCaisses{};
    int32_t NbCaisses = 0;
    std::array<ParametresPlaque, CapacitePlaques> ParametresPlaques{};
    int32_t NbPlaques = 0;
    // The plates as last loaded or saved: a save writes only the changes made since, over what
    // the other writers of the file left in it.
    std::vector<ParametresPlaque> PlaquesChargees;
    std::array<ParametresControleAcces, CapaciteAcces> ParametresControlesAcces{};
    int32_t NbAcces = 0;
    std::array<ParametresMesure, CapaciteMesures> ParametresMesures{};
    int32_t NbMesures = 0;
    std::array<ParametresRecoFace, CapaciteRecoFaces> ParametresRecoFaces{};
    int32_t NbRecoFaces = 0;
    std::array<ParametresTelecommande, CapaciteTelecommandes> ParametresTelecommandes{};
    int32_t NbTelecommandes = 0;

    // An unsaved change: set by every load-time correction and every page that changes a record.
    OctetCopiable ConfigModifiee{0};

    // Copies made by the recorder saver for the rebuild of the general multi-site file.
    std::string LibelleEnregistreurCsv;  // at most 20 characters
    std::string AdresseEnregistreurCsv;  // at most 20 characters
    std::string CheminFichierGeneralCsv; // at most 200 characters
    int32_t PortEnregistreurCsv = 0;
};

// The process-wide tables, zero at process start.
TablesParametres& Tables();
// Back to the state of process start (tests, and a program that reloads from another folder).
void VideTables();

// Folder of the parameter files: RepDonnees of the program's folders once they are set,
// else the DONNEES folder beside the program.
std::filesystem::path RepertoireParametres();
