#pragma once
// What the viewer's side windows and small dialogs decide without a window: the peripheral
// alarm window's place and geometry file, the screen-file names, the camera lines across sites
// and the thread maintenance lines.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "libs/store/sites.h"

struct Rectangle {
    int Top = 0, Left = 0, Width = 0, Height = 0;
    bool operator==(const Rectangle&) const = default;
};

// The picture area of pane 1: the pane's rectangle (`panneau`, inside the picture panel at
// `origine`) below its title bar.
Rectangle RectangleSurPanel1(int origineLeft, int origineTop, const Rectangle& panneau, int hauteurTitre);

// Writes "alarmesperiph.ini" in `base`: top, left, width and height, one "%d\r\n" line each;
// -1 when it cannot be created.
int EcritPositionAlarmes(const std::filesystem::path& base, const Rectangle& r);

// The screen names of DONNEES: each "*.moz" file name (at most 20 characters) cut at its last
// '.'; sorted.
std::vector<std::string> ListeEcrans(const std::filesystem::path& donnees);
// The name typed or chosen: at most 200 characters, a ".moz" ending cut when longer than 4.
std::string NomEcranChoisi(const std::string& texte);
// The file of the screen named `nom` (cut to 20 characters) in DONNEES; none for an empty name or
// one that makes no plain file name.
std::optional<std::filesystem::path> FichierEcran(const std::filesystem::path& donnees, const std::string& nom);

// One "%.20s@%.20s" line (camera label, site) per full camera record of each site's
// cameras_v1.dat, at most 500 sites, sorted.
std::vector<std::string> LignesCamerasSites(const std::filesystem::path& donnees, const ListeSites& sites);
struct CameraSite {
    std::string Camera; // at most 20 characters
    std::string Site;   // at most 20 characters
};
// A line split at its first '@'; none without one.
std::optional<CameraSite> DecoupeLigneCamera(const std::string& ligne);

// What the maintenance window shows of one pane's threads: the step numbers of the transport,
// decode, display and playback threads, then the counters of the transport, decode, sound
// transport and sound playback threads.
struct EtatThreadsVoie {
    std::array<int32_t, 4> Etapes{};
    std::array<int32_t, 4> Compteurs{};
};
inline constexpr const char* EnteteMaintenance =
    "Thread Transport D\xE9" "code Affiche Magn\xE9" "to Nb transport Nb D\xE9" "code      Son1        Son2";
// The 16 lines, pane n = 1..16 reading `etat(n - 1)`.
std::vector<std::string> LignesMaintenance(const std::function<EtatThreadsVoie(int voie)>& etat);
// The step numbers and the counters that the pane threads recorded.
EtatThreadsVoie EtatThreadsEnregistre(int voie);
