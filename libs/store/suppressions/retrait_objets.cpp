/*
 * Removes records from the fixed-size parameter tables and undoes what other records say about
 * them, which they do by id. Callers give an index; the id is read before the records shift,
 * because the slot then holds the next record. References are cleared either by setting fields
 * back to their neutral values or by taking entries out of lists. The used count goes down last. A
 * device is the exception: RetirePeripherique leaves the count alone and LibereSortiesPeripherique
 * lowers it.
 */
#include "libs/store/suppressions/retrait_objets.h"

#include <cstring>

#include "libs/store/chargement/listes_enregistrement.h"
#include "libs/store/tables/operations_tables.h"
#include "libs/store/tables/tables_parametres.h"

namespace {

constexpr uint8_t BoutonVersPlan = 1;
constexpr uint8_t BoutonVersCamera = 2;

// Visits the used records only. The bound is worked out from the count as it stands, so a caller
// that has not yet lowered the count still visits the last place.
template <class R, std::size_t C, class F> void pourChaque(std::array<R, C>& t, int32_t nb, F f)
{
    for (std::size_t i = 0; i < zr8::nbUtilises(nb, C); ++i)
        f(t[i]);
}

// A negative index is refused before the conversion to an unsigned type. With 5 records in use, 4
// is accepted and 5 is not.
bool utilise(int32_t nb, std::size_t capacite, int32_t index)
{
    return index >= 0 && std::size_t(index) < zr8::nbUtilises(nb, capacite);
}

// The records after `index` move up one place and the last slot of the table is cleared;
// `jusquAuCompte`: only the used records move and the slot of the last one is cleared.
template <class R, std::size_t C> bool retireEnregistrement(std::array<R, C>& t, int32_t& nb, int32_t index,
                                                            bool jusquAuCompte = false)
{
    if (!utilise(nb, C, index))
        return false;
    // In a table of 8 with 3 in use, removing index 1 moves slots 2 to 7 down and clears slot 7.
    // With jusquAuCompte, only slot 2 moves and is then cleared. The test above ensures at least
    // one used record, so fin - 1 cannot wrap. The count itself is left to the caller.
    const std::size_t fin = jusquAuCompte ? zr8::nbUtilises(nb, C) : C;
    for (std::size_t i = std::size_t(index); i + 1 < fin; ++i)
        std::memcpy(t[i].octets(), t[i + 1].octets(), R::Taille);
    std::memset(t[fin - 1].octets(), 0, R::Taille);
    return true;
}

// Stops at 0, so the count never becomes negative here.
void decremente(int32_t& nb)
{
    if (nb > 0)
        --nb;
}

// For records whose removal clears no reference elsewhere. The count changes only if a record was
// really removed.
template <class R, std::size_t C> void retireSimple(std::array<R, C>& t, int32_t& nb, int32_t index)
{
    if (retireEnregistrement(t, nb, index))
        decremente(nb);
}

// Every entry whose int32 at `decalage` is `id`; the buttons of a kind leading to `id`.
void retireDeListe(zr8::ListeEnregistrement liste, std::size_t decalage, int32_t id)
{
    RetireEntrees(liste, [&](std::size_t i) { return liste.entier(i, decalage) == id; });
}
// Kind and target must both match, since a plan and a camera may bear the same id.
void retireBoutons(ParametresPlan& plan, uint8_t genre, int32_t id)
{
    zr8::ListeEnregistrement boutons = plan.Boutons();
    RetireEntrees(boutons, [&](std::size_t i) {
        return boutons.octet(i, ParametresPlan::BoutonGenre) == genre &&
               boutons.entier(i, ParametresPlan::BoutonCible) == id;
    });
}

// Every pane of every screen of the monitoring records in use.
template <class F> void pourChaqueVolet(F f)
{
    // All the screen slots and panes of a record are visited, not just those its screen count
    // covers, so no old id stays in an unused one.
    TablesParametres& t = Tables();
    pourChaque(t.ParametresMonitorings, t.NbMonitorings, [&](ParametresMonitoring& m) {
        for (std::size_t s = 0; s < ParametresMonitoring::NbMaxEcrans; ++s) {
            zr8::ListeEnregistrement volets = m.Ecran(s).Volets();
            for (std::size_t p = 0; p < volets.capacite(); ++p)
                f(volets, p);
        }
    });
}

} // namespace

void RetireReferencesCamera(int32_t id)
{
    // 0 is the value written into released fields; as an id it would match all the free ones.
    if (id <= 0)
        return;
    TablesParametres& t = Tables();
    pourChaque(t.ParametresEnregistreurs, t.NbEnregistreurs, [&](ParametresEnregistreur& e) {
        for (std::size_t v = 0; v < 120; ++v)
            if (e.CamerasVoies(v) == id)
                e.FixeCamerasVoies(v, 0);
    });
    pourChaqueVolet([&](zr8::ListeEnregistrement& volets, std::size_t p) {
        if (volets.entier(p, VueEcran::VoletCamera) != id)
            return;
        // The recorder goes with the camera, so that the pane does not keep half of a choice.
        volets.fixeEntier(p, VueEcran::VoletEnregistreur, 0);
        volets.fixeEntier(p, VueEcran::VoletCamera, 0);
    });
    // A plan can name the camera twice, as an icon and as the target of a button, and both go.
    pourChaque(t.ParametresPlans, t.NbPlans, [&](ParametresPlan& p) {
        retireDeListe(p.IconesCameras(), ParametresPlan::IconeId, id);
        retireBoutons(p, BoutonVersCamera, id);
    });
    pourChaque(t.ParametresUtilisateurs, t.NbUtilisateurs,
               [&](ParametresUtilisateur& u) { retireDeListe(u.DroitsCameras(), 0, id); });
    pourChaque(t.ParametresAlarmes, t.NbAlarmes, [&](ParametresAlarme& a) { retireDeListe(a.ListeCameras(), 0, id); });
    pourChaque(t.ParametresDestinataires, t.NbDestinataires, [&](ParametresDestinataire& d) {
        if (d.IdCameraPreset() != id)
            return;
        // The three preset fields are reset together; the duration goes back to its default, not
        // to 0.
        d.FixeIdCameraPreset(0);
        d.FixeNumeroPreset(0);
        d.FixeDureePreset(DureePresetDefaut);
    });
    // Generic, because these five record types differ but each offers ListeCameras() with the id
    // at the start of an entry.
    auto liste = [&](auto& r) { retireDeListe(r.ListeCameras(), 0, id); };
    pourChaque(t.ParametresPlaques, t.NbPlaques, liste);
    pourChaque(t.ParametresCaisses, t.NbCaisses, liste);
    pourChaque(t.ParametresControlesAcces, t.NbAcces, liste);
    pourChaque(t.ParametresMesures, t.NbMesures, liste);
    pourChaque(t.ParametresRecoFaces, t.NbRecoFaces, liste);
}

// Changes nothing: it gives one label per line, each ending with CR LF, and an empty text when no
// device is tied to the camera.
std::string PeripheriquesLiesCamera(int32_t idCamera)
{
    std::string labels;
    TablesParametres& t = Tables();
    pourChaque(t.ParametresPeripheriques, t.NbPeripheriques, [&](const ParametresPeripherique& p) {
        if (p.IdCamera() == idCamera)
            labels += p.Libelle() + "\r\n";
    });
    return labels;
}

// Tells whether an administrator would remain without the user at `index`. An index that no record
// has, such as -1, leaves nobody out.
bool AutreAdministrateur(int32_t index)
{
    const TablesParametres& t = Tables();
    for (std::size_t i = 0; i < zr8::nbUtilises(t.NbUtilisateurs, CapaciteUtilisateurs); ++i)
        if (int32_t(i) != index && t.ParametresUtilisateurs[i].DroitAdministrer() != 0)
            return true;
    return false;
}

void RetireUtilisateur(int32_t index) { retireSimple(Tables().ParametresUtilisateurs, Tables().NbUtilisateurs, index); }
void RetireAlarme(int32_t index) { retireSimple(Tables().ParametresAlarmes, Tables().NbAlarmes, index); }
void RetireTelecommande(int32_t index) { retireSimple(Tables().ParametresTelecommandes, Tables().NbTelecommandes, index); }
void RetireCaisse(int32_t index) { retireSimple(Tables().ParametresCaisses, Tables().NbCaisses, index); }
void RetirePlaque(int32_t index) { retireSimple(Tables().ParametresPlaques, Tables().NbPlaques, index); }
void RetireAcces(int32_t index) { retireSimple(Tables().ParametresControlesAcces, Tables().NbAcces, index); }
void RetireMesure(int32_t index) { retireSimple(Tables().ParametresMesures, Tables().NbMesures, index); }
void RetireRecoFace(int32_t index) { retireSimple(Tables().ParametresRecoFaces, Tables().NbRecoFaces, index); }

void RetireCamera(int32_t index)
{
    TablesParametres& t = Tables();
    if (!utilise(t.NbCameras, CapaciteCameras, index))
        return;
    // Taken before the shift, which overwrites this slot.
    const int32_t id = t.ParametresCameras[std::size_t(index)].Id();
    retireEnregistrement(t.ParametresCameras, t.NbCameras, index);
    RetireReferencesCamera(id);
    decremente(t.NbCameras);
}

void RetirePlan(int32_t index)
{
    TablesParametres& t = Tables();
    if (!utilise(t.NbPlans, CapacitePlans, index))
        return;
    const int32_t id = t.ParametresPlans[std::size_t(index)].Id();
    // Unlike the other tables, only the used plans shift, so the cleared slot is the last used
    // one.
    retireEnregistrement(t.ParametresPlans, t.NbPlans, index, true);
    pourChaqueVolet([&](zr8::ListeEnregistrement& volets, std::size_t p) {
        if (volets.entier(p, VueEcran::VoletPlan) == id)
            volets.fixeEntier(p, VueEcran::VoletPlan, 0);
    });
    // The count still includes the removed plan; one less leaves out the slot just cleared.
    pourChaque(t.ParametresPlans, t.NbPlans - 1, [&](ParametresPlan& p) { retireBoutons(p, BoutonVersPlan, id); });
    decremente(t.NbPlans);
}

void RetireDestinataire(int32_t index)
{
    TablesParametres& t = Tables();
    if (!utilise(t.NbDestinataires, CapaciteDestinataires, index))
        return;
    const int32_t id = t.ParametresDestinataires[std::size_t(index)].Id();
    retireEnregistrement(t.ParametresDestinataires, t.NbDestinataires, index);
    // The alarms are the only records searched here: the recipient's entry is taken out of each
    // one's list, and the alarm itself stays.
    pourChaque(t.ParametresAlarmes, t.NbAlarmes,
               [&](ParametresAlarme& a) { retireDeListe(a.ListeDestinataires(), 0, id); });
    decremente(t.NbDestinataires);
}

// First half of a device's removal. The recipients' outputs and the count are left to
// LibereSortiesPeripherique, which needs the id: the caller must read it before this call, as the
// record is overwritten.
void RetirePeripherique(int32_t index)
{
    TablesParametres& t = Tables();
    if (!utilise(t.NbPeripheriques, CapacitePeripheriques, index))
        return;
    const int32_t id = t.ParametresPeripheriques[std::size_t(index)].Id();
    retireEnregistrement(t.ParametresPeripheriques, t.NbPeripheriques, index);
    pourChaque(t.ParametresCameras, t.NbCameras, [&](ParametresCamera& c) {
        if (c.IdPeripheriqueDeclencheur() != id)
            return;
        // The trigger's four fields return together to their values without a device: no id, no
        // address, input 1 and a closed contact.
        c.FixeIdPeripheriqueDeclencheur(0);
        c.FixeAdressePeripheriqueDeclencheur("");
        c.FixeEntreePeripheriqueDeclencheur(1);
        c.FixeAlarmeContactFerme(1);
    });
    pourChaque(t.ParametresPlans, t.NbPlans, [&](ParametresPlan& p) {
        retireDeListe(p.IconesCommandes(), ParametresPlan::IconeId, id);
        retireDeListe(p.IconesEtats(), ParametresPlan::IconeId, id);
    });
    pourChaque(t.ParametresAlarmes, t.NbAlarmes, [&](ParametresAlarme& a) { retireDeListe(a.ListeEntrees(), 0, id); });
}

// Second half of a device's removal. The count drops once per call, whether or not a recipient
// used the device, so it must be called once for each device removed.
void LibereSortiesPeripherique(int32_t id)
{
    TablesParametres& t = Tables();
    pourChaque(t.ParametresDestinataires, t.NbDestinataires, [&](ParametresDestinataire& d) {
        if (d.IdPeripheriqueSortie() != id)
            return;
        d.FixeIdPeripheriqueSortie(0);
        d.FixeNumeroSortie(0);
        d.FixeEtatSortie(0);
        d.FixeDureeImpulsionSortie(DureeImpulsionSortieDefaut);
    });
    decremente(t.NbPeripheriques);
}

// The screens are stored side by side inside one monitoring record, so they are moved as raw
// bytes, not through the table helpers.
void RetireEcran(int32_t indexMonitoring, int32_t indexEcran)
{
    TablesParametres& t = Tables();
    if (!utilise(t.NbMonitorings, CapaciteMonitorings, indexMonitoring))
        return;
    ParametresMonitoring& m = t.ParametresMonitorings[std::size_t(indexMonitoring)];
    if (indexEcran < 0 || std::size_t(indexEcran) >= ParametresMonitoring::NbMaxEcrans)
        return;
    // The recipients are released first, while the screen can still give its id.
    const int32_t id = m.Ecran(std::size_t(indexEcran)).Id();
    pourChaque(t.ParametresDestinataires, t.NbDestinataires, [&](ParametresDestinataire& d) {
        if (d.IdEcran() == id)
            d.FixeIdEcran(0);
    });
    constexpr std::size_t taille = ParametresEcran::Taille;
    uint8_t* ecrans = m.OctetsEcrans();
    const std::size_t debut = std::size_t(indexEcran) * taille;
    // Source and destination overlap, hence memmove. With room for 4 screens, removing index 1
    // moves two of them; removing the last one moves 0 bytes.
    std::memmove(ecrans + debut, ecrans + debut + taille, ParametresMonitoring::NbMaxEcrans * taille - debut - taille);
    // The last slot still holds a copy of the screen that moved, or the removed screen itself,
    // until it is cleared.
    std::memset(ecrans + (ParametresMonitoring::NbMaxEcrans - 1) * taille, 0, taille);
    if (m.NbEcrans() > 0)
        m.FixeNbEcrans(m.NbEcrans() - 1);
}
