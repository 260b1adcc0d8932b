/*
 * Connects the event search dialog to the main window through callbacks. LieRechercheMagneto fills
 * the shared opening links, the ticket page's callback and the three button handlers;
 * PagesRecherche is called on each click of the search button, so the tabs follow the tables as
 * they stand then. The callbacks hold references to the window and the dialog, so both must
 * outlive any call made through them.
 */
#include "viewer/shell/liens_recherche.h"

#include <QCheckBox>

#include "controls/qjv_bouton.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/titres_voies.h"
#include "viewer/recordings/arret_lecture.h"
#include "viewer/search/d_recherche_magneto.h"
#include "viewer/search/onglets/onglet_caisses.h"
#include "viewer/shell/donnees/d_caisses.h"
#include "viewer/shell/fenetres_donnees.h"
#include "viewer/search/ouverture_resultat.h"
#include "viewer/shell/lecture/commandes_magneto.h"
#include "viewer/shell/donnees/fenetres_voie.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/shell/arbre/choix_mosaique.h"

PagesVisibles PagesRecherche()
{
    PagesVisibles p;
    // Linked registers alone do not show the Leo tab: one of the two register types must be
    // present too.
    const bool caisses = TypesCaisses().PresenceLeo || TypesCaisses().PresenceStrator;
    for (int i = 0; i < NombreCameras; ++i) {
        const FicheCamera& c = TableCameras[static_cast<std::size_t>(i)];
        // One matching camera is enough for a tab; the flag then stays true for the rest of the
        // loop.
        p.Leo = p.Leo || (caisses && c.LiensCaisses.NombreCaisses > 0);
        p.Acces = p.Acces || c.LiensAcces.NombreAcces > 0;
        p.Visages = p.Visages || c.RecoFacesLiees > 0;
    }
    p.Plaques = Lecteur().Enregistreur.PortMoteurPlaques() > 0;
    // Detection depends on the display mode alone, not on the cameras.
    p.Detection = !Visu().Mots.ModeDirectX;
    return p;
}

void LieRechercheMagneto(TLecteurPrincipale& fenetre, TDRechercheMagneto& dialogue)
{
    LiensOuverture& liens = LiensOuvertureResultat();
    // The window's controls are tested at call time, so a link may be called while its control
    // does not exist.
    liens.FixeDateMagneto = [&fenetre](std::chrono::year_month_day date) {
        if (fenetre.Commandes)
            fenetre.Commandes->FixeDateMagneto(date);
    };
    liens.DecocheTailleReelle = [&fenetre] {
        if (fenetre.CaseTailleReelle)
            fenetre.CaseTailleReelle->setChecked(false);
    };
    liens.FenetresDonnees = [&fenetre](int voie) { AfficheFenetresDonnees(fenetre, voie); };
    liens.ChoisitMosaique = [](int code) { ChoisitMosaique(code, 0, 0); };
    // A ticket's opening shows its register's two ticket windows (text window and background).
    dialogue.PageLeo->MontreFenetresCaisse = [&fenetre](int code) {
        FenetresDonnees* donnees = fenetre.Formes.Donnees;
        // Codes count from 1 and a register's two windows lie 16 apart: code 1 shows indexes 0 and
        // 16, so the list needs at least 17 entries.
        if (!donnees || donnees->FenetresCaisses.size() < static_cast<std::size_t>(code + 16))
            return;
        donnees->FenetresCaisses[static_cast<std::size_t>(code - 1)]->show();
        donnees->FenetresCaisses[static_cast<std::size_t>(code + 15)]->show();
    };
    if (fenetre.BoutonRecherche)
        fenetre.BoutonRecherche->OnClick = [&dialogue](QObject*) {
            // Playback stops before the tabs are chosen and the dialog appears.
            ArreteLecture();
            const PagesVisibles p = PagesRecherche();
            dialogue.MontrePage("PageLeo", p.Leo);
            dialogue.MontrePage("PageAXC", p.Acces);
            dialogue.MontrePage("PageRecoFace", p.Visages);
            dialogue.MontrePage("PagePlaque", p.Plaques);
            dialogue.MontrePage("PageDetection", p.Detection);
            dialogue.show();
            dialogue.raise();
        };
    if (fenetre.BoutonRecherchePlus)
        fenetre.BoutonRecherchePlus->OnClick = [&dialogue](QObject*) { dialogue.PasResultat(1); };
    if (fenetre.BoutonRechercheMoins)
        fenetre.BoutonRechercheMoins->OnClick = [&dialogue](QObject*) { dialogue.PasResultat(-1); };
}
