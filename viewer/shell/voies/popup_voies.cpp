/*
 * Builds the pane popup once and then only refreshes it. The constructor puts actions the form
 * already owns and three created here into one fixed order, and Prepare, run for a press on a
 * pane, changes captions and enabled states without adding or removing items. A caption whose text
 * lookup fails stays as it was.
 */
#include "viewer/shell/voies/popup_voies.h"

#include <array>
#include <cstdio>
#include <string>

#include "platform/qt/texte_qt.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/shell/commandes_fenetre.h"
#include "viewer/base/langues.h"
#include "viewer/shell/lecteur_principale.h"

PopupVoies::PopupVoies(TLecteurPrincipale& form, QAction& pleinEcran, std::function<void()> accesMagneto)
    : QMenu(&form), form_(form)
{
    setObjectName("PopupMenu2");
    auto* aide = Action("Aide1", "Aide", [this] { form_.CommandesPrincipales->AideClick(); });
    aide->setShortcut(Qt::Key_F1);
    const std::array<QAction*, 9> items{
        form_.MenuChoixCamera,
        form_.MenuZoom,
        form_.findChild<QAction*>("MenuQualitOptimale"),
        Action("Accsmagnto1", "Accès magnéto", std::move(accesMagneto)),
        &pleinEcran,
        form_.MenuParler,
        form_.findChild<QAction*>("MenuCarteSD"),
        Action("Claviervirtuel1", "Clavier virtuel", [this] { form_.CommandesPrincipales->Claviervirtuel1Click(); }),
        aide};
    // findChild gives null for an item the form lacks; it is skipped and the rest keep their
    // order.
    for (QAction* item : items)
        if (item)
            addAction(item);
}

QAction* PopupVoies::Action(const char* nom, const char* texte, std::function<void()> clic)
{
    auto* a = new QAction(QString::fromUtf8(texte), this);
    a->setObjectName(nom);
    connect(a, &QAction::triggered, this, [clic = std::move(clic)] {
        if (clic)
            clic();
    });
    return a;
}

void PopupVoies::Prepare(int voie)
{
    std::string texte;
    if (auto* qualite = form_.findChild<QAction*>("MenuQualitOptimale");
        qualite && TexteLangue(NombreVoiesMosaique.load() > 1 ? 161 : 135, texte) == 0)
        qualite->setText(zr8::versQString(texte));
    if (voie < 0 || voie >= NombreVoies)
        return;
    const FicheVoie& v = TableVoies[static_cast<std::size_t>(voie)];
    // A checked item stays enabled even on a pane without sound, so it can still be unchecked.
    form_.MenuParler->setEnabled(v.SonAutorise || form_.MenuParler->isChecked());
    if (auto* carte = form_.findChild<QAction*>("MenuCarteSD"))
        carte->setEnabled(v.CarteSD != 0);
    if (!form_.MenuParler->isChecked() && TexteLangue(162, texte) == 0) {
        char legende[128];
        // The two precisions keep the caption whole: 100 + 1 + 20 characters and the terminator
        // make 122 bytes, within the 128.
        std::snprintf(legende, sizeof legende, "%.100s %.20s", texte.c_str(), v.NomCamera);
        form_.MenuParler->setText(zr8::versQString(legende));
    }
}
