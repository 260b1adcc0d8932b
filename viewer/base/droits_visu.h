#pragma once
// Who is logged on to the viewer and what they may do, and when: the logged-on user's record,
// the log-on bytes of the process, the schedule and holiday tests and the rights test that the
// main window's commands call.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "viewer/base/plages_horaires.h"
#include "libs/store/enregistrements/parametres_utilisateur.h"

struct DroitsVisu {
    // All zero: nobody is logged on. Holds the clear password while a user logged on through the
    // dialog; cleared at log-off.
    ParametresUtilisateur FicheUtilisateur{};
    ParametresUtilisateur CopieFicheUtilisateur{}; // kept while the log-on dialog runs
    uint8_t AccesLibre = 0;                        // no users are defined, nobody has to log on
    uint8_t UtilisateurIdentifie = 0;
    uint8_t ResultatIdentification = 0;  // the last log-on attempt: 1 = success
    uint8_t AutoriseActionMuet = 0;      // the next AutoriseAction shows no box
    uint8_t AucunUtilisateurSignale = 0; // "no users defined" was shown at this start
    uint8_t GestionJoystick = 1;
    uint8_t InitTerminee = 0; // the deferred start has ended
    // The wall clock in seconds since 1970; the system's unless set.
    std::function<int64_t()> Maintenant;

    // Back to the values before any start (tests).
    void Reinitialise();
};

DroitsVisu& Droits();

// The local time of the viewer's wall clock.
MomentLocal MomentCourant();
// Today is a public holiday or inside the recorder's annual closure.
bool IsHoliday();
// True in open access, when the user has no schedule (or nobody is logged on), or when the
// current quarter hour of the user's schedule is allowed.
bool DansPlageHoraire();
// The rights test of the main window's commands: the schedule (text 165), then open access or
// playback passes, then nobody logged on (166), then a user restricted to predefined screens
// (167). The box is shown unless AutoriseActionMuet, which every call clears.
bool AutoriseAction();
// True when any of the 672 cells of a weekly grid is set.
bool PlanningUtilisateurDefini(const uint8_t* grille);
// The name written in journal lines: empty in open access or when nobody is logged on.
std::string UtilisateurCourant();
// True when the recorder's (the alarm manager's) address is this PC's: the local address,
// "127.0.0.1" or one of the local address list.
bool AdresseServeurLocale();
bool AdresseAlarmesLocale();
