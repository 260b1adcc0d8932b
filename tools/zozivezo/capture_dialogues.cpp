#include "tools/zozivezo/capture_dialogues.h"

#include <QLineEdit>
#include <algorithm>

#include "libs/store/etat_programme.h"
#include "zozivezo/pages/import_plaques/d_import_plaques.h"
#include "zozivezo/window/form_reglage.h"

// The dialog with the file that the plates editor's "Exporter" writes in the demo's data folder
// typed, and the first two cameras selected.
QWidget* VueImportPlaques(TFormReglage& /*fenetre*/)
{
    auto* d = new TDImportPlaques(nullptr);
    d->EditFichier->setText(QString::fromStdString((Etat().Dossiers.RepDonnees / "plaques.txt").string()));
    for (int i = 0; i < std::min(2, d->ListBoxCams->count()); ++i)
        d->ListBoxCams->item(i)->setSelected(true);
    d->show();
    return d;
}
