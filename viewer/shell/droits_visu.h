#pragma once
// Who is logged on to the viewer and what the closing may ask of them. The log-on itself (the
// dialog, the automatic log-on, the schedules and holidays) is not built yet: nobody logs on,
// open access is decided at the first tick of the deferred start, and every time lies inside
// the schedule.
#include <cstdint>
#include <filesystem>
#include <string>

#include "zozivezo/store/enregistrements/parametres_utilisateur.h"

struct DroitsVisu {
    ParametresUtilisateur FicheUtilisateur{}; // all zero: nobody is logged on
    uint8_t AccesLibre = 0;                   // no users are defined, nobody has to log on
    uint8_t UtilisateurIdentifie = 0;
};

DroitsVisu& Droits();

// True when the current time lies inside the logged-on user's weekly schedule.
bool DansPlageHoraire();
// The name written in journal lines: empty in open access or when nobody is logged on.
std::string UtilisateurCourant();
// Open access, as the log-on decides it when no users file (or an empty one) exists: in
// multi-site mode or when the recorder allows anonymous connections.
bool AccesLibreSansUtilisateurs(const std::filesystem::path& donnees, bool multiSites, bool connexionAnonyme);
