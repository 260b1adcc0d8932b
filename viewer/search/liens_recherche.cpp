/*
 * Stores callbacks that hold the main window and the dialog by reference, so both must outlive
 * them; this call itself moves nothing on screen.
 */
#include "viewer/search/liens_recherche.h"

#include <QCheckBox>

#include "controls/qjv_bouton.h"
#include "viewer/recordings/arret_lecture.h"
#include "viewer/search/d_recherche_magneto.h"
#include "viewer/search/ouverture_resultat.h"
#include "viewer/shell/commandes_magneto.h"
#include "viewer/shell/lecteur_principale.h"

void LieRechercheMagneto(TLecteurPrincipale& fenetre, TDRechercheMagneto& dialogue)
{
    LiensOuverture& liens = LiensOuvertureResultat();
    // Commandes is tested when the callback runs, so it may be created later; BoutonRecherche must
    // already exist here to receive its click handler.
    liens.FixeDateMagneto = [&fenetre](std::chrono::year_month_day date) {
        if (fenetre.Commandes)
            fenetre.Commandes->FixeDateMagneto(date);
    };
    liens.DecocheTailleReelle = [&fenetre] {
        if (fenetre.CaseTailleReelle)
            fenetre.CaseTailleReelle->setChecked(false);
    };
    if (fenetre.BoutonRecherche)
        fenetre.BoutonRecherche->OnClick = [&dialogue](QObject*) {
            ArreteLecture();
            dialogue.show();
            dialogue.raise();
        };
}
