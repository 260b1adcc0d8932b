#pragma once
// The record from which an acquisition object is built; the program entry fills it from a
// camera record and leaves every other field zero.
#include <cstdint>

#include "zozivezo/acquisition/reglages_analyse.h"
#include "zozivezo/acquisition/texte_fixe.h"

struct ParametresAcquisition {
    TexteFixe<20> LibelleCamera;
    int32_t IndexCamera = 0; // slot in ThreadsRecupVideo
    uint8_t AvecPtz = 0;
    uint8_t LectureLente = 0;
    int32_t IndexModele = 0;   // line of modeles.lst
    int32_t FamilleFlux = 0;   // 0 MPEG-4, 1 MJPEG, 2 H.264
    int32_t Canal = 0;         // 1-based
    TexteFixe<20> AdresseCamera; // host name or dotted address
    TexteFixe<20> Utilisateur;
    TexteFixe<20> MotDePasse;
    uint8_t BesoinFluxA = 0;
    uint8_t DetectionMouvement = 0;
    uint8_t BesoinFluxB = 0;
    uint8_t AnalyseSimplifiee = 0;
    uint8_t DetectionObjets = 0;
    uint8_t AnalyseCirculation = 0;
    ReglagesAnalyse ZozivezoAnalyse; // sensitivities as the camera record holds them
    int32_t PortHttp = 0;
    int32_t PortRtsp = 0;
    int32_t PortRtpBase = 0;
    uint8_t RotationActive = 0;
    uint8_t AudioActif = 0;
    uint8_t AudioLocal = 0;
    uint8_t ModeReglage = 0; // 1 in the settings program
    int32_t NumeroCameraSimplifiee = 0;
    uint8_t FluxSecondaire = 0;
    int32_t VarianteFlux = 0; // 1, 2 or 3; 0 in the settings program
    int32_t ImagesParSeconde = 0;
    uint8_t ConnexionMinute = 0;
    uint8_t OptionEnvoiAnalyse = 0;
    int32_t ImagesParSecondeH264 = 0;
    uint8_t RebootPeriodique = 0;
    uint8_t ServeurPtz = 0;
    TexteFixe<40> AdresseServeurPtz;
    TexteFixe<20> UtilisateurServeurPtz;
    TexteFixe<20> MotDePasseServeurPtz;
    int32_t PortServeurPtz = 0;
};
