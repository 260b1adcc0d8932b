#pragma once
// Values of the settings program set at start from its folders, its INI file and the
// viewer's look file. Kept in the program state (Etat()); read and written on the main thread.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

// The program's folders.
struct DossiersProgramme {
    std::filesystem::path RepProgramme;        // the program's folder
    std::filesystem::path RepDonnees;          // "DONNEES": every parameter file
    std::filesystem::path RepSauvegardeImages; // "DONNEES.TMP": picture backup
    std::filesystem::path RepMessages;         // "DONNEES/MESSAGES"
    std::filesystem::path RepPlans;            // "DONNEES/PLANS"
    std::filesystem::path RepConsignes;        // "DONNEES/CONSIGNES"
    std::filesystem::path RepBoutons;          // "DONNEES/BOUTONS"
    std::filesystem::path RepDevices;          // "DEVICES": camera model descriptions, must exist
};

// A user command of the settings tree.
struct TCommandeShell {
    std::string Libelle;
    std::string Commande;
};

constexpr int NbMaxCommandesShell = 10;

// The preview's ping of the camera (ReglagesProgramme::EtatPing). Impossible: no ping could be
// sent (the system refuses ICMP to the account): the preview connects without it.
enum EtatPingCamera : int32_t { PingAucun = 0, PingEnCours = 1, PingRepondu = 2, PingEchoue = 3, PingImpossible = 4 };

// Values of the program INI and of the start.
struct ReglagesProgramme {
    std::string TitreProgramme = "ZR8"; // default window caption
    std::string LangueInterface = "fr"; // then "Francais", "English" or "Deutsch"
    std::string AdresseIpLocale;        // the PC's own IPv4 address, at most 20 characters
    uint8_t TriApresAjout = 1;          // the pages sort a table after adding a record
    uint8_t PingAvantConnexion = 1;     // the preview pings the camera before connecting
    int32_t EtatPing = PingAucun;       // an EtatPingCamera
    int32_t DelaiPing = 0;              // ms, 1000 to 20000 once read
    std::array<TCommandeShell, NbMaxCommandesShell> CommandesShell;
    int32_t NbCommandesShell = 0;
    std::string ProgrammeNetIo;
    int32_t CameraParDefaut = 0;
    int32_t FenetreGauche = 0;
    int32_t FenetreHaut = 0;
    int32_t FenetreLargeur = 0;
    int32_t FenetreHauteur = 0;
    int32_t FenetreEtat = 0; // 0 normal, 1 minimised, 2 maximised
    std::string ImageFond;   // background picture of the main window, empty when none
    std::string TitreFenetre;
    // Where the analysis copies a camera's picture when an alarm asks for it; none when empty.
    std::filesystem::path DossierImagesAlarme;
};

// Look values taken from the viewer's look file (colours are 0x00BBGGRR or system colours).
struct ValeursLook {
    int32_t CouleurArbre = 3355443;
    std::string TitreLook;
    std::string ImageFondLook;
    int32_t CouleurPanneauBoutons = 4727808;
    int32_t CouleurBoutonDe = 4727808;
    int32_t CouleurBoutonA = 4727808;
    int32_t CouleurBoutonSurvolDe = 14120960;
    int32_t CouleurBoutonSurvolA = 14120960;
    int32_t CouleurFondFormulaire = 16773864;
    int32_t CouleurFondPanneau = 3355443;
    int32_t TaillePolice = 0;
    int32_t CouleurTexteBouton = 16777215;
    std::string NomPolice;
    int32_t CouleurPolice = 0;
};
