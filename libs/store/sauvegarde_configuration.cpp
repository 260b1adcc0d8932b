/*
 * Runs a table of savers and turns their results into one report. The savers of the set run while
 * an EnsembleOuvert is alive; the set is validated only if they all succeeded, and a step marked
 * horsEnsemble runs after that. Failures are kept by step number, so that a file that failed can
 * be traced back to the saver that prepared it. The general file is rebuilt last, from values the
 * first step refreshes.
 */
#include "libs/store/sauvegarde_configuration.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "platform/cp1252.h"
#include "platform/message_service.h"
#include "libs/store/actions_differees.h"
#include "libs/store/ensemble_fichiers.h"
#include "libs/store/etat_programme.h"
#include "libs/store/fichier_general.h"
#include "libs/store/journal_programme.h"
#include "libs/store/messages.h"
#include "libs/store/tables/sauveurs.h"
#include "libs/store/verrou_ensemble.h"

namespace {

struct Etape {
    bool (*sauve)();
    const char* echec; // UTF-8 here, Windows-1252 in the report
    bool horsEnsemble = false; // written at once, after the set
};

// The recorder first: it refreshes the values the general file is rebuilt from.
constexpr Etape Etapes[] = {
    {[] { return SauveParametresEnregistreurs(); }, "sauvegarde enregistreur: erreur\r\n"},
    {[] { return SauveParametresCameras(); }, "sauvegarde cameras: erreur\r\n"},
    {[] { return SauveParametresPeripheriques(); }, "sauvegarde peripheriques: erreur\r\n"},
    {[] { return SauveParametresUtilisateurs(); }, "sauvegarde utilisateurs: erreur\r\n"},
    {[] { return SauveParametresFeries(); }, "sauvegarde feries: erreur\r\n"},
    {[] { return SauveParametresMonitorings(); }, "sauvegarde monitorings: erreur\r\n"},
    {[] { return SauveParametresPlans(); }, "sauvegarde plans: erreur\r\n"},
    {[] { return SauveParametresDestinataires(); }, "sauvegarde destinataires: erreur\r\n"},
    {[] { return SauveParametresTransmetteurs(); }, "sauvegarde transmetteurs: erreur\r\n"},
    {[] { return SauveParametresAlarmes(); }, "sauvegarde alarmes: erreur\r\n"},
    {[] { return SauveParametresCaisses(); }, "sauvegarde caisses: erreur\r\n"},
    {[] { return SauveParametresPlaques(); }, "sauvegarde plaques: erreur\r\n", true},
    {[] { return SauveParametresAcces(); }, "sauvegarde accès: erreur\r\n"},
    {[] { return SauveParametresMesures(); }, "sauvegarde mesures: erreur\r\n"},
    {[] { return SauveParametresRecoFaces(); }, "sauvegarde reconnaissance faciale: erreur\r\n"},
    {[] { return SauveParametresTelecommandes(); }, "sauvegarde télécommandes: erreur\r\n"},
    {SauveActionsDifferees, "sauvegarde actions différées: erreur\r\n"},
};

constexpr std::size_t NbEtapes = std::size(Etapes);

struct IssueEnsemble {
    // Indexed like Etapes. True means the step failed, either because its saver said so or because
    // one of its files is among the failures of the set.
    std::array<bool, NbEtapes> echecs{};
    std::vector<std::string> details; // a line per file that failed, and what became of the set
    bool enPlace = false;
};

// The lines of the files that failed and of what the folder holds now.
std::vector<std::string> detailsEchec(const EnsembleFichiers& ensemble)
{
    std::vector<std::string> lignes;
    for (const EchecFichier& echec : ensemble.Echecs())
        lignes.push_back(TexteEchecFichier(echec));
    // This closing line is added in both cases, so the details are never empty after a failure,
    // even when a saver failed without a file being named.
    lignes.push_back(ensemble.Entame() ? zr8::ansi("Sauvegarde interrompue : elle sera terminée au prochain chargement")
                                       : zr8::ansi("Aucun fichier n'a été modifié"));
    return lignes;
}

// Runs every saver of the set, then puts the set in place only when none failed.
IssueEnsemble sauveEnsemble(const Renommage& renomme)
{
    IssueEnsemble issue;
    EnsembleFichiers ensemble(RepertoireParametres());
    std::vector<std::size_t> etapeDe; // the step that prepared each file of the set
    {
        // The inner block ends this guard's life before the set is validated and its failures are
        // read.
        const EnsembleOuvert ouvert(ensemble);
        for (std::size_t i = 0; i < NbEtapes; ++i) {
            if (!Etapes[i].horsEnsemble)
                issue.echecs[i] = !Etapes[i].sauve();
            // The files added by step i get the number i, since resize fills only the new places:
            // one file from step 0 and two from step 1 give {0, 1, 1}. A step that adds no file
            // leaves the list as it is.
            etapeDe.resize(ensemble.Cibles().size(), i);
        }
    }
    const bool saveursOk = std::find(issue.echecs.begin(), issue.echecs.end(), true) == issue.echecs.end();
    if (saveursOk && ensemble.Valide(renomme)) {
        issue.enPlace = true;
        return issue;
    }
    // A failure carries a path, not a step. The place of that path among the targets is also its
    // place in etapeDe, which gives the step to mark.
    const std::vector<std::filesystem::path> cibles = ensemble.Cibles();
    for (const EchecFichier& echec : ensemble.Echecs())
        for (std::size_t j = 0; j < cibles.size(); ++j)
            if (cibles[j] == echec.fichier)
                issue.echecs[etapeDe[j]] = true;
    issue.details = detailsEchec(ensemble);
    return issue;
}

} // namespace

bool SauveTousParametres(const Renommage& renomme)
{
    if (!Etat().UtilisateurConnecte.load())
        return true;
    EcritJournal("Sauvegarde de la configuration");
    IssueEnsemble issue = sauveEnsemble(renomme);
    // The files outside the set follow only a set in place: a failed save changes nothing.
    for (std::size_t i = 0; issue.enPlace && i < NbEtapes; ++i)
        if (Etapes[i].horsEnsemble)
            issue.echecs[i] = !Etapes[i].sauve();
    std::string rapport;
    int erreurs = 0;
    for (std::size_t i = 0; i < NbEtapes; ++i) {
        if (issue.echecs[i]) {
            rapport += zr8::ansi(Etapes[i].echec);
            ++erreurs;
        }
    }
    // Returning here keeps the general file from being rebuilt when the set is not in place. The
    // reasons go to the log as well as the box; the step lines go to the box only.
    if (!issue.enPlace) {
        for (const std::string& ligne : issue.details) {
            rapport += ligne + "\r\n";
            EcritJournal(ligne);
        }
        AfficheMessage(rapport, "Initialisation", zr8::BoiteOk, true);
        return false;
    }
    // The line is added without counting an error, so it is seen only when a step has failed too.
    if (!Tables().CheminFichierGeneralCsv.empty() && !ReconstruitFichierGeneral())
        rapport += zr8::ansi("Fichier général multi-quelvo INACCESSIBLE\r\n");
    // With the set in place, only a horsEnsemble step can have counted an error. False then means
    // that the files of the set are already the new ones.
    if (erreurs == 0)
        return true;
    AfficheMessage(rapport, "Initialisation", zr8::BoiteOk, true);
    return false;
}
