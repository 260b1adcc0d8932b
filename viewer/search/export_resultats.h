#pragma once
// Films of search results, without widgets: the film export request preset from a result line
// (its whole minute), and the zone tab's selection written as one AVI film of the ticked lines'
// whole minutes, in list order.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "viewer/export/film_lecteur.h"
#include "viewer/export/valeurs_film.h"

// The request for the line's minute (seconds 0 to 59) and its camera, the entry of the tab's
// camera list whose text equals the line's camera ("site:name" in multi-site mode); no camera
// when none does. Nothing when the line does not parse.
std::optional<DemandeExportFilm> DemandeDeLigne(const std::string& ligne, const std::vector<std::string>& cameras);

// The film name of the zone export: ".avi" appended unless the name is 5 characters or more and
// ends with ".avi" in any case.
std::string NomFilmZone(const std::string& choisi);

struct ContexteZone {
    // The camera of a result line's camera name; nothing when the viewer has none of that name.
    std::function<std::optional<CameraFilm>(const std::string&)> Camera;
    AccesExport Acces;
    uint64_t LimiteOctets = LimiteFilmOctets;
};

enum class IssueZone {
    Cree,          // "Le film a été créé"
    Coupe,         // the limit was reached: the film holds the pictures before it
    Vide,          // no ticked line has a playable minute: nothing created
    NonCree,       // the film file could not be made
    EchecEcriture, // a write failed: the film holds the pictures before it
};

// Writes the film of the ticked lines (cochees[i] for lignes[i]); the lines that cannot be
// exported are unticked: camera unknown, codec other than 0, 1, 2 or other than the deciding
// camera's (that of the last line still ticked after the first sweep), minute missing or empty.
IssueZone ExporteSelectionZone(const std::vector<std::string>& lignes, std::vector<bool>& cochees,
                               const std::string& chemin, const ContexteZone& contexte);

// The box text of an outcome (Windows-1252).
std::string MessageZone(IssueZone issue);
