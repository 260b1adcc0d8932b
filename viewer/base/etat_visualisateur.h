#pragma once
// Process-wide state of the viewer, set at start and read by the whole program: the settings
// taken from the command line, the folders, the local addresses, the site list, the recorder
// settings, the monitoring record and the global stop byte.
#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "libs/messages/messages_enregistres.h"
#include "viewer/base/mots_commande.h"
#include "libs/store/enregistrements/parametres_monitoring.h"
#include "libs/store/look.h"
#include "libs/store/sites.h"

inline constexpr int NombreMaxAdressesLocales = 10;
inline constexpr std::size_t LargeurAdresseLocale = 20;

struct DossiersVisualisateur {
    std::filesystem::path DossierBase;    // the program's folder
    std::filesystem::path DossierDonnees; // DONNEES
    std::filesystem::path DossierDevices; // DEVICES
    std::filesystem::path DossierMessages, DossierPlans, DossierConsignes, DossierPub; // under DONNEES
    std::filesystem::path DossierPhotos;  // PHOTOS
    std::filesystem::path DossierBoutons; // DONNEES/BOUTONS
};

struct EtatVisualisateur {
    MotsCommande Mots; // ModeMultiSites, MonitoringLocal, ModeDebug... (read from the command line)
    DossiersVisualisateur Dossiers;

    std::string AdresseLocale; // the first local IPv4 address, at most 20 characters
    std::vector<std::string> ListeAdressesLocales; // up to 10
    int32_t NbAdressesLocales() const { return static_cast<int32_t>(ListeAdressesLocales.size()); }

    IdsMessages Messages; // ids of the registered window messages

    // The look of visualisateur.lck (line 19: the language column).
    Apparence Look;

    // The sites of sites_v2.ini (multi-site mode), else one site.
    ListeSites Sites;
    int32_t NbSites = 1;

    // From the first record of enregistreurs_v1.dat.
    int32_t PortServeur = 6000;
    int32_t PortConfiguration = 8000;
    int32_t PotarPTZAxis = 0;
    uint8_t PasDeControleCpu = 0;

    // The first monitoring record with a non-zero id; all zero when none.
    ParametresMonitoring Monitoring{};
};

EtatVisualisateur& Visu();

// The viewer's global stop byte: every worker loop ends once it is 1. The live and playback
// threads know it as ArretGeneral.
extern std::atomic<uint8_t> FinApplication;
inline std::atomic<uint8_t>& ArretGeneral = FinApplication;
