#pragma once
// The film camera table: every camera record of the recorder (or of each site in multi-site
// mode) that the logged-on user may play back, with its recording root, codec, recorder and its
// links to measurement points and cash registers.
#include <cstdint>
#include <string>
#include <vector>

#include "viewer/export/minutes_export.h"
#include "viewer/panes/bdd/contexte_bdd.h"
#include "libs/store/enregistrements/parametres_caisse.h"
#include "libs/store/enregistrements/parametres_camera.h"
#include "libs/store/enregistrements/parametres_point_evenement.h"

inline constexpr std::size_t MaxCamerasFilm = 2000;
inline constexpr int MaxSitesFilm = 500;

// The link tests of a camera id: a register of that model (0 POS, 1 OMC), a measurement point.
int CameraLieeCaisse(int32_t id, const std::vector<ParametresCaisse>& caisses, int32_t modele = 0);
int CameraLieeOMC(int32_t id, const std::vector<ParametresCaisse>& caisses);
int CameraLieeMesures(int32_t id, const std::vector<ParametresMesure>& mesures);

// The table in file order. `adresseDefaut`, `portDefaut`: the recorder of a single-recorder
// installation; in multi-site mode each camera takes its site's address and port.
std::vector<CameraFilm> RemplitListeCamerasFilm(const ContexteBdd& contexte, const std::string& adresseDefaut,
                                                int32_t portDefaut);

// The entry of that camera name and site (the site ignored when `nomSite` is empty), -1 none.
int TrouveCameraFilm(const std::vector<CameraFilm>& table, const std::string& nom, const std::string& nomSite);
