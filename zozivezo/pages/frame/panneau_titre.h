#pragma once
// The panels at the top of a settings page: the input panel "PanelFenetreSaisie" over the page
// and, inside it, the title band "PanelTitre" holding the caption "LabelForm" in a row.
#include <QHBoxLayout>
#include <QLabel>

#include "zozivezo/skin/panneau.h"

struct PanneauTitre {
    TPanel* saisie;
    TPanel* titre;
    QLabel* libelle;
    QHBoxLayout* rangee; // the title band's row
};

PanneauTitre PlacePanneauTitre(QWidget* page);
