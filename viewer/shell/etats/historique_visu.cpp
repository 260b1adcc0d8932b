/*
 * Leads a click on the journal button through its checks to the start of the log viewer, leaving
 * at the first check that fails. A fetched journal lands in a FichierTransfert first and replaces
 * the local one only after a complete transfer.
 */
#include "viewer/shell/etats/historique_visu.h"

#include "viewer/base/droits_visu.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/langues_message.h"
#include "viewer/base/programmes_lecteur.h"
#include "libs/store/fichier_atomique.h"
#include "libs/store/verrou_fichier.h"

namespace {

constexpr int TexteSansDroit = 167, QuestionHistoriqueEnregistreur = 173, TexteEchecHistorique = 174;

bool RecupereHistorique(const ReglagesTransfert& reglages)
{
    DemandeTransfert demande;
    demande.chemin = CheminHistoriqueEnregistreur;
    demande.genre = TransfertLongueur;
    demande.voie = 0;
    demande.hote = Lecteur().AdresseServeur;
    demande.port = Visu().PortServeur;
    FichierTransfert fichier;
    // The && keeps a failed transfer from touching the local journal; fichier outlives the copy,
    // so its path stays valid.
    return TransfertMagneto(demande, fichier, reglages) == 0 &&
           InstalleHistorique(fichier.Chemin(), Visu().Dossiers.DossierDonnees);
}

} // namespace

bool InstalleHistorique(const std::filesystem::path& fetche, const std::filesystem::path& donnees)
{
    const std::filesystem::path journal = donnees / "historique.txt";
    // Held until the return, so the whole copy runs under the lock; without the lock nothing is
    // copied.
    VerrouFichier verrou(journal);
    return verrou.tenu() && CopieFichierRemplace(fetche, journal);
}

void BoutonHistoriqueClick(const ReglagesTransfert& reglages)
{
    if (!DansPlageHoraire())
        return;
    const DroitsVisu& droits = Droits();
    if (!droits.AccesLibre && !droits.FicheUtilisateur.Historique()) {
        MessageLangue(TexteSansDroit, zr8::BoiteOk);
        return;
    }
    const EtatVisualisateur& etat = Visu();
    // Answering No skips the fetch and still opens the viewer, on the local journal.
    if (!etat.Mots.EnregistreurLocal &&
        MessageLangue(QuestionHistoriqueEnregistreur, zr8::BoiteOuiNon) == zr8::ReponseOui &&
        !RecupereHistorique(reglages)) {
        MessageLangue(TexteEchecHistorique, zr8::BoiteOk);
        return;
    }
    LanceProgrammeLibre(etat.Dossiers.DossierBase, ProgrammeJournal);
}
