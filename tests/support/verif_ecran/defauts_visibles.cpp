// The walk over a window's visible widgets, and the place of each control.
#include "tests/support/verif_ecran/defauts_visibles.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

#include "controls/defilement_prevu.h"
#include "tests/support/verif_ecran/contours.h"
#include "tests/support/verif_ecran/verifications.h"

namespace zr8::test {

namespace {

// Qt's own parts of a control (a scroll area's viewport and bars, a combo box's line edit…)
// are checked with their control, not on their own.
bool estPieceInterne(const QWidget& w)
{
    return w.objectName().startsWith("qt_") || qobject_cast<const QScrollBar*>(&w) ||
           (w.parentWidget() && (qobject_cast<const QAbstractSpinBox*>(w.parentWidget()) ||
                                 qobject_cast<const QComboBox*>(w.parentWidget())));
}

// Widgets a user reads or handles; plain frames and panels may lie under them.
bool estControle(const QWidget& w)
{
    if (auto* l = qobject_cast<const QLabel*>(&w))
        return !l->text().trimmed().isEmpty();
    return qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QComboBox*>(&w) ||
           qobject_cast<const QLineEdit*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w) ||
           qobject_cast<const QAbstractSlider*>(&w) || qobject_cast<const QAbstractItemView*>(&w);
}

// A titled group box reads as a frame around its controls: cut, it shows a frame without its
// edge. It is checked for its place, not for overlaps (controls lie inside it).
bool estCadreTitre(const QWidget& w)
{
    auto* g = qobject_cast<const QGroupBox*>(&w);
    return g && !g->title().trimmed().isEmpty();
}

// The content of a scroll area moves under its viewport: it may lie outside it.
bool defileSousSonParent(const QWidget& w)
{
    const QWidget* p = w.parentWidget();
    return p && p->parentWidget() && qobject_cast<const QAbstractScrollArea*>(p->parentWidget()) &&
           static_cast<const QAbstractScrollArea*>(p->parentWidget())->viewport() == p;
}

// The visible widget reaching furthest right (or down) in a scrolled content: what makes it wide
// (or tall).
std::string piecePlusLoin(const QWidget& contenu, Qt::Orientation sens)
{
    const QWidget* loin = nullptr;
    int bordLoin = 0;
    for (const QWidget* w : contenu.findChildren<const QWidget*>())
        if (w->isVisible() && !estPieceInterne(*w)) {
            const QPoint coin = w->mapTo(&contenu, QPoint(w->width(), w->height()));
            const int bord = sens == Qt::Horizontal ? coin.x() : coin.y();
            if (bord > bordLoin) {
                bordLoin = bord;
                loin = w;
            }
        }
    const char* quoi = sens == Qt::Horizontal ? ", widest part " : ", lowest part ";
    return loin ? quoi + Designation(*loin) + " ending at " + std::to_string(bordLoin) : std::string();
}

std::string piecePlusADroite(const QWidget& contenu) { return piecePlusLoin(contenu, Qt::Horizontal); }

void verifieDefilement(const QScrollArea& zone, Defauts& defauts)
{
    const QWidget* contenu = zone.widget();
    if (!contenu)
        return;
    // A page may scroll down only when it is longer than its window's room would be on a screen
    // 800 pixels high; it never scrolls sideways.
    constexpr int kHauteurEcran = 800;
    const int place = zone.viewport()->height() + std::max(kHauteurEcran - zone.window()->height(), 0);
    if (zone.horizontalScrollBar()->isVisible() && zone.horizontalScrollBar()->maximum() > 0)
        defauts.push_back(Designation(zone) + ": scrolls sideways (" + std::to_string(contenu->width()) + " px in " +
                          std::to_string(zone.viewport()->width()) + piecePlusADroite(*contenu) + ")");
    if (zone.verticalScrollBar()->isVisible() && zone.verticalScrollBar()->maximum() > 0 && contenu->height() <= place)
        defauts.push_back(Designation(zone) + ": scrolls though its " + std::to_string(contenu->height()) +
                          " px would fit a screen (" + std::to_string(place) + ")");
}

void verifieChevauchements(const QWidget& parent, Defauts& defauts)
{
    std::vector<const QWidget*> controles;
    for (const QObject* o : parent.children())
        if (auto* w = qobject_cast<const QWidget*>(o); w && w->isVisible() && !w->isWindow() &&
                                                       !estPieceInterne(*w) && estControle(*w))
            controles.push_back(w);
    for (std::size_t i = 0; i < controles.size(); ++i)
        for (std::size_t j = i + 1; j < controles.size(); ++j) {
            const QRect commun = controles[i]->geometry().intersected(controles[j]->geometry());
            if (commun.width() > 1 && commun.height() > 1)
                defauts.push_back(Designation(*controles[i]) + ": overlaps " + Designation(*controles[j]));
        }
}

void parcourt(const QWidget& w, Defauts& defauts)
{
    if (!estPieceInterne(w)) {
        VerifieLegendes(w, defauts);
        VerifieTextesCoupes(w, defauts);
        VerifieContraste(w, defauts);
        VerifiePlace(w, defauts);
    }
    verifieChevauchements(w, defauts);
    for (const QObject* o : w.children())
        if (auto* enfant = qobject_cast<const QWidget*>(o); enfant && enfant->isVisible() && !enfant->isWindow())
            parcourt(*enfant, defauts);
}

std::string nomDe(const QWidget& w)
{
    const QString nom = w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName();
    return nom.toStdString();
}

} // namespace

std::string Designation(const QWidget& w)
{
    std::string d = std::string(w.metaObject()->className()) + " '" + nomDe(w) + "'";
    if (const QWidget* p = w.parentWidget())
        d += " in '" + nomDe(*p) + "'";
    return d;
}

namespace {

// Inside its parent, yet the parent reaches past the window's edge: the window cuts the control.
bool horsDeSaFenetre(const QWidget& w)
{
    for (const QWidget* a = &w; a && !a->isWindow(); a = a->parentWidget())
        if (defileSousSonParent(*a))
            return false;
    const QWidget* fenetre = w.window();
    return !fenetre->rect().contains(QRect(w.mapTo(fenetre, QPoint(0, 0)), w.size()));
}

} // namespace

void VerifiePlace(const QWidget& w, Defauts& defauts)
{
    if (auto* zone = qobject_cast<const QScrollArea*>(&w))
        verifieDefilement(*zone, defauts);
    const QWidget* p = w.parentWidget();
    if (!p || w.isWindow() || !(estControle(w) || estCadreTitre(w)) || defileSousSonParent(w))
        return;
    if (!p->rect().contains(w.geometry()))
        defauts.push_back(Designation(w) + ": outside its parent (" + std::to_string(w.x()) + "," +
                          std::to_string(w.y()) + " " + std::to_string(w.width()) + "x" + std::to_string(w.height()) +
                          " in " + std::to_string(p->width()) + "x" + std::to_string(p->height()) + ")");
    else if (horsDeSaFenetre(w)) {
        const QPoint coin = w.mapTo(w.window(), QPoint(0, 0));
        defauts.push_back(Designation(w) + ": outside its window (" + std::to_string(coin.x()) + "," +
                          std::to_string(coin.y()) + " " + std::to_string(w.width()) + "x" +
                          std::to_string(w.height()) + " in " + std::to_string(w.window()->width()) + "x" +
                          std::to_string(w.window()->height()) + ")");
    }
}

// The room a page keeps beyond what its content needs.
constexpr int kMargeContenu = 4;

std::vector<std::string> DefilementsImprevus(const QWidget& racine)
{
    Defauts defauts;
    for (const QScrollArea* zone : racine.findChildren<const QScrollArea*>()) {
        const QWidget* contenu = zone->widget();
        if (!zone->isVisible() || !contenu || zone->property(kDefilementPrevu).toBool())
            continue;
        // The least size the content's layout needs (none without a layout).
        const QSize besoin = contenu->minimumSizeHint().expandedTo(contenu->minimumSize());
        for (const QScrollBar* barre : {zone->verticalScrollBar(), zone->horizontalScrollBar()}) {
            const bool haut = barre->orientation() == Qt::Vertical;
            const int place = haut ? zone->viewport()->height() : zone->viewport()->width();
            if (barre->isVisible() && barre->maximum() > 0)
                defauts.push_back(Designation(*zone) + ": its content does not fit (" +
                                  std::to_string(haut ? contenu->height() : contenu->width()) + " px in " +
                                  std::to_string(place) + piecePlusLoin(*contenu, barre->orientation()) + ")");
            else if (const int voulu = haut ? besoin.height() : besoin.width(); voulu > place - kMargeContenu)
                defauts.push_back(Designation(*zone) + ": its content fits with less than " +
                                  std::to_string(kMargeContenu) + " px to spare (" + std::to_string(voulu) + " px in " +
                                  std::to_string(place) + piecePlusLoin(*contenu, barre->orientation()) + ")");
        }
    }
    return defauts;
}

std::vector<std::string> DefautsVisibles(const QWidget& racine)
{
    Defauts defauts;
    if (racine.isVisible())
        parcourt(racine, defauts);
    return defauts;
}

std::vector<std::string> DefautsEcran(const QWidget& racine)
{
    Defauts defauts = DefautsVisibles(racine);
    for (std::string& d : ContoursIndistincts(racine))
        defauts.push_back(std::move(d));
    return defauts;
}

} // namespace zr8::test
