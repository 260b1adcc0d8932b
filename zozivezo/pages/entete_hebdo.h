#pragma once
// The top of the alarm-rule and scheduled-output pages: the weekly schedule "PanelPlanning"
// with the outputs-and-alarms options, and under it the caption "LabelLibelle" and the label's
// edit "EditLibelle" (200 pixels wide at most) in a row.
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <functional>

#include "zozivezo/pages/grille_hebdo.h"

struct EnteteHebdo {
    GrilleHebdo* planning;
    QLabel* libelle;
    QLineEdit* edit;
    QHBoxLayout* rangee; // the caption and edit's row, for the page's layout
};

// In `contenu` of `page`; a change of the schedule runs `test` (the page's modification test).
EnteteHebdo PlaceEnteteHebdo(QWidget* page, QWidget* contenu, std::function<void()> test);
