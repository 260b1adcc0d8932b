#pragma once
// The live push of the analysis pages: while a page is shown, the preview's acquisition object
// (slot IndexVoieApercu) analyses with the values the page shows, before they are saved. Each
// page selects its analysis with the four selection bytes, written first, then its values.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class TH_RecupVideo;
class TH_analyse;

enum class PageAnalyse { Mouvement, Objets, Circulation, Tracking };

// The selection bytes in their writing order: doors, objects, motion, tracking.
std::array<uint8_t, 4> OctetsSelection(PageAnalyse page);

// A slider position as the analysis gets it: truncated, and for a sensitivity inverted
// (100 - position, never clamped: a slider at 100 sends 0).
int32_t PositionEntiere(double position);
int32_t SensibiliteEnvoyee(double position);

// The values a page sends; an unset value is not written.
struct ValeursPoussees {
    std::optional<int32_t> SensibiliteMouvement;
    std::optional<int32_t> SeuilMouvement;
    std::optional<int32_t> ZoomTracking;
    std::optional<int32_t> DureeTracking;
    std::optional<int32_t> SensibiliteObjet;
    std::optional<int32_t> DelaiApparitionObjet;
    std::optional<int32_t> DelaiDisparitionObjet;
    std::optional<int32_t> SensibilitePortes;
    std::optional<int32_t> SeuilPortes;
    // The page's own writes, run last under the same lock with the preview slot's index.
    std::function<void(TH_RecupVideo& objet, int voie)> Complement;
};

// Writes the selection then the values into the preview's acquisition object under the camera
// lock; false, and nothing written, when there is no preview slot or no object in it.
bool PousseReglagesApercu(PageAnalyse page, const ValeursPoussees& valeurs);

// What the motion page's first timer sets for the simplified detection: on the preview's
// acquisition object the simplified flag, motion selected and the motion values; on the
// slot's simplified analysis its vote size (threshold / 10) and its activity threshold
// ((100 - sensitivity) x 100). Under the camera lock; nothing, and false, when the slot or
// either object is missing.
bool FixeDetectionSimplifiee(bool simplifiee, double sensibilite, double seuil);

// The simplified analysis's detection grid of the preview slot, row by row from the picture's
// top (cell of column i, row j at 16 j + i); unset without one.
std::optional<std::array<uint8_t, 256>> GrilleDetectionApercu();

// The analysis object of a slot; null when the slot is out of range or empty.
TH_analyse* AnalyseDeVoie(int voie);
