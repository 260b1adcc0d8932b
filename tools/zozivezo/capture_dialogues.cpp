#include "tools/zozivezo/capture_dialogues.h"

#include <QLineEdit>
#include <QSpinBox>
#include <algorithm>

#include "zozivezo/pages/dialogs/form_dupliquer.h"
#include "libs/store/etat_programme.h"
#include "zozivezo/pages/import_plaques/d_import_plaques.h"
#include "zozivezo/window/form_a_propos_de.h"
#include "zozivezo/window/form_reglage.h"

namespace {

QWidget* montre(QWidget* dialogue)
{
    dialogue->show();
    return dialogue;
}

} // namespace

// Three copies asked for.
QWidget* VueDuplication(TFormReglage& fenetre)
{
    auto* dialogue = new TFormDupliquer(&fenetre);
    dialogue->UpDownDuplicata->setValue(3);
    return montre(dialogue);
}

QWidget* VueAPropos(TFormReglage& fenetre) { return montre(new TFormAProposDe(&fenetre)); }

// The dialog with the file that the plates editor's "Exporter" writes in the demo's data folder
// typed, and the first two cameras selected.
QWidget* VueImportPlaques(TFormReglage& /*fenetre*/)
{
    auto* d = new TDImportPlaques(nullptr);
    d->EditFichier->setText(QString::fromStdString((Etat().Dossiers.RepDonnees / "plaques.txt").string()));
    for (int i = 0; i < std::min(2, d->ListBoxCams->count()); ++i)
        d->ListBoxCams->item(i)->setSelected(true);
    return montre(d);
}
