#pragma once
// The playback dialogs created hidden at start: the zone-search rectangle, the zone search and
// the event search. Their contents come with the playback code.
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "viewer/search/d_recherche_magneto.h"

// The borderless zone dialog placed over a frame drawn on a pane: its title and its search
// button; the zoom and search work come with the playback code.
class TDRectangle : public QDialog {
public:
    TDRectangle() : QDialog(nullptr, Qt::FramelessWindowHint | Qt::Tool)
    {
        setObjectName("DRectangle");
        auto* colonne = new QVBoxLayout(this);
        // The dialog takes the frame's size, however small.
        colonne->setSizeConstraint(QLayout::SetNoConstraint);
        colonne->setContentsMargins(2, 2, 2, 2);
        Titre = new QLabel(this);
        Titre->setObjectName("Titre");
        BoutonRecherche = new QPushButton("Recherche", this);
        BoutonRecherche->setObjectName("BoutonRecherche");
        colonne->addWidget(Titre);
        colonne->addWidget(BoutonRecherche);
        setStyleSheet("TDRectangle { border: 2px solid red; }");
    }
    QLabel* Titre;
    QPushButton* BoutonRecherche;
};

class TDRechercheMagZone : public QDialog {
public:
    TDRechercheMagZone() { setObjectName("DRechercheMagZone"); }
};

