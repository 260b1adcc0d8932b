#pragma once
// What the film export keeps for the life of the viewer: the start and end marks set from the
// playback position, the remembered period and camera, and the last file name chosen; and the
// rules the dialog applies to them (the period it opens with, the film's name and extension).
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "viewer/export/minutes_export.h"

struct MarqueFilm {
    std::string DateTexte; // "dd-mm-yyyy" of the playback position; empty: not set
    int32_t Heure = 0, Minute = 0, Seconde = 0;
};

// The camera the dialog selects, by name and site (site empty outside multi-site mode).
struct CameraPreselection {
    std::string Nom, Site;
};

struct DemandeExportFilm {
    std::optional<std::chrono::year_month_day> DateExport;
    std::optional<CameraPreselection> CameraExport;
    int32_t HeureDebutExport = 0, HeureFinExport = 0, MinuteDebutExport = 0, MinuteFinExport = 0;
    int32_t SecondeDebutExport = 0, SecondeFinExport = 0;
};

struct EtatFilm {
    MarqueFilm Debut, Fin;
    DemandeExportFilm Demande;
    std::string DernierNomFichier;
};
// The viewer's values (main thread).
EtatFilm& Film();

// The period the dialog opens with: both marks set, the start mark's date and both marks'
// times; else the remembered date (today when none) and times.
PeriodeFilm PeriodeInitiale(const EtatFilm& etat, std::chrono::year_month_day aujourdhui);
// A "dd-mm-yyyy" text's date; nothing when it does not read as one.
std::optional<std::chrono::year_month_day> DateDeTexte(const std::string& texte);

enum class FormatFilm { Lecteur, Avi, Wmv };
// The extension of the format: the player format by the camera's export codec (none without a
// camera or with another codec).
std::optional<std::string> ExtensionFilm(FormatFilm format, const CameraFilm* camera);
// The save dialog's filter of the format, "Film (*.mp4)|*.mp4" style.
std::optional<std::string> FiltreFilm(FormatFilm format, const CameraFilm* camera);
// The target with the extension appended unless it is 5 characters or more and ends with it,
// letters compared in either case.
std::string AvecExtension(const std::string& cible, const std::string& extension);
