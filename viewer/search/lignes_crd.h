#pragma once
// The recorder's motion points: beside each minute file a ".crd" text file holds, for every
// second with motion, a line "second;n;height;width;x1;y1;...;xn;yn;" in pixels of the analysed
// picture. The searches read one minute at a time, in place in local mode or as the recorder's
// RECAP_CRD reply, over every minute of a period of days.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/base/enregistreur/connexion_controle.h"

struct PointCrd {
    int32_t x = 0, y = 0;
};

struct LigneCrd {
    int32_t Seconde = 0;
    int32_t Nombre = 0;  // the count the line announces
    int32_t Hauteur = 0; // of the analysed picture
    int32_t Largeur = 0;
    std::vector<PointCrd> Points; // at most Nombre, fewer when the line stops early
};

// Lines are read up to 299 characters; the rest of a longer line is dropped.
inline constexpr std::size_t TailleLigneCrd = 299;

// Nothing when one of the first four fields lacks its ";". Each field is read as a decimal
// integer of at most 20 characters, saturating at the 32-bit limits; the pairs stop at the
// first missing ";".
std::optional<LigneCrd> AnalyseLigneCrd(std::string_view ligne);
// Nothing when the file cannot be read.
std::optional<std::vector<LigneCrd>> LitFichierCrd(const std::filesystem::path& fichier);

// Where a camera's minutes are read: its recording root (recorder text) in local mode, its
// name in the RECAP_CRD question otherwise.
struct SourceCrd {
    std::string Racine;
    std::string Camera;
};

// Nothing for a minute without data: its hour folder or its file missing, or no reply.
using VisiteMinuteCrd =
    std::function<void(std::chrono::sys_days jour, int heure, int minute, const std::optional<std::vector<LigneCrd>>&)>;

// Each minute of each day from `debut` to `fin` inclusive, in order (nothing when debut > fin).
// The connection is the caller's, open (remote) or local.
void ParcourtMinutesCrd(ConnexionControle& c, const SourceCrd& source, std::chrono::sys_days debut,
                        std::chrono::sys_days fin, const VisiteMinuteCrd& visite);
