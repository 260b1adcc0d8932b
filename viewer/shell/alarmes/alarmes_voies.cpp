/*
 * Applies each kind of alarm to the shared pane, camera and plan tables, from which the display is
 * drawn. The handlers take the camera key from lParam, find the panes that show this camera and
 * change them under their lock, mostly through PourVoiesCamera. Marks get the time given in the
 * context, so that the display timer can age them. In multi-site mode the recorder address must
 * match as well as the key, and outlines are not read from files.
 */
#include "viewer/shell/alarmes/alarmes_voies.h"

#include <algorithm>
#include <cstring>

#include "viewer/panes/selection.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_plans.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/shell/alarmes/fichiers_alarmes.h"

namespace {

constexpr int VoiesEcran = 16;

// Sets or clears the alarm of icon j; a set alarm takes its time on the marks' clock, from which
// the display timer lets it fade.
void MarqueIcone(FichePlan& plan, int j, bool alarme, int32_t heureMarques)
{
    // Clearing the mark leaves the last alarm time in place.
    plan.AlarmesIcones[j] = alarme ? 1 : 0;
    if (alarme)
        plan.HeuresAlarmesIcones[j] = heureMarques;
}

// The low word is the camera key and the high word the state: 0x0001000C is key 12 active,
// 0x0000000C key 12 inactive. Some kinds use the whole lParam as the key instead.
uint32_t Cle(uint32_t lParam)
{
    return lParam & 0xFFFF;
}

bool Actif(uint32_t lParam)
{
    return lParam > 0xFFFF;
}

template <std::size_t N> bool MemeAdresse(const char (&adresse)[N], const ContexteAlarme& c)
{
    // The address is a fixed array that may be full without a final zero, so its length is bounded
    // by N. In single-site mode the address is not compared at all.
    return !c.MultiSites || c.Site == std::string_view(adresse, ::strnlen(adresse, N));
}

// Runs `change` under the lock of every pane of the layout whose camera key is `cle` (and whose
// recorder is the site's in multi-site mode).
template <class Change> void PourVoiesCamera(int64_t cle, const ContexteAlarme& c, Change change)
{
    // A camera shown in several panes has the change applied to each of them, under one pane lock
    // at a time.
    for (int voie = 0; voie < c.NombreVoies; ++voie)
        if (TableVoies[voie].CleCamera == cle && MemeAdresse(TableVoies[voie].AdresseEnregistreur, c))
            SousVerrouVoie(voie, change);
}

// The plan shown, when it is a plan of the table.
FichePlan* PlanMontre()
{
    // The plan number is checked against both the count of plans and the table's capacity before
    // it is used as an index.
    if (PlanAffiche < 0 || PlanAffiche >= std::min(NombrePlans, MaxPlans))
        return nullptr;
    return &TablePlans[PlanAffiche];
}

int NombreIcones(const FichePlan& plan)
{
    return std::clamp(plan.NombreIcones, 0, MaxIconesPlan);
}

// The callers run this under the pane's lock, so a reader holding that lock sees the count, the
// points and the reference size change together.
void CopieContour(const ContourAlarme& contour, int32_t& nombre, int32_t (&x)[MaxPointsVoie],
                  int32_t (&y)[MaxPointsVoie], int32_t& largeur, int32_t& hauteur)
{
    nombre = contour.Nombre;
    std::copy(std::begin(contour.X), std::end(contour.X), std::begin(x));
    std::copy(std::begin(contour.Y), std::end(contour.Y), std::begin(y));
    largeur = contour.LargeurRef;
    hauteur = contour.HauteurRef;
}

std::filesystem::path FichierVisu(const ContexteAlarme& c, uint32_t lParam)
{
    // The whole lParam names the file, high word included, as a signed number: 0x00020005 gives
    // "visu131077.tmp" and 0xFFFFFFFF gives "visu-1.tmp".
    return c.Donnees / ("visu" + std::to_string(static_cast<int32_t>(lParam)) + ".tmp");
}

} // namespace

int NombreVoiesDisposition()
{
    // Bounds the mosaic's pane count to 0..16 for the loops over the panes.
    return std::clamp<int>(NombreVoiesMosaique.load(), 0, VoiesEcran);
}

void TraiteDefaut(uint32_t lParam, const ContexteAlarme& c)
{
    const uint8_t defaut = Actif(lParam);
    PourVoiesCamera(Cle(lParam), c, [defaut](FicheVoie& v) { v.CameraEnDefaut = defaut; });
}

// A plan icon that matches stamps its own alarm time, kept beside its mark, on the marks' clock.
void TraiteMouvement(uint32_t lParam, const ContexteAlarme& c)
{
    // The whole lParam is the key here: a movement has no state word, so this handler sets marks
    // and does not clear any.
    const int64_t cle = static_cast<int32_t>(lParam);
    FichePlan* plan = PlanMontre();
    for (int voie = 0; voie < c.NombreVoies; ++voie) {
        // If two panes show the plan, its icons are stamped twice with the same time, which
        // changes nothing.
        if (plan && TableVoies[voie].AffichePlan)
            for (int j = 0; j < NombreIcones(*plan); ++j)
                if (plan->Icones[j].CleCamera == cle && MemeAdresse(plan->Icones[j].AdresseEnregistreur, c))
                    MarqueIcone(*plan, j, true, c.HeureMarques);
        if (TableVoies[voie].CleCamera == cle && MemeAdresse(TableVoies[voie].AdresseEnregistreur, c))
            SousVerrouVoie(voie, [&c](FicheVoie& v) {
                v.HeureMouvement = c.HeureMarques;
                v.MarqueMouvement = 1;
            });
    }
}

void TraiteObjet(uint32_t lParam, const ContexteAlarme& c)
{
    const int64_t cle = static_cast<int32_t>(lParam);
    // The outline file is read once, before any pane is locked, so no lock is held during the disk
    // access.
    const ContourAlarme contour = c.MultiSites ? ContourAlarme{} : LitFichierContour(FichierVisu(c, lParam));
    PourVoiesCamera(cle, c, [&](FicheVoie& v) {
        v.HeureObjet = c.HeureMarques;
        // In multi-site mode the count of points is set to 1 and the points themselves are left as
        // they were.
        if (c.MultiSites) {
            v.NombrePointsObjet = 1;
            return;
        }
        CopieContour(contour, v.NombrePointsObjet, v.PointObjetX, v.PointObjetY, v.LargeurRefObjet, v.HauteurRefObjet);
    });
}

// Each crossing notification adds its count (at least 1) to the pane's crossings.
void TraiteZone(uint32_t lParam, const ContexteAlarme& c, bool compter)
{
    const int32_t valeur = std::max<int32_t>(1, static_cast<int32_t>(lParam >> 16));
    const ContourAlarme contour = c.MultiSites ? ContourAlarme{} : LitFichierContour(FichierVisu(c, lParam));
    PourVoiesCamera(Cle(lParam), c, [&](FicheVoie& v) {
        // In multi-site mode the mark is set to 1 rather than added to, whatever `compter` says.
        if (c.MultiSites) {
            v.HeureZone = c.HeureMarques;
            v.MarqueZone = 1;
            return;
        }
        // Without `compter`, the outline is replaced but the time and the count stay as they were.
        // With it, a count of 4 and a notification of 3 give 7; the sum is made in 64 bits and
        // held at INT32_MAX so that it cannot overflow.
        if (compter) {
            v.HeureZone = c.HeureMarques;
            v.MarqueZone = static_cast<int32_t>(std::min<int64_t>(int64_t(v.MarqueZone) + valeur, INT32_MAX));
        }
        CopieContour(contour, v.NombrePointsZone, v.PointZoneX, v.PointZoneY, v.LargeurRefZone, v.HauteurRefZone);
    });
}

void TraiteCompteur(uint32_t lParam, const ContexteAlarme& c)
{
    // The high word is a signed 16-bit value: 0xFFFF gives -1, not 65535.
    const int32_t valeur = static_cast<int16_t>(lParam >> 16);
    PourVoiesCamera(Cle(lParam), c, [&](FicheVoie& v) {
        v.HeureCompteur = c.HeureMarques;
        v.ValeurCompteur = valeur;
    });
}

void TraiteEnregistrement(uint32_t lParam, const ContexteAlarme& c)
{
    const uint8_t actif = Actif(lParam);
    PourVoiesCamera(Cle(lParam), c, [actif](FicheVoie& v) { v.EnregistrementEnCours = actif; });
    // The camera table is updated as well, so that a camera shown in no pane still has its
    // recording state.
    for (int i = 0; i < std::clamp(NombreCameras, 0, MaxCameras); ++i)
        if (TableCameras[i].CleCamera == static_cast<int32_t>(Cle(lParam)) &&
            MemeAdresse(TableCameras[i].AdresseEnregistreur, c))
            TableCameras[i].EnregistrementCamera = actif;
}

void TraiteEntreeExterne(uint32_t lParam, const ContexteAlarme& c)
{
    const int32_t cle = static_cast<int32_t>(Cle(lParam));
    const uint8_t actif = Actif(lParam);
    FichePlan* plan = PlanMontre();
    for (int voie = 0; voie < c.NombreVoies; ++voie) {
        if (TableVoies[voie].CleCamera == cle) {
            const bool site = MemeAdresse(TableVoies[voie].AdresseEnregistreur, c);
            SousVerrouVoie(voie, [&](FicheVoie& v) {
                if (site)
                    v.MarqueAlarme = actif;
                v.HeureMouvement = c.HeureMarques;
            });
        }
        // Unlike a movement, an external input can also clear an icon's mark, when its state word
        // is 0.
        if (plan && TableVoies[voie].AffichePlan)
            for (int j = 0; j < NombreIcones(*plan); ++j)
                if (plan->Icones[j].CleCamera == cle && MemeAdresse(plan->Icones[j].AdresseEnregistreur, c))
                    MarqueIcone(*plan, j, actif != 0, c.HeureMarques);
    }
}

bool MajDebitsEnregistrement(uint32_t wParam, uint32_t lParam)
{
    // Here the key is the whole wParam, and lParam holds the rate in its low word; the rate is
    // taken only when the high word is not 0. lParam 0x00010200 gives a rate of 512.
    if (!Actif(lParam))
        return false;
    bool change = false;
    for (int i = 0; i < std::clamp(NombreCameras, 0, MaxCameras); ++i)
        if (TableCameras[i].CleCamera == static_cast<int32_t>(wParam)) {
            TableCameras[i].DebitEnregistrement = static_cast<int32_t>(lParam & 0xFFFF);
            // Reports that a camera was found, even if its rate is the same as before.
            change = true;
        }
    return change;
}

void MarqueIconesInfoAlarme(uint32_t icone, uint32_t etat, int nombreVoies, int32_t heureMarques)
{
    FichePlan* plan = PlanMontre();
    if (!plan)
        return;
    // The icons belong to the plan, not to a pane, so one pass for the first pane showing it is
    // enough. If no pane shows the plan, nothing is marked.
    for (int voie = 0; voie < nombreVoies; ++voie) {
        if (!TableVoies[voie].AffichePlan)
            continue;
        for (int j = 0; j < NombreIcones(*plan); ++j)
            if (plan->Icones[j].CleCamera == static_cast<int32_t>(icone))
                MarqueIcone(*plan, j, etat != 0, heureMarques);
        return;
    }
}
