#include "zozivezo/pages/entete_hebdo.h"

#include "controls/places.h"

EnteteHebdo PlaceEnteteHebdo(QWidget* page, QWidget* contenu, std::function<void()> test)
{
    EnteteHebdo e;
    e.planning = zr8::Nomme(new GrilleHebdo(page, OptionsGrilleHebdo::SortiesEtAlarmes(), contenu), "PanelPlanning");
    e.planning->TestModifications = std::move(test);
    e.libelle = zr8::Nomme(new QLabel(QString::fromUtf8("Libellé"), contenu), "LabelLibelle");
    e.edit = zr8::Nomme(new QLineEdit(contenu), "EditLibelle");
    e.edit->setMaximumWidth(200);
    e.rangee = new QHBoxLayout;
    e.rangee->addWidget(e.libelle);
    e.rangee->addWidget(e.edit);
    e.rangee->addStretch(1);
    return e;
}
