/*
 * Points the shared journal settings of this process at the viewer's data folder, so that later
 * EcritHistorique calls also write the page copy there.
 */
#include "libs/store/historique_visualisateur.h"

#include "libs/store/historique.h"

void PrepareHistoriqueVisualisateur(const std::filesystem::path& dossierDonnees,
                                    std::function<void(const std::string&)> trace,
                                    std::chrono::milliseconds tranche)
{
    ChoisitDossierHistorique(dossierDonnees);
    ChoisitLimiteHistorique(LimiteHistorique(TailleJournalEnregistreur(dossierDonnees)));
    ChoisitDossierPageHistorique(dossierDonnees);
    AttenteVerrou attente;
    attente.tranche = tranche;
    // Without `trace`, `depassement` keeps its default and only the slice is set.
    if (trace)
        attente.depassement = [trace = std::move(trace)] { trace(TexteAttenteVerrouHistorique); };
    ChoisitAttenteVerrouHistorique(attente);
}
