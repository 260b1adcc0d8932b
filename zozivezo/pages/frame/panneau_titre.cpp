/*
 * Builds the nested title panels, each widget created with its container as parent; Qt frees them
 * with the page, so the returned pointers own nothing.
 */
#include "zozivezo/pages/frame/panneau_titre.h"

PanneauTitre PlacePanneauTitre(QWidget* page)
{
    PanneauTitre p;
    p.saisie = new TPanel(page);
    p.saisie->setObjectName("PanelFenetreSaisie");
    p.titre = new TPanel(p.saisie);
    p.titre->setObjectName("PanelTitre");
    p.libelle = new QLabel(p.titre);
    p.libelle->setObjectName("LabelForm");
    p.rangee = new QHBoxLayout(p.titre);
    p.rangee->addWidget(p.libelle);
    return p;
}
