/*
 * Finishes a choice dialog in a set order: buttons, then colours, then size, with the centring
 * last so that it works from the final size.
 */
#include "viewer/shell/annexes/pied_dialogue.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "controls/qjv_bouton.h"
#include "viewer/shell/annexes/formes_annexes.h"
#include "viewer/panes/habillage_lecteur.h"

void FinitDialogueChoix(QWidget& dialogue, QVBoxLayout& colonne, TQJBouton* ok, TQJBouton* annuler, QSize taille)
{
    auto* boutons = new QHBoxLayout;
    // Both pointers must be valid, and their order here is the order in the row.
    for (TQJBouton* b : {ok, annuler}) {
        b->setMinimumSize(90, 26);
        AppliqueApparenceBouton(b);
        boutons->addWidget(b);
    }
    colonne.addLayout(boutons);
    AppliqueCouleursLook(dialogue);
    dialogue.resize(taille);
    CentreSurPrincipale(dialogue);
}
