#pragma once
// The player-format film: an 8-byte header (total pictures, total duration in ms, int32
// little-endian), then the bodies of the period's minute files one after the other, with side
// outputs named after the film with its last three characters replaced: "hdr" (start and end as
// date-times), "pcm" (the minutes' sound) and "msr" (measurement or ticket lines).
#include <cstdint>
#include <functional>
#include <string>

#include "viewer/export/journal_export.h"
#include "viewer/export/minutes_export.h"

inline constexpr uint64_t LimiteFilmOctets = 2000000000;

// The dialog's values a film export works from.
struct DemandeFilm {
    const CameraFilm* Camera = nullptr; // none chosen
    PeriodeFilm Periode;
    bool Audio = false;   // FlaAudio
    bool Mesures = false; // FlagMesures
    std::string Chemin;   // the film path
    int Compression = 4;  // AVI of an MJPEG camera: position 1 (small) to 6 (best)
};

// What the export takes from the viewer.
struct ContexteExport {
    std::filesystem::path DossierDonnees; // "export.log"
    AccesExport Acces;
    EcritJournal Journal = [](const std::string&, const std::string&) {};
    std::function<void()> AvanceJauge = [] {}; // after every minute
    uint64_t LimiteOctets = LimiteFilmOctets;  // the body bytes a film may hold
    std::function<bool()> Arret = [] { return false; };       // the stop button was pressed
    std::function<void(const std::string&)> Info = [](const std::string&) {}; // LabelInfo
};

// 0 done; -1 no camera, an export codec other than 0, 1, 2, or the film or its "pcm" or "msr"
// output not created. A cut film is told in a box (with the date and time of the first minute
// left out) and still answers 0.
int ExportFilmLecteur(const DemandeFilm& demande, const ContexteExport& contexte);

// The film path with its last three characters replaced; empty for a path of 3 characters or less.
std::string NomSortieAnnexe(const std::string& chemin, const char* extension);
