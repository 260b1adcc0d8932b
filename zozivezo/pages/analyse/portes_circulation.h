#pragma once
// The direction page's rules without widgets: its working copy of the doors (three points each,
// in percent of the picture) against the camera record, the point of a click, the copy of the
// doors into the preview's analysis settings and the size of the threshold witnesses.
#include <array>
#include <optional>

#include "zozivezo/acquisition/reglages_analyse.h"
#include "libs/store/enregistrements/parametres_camera.h"
#include "zozivezo/pages/frame/donnees_pages.h"

constexpr int NombrePortes = 4;
constexpr int PointsParPorte = 3;

// The record's three points of every door into the working copy; every count becomes 3.
void ChargePortes(DonneesRegions& portes, const ParametresCamera& camera);
// True when a point of a door (its x or its y) differs from the record; counts are not compared.
bool PortesModifiees(const DonneesRegions& portes, const ParametresCamera& camera);
// The three points and the count of every door into the record.
void EcritPortes(const DonneesRegions& portes, ParametresCamera& camera);

// The point a click adds to door `porte`: a second point within 10 of the first one's x (or y)
// takes that x (or y), so nearly straight barriers become straight.
PointZone PointPorte(const DonneesRegions& portes, int porte, PointZone clic);

// One door into the analysis settings: in use or not and, when in use, its count and (with 3
// points) its line. `force` copies the count and line of a door not in use too.
void CopiePorte(ReglagesAnalyse& a, int porte, bool active, const DonneesRegions& portes, bool force);

// Size of a threshold witness over a picture control of largeur x hauteur for a threshold;
// unset while the analysed picture size is unknown (0).
struct TailleTemoin {
    int largeur = 0;
    int hauteur = 0;
};
std::optional<TailleTemoin> TailleTemoins(int largeur, int hauteur, int seuil, int largeurAnalyse,
                                          int hauteurAnalyse);
