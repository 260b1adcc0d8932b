/*
 * Writes the tables held in memory back to their parameter files. Most savers go through sauve,
 * which turns an array and its count into one block of bytes and gives it to ecritTable with the
 * file's texts. The recorder saver then refreshes the values derived from its record. The plates
 * saver takes another path: it compares the table with PlaquesChargees, merges the differences
 * into the file, then moves that baseline forward.
 */
#include "libs/store/tables/sauveurs.h"

#include <cerrno>
#include <optional>
#include <span>

#include "libs/store/fichier_plaques.h"
#include "libs/store/historique.h"
#include "libs/store/tables/fusion_plaques.h"
#include "libs/store/tables/lecture_table.h"
#include "libs/store/tables/operations_tables.h"

namespace fs = std::filesystem;

namespace {

// Relies on the array holding the records as the file does, so one contiguous block is enough. The
// count is clamped first: a count of 130 cameras for 120 slots writes 120 records, and a count of
// 0 passes a length of 0.
template <class R, std::size_t C>
bool sauve(const std::array<R, C>& t, int32_t nb, FichierParametres f, const fs::path& rep)
{
    const TextesFichier& textes = TextesDe(f);
    return zr8::ecritTable(textes, rep / textes.fichier, t[0].octets(), zr8::nbUtilises(nb, C) * sizeof(R));
}

// substr from 0 accepts a text that is shorter or empty. The values are owned strings, so later
// edits of the record leave them as they were.
void copieValeursCsv(const ParametresEnregistreur& r)
{
    TablesParametres& t = Tables();
    t.LibelleEnregistreurCsv = std::string(r.vue(ParametresEnregistreur::ChampLibelle).substr(0, 20));
    t.AdresseEnregistreurCsv = std::string(r.vue(ParametresEnregistreur::ChampAdresseServeur).substr(0, 20));
    t.CheminFichierGeneralCsv = std::string(r.vue(ParametresEnregistreur::ChampCheminFichierGeneral).substr(0, 200));
    t.PortEnregistreurCsv = r.PortRedistributionVideo();
}

} // namespace

bool SauveParametresEnregistreurs(const fs::path& rep)
{
    TablesParametres& t = Tables();
    // A failed write ends here, leaving the Csv values and the journal limit as they were.
    if (!sauve(t.ParametresEnregistreurs, t.NbEnregistreurs, FichierParametres::Enregistreurs, rep))
        return false;
    // The event journal's cap follows the journal size of the recorder record just written (the
    // file itself may still wait in the save's set).
    std::optional<int32_t> tailleJournal;
    // With no recorder the Csv values keep their previous content and tailleJournal stays empty,
    // but the limit is still chosen again.
    if (zr8::nbUtilises(t.NbEnregistreurs, CapaciteEnregistreurs) > 0) {
        copieValeursCsv(t.ParametresEnregistreurs[0]);
        tailleJournal = t.ParametresEnregistreurs[0].TailleMaxJournalKo();
    }
    ChoisitLimiteHistorique(LimiteHistorique(tailleJournal));
    return true;
}

bool SauveParametresPlaques(const fs::path& rep)
{
    // The viewer and the plates editor write this file too: only this program's own changes
    // are carried into the file, under its lock, over what the others left there.
    TablesParametres& t = Tables();
    const std::span table(t.ParametresPlaques.data(), zr8::nbUtilises(t.NbPlaques, CapacitePlaques));
    // The comparison is with the baseline, not with the file, so an unchanged table returns true
    // without touching the file.
    if (!PlaquesChangees(t.PlaquesChargees, table))
        return true;
    // Cleared so that a failure that sets no errno is not journalled with the error of some
    // earlier call.
    errno = 0;
    const auto change = [&](std::vector<ParametresPlaque>& fichier) {
        AppliqueChangementsPlaques(t.PlaquesChargees, table, fichier);
        return true;
    };
    if (ChangeFichierPlaques(rep, change) == IssueChangementPlaques::Echec) {
        zr8::journaliseEchecEcriture(TextesDe(FichierParametres::Plaques), errno);
        return false;
    }
    // Reached only on success: after a failure the old baseline keeps the changes pending for the
    // next save. The table is stored rather than the merged file, since a record from another
    // program, absent from the table, would otherwise look like a change made here.
    t.PlaquesChargees.assign(table.begin(), table.end());
    return true;
}

bool SauveParametresFeries(const fs::path& rep)
{
    return sauve(Tables().ParametresFeries, NbFeries, FichierParametres::Feries, rep);
}

bool SauveParametresCameras(const fs::path& rep)
{
    return sauve(Tables().ParametresCameras, Tables().NbCameras, FichierParametres::Cameras, rep);
}

bool SauveParametresPlans(const fs::path& rep)
{
    return sauve(Tables().ParametresPlans, Tables().NbPlans, FichierParametres::Plans, rep);
}

bool SauveParametresTransmetteurs(const fs::path& rep)
{
    return sauve(Tables().ParametresTransmetteurs, Tables().NbTransmetteurs, FichierParametres::Transmetteurs, rep);
}

bool SauveParametresAlarmes(const fs::path& rep)
{
    return sauve(Tables().ParametresAlarmes, Tables().NbAlarmes, FichierParametres::Alarmes, rep);
}

bool SauveParametresUtilisateurs(const fs::path& rep)
{
    return sauve(Tables().ParametresUtilisateurs, Tables().NbUtilisateurs, FichierParametres::Utilisateurs, rep);
}

bool SauveParametresDestinataires(const fs::path& rep)
{
    return sauve(Tables().ParametresDestinataires, Tables().NbDestinataires, FichierParametres::Destinataires, rep);
}

bool SauveParametresPeripheriques(const fs::path& rep)
{
    return sauve(Tables().ParametresPeripheriques, Tables().NbPeripheriques, FichierParametres::Peripheriques, rep);
}

// The screens are part of the monitoring record, so they are saved with it.
bool SauveParametresMonitorings(const fs::path& rep)
{
    return sauve(Tables().ParametresMonitorings, Tables().NbMonitorings, FichierParametres::Monitorings, rep);
}

bool SauveParametresCaisses(const fs::path& rep)
{
    return sauve(Tables().ParametresCaisses, Tables().NbCaisses, FichierParametres::Caisses, rep);
}

bool SauveParametresAcces(const fs::path& rep)
{
    return sauve(Tables().ParametresControlesAcces, Tables().NbAcces, FichierParametres::Acces, rep);
}

bool SauveParametresMesures(const fs::path& rep)
{
    return sauve(Tables().ParametresMesures, Tables().NbMesures, FichierParametres::Mesures, rep);
}

bool SauveParametresRecoFaces(const fs::path& rep)
{
    return sauve(Tables().ParametresRecoFaces, Tables().NbRecoFaces, FichierParametres::RecoFaces, rep);
}

bool SauveParametresTelecommandes(const fs::path& rep)
{
    return sauve(Tables().ParametresTelecommandes, Tables().NbTelecommandes, FichierParametres::Telecommandes, rep);
}
