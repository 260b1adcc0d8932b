#pragma once
// The floor plans with their camera icons, clickable outputs, state indicators and buttons.
// Main thread only, but for the icons' alarm bytes (see AlarmesIcones).
#include <array>
#include <cstdint>

#include "viewer/panes/fiche_camera.h"

inline constexpr int MaxPlans = 16;
inline constexpr int MaxIconesPlan = 16;
inline constexpr int MaxBoutonsPlan = 50;

struct CommandePlan {
    char NomPeripherique[21] = {};
    char NomReseau[21] = {}; // sent as the text of the NETIO and BAXIS command words
    int32_t TypePeripherique = 0;
    int32_t CleCameraPeripherique = 0;
    int32_t NumeroSortie = 0;
    uint8_t Impulsion = 0; // 0 a click sends a timed pulse, 1 a click toggles
    int32_t DureeImpulsion = 0; // seconds
    int32_t IdPeripherique = 0;
    uint8_t EtatBascule = 0;
    uint8_t ImpulsionEnCours = 0;
    int32_t DebutImpulsion = 0; // seconds
};

struct IndicateurPlan {
    char NomPeripherique[21] = {};
    char NomReseau[21] = {};
    int32_t IdPeripherique = 0;
    int32_t NumeroEntree = 0;
    uint8_t EtatIndicateur = 0;
};

struct BoutonPlan {
    uint8_t TypeBouton = 0; // 1 show another plan, 2 send a camera to a preset
    char TexteBouton[21] = {}; // also the name of the button's picture file
    uint8_t NumeroPreset = 0; // 1-based
    int32_t CibleBouton = 0; // the target plan's id or the target camera's id
    char LegendeBouton[51] = {};
};

struct FichePlan {
    int32_t IdPlan = 0;
    char NomPlan[21] = {};
    char ImagePlan[301] = {};
    int32_t NombreIcones = 0;
    FicheCamera Icones[MaxIconesPlan] = {};
    int32_t IconeX[MaxIconesPlan] = {}, IconeY[MaxIconesPlan] = {}; // percent of the picture
    int32_t NombreCommandes = 0;
    CommandePlan Commandes[MaxIconesPlan] = {};
    int32_t CommandeX[MaxIconesPlan] = {}, CommandeY[MaxIconesPlan] = {};
    int32_t NombreIndicateurs = 0;
    IndicateurPlan Indicateurs[MaxIconesPlan] = {};
    int32_t IndicateurX[MaxIconesPlan] = {}, IndicateurY[MaxIconesPlan] = {};
    uint8_t AlarmesIcones[MaxIconesPlan] = {};          // icon k shows a motion alarm
    uint8_t AlarmesIconesAffichees[MaxIconesPlan] = {}; // the alarm state last drawn on icon k
    int32_t HeuresAlarmesIcones[MaxIconesPlan] = {};    // marks' clock (horloge_marques.h): icon k's last motion alarm
    char NomSitePlan[21] = {};
    int32_t NombreBoutons = 0;
    BoutonPlan Boutons[MaxBoutonsPlan] = {};
    int32_t BoutonX[MaxBoutonsPlan] = {}, BoutonY[MaxBoutonsPlan] = {};
};

extern std::array<FichePlan, MaxPlans> TablePlans;
extern int32_t NombrePlans;
