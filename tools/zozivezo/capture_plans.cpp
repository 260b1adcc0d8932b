/*
 * Opens the first plan's page and pictures the dialogs of four of its icons. The page's dialogs
 * are routed to the modal runner, whose executor PrendDialogueOuvert replaces for the length of
 * each shot. For each icon a right click is sent first, then the page's matching handler is
 * called. A missing icon or a failed picture makes the result false, but the remaining icons are
 * still tried.
 */
#include "tools/zozivezo/capture_plans.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

#include "libs/store/tables/tables_parametres.h"
#include "tools/zozivezo/capture_dialogue_ouvert.h"
#include "zozivezo/pages/frame/execution_modale.h"
#include "zozivezo/pages/plans/form_plan.h"
#include "zozivezo/window/form_reglage.h"
#include "zozivezo/window/hote_fiches.h"

namespace {

// A right click on the icon, as the user opens its menu; the menu closed again.
void clicDroit(TFormPlan& page, QLabel& icone)
{
    const QPointF point(icone.width() / 2.0, icone.height() / 2.0);
    QMouseEvent appui(QEvent::MouseButtonPress, point, icone.mapToGlobal(point), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&icone, &appui);
    // On a release, Qt reports the released button as the cause and leaves it out of the buttons
    // still held, hence NoButton.
    QMouseEvent relache(QEvent::MouseButtonRelease, point, icone.mapToGlobal(point), Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&icone, &relache);
    // Left open, the popup would still be there when the dialog is pictured.
    page.PopupMenuIcone->hide();
}

} // namespace

bool PrendDialoguesPlan(TFormReglage& fenetre, const std::filesystem::path& dossier)
{
    fenetre.RafraichitArbre("PLAN", Tables().ParametresPlans[0].Id(), "SETUP");
    QCoreApplication::processEvents();
    auto* page = dynamic_cast<TFormPlan*>(fenetre.Hote->FicheCourante());
    if (!page)
        return false;
    // The page's dialogs through the pages' modal runner, where the shots picture them.
    page->ExecuteDialogue = [](QDialog& dialogue) { return ExecuteModal(ClasseFiche::TFormPlan, dialogue); };
    // The handlers take no argument, so a row's icon must be the one its handler is meant to edit:
    // the right click is what points the page at it.
    const struct {
        const char* fichier;
        QLabel* icone;
        void (TFormPlan::*modifie)();
    } icones[] = {{"camera_plan.png", page->IconesCameras[0], &TFormPlan::ModifieCamera},
                  {"bouton_plan.png", page->IconesBoutons[1], &TFormPlan::ModifieBouton},
                  {"commande_sortie.png", page->IconesCommandes[0], &TFormPlan::ModifieCommande},
                  {"etat_entree.png", page->IconesEtats[0], &TFormPlan::ModifieEtat}};
    bool ok = true;
    for (const auto& i : icones) {
        if (!i.icone) {
            ok = false;
            continue;
        }
        clicDroit(*page, *i.icone);
        // `i` can be captured by reference because the handler runs before PrendDialogueOuvert
        // returns.
        ok &= PrendDialogueOuvert(dossier / i.fichier, [page, &i] { (page->*i.modifie)(); });
    }
    return ok;
}
