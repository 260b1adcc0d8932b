/*
 * Searches the parameter tables for references to a camera id, either to count them for a message
 * or to clear them. DecritUtilisationCamera counts through compte and the small predicates, while
 * RetireCamerasSansVoie finds the cameras without a channel and passes each id to retireCamera,
 * which edits the records directly in Tables(). The removal covers more tables than the
 * description does. In these references 0 stands for no camera, so both paths refuse ids of 0 or
 * less before searching. EntreeUtiliseeParAlarme is a separate question, about device inputs
 * rather than cameras.
 */
#include "libs/store/utilisation_camera.h"

#include <functional>

#include "libs/store/chargement/listes_enregistrement.h"
#include "libs/store/tables/operations_tables.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/voies_enregistreur.h"

namespace {

// Shared by planMontre and retireCamera, so that the icons counted for a plan are the same ones
// that are cleared.
constexpr std::size_t NbIconesCamerasExaminees = 15;

// Each used record of a table.
template <class R, std::size_t C>
void pourChaque(std::array<R, C>& t, int32_t nb, const std::function<void(R&)>& f)
{
    // Callers name R explicitly so that a lambda can convert to the std::function; C is deduced
    // from the array and gives nbUtilises the table's capacity.
    for (std::size_t i = 0; i < zr8::nbUtilises(nb, C); ++i)
        f(t[i]);
}

template <class R, std::size_t C>
int compte(const std::array<R, C>& t, int32_t nb, const std::function<bool(const R&)>& utilise)
{
    int n = 0;
    for (std::size_t i = 0; i < zr8::nbUtilises(nb, C); ++i)
        n += utilise(t[i]) ? 1 : 0;
    return n;
}

// Stops at the first matching pane, so a screen that shows the camera in several panes counts
// once.
bool ecranMontre(const ParametresMonitoring& m, std::size_t s, int32_t id)
{
    const zr8::ListeEnregistrementConst volets = m.Ecran(s).Volets();
    for (std::size_t p = 0; p < volets.capacite(); ++p)
        if (volets.entier(p, VueEcran::VoletCamera) == id)
            return true;
    return false;
}

// The total is of screens, not of monitoring records: a record with the camera on two screens adds
// 2.
int compteEcrans(int32_t id)
{
    const TablesParametres& t = Tables();
    int n = 0;
    for (std::size_t i = 0; i < zr8::nbUtilises(t.NbMonitorings, CapaciteMonitorings); ++i)
        for (std::size_t s = 0; s < ParametresMonitoring::NbMaxEcrans; ++s)
            n += ecranMontre(t.ParametresMonitorings[i], s, id) ? 1 : 0;
    return n;
}

bool planMontre(const ParametresPlan& plan, int32_t id)
{
    const zr8::ListeEnregistrementConst icones = plan.IconesCameras();
    for (std::size_t i = 0; i < NbIconesCamerasExaminees; ++i)
        if (icones.entier(i, ParametresPlan::IconeId) == id)
            return true;
    return false;
}

bool alarmeUtilise(const ParametresAlarme& a, int32_t id)
{
    for (std::size_t i = 0; i < ParametresAlarme::NbMaxCameras; ++i)
        if (a.IdsCameras(i) == id)
            return true;
    return false;
}

// A count of zero gives an empty text, so that kind has no line at all in the description.
std::string ligneCompte(int n, const char* quoi) { return n > 0 ? std::to_string(n) + quoi : std::string(); }

// Removes the camera from a list of a record; `examinees` entries from the first are looked at.
void retireDeListe(zr8::ListeEnregistrement liste, std::size_t decalage, int32_t id, std::size_t examinees)
{
    // The index test comes first, so entries from `examinees` on are neither read nor removed,
    // even if they hold the id.
    RetireEntrees(liste, [&](std::size_t i) { return i < examinees && liste.entier(i, decalage) == id; });
}

// For plain lists of ids: the id is at offset 0 of the entry and the whole capacity is searched.
void retireDeListe(zr8::ListeEnregistrement liste, int32_t id) { retireDeListe(liste, 0, id, liste.capacite()); }

// Expects an id above 0. The tables are changed in memory only; nothing is saved here.
void retireCamera(int32_t id)
{
    TablesParametres& t = Tables();
    pourChaque<ParametresMonitoring>(t.ParametresMonitorings, t.NbMonitorings, [&](ParametresMonitoring& m) {
        for (std::size_t s = 0; s < ParametresMonitoring::NbMaxEcrans; ++s) {
            zr8::ListeEnregistrement volets = m.Ecran(s).Volets();
            for (std::size_t p = 0; p < volets.capacite(); ++p)
                if (volets.entier(p, VueEcran::VoletCamera) == id) {
                    // The pane is emptied where it stands, not taken out of the list, so the other
                    // panes keep their positions. Camera and recorder are cleared together,
                    // leaving no recorder without its camera.
                    volets.fixeEntier(p, VueEcran::VoletCamera, 0);
                    volets.fixeEntier(p, VueEcran::VoletEnregistreur, 0);
                }
        }
    });
    pourChaque<ParametresPlan>(t.ParametresPlans, t.NbPlans, [&](ParametresPlan& p) {
        retireDeListe(p.IconesCameras(), ParametresPlan::IconeId, id, NbIconesCamerasExaminees);
    });
    pourChaque<ParametresAlarme>(t.ParametresAlarmes, t.NbAlarmes,
        [&](ParametresAlarme& a) { retireDeListe(a.ListeCameras(), id); });
    pourChaque<ParametresDestinataire>(t.ParametresDestinataires, t.NbDestinataires, [&](ParametresDestinataire& d) {
        // The preset action is one unit: when its camera goes, its number returns to 0 and its
        // duration to the default. Recipients tied to another camera are left untouched.
        if (d.IdCameraPreset() != id)
            return;
        d.FixeIdCameraPreset(0);
        d.FixeNumeroPreset(0);
        d.FixeDureePreset(DureePresetDefaut);
    });
    // One generic lambda serves the five record types below, since each offers ListeCameras().
    auto retirePoint = [&](auto& r) { retireDeListe(r.ListeCameras(), id); };
    pourChaque<ParametresCaisse>(t.ParametresCaisses, t.NbCaisses, retirePoint);
    pourChaque<ParametresPlaque>(t.ParametresPlaques, t.NbPlaques, retirePoint);
    pourChaque<ParametresControleAcces>(t.ParametresControlesAcces, t.NbAcces, retirePoint);
    pourChaque<ParametresMesure>(t.ParametresMesures, t.NbMesures, retirePoint);
    pourChaque<ParametresRecoFace>(t.ParametresRecoFaces, t.NbRecoFaces, retirePoint);
}

} // namespace

std::string DecritUtilisationCamera(int32_t id)
{
    if (id <= 0)
        return {};
    const TablesParametres& t = Tables();
    const int plans = compte<ParametresPlan>(
        t.ParametresPlans, t.NbPlans, [&](const ParametresPlan& p) { return planMontre(p, id); });
    const int alarmes = compte<ParametresAlarme>(
        t.ParametresAlarmes, t.NbAlarmes, [&](const ParametresAlarme& a) { return alarmeUtilise(a, id); });
    const int destinataires = compte<ParametresDestinataire>(t.ParametresDestinataires, t.NbDestinataires,
        [&](const ParametresDestinataire& d) { return d.IdCameraPreset() == id; });
    // With two screens and one alarm the result is "2 ecran(s)\r\n1 alarme(s)\r\n".
    return ligneCompte(compteEcrans(id), " ecran(s)\r\n") + ligneCompte(plans, " plan(s)\r\n") +
           ligneCompte(alarmes, " alarme(s)\r\n") + ligneCompte(destinataires, " destinataire(s) d'alarme\r\n");
}

bool EntreeUtiliseeParAlarme(int32_t idPeripherique, int32_t entree)
{
    const TablesParametres& t = Tables();
    for (std::size_t i = 0; i < zr8::nbUtilises(t.NbAlarmes, CapaciteAlarmes); ++i) {
        const ParametresAlarme& a = t.ParametresAlarmes[i];
        // A rule that does not react to I/O alarms is passed over, even if its list still holds
        // the pair.
        if (!a.SurAlarmesEs())
            continue;
        if (a.ToutesEntrees())
            return true;
        // The list is flat, device then input: pair 3 is read at indexes 6 and 7. Both must match
        // within the same pair.
        for (std::size_t p = 0; p < ParametresAlarme::NbMaxEntrees; ++p)
            if (a.EntreesPeripheriques(2 * p) == idPeripherique && a.EntreesPeripheriques(2 * p + 1) == entree)
                return true;
    }
    return false;
}

bool RetireCamerasSansVoie()
{
    const TablesParametres& t = Tables();
    // retireCamera changes neither the camera table nor its count, so this loop can go on while
    // records are edited.
    for (std::size_t i = 0; i < zr8::nbUtilises(t.NbCameras, CapaciteCameras); ++i) {
        // Starting from 0 makes a camera count as having no channel if the search leaves these
        // values unset.
        int32_t idEnregistreur = 0, voie = 0;
        const int32_t id = t.ParametresCameras[i].Id();
        TrouveVoieCamera(id, &idEnregistreur, &voie);
        if (id > 0 && (idEnregistreur < 1 || voie < 1)) // an id of 0 would match every empty entry
            retireCamera(id);
    }
    return true;
}
