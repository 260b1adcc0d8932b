/*
 * Builds the plate import menu item, triggers it and pictures the modal dialog it opens. Since the
 * trigger blocks until that dialog closes, the work is queued beforehand on a zero-delay timer,
 * which the dialog's own loop fires. The result comes back through `ok`, which stays false unless
 * the picture was saved and checked.
 */
#include "tools/zozivezo/capture_dialogues.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "libs/store/etat_programme.h"
#include "tests/support/verif_ecran/verif_capture.h"
#include "zozivezo/pages/import_plaques/d_import_plaques.h"
#include "zozivezo/window/form_reglage.h"

bool PrendImportPlaques(TFormReglage& fenetre, const std::filesystem::path& dossier)
{
    QAction* menu = AjouteMenuImportPlaques(fenetre.findChild<QMenu*>("MenuPlaques"), nullptr, &fenetre, {});
    bool ok = false;
    // The dialog runs its own loop: it is pictured and cancelled from inside that loop.
    QTimer::singleShot(0, &fenetre, [&] {
        auto* d = dynamic_cast<TDImportPlaques*>(QApplication::activeModalWidget());
        if (!d) {
            std::fprintf(stderr, "import_plaques.png: the menu opened no import dialog\n");
            if (QWidget* autre = QApplication::activeModalWidget())
                autre->close(); // never a shot left waiting on a dialog
            return;
        }
        d->EditFichier->setText(QString::fromStdString((Etat().Dossiers.RepDonnees / "plaques.txt").string()));
        // With a single camera in the list, min(2, 1) selects just that line.
        for (int i = 0; i < std::min(2, d->ListBoxCams->count()); ++i)
            d->ListBoxCams->item(i)->setSelected(true);
        ok = zr8::test::SauveFenetreVerifiee(*d, dossier / "import_plaques.png");
        // Ends the dialog's loop, which lets `trigger` return and the menu item be deleted.
        d->ButtonCancelClick();
    });
    menu->trigger();
    delete menu;
    return ok;
}
