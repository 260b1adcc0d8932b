#pragma once
// The plate and face searches without widgets: for each of the first eight chosen cameras and
// each day of the period, the readings that match the filter as result lines
// "Le 14/12/2026 à 10H05:07 : camera->plate or name". Read in place, each reading of a minute is
// listed once, in file order, at most 200 a minute; from a remote recorder the lines are those
// of its day listing.
#include <chrono>
#include <string>
#include <vector>

#include "viewer/base/enregistreur/connexion_controle.h"
#include "viewer/search/cameras_recherche.h"

enum class GenreLecture { Plaque, Visage };

inline constexpr std::size_t MaxLecturesMinute = 200;

struct DemandeLectures {
    GenreLecture Genre = GenreLecture::Plaque;
    std::vector<CameraRecherche> Cameras;
    std::chrono::sys_days Debut{}, Fin{};
    std::string Filtre; // Windows-1252; empty: every reading
    ReglagesControle Reglages;
};

std::vector<std::string> RechercheLectures(const DemandeLectures& demande);
