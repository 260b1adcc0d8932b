#pragma once
// Names and journal texts of each parameter file's loader and saver.
#include <string>

struct TextesFichier {
    std::string fichier;  // "cameras_v1.dat"
    std::string chargeur; // "ChargeParametresCameras": title of the loader's detail lines
    std::string sauveur;  // "SauveParametresCameras": title of the saver's detail lines
    std::string resumeChargement;    // first line of a failed load; empty: none
    std::string exceptionChargement; // line of an exception during the load; empty: none
    // Loader detail lines: "erreur: read, <chargeur>" titled "Initialisation" when true,
    // else "erreur : read" titled <chargeur>.
    bool detailsNommes = false;
    std::string resumeSauvegarde; // first line of a failed save; empty: none
    // The records past the table's capacity stay in the file at a save (they are not loaded).
    bool conserveAuDelaCapacite = false;
};

enum class FichierParametres {
    Enregistreurs,
    Cameras,
    Plans,
    Transmetteurs,
    Alarmes,
    Utilisateurs,
    Feries,
    Destinataires,
    Peripheriques,
    Monitorings,
    Caisses,
    Plaques,
    Acces,
    Mesures,
    RecoFaces,
    Telecommandes,
};
inline constexpr int NbFichiersParametres = int(FichierParametres::Telecommandes) + 1;

const TextesFichier& TextesDe(FichierParametres f);
