#pragma once
// The motion-point searches without widgets: a zone drawn on a picture, matched against the
// points of every minute in thousandths of each picture, so that the analysed picture's size and
// the drawn picture's size need not agree; the zone tab's curve and lines, the pane search's
// lines, and the activity map's 16 x 16 counters with their grey levels.
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "viewer/search/lignes_crd.h"
#include "viewer/search/recherche_evenements.h"

// A rectangle in pixels of a picture of Largeur x Hauteur, corners sorted.
struct ZonePoints {
    int64_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int64_t Largeur = 0, Hauteur = 0;
};

// The zone between two corners as drawn, whatever the drag's direction.
ZonePoints ZoneEntre(int64_t xa, int64_t ya, int64_t xb, int64_t yb, int64_t largeur, int64_t hauteur);

// Whether point (x, y) of a picture `hauteur` x `largeur` lies in the zone, edges included:
// false when either picture has no width or height. Computed in 64 bits.
bool PointDansZone(const ZonePoints& zone, int64_t x, int64_t y, int64_t hauteur, int64_t largeur);

// "Le dd/mm/yyyy à HHHMMMSS : camera->Mouvement détecté" (Windows-1252).
std::string LigneMouvementZone(std::chrono::sys_days jour, int heure, int minute, int seconde,
                               const std::string& camera);

// Where a zone hit opens: three seconds before it within its minute; under second 3 the end of
// the previous minute (second 57), but never the previous hour.
struct MomentZone {
    int Minute = 0, Seconde = 0;
};
MomentZone OuvertureZone(int minute, int seconde);

struct ResultatZone {
    std::vector<PointCourbe> Points; // one per minute of the period: points inside the zone
    std::vector<std::string> Lignes;
};

// The zone tab: every point inside counts. With `detailSeconde` a line per point inside, else
// one line per minute with motion, at the last second that had some.
ResultatZone RechercheZoneOnglet(ConnexionControle& c, const SourceCrd& source, std::chrono::sys_days debut,
                                 std::chrono::sys_days fin, const ZonePoints& zone, bool detailSeconde);

// The pane search: a motion line matches when one of its points lies inside. With
// `detailSeconde` a line per matching motion line, else the first matching one of each minute.
std::vector<std::string> RechercheZoneVoie(ConnexionControle& c, const SourceCrd& source, std::chrono::sys_days debut,
                                           std::chrono::sys_days fin, const ZonePoints& zone, bool detailSeconde);

// The activity map: counter (column x 16 + row) of a 16 x 16 grid over the analysed picture.
inline constexpr int CotesCarte = 16;
using CarteActivite = std::array<int32_t, CotesCarte * CotesCarte>;

// Adds the points of the lines whose picture has a size; columns and rows clipped to 0..15.
// Counters saturate.
void AjouteCarte(CarteActivite& carte, const std::vector<LigneCrd>& lignes);
CarteActivite CarteMinutes(ConnexionControle& c, const SourceCrd& source, std::chrono::sys_days debut,
                           std::chrono::sys_days fin);

// The largest counter (automatic scale) or the manual one.
int32_t EchelleCarte(const CarteActivite& carte, bool automatique, int32_t manuelle);

// Grey levels 0..255 by counter index once the counters above the scale are lowered to it;
// nothing (the counters unchanged) when the scale is 0 or less.
std::optional<std::array<int, CotesCarte * CotesCarte>> NiveauxCarte(CarteActivite& carte, int32_t echelle);
