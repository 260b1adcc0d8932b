// New records of the tables other than cameras and users.
#include <algorithm>

#include "libs/store/nouveaux_enregistrements.h"
#include "libs/store/nouvel_enregistrement.h"
#include "libs/store/tables/tables_parametres.h"

namespace {

constexpr int32_t NbEntreesPeripherique = 8, NbSortiesPeripherique = 8, PortHttpPeripherique = 80;
constexpr int32_t PortNotificationDefaut = 1;

// Turns the null record of a refused index into the -1 that callers expect.
int32_t idDe(const auto* r) { return r ? r->Id() : -1; }

// Cash registers: the smallest code from 1 that no other register uses.
int32_t codeCaisseLibre(int32_t index)
{
    const TablesParametres& t = Tables();
    std::vector<int32_t> codes;
    // The register being created is left out, so a code remaining in its slot does not count as
    // taken.
    for (std::size_t i = 0; i < zr8::nbUtilises(t.NbCaisses, CapaciteCaisses); ++i)
        if (i != std::size_t(index))
            codes.push_back(t.ParametresCaisses[i].CodeCaisse());
    // Codes 1, 2 and 4 in use give 3. The search ends after at most one step more than there are
    // codes, and their order does not matter.
    int32_t code = 1;
    while (std::find(codes.begin(), codes.end(), code) != codes.end())
        ++code;
    return code;
}

// Access controls, measurement points, face-recognition points: no camera yet.
template <class R, std::size_t C>
int32_t initialisePoint(std::array<R, C>& t, int32_t nb, int32_t index, const char* prefixe)
{
    // Works for record types that have a ChampLibelle field and a ListeCameras list; the prefix is
    // what differs between the callers.
    R* r = NouvelEnregistrement(t, nb, index, prefixe, R::ChampLibelle);
    if (r)
        r->ListeCameras().fixeCompte(0);
    return idDe(r);
}

} // namespace

int32_t InitialisePlan(int32_t index)
{
    TablesParametres& t = Tables();
    ParametresPlan* r =
        NouvelEnregistrement(t.ParametresPlans, t.NbPlans, index, "PLAN ", ParametresPlan::ChampLibelle);
    // The list's count may be touched only when a record was obtained; a refused index gives null
    // here and -1 below.
    if (r)
        r->IconesCameras().fixeCompte(0);
    return idDe(r);
}

int32_t InitialisePeripherique(int32_t index)
{
    TablesParametres& t = Tables();
    ParametresPeripherique* r = NouvelEnregistrement(
        t.ParametresPeripheriques, t.NbPeripheriques, index, "PERIPH ", ParametresPeripherique::ChampLibelle);
    // Leaves before the setters, which need a record.
    if (!r)
        return -1;
    r->FixeNbEntrees(NbEntreesPeripherique);
    r->FixeNbSorties(NbSortiesPeripherique);
    r->FixePortHttp(PortHttpPeripherique);
    // Every input raises its alarm on a closed contact.
    zr8::ListeEnregistrement lignes = r->LignesEntrees();
    // Runs over the list's full capacity and not over NbEntreesPeripherique, so raising the number
    // of inputs later does not uncover a line without the flag.
    for (std::size_t ligne = 0; ligne < lignes.capacite(); ++ligne)
        lignes.fixeEntier(ligne, ParametresPeripherique::LigneContactFerme, 1);
    return r->Id();
}

int32_t InitialiseDestinataire(int32_t index)
{
    TablesParametres& t = Tables();
    ParametresDestinataire* r = NouvelEnregistrement(
        t.ParametresDestinataires, t.NbDestinataires, index, "DEST ", ParametresDestinataire::ChampLibelle);
    if (!r)
        return -1;
    // These defaults are written after NouvelEnregistrement has prepared the slot; set earlier,
    // they would be lost when it is cleared.
    r->FixePortNotification(PortNotificationDefaut);
    r->FixeDureeImpulsionSortie(DureeImpulsionSortieDefaut);
    r->FixeDureePreset(DureePresetDefaut);
    return r->Id();
}

int32_t InitialiseAlarme(int32_t index)
{
    TablesParametres& t = Tables();
    ParametresAlarme* r =
        NouvelEnregistrement(t.ParametresAlarmes, t.NbAlarmes, index, "ALARME ", ParametresAlarme::ChampLibelle);
    // Each quarter hour has its own planning entry, and 1 arms it; a cleared planning would leave
    // the new alarm unarmed.
    if (r) // armed at every quarter hour of the week
        for (std::size_t q = 0; q < ParametresAlarme::NbQuartsHeureSemaine; ++q)
            r->FixePlanning(q, 1);
    return idDe(r);
}

int32_t InitialiseCaisse(int32_t index)
{
    TablesParametres& t = Tables();
    // Worked out before the index has been accepted. An index outside the table does no harm here,
    // as codeCaisseLibre only compares it and never reads a slot with it.
    const int32_t code = codeCaisseLibre(index);
    ParametresCaisse* r =
        NouvelEnregistrement(t.ParametresCaisses, t.NbCaisses, index, "CAISSE ", ParametresCaisse::ChampLibelle);
    if (!r)
        return -1;
    // The code is separate from the id: it fills the first gap, while the id goes above the
    // highest one in use.
    r->FixeCodeCaisse(code);
    r->ListeCameras().fixeCompte(0);
    return r->Id();
}

int32_t InitialisePlaque(int32_t index)
{
    TablesParametres& t = Tables();
    // The default label goes into ChampPlaque here, which is why this table does not go through
    // initialisePoint.
    ParametresPlaque* r =
        NouvelEnregistrement(t.ParametresPlaques, t.NbPlaques, index, "BDD_PLAQUE ", ParametresPlaque::ChampPlaque);
    if (r)
        r->ListeCameras().fixeCompte(0);
    return idDe(r);
}

int32_t InitialiseAcces(int32_t index)
{
    // The count is only passed on and stays as it is; the caller raises it after a positive id.
    return initialisePoint(Tables().ParametresControlesAcces, Tables().NbAcces, index, "ACCES ");
}

int32_t InitialiseMesure(int32_t index)
{
    return initialisePoint(Tables().ParametresMesures, Tables().NbMesures, index, "MESURES ");
}

int32_t InitialiseRecoFace(int32_t index)
{
    return initialisePoint(Tables().ParametresRecoFaces, Tables().NbRecoFaces, index, "RECO_FACE ");
}

int32_t InitialiseTelecommande(int32_t index)
{
    TablesParametres& t = Tables();
    // Nothing is set beyond what NouvelEnregistrement fills in, so its result goes straight to
    // idDe.
    return idDe(NouvelEnregistrement(
        t.ParametresTelecommandes, t.NbTelecommandes, index, "SORTIES PROG. ", ParametresTelecommande::ChampLibelle));
}

int32_t InitialiseEcran(int32_t indexMonitoring, int32_t indexEcran)
{
    TablesParametres& t = Tables();
    // Negative indexes are refused before the conversions to size_t, which would turn them into
    // huge positions.
    if (indexMonitoring < 0 || indexMonitoring >= CapaciteMonitorings || indexEcran < 0 ||
        std::size_t(indexEcran) >= ParametresMonitoring::NbMaxEcrans)
        return -1;
    ParametresMonitoring& m = t.ParametresMonitorings[std::size_t(indexMonitoring)];
    std::vector<std::string_view> libelles;
    // Collects the labels of the other screens in use; the target's own old label must not block a
    // number.
    for (std::size_t s = 0; s < zr8::nbUtilises(m.NbEcrans(), ParametresMonitoring::NbMaxEcrans); ++s)
        if (s != std::size_t(indexEcran))
            libelles.push_back(m.Ecran(s).vue(VueEcran::ChampLibelle));
    const std::string libelle = LibelleParDefaut("ECRAN ", libelles);
    // The id comes from the first monitoring record even when the screen belongs to another one: a
    // highest id of 7 there gives 8.
    const int32_t id = zr8::idMaxEcrans(t.ParametresMonitorings[0]) + 1;
    VueEcran ecran = m.Ecran(std::size_t(indexEcran));
    // The view writes straight into the monitoring record, so the label and id must be set after
    // this clearing or they would be erased. The record's screen count is not changed here.
    std::memset(ecran.octets(), 0, VueEcran::Taille);
    ecran.FixeLibelle(libelle);
    ecran.FixeId(id);
    return id;
}
