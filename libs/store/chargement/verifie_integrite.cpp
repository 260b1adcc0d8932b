// The integrity run over every table, in the fixed order, with its journal report.
#include <string>

#include "platform/cp1252.h"
#include "libs/store/chargement/etat_chargement.h"
#include "libs/store/chargement/integrite.h"
#include "libs/store/journal_programme.h"
#include "libs/store/tables/operations_tables.h"
#include "libs/store/tables/tables_parametres.h"

namespace {

// Runs a check over the used records of a table, adding its repairs to the group's counter.
template <class R, std::size_t C, class Verification>
void verifieTable(std::array<R, C>& table, int32_t nb, GroupeIntegrite groupe, Verification verifie)
{
    // The counter is added to, not set, so it has to be zeroed before the run.
    for (std::size_t i = 0; i < zr8::nbUtilises(nb, C); ++i)
        Chargement().CorrectionsIntegrite[groupe] += verifie(table[i]);
}

template <class R, std::size_t C>
void verifieListesCameras(std::array<R, C>& table, int32_t nb, GroupeIntegrite groupe)
{
    // The lambda adapts the list check to verifieTable, which passes whole records; it serves
    // every record type that has a ListeCameras.
    verifieTable(table, nb, groupe, [](R& r) { return integrite::VerifieCamerasListe(r.ListeCameras()); });
}

void journaliseReparations()
{
    // The heading is written unconditionally, so this is called only after a run that repaired
    // something. Groups without repairs get no line; two camera repairs give "Caméras: 2
    // correction(s)".
    EcritJournal(zr8::ansi("Des problèmes d'intégrité référentielle ont été corrigés"));
    for (int g = 0; g < NbGroupesIntegrite; ++g) {
        const int32_t n = Chargement().CorrectionsIntegrite[std::size_t(g)];
        if (n > 0)
            EcritJournal(zr8::ansi(NomGroupeIntegrite(g)) + ": " + std::to_string(n) + " correction(s)");
    }
}

} // namespace

int32_t ReparationsIntegrite()
{
    TablesParametres& t = Tables();
    // Counters and absent cameras start from nothing, otherwise a second run would add its results
    // to those of the previous one.
    Chargement().CorrectionsIntegrite.fill(0);
    Chargement().CamerasAbsentes.clear();
    // The checks run in another order than the enumeration; each names its group, so the counters
    // still land in the right place. They change references inside records and remove no record,
    // so one check does not make a reference of another table go missing.
    verifieTable(t.ParametresEnregistreurs, t.NbEnregistreurs, GroupeEnregistreurs, integrite::VerifieEnregistreur);
    verifieTable(t.ParametresMonitorings, t.NbMonitorings, GroupeMonitorings, integrite::VerifieMonitoring);
    verifieTable(t.ParametresUtilisateurs, t.NbUtilisateurs, GroupeUtilisateurs, integrite::VerifieUtilisateur);
    verifieTable(t.ParametresCameras, t.NbCameras, GroupeCameras, integrite::VerifieCamera);
    verifieTable(t.ParametresPlans, t.NbPlans, GroupePlans, integrite::VerifiePlan);
    verifieTable(t.ParametresDestinataires, t.NbDestinataires, GroupeDestinataires, integrite::VerifieDestinataire);
    verifieTable(t.ParametresAlarmes, t.NbAlarmes, GroupeAlarmes, integrite::VerifieAlarme);
    verifieListesCameras(t.ParametresCaisses, t.NbCaisses, GroupePointsDeVente);
    verifieListesCameras(t.ParametresPlaques, t.NbPlaques, GroupePlaques);
    verifieListesCameras(t.ParametresControlesAcces, t.NbAcces, GroupeControlesAcces);
    verifieListesCameras(t.ParametresMesures, t.NbMesures, GroupePointsMesures);
    verifieListesCameras(t.ParametresRecoFaces, t.NbRecoFaces, GroupeReconnaissanceFaciale);
    // This total can exceed the size of CamerasAbsentes, a set that holds a camera once however
    // many references named it.
    return Chargement().TotalCorrections();
}

bool VerifieIntegrite()
{
    if (ReparationsIntegrite() == 0)
        return true;
    // Set after the load: ChargeEtVerifieParametres zeroes this flag before reading the files, so
    // the repairs remain marked as unsaved.
    Tables().ConfigModifiee = 1;
    journaliseReparations();
    return false;
}
