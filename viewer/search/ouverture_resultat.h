#pragma once
// Opening a search hit in the main window's playback, the part every tab shares: the hit's
// camera into pane 0 under the pane's lock, the tab's mosaic, the playback date, hour, minute
// and second, then playback. Each tab gives its own choices. Main thread.
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "viewer/search/ligne_resultat.h"

struct ChoixOuverture {
    int Mosaique = 5;           // 5 one pane, 2 four panes
    bool PremiereHeure = true;  // the day's bar goes to the first hour that has data
    bool RazHeure = true;       // the hour choice resets minute and second
    enum class Seconde { Aucune, Ligne, Valeur } SourceSeconde = Seconde::Aucune;
    int ValeurSeconde = 0;      // with Seconde::Valeur
    bool Demarre = true;        // playback starts
    int64_t AttenteAvantRazMs = 0; // wait before the pane's reset
};

// What the opening asks of the main window besides the pane tables and the playback controls;
// each may be left empty.
struct LiensOuverture {
    std::function<void(std::chrono::year_month_day)> FixeDateMagneto; // the playback date picker
    std::function<void()> DecocheTailleReelle;                         // "CaseTailleReelle"
    std::function<void(int voie)> FenetresDonnees;                     // the pane's event windows
    std::function<void(int code)> ChoisitMosaique;                     // the mosaic choice, not restored
};
LiensOuverture& LiensOuvertureResultat();

// The dialog's last parsed hit.
struct ResultatCourant {
    bool Affiche = false; // a line has been parsed
    LigneResultat Ligne;
};
ResultatCourant& ResultatAffiche();

// The first camera of the camera table named exactly `nom`, -1 when none.
int CameraParNom(const std::string& nom);

// Copies camera table entry `camera` into pane record 0 under its lock, sound off. False when
// the lock could not be taken.
bool CopieCameraVoieZero(int camera);

// Camera table entry `camera` alone in the mosaic, in pane 0 with its sound icons; no reset,
// hour or playback follows. False when pane 0's lock could not be taken.
bool MontreCameraVoieZero(int camera);

// Opens `ligne`: false (nothing changed in the main window) when it does not parse or its
// camera is not in the camera table; true once playback is placed, the caller then ticks it.
bool OuvreResultat(const std::string& ligne, const ChoixOuverture& choix);
// The same for a hit already parsed.
bool OuvreLigne(const LigneResultat& ligne, const ChoixOuverture& choix);
