/*
 * Reports log-ons and log-offs to the local journal when the viewer runs on the recorder's own PC,
 * otherwise to the recorder service.
 */
#include "viewer/shell/notices_identification.h"

#include "viewer/base/enregistreur/envoie_info.h"
#include "viewer/base/droits_visu.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "libs/store/historique.h"

namespace {

void Annonce(const char* action, const std::string& login, Notice notice)
{
    const EtatVisualisateur& etat = Visu();
    if (etat.Mots.EnregistreurLocal) {
        // The literal is split after \xE9 because the b of "but" is a hex digit and would be read
        // as part of the escape.
        EcritHistorique(action, 'V', login, 0, "", notice == Notice::Debut ? "D\xE9" "but" : "Fin");
        return;
    }
    EnvoieInfo(Lecteur().AdresseServeur, etat.PortServeur, login, notice == Notice::Debut ? "CNX" : "DCNX");
}

} // namespace

void EcritNoticeIdentification(Notice notice)
{
    Annonce("Identification", UtilisateurCourant(), notice);
}

void EcritNoticeLogonAutomatique(const std::string& login)
{
    // Multi-site mode silences the remote notice alone; on the recorder's PC the journal line is
    // still written.
    if (!Visu().Mots.EnregistreurLocal && Visu().Mots.ModeMultiSites)
        return;
    Annonce("Logon Automatique", login, Notice::Debut);
}
