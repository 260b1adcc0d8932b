#pragma once
// The playback tools of the main window: the three bookmark buttons, the photo, the calendar,
// the comparison button and the pane menu's "Accès magnéto", which plays a live pane's camera
// from one minute ago.
#include <cstdint>
#include <functional>

class QWidget;
class TDComparer;
class TLecteurPrincipale;

// 1 exactly while the comparison dialog shows; the display timer and the clock skip their work.
extern uint8_t ComparaisonOuverte;

void BoutonSignetPlusClick(TLecteurPrincipale& fenetre);
void BoutonSignetSuivantClick(TLecteurPrincipale& fenetre);
void BoutonSignetMoinsClick(TLecteurPrincipale& fenetre);

// Stops playback, shows the comparison modally, stops playback again; the date picker and the
// hour bar then follow the moment the comparison left in the position. `montre` shows the dialog
// (exec() unless set; tests drive it).
void BoutonComparerClick(TLecteurPrincipale& fenetre, const std::function<void(TDComparer&)>& montre = {});

// Wall clock for "Accès magnéto": local hour and minute, and today's date (year, month, day).
struct HeureLocale {
    int Annee = 0, Mois = 0, Jour = 0, Heure = 0, Minute = 0;
};
HeureLocale HeureLocaleCourante();

// "Accès magnéto" on the selected pane; `maintenant` gives the PC clock (the system's unless set).
void AccesMagnetoVoie(TLecteurPrincipale& fenetre, const std::function<HeureLocale()>& maintenant = {});

// Ties the buttons, the live photo's saver, the pane menu item and the comparison-open check to
// the main window.
void LieOutilsLecture(TLecteurPrincipale& fenetre);
