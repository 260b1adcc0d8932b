// The journey's steps on fields, lists and menus (parcours.h).
#include <QAbstractItemView>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTreeView>
#include <QApplication>

#include "support/parcours/controles_lus.h"
#include "support/parcours/parcours.h"

namespace zr8::test {

namespace {

constexpr uint32_t ToucheA = 'a';

QPoint Centre(QWidget& w) { return w.rect().center(); }

// How failures name a control: "Port" in "Network", or "Port" alone when no container is given.
std::string Guillemets(const QString& legende, const QString& dans)
{
    return "\"" + Texte(legende) + "\"" + (dans.isEmpty() ? "" : " in \"" + Texte(dans) + "\"");
}

// The entry of a visible popup menu that reads `legende` (its shortcut apart).
QAction* EntreeMenu(const QString& legende, QMenu** menu)
{
    // Popup menus are windows of their own, so they are sought among the application's top-level
    // widgets. The text after a tab is the key shown at the right: an entry "Open\tCtrl+O" is
    // found as "Open".
    for (QWidget* f : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMenu*>(f); m && m->isVisible())
            for (QAction* a : m->actions())
                if (a->isVisible() && SansRaccourci(a->text().section('\t', 0, 0)) == legende) {
                    *menu = m;
                    return a;
                }
    return nullptr;
}

// The visible menu bar of the program's windows that has the title `legende`, with that title.
QMenuBar* BarreMenu(const QString& legende, QAction** titre)
{
    // Bars are sought at any depth of each window, and the first visible title that matches wins.
    // `titre` is written only on success.
    for (QWidget* f : Fenetres())
        for (QMenuBar* barre : f->findChildren<QMenuBar*>())
            if (barre->isVisible())
                for (QAction* a : barre->actions())
                    if (a->isVisible() && SansRaccourci(a->text()) == legende) {
                        *titre = a;
                        return barre;
                    }
    return nullptr;
}

} // namespace

QWidget* Parcours::TrouveChamp(const QString& libelle, const QString& dans) const
{
    if (dans.isEmpty())
        return ChercheChamp(Fenetres(), libelle);
    // As in Trouve, a container that is not found gives null rather than a field from elsewhere.
    QWidget* conteneur = Cherche(Fenetres(), dans);
    return conteneur ? ChercheChamp({conteneur}, libelle) : nullptr;
}

bool Parcours::Saisit(const QString& libelle, const QString& texte, const QString& dans)
{
    const std::string nom = "the field " + Guillemets(libelle, dans);
    // The click gives the field the focus the keys need. The point itself must be free, since
    // another control over the middle would take the focus instead.
    if (!CliqueSur(nom, [&] { return TrouveChamp(libelle, dans); }, Centre, 1, true))
        return false;
    // Selecting the old text first makes the typed text replace it rather than join it.
    if (!utilisateur_->Touche(ToucheA, true) || !utilisateur_->Tape(texte.toStdU32String())) {
        Echec("cannot type in " + nom + ": the X server refused the keys");
        return false;
    }
    // The field is found again at each ask, as the program may rebuild it. A field that alters
    // what is typed fails here: one limited to 3 characters reads "123" for "1234".
    return Attend([&] {
        QWidget* champ = TrouveChamp(libelle, dans);
        return champ && TexteChamp(*champ) == texte;
    }, nom + " reading \"" + Texte(texte) + "\"", 10000);
}

bool Parcours::Tape(const QString& texte)
{
    // Success means only that the keys were sent: no control is known here whose text could be
    // read back.
    if (utilisateur_->Tape(texte.toStdU32String()))
        return true;
    Echec("cannot type \"" + Texte(texte) + "\": the X server refused the keys");
    return false;
}

bool Parcours::Choisit(const QString& libelle, const QString& element, const QString& dans)
{
    const std::string nom = "the list " + Guillemets(libelle, dans);
    if (!CliqueSur(nom, [&] { return TrouveChamp(libelle, dans); }, Centre, 1, true))
        return false;
    // The open list: the view of the drop-down list, shown in a popup of its own.
    const auto vue = [&]() -> QWidget* {
        auto* liste = qobject_cast<QComboBox*>(TrouveChamp(libelle, dans));
        return liste && liste->view()->isVisible() ? liste->view() : nullptr;
    };
    // The wait comes first because CliqueElementDe fails at once when the view does not show yet.
    if (!Attend([&] { return vue() != nullptr; }, nom + " open", 10000) ||
        !CliqueElementDe(nom + " element \"" + Texte(element) + "\"", vue, element, 1))
        return false;
    // The popup must also be gone, or it could still cover the control the next step aims at.
    return Attend([&] {
        QWidget* champ = TrouveChamp(libelle, dans);
        return champ && TexteChamp(*champ) == element && vue() == nullptr;
    }, nom + " showing \"" + Texte(element) + "\"", 10000);
}

namespace {

// The view holding the element that reads `texte` among the program's windows (inside the
// control read as `dans` when given).
QAbstractItemView* VueDe(const QString& texte, const QString& dans)
{
    // A container that is not found empties the search, so the result is null and the step fails
    // instead of taking a namesake in another window.
    QList<QWidget*> racines = Fenetres();
    if (!dans.isEmpty()) {
        QWidget* conteneur = Cherche(racines, dans);
        racines = conteneur ? QList<QWidget*>{conteneur} : QList<QWidget*>{};
    }
    QAbstractItemView* v = nullptr;
    return ChercheElement(racines, texte, &v).isValid() ? v : nullptr;
}

} // namespace

bool Parcours::CliqueElement(const QString& texte, int bouton, const QString& dans, int clics)
{
    // The view is identified by the element it holds, so no caption is needed for the list itself.
    return CliqueElementDe("the element " + Guillemets(texte, dans), [&] { return VueDe(texte, dans); }, texte, bouton,
                           false, clics);
}

bool Parcours::Deplie(const QString& texte, const QString& dans)
{
    const auto ouverte = [&] {
        // The tree is found first, then the element inside it; both happen in one call on the
        // program's thread, so the index is used before the model can change. `v` only receives
        // the view, already known.
        auto* arbre = qobject_cast<QTreeView*>(VueDe(texte, dans));
        QAbstractItemView* v = nullptr;
        return arbre && arbre->isExpanded(ChercheElement({arbre}, texte, &v));
    };
    bool deja = false;
    // A click on the mark of an open branch would close it, hence the question first. If it cannot
    // be asked, the click below reports why.
    SurProgramme([&] { deja = ouverte(); });
    if (deja)
        return true;
    const std::string nom = "the mark of " + Guillemets(texte, dans);
    return CliqueElementDe(nom, [&] { return VueDe(texte, dans); }, texte, 1, true) && Attend(ouverte, nom + " open", 10000);
}

namespace {

// Where the element lies in its view's viewport; empty when a closed branch hides it.
QRect PlaceElement(QAbstractItemView& vue, const QString& texte)
{
    // The rectangle is in the viewport's coordinates and may lie outside it: a row scrolled out
    // above has a negative top. A match in another view nested in this one is refused, its
    // coordinates being different.
    QAbstractItemView* v = nullptr;
    const QModelIndex i = ChercheElement({&vue}, texte, &v);
    return i.isValid() && v == &vue ? vue.visualRect(i) : QRect();
}

} // namespace

bool Parcours::CliqueElementDe(const std::string& nom, const std::function<QWidget*()>& vue, const QString& texte, int bouton,
                               bool marque, int clics)
{
    // The wheel over the view until the element shows whole, as a user scrolls to it.
    for (int essai = 0;; ++essai) {
        // Reset at each turn, so it remains the reason if the program ends while the view is being
        // scrolled.
        std::string obstacle = "the program has ended";
        int crans = 0;
        QPoint centre;
        SurProgramme([&] {
            auto* v = qobject_cast<QAbstractItemView*>(vue());
            if (!v) {
                obstacle = "no visible list, tree or table holds it";
                return;
            }
            // Measured afresh after each notch. In a viewport 200 high, a row at 260 asks for a
            // notch of 1, and a row at -40 for one of -1.
            const QRect place = PlaceElement(*v, texte), visible = v->viewport()->rect();
            obstacle = place.isEmpty() ? "it lies in a closed branch" : "";
            // Whole in height, and its start in sight (an element may be wider than its view).
            const bool enVue = place.top() >= visible.top() && place.bottom() <= visible.bottom() &&
                               place.left() >= visible.left() && place.left() < visible.right();
            crans = enVue ? 0 : place.top() < visible.top() ? -1 : 1;
            centre = v->viewport()->mapToGlobal(visible.center());
        });
        // At most 100 notches, so an element the wheel cannot reach fails the step instead of
        // looping for ever.
        if (!obstacle.empty() || (crans != 0 && essai >= 100)) {
            Echec("cannot click " + nom + ": " + (obstacle.empty() ? "the wheel never brought it into sight" : obstacle));
            return false;
        }
        if (crans == 0)
            break;
        // Turned at the middle of the viewport, so that the view under the pointer receives it.
        if (!utilisateur_->Roule(centre.x(), centre.y(), crans)) {
            Echec("cannot scroll to " + nom + ": the X server refused the wheel");
            return false;
        }
        // Gives the view time to scroll before it is measured again; too early a look would ask
        // for a notch too many.
        Patiente(50);
    }
    // The target is the viewport, not the view: the elements' rectangles are in its coordinates
    // and it is the widget that receives the press.
    const auto viewport = [&]() -> QWidget* {
        auto* v = qobject_cast<QAbstractItemView*>(vue());
        return v ? v->viewport() : nullptr;
    };
    // The cast holds because the function above hands out only viewports of item views, whose
    // parent is the view. The place is computed at each try, so it follows a list that still
    // moves.
    const auto point = [&](QWidget& w) {
        auto* v = static_cast<QAbstractItemView*>(w.parentWidget());
        const QRect place = PlaceElement(*v, texte);
        auto* arbre = qobject_cast<QTreeView*>(v);
        // The mark sits in the indentation before the element: with a left edge of 40 and an
        // indentation of 20 the click goes to x = 30. Otherwise it goes to the middle of the part
        // in sight, as an element may be wider than its view.
        return marque && arbre ? QPoint(place.left() - arbre->indentation() / 2, place.center().y())
                               : place.intersected(w.rect()).center();
    };
    return CliqueSur(nom, viewport, point, bouton, true, clics);
}

namespace {

// The visible tab bar with a tab that reads `legende`, and that tab.
QTabBar* BarreOnglet(const QString& legende, int* onglet)
{
    // A hidden tab is passed over though it keeps its index, so the index given is the one tabRect
    // and currentIndex use.
    for (QWidget* f : Fenetres())
        for (QTabBar* barre : f->findChildren<QTabBar*>())
            if (barre->isVisible())
                for (int i = 0; i < barre->count(); ++i)
                    if (barre->isTabVisible(i) && SansRaccourci(barre->tabText(i)) == legende) {
                        *onglet = i;
                        return barre;
                    }
    return nullptr;
}

} // namespace

bool Parcours::CliqueOnglet(const QString& legende)
{
    // Written by the search and read by the point; CliqueSur calls them in that order within one
    // call on the program's thread, so the index belongs to the bar just found.
    int onglet = -1;
    return CliqueSur("the tab \"" + Texte(legende) + "\"", [&] { return BarreOnglet(legende, &onglet); },
                     [&](QWidget& w) { return static_cast<QTabBar&>(w).tabRect(onglet).center(); }, 1, true) &&
           Attend([&] {
               // Searched again, since the click may have changed the tabs and with them the
               // index.
               QTabBar* barre = BarreOnglet(legende, &onglet);
               return barre && barre->currentIndex() == onglet;
           }, "the tab \"" + Texte(legende) + "\" shown", 10000);
}

bool Parcours::CliqueBarreMenu(const QString& legende)
{
    // Passed from the search to the point as the tab's index is in CliqueOnglet.
    QAction* titre = nullptr;
    return CliqueSur("the menu \"" + Texte(legende) + "\" of the menu bar", [&] { return BarreMenu(legende, &titre); },
                     [&](QWidget& w) { return static_cast<QMenuBar&>(w).actionGeometry(titre).center(); }, 1, true) &&
           Attend([&] {
               // Waiting for the popup itself lets CliqueMenu follow directly, as that step does
               // not wait for an entry to appear.
               QAction* a = nullptr;
               QMenuBar* barre = BarreMenu(legende, &a);
               return barre && barre->activeAction() == a && a->menu() && a->menu()->isVisible();
           }, "the menu \"" + Texte(legende) + "\" open", 10000);
}

bool Parcours::CliqueMenu(const QString& legende)
{
    const std::string nom = "the menu entry \"" + Texte(legende) + "\"";
    std::string obstacle = "the program has ended";
    QMenu* menu = nullptr;
    // A greyed entry must be refused here: the menu would still receive the click, and the step
    // would pass though nothing was chosen.
    SurProgramme([&] {
        QAction* entree = EntreeMenu(legende, &menu);
        obstacle = !entree ? "no popup menu shows it" : !entree->isEnabled() ? "it is greyed" : "";
    });
    if (!obstacle.empty()) {
        Echec("cannot click " + nom + ": " + obstacle);
        return false;
    }
    const auto point = [&](QWidget& w) {
        QMenu* m = nullptr;
        QAction* entree = EntreeMenu(legende, &m);
        // A point outside the menu, which the check of the free point turns into a refusal, should
        // the entry no longer be in this menu.
        return entree && m == &w ? m->actionGeometry(entree).center() : QPoint(-1, -1);
    };
    // The menu is the control and the entry only a point of it, an action being no widget. What
    // the entry does is left for the journey to await.
    return CliqueSur(nom, [&]() -> QWidget* {
        QMenu* m = nullptr;
        return EntreeMenu(legende, &m) ? m : nullptr;
    }, point, 1, true);
}

} // namespace zr8::test
