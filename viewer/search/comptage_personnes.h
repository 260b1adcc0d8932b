#pragma once
// The people-counting search without widgets: the counts of one camera's minutes over a period
// of days, as curve points at the chosen resolution, one total line per day and a grand total.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "viewer/base/enregistreur/connexion_controle.h"
#include "viewer/search/cameras_recherche.h"
#include "viewer/search/recherche_evenements.h"

enum class ResolutionComptage { Minute, Heure, Jour };

struct ResultatComptage {
    std::vector<PointCourbe> Points;
    std::vector<std::string> Lignes; // a line per day, an empty line, then the total (Windows-1252)
    int64_t Total = 0;
};

// Nothing when the camera's recorder connection does not open. A minute without count counts 0.
std::optional<ResultatComptage> ComptePassages(const CameraRecherche& camera, std::chrono::sys_days debut,
                                               std::chrono::sys_days fin, ResolutionComptage resolution,
                                               const ReglagesControle& reglages);
