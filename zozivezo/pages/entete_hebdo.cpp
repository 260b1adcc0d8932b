#include "zozivezo/pages/entete_hebdo.h"

#include <QHBoxLayout>

#include "controls/places.h"
#include "zozivezo/skin/panneau.h"

namespace {

constexpr int LargeurEdit = 200;

} // namespace

EnteteHebdo PlaceEnteteHebdo(QWidget* page, QWidget* contenu, std::function<void()> test)
{
    EnteteHebdo e;
    e.planning = zr8::Nomme(new GrilleHebdo(page, OptionsGrilleHebdo::SortiesEtAlarmes(), contenu), "PanelPlanning");
    e.planning->TestModifications = std::move(test);
    // The row stands left of the selection commands, which the schedule keeps at its right edge
    // (never nearer its left than the row's width), and takes the size of its caption and edit
    // (the page may give the caption another text).
    auto* rangee = zr8::Nomme(new QWidget(e.planning), "RangeeLibelle");
    e.libelle = zr8::Nomme(new QLabel(QString::fromUtf8("Libellé"), rangee), "LabelLibelle");
    e.edit = zr8::Nomme(new QLineEdit(rangee), "EditLibelle");
    e.edit->setFixedWidth(LargeurEdit);
    auto* ligne = new QHBoxLayout(rangee);
    ligne->setContentsMargins(0, 0, 0, 0);
    ligne->addWidget(e.libelle);
    ligne->addWidget(e.edit);
    ligne->setSizeConstraint(QLayout::SetFixedSize);
    const QRect selection = e.planning->PanelSelection->geometry();
    rangee->move(0, selection.center().y() - rangee->sizeHint().height() / 2);
    return e;
}
