#pragma once
// The top of the alarm-rule and scheduled-output pages: the weekly schedule "PanelPlanning"
// with the outputs-and-alarms options, and in the free left part of its selection row the
// caption "LabelLibelle" and the label's edit "EditLibelle" (200 pixels wide), so that the
// page's lists under the schedule keep that row's height.
#include <QLabel>
#include <QLineEdit>
#include <functional>

#include "zozivezo/pages/grille_hebdo.h"

struct EnteteHebdo {
    GrilleHebdo* planning;
    QLabel* libelle;
    QLineEdit* edit;
};

// In `contenu` of `page`; a change of the schedule runs `test` (the page's modification test).
EnteteHebdo PlaceEnteteHebdo(QWidget* page, QWidget* contenu, std::function<void()> test);
