/*
 * Finds the widgets of a running Qt program by what a user reads: a caption, a tooltip, the label
 * beside a field, or the text of a list or tree element. The searches take a list of windows, such
 * as the one Fenetres gives, and return the first visible match in that order, or a null pointer
 * or invalid index when there is none. Once a control is found, TexteChamp reads its content and
 * ObstacleEn tells whether a given point of it can be reached.
 */
#include "support/parcours/controles_lus.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QTextEdit>
#include <climits>

namespace zr8::test {

// Every ampersand goes, so "&Fichier" gives "Fichier", and a doubled one, which Qt shows as a
// single "&", disappears too.
QString SansRaccourci(QString texte) { return texte.remove('&').trimmed(); }

// The legend is compared as given: it must come without ampersands or outer spaces. An empty one
// matches any widget that has no caption.
bool SeLit(const QWidget& w, const QString& legende)
{
    QString legendeLue;
    if (const auto* b = qobject_cast<const QAbstractButton*>(&w))
        legendeLue = b->text();
    else if (const auto* l = qobject_cast<const QLabel*>(&w))
        legendeLue = l->text();
    else if (const auto* g = qobject_cast<const QGroupBox*>(&w))
        legendeLue = g->title();
    else if (const QVariant c = w.property("Caption"); c.isValid())
        legendeLue = c.toString();
    if (SansRaccourci(legendeLue) == legende)
        return true;
    // The tooltip stands in only for a missing caption, as on a button that shows just an icon; a
    // captioned button is not found by its tooltip.
    return legendeLue.trimmed().isEmpty() && w.toolTip() == legende;
}

QList<QWidget*> Fenetres()
{
    QList<QWidget*> fenetres;
    // The modal window goes first so that a search meets its controls before those of the windows
    // it blocks; the check below keeps it from being listed twice.
    if (QWidget* modale = QApplication::activeModalWidget())
        fenetres << modale;
    for (QWidget* f : QApplication::topLevelWidgets())
        if (f->isVisible() && !fenetres.contains(f))
            fenetres << f;
    return fenetres;
}

bool MaximiseeSurEcran(const QWidget& fenetre)
{
    // The frame must fill the screen's available area exactly, and the content must start below
    // the frame's top, which holds only when a title bar or border is there.
    return fenetre.isVisible() && fenetre.isMaximized() && fenetre.screen() &&
           fenetre.frameGeometry() == fenetre.screen()->availableGeometry() &&
           fenetre.geometry().top() > fenetre.frameGeometry().top();
}

QWidget* BoiteOuverte()
{
    QWidget* boite = QApplication::activeModalWidget();
    return boite && boite->isVisible() ? boite : nullptr;
}

bool BoiteLit(const QWidget& boite, const QString& texte)
{
    for (QLabel* l : boite.findChildren<QLabel*>())
        if (l->isVisible() && l->text().contains(texte))
            return true;
    return false;
}

// Each window is tested before its descendants. isVisible is false under a hidden parent, so the
// controls of a hidden page are passed over.
QWidget* Cherche(const QList<QWidget*>& dans, const QString& legende)
{
    for (QWidget* racine : dans) {
        if (SeLit(*racine, legende) && racine->isVisible())
            return racine;
        for (QWidget* w : racine->findChildren<QWidget*>())
            if (w->isVisible() && SeLit(*w, legende))
                return w;
    }
    return nullptr;
}

namespace {

// A field a user types in or picks from; the line inside a number or drop-down field is that
// field's own.
bool EstChamp(const QWidget& w)
{
    if (qobject_cast<const QLineEdit*>(&w))
        return !qobject_cast<const QAbstractSpinBox*>(w.parentWidget()) && !qobject_cast<const QComboBox*>(w.parentWidget());
    return qobject_cast<const QAbstractSpinBox*>(&w) || qobject_cast<const QComboBox*>(&w) ||
           qobject_cast<const QPlainTextEdit*>(&w) || qobject_cast<const QTextEdit*>(&w);
}

// A line edit's placeholder wins over its tooltip; other fields have only the tooltip.
QString Indice(const QWidget& w)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(&w); e && !e->placeholderText().isEmpty())
        return e->placeholderText();
    return w.toolTip();
}

QList<QWidget*> Champs(QWidget& racine)
{
    QList<QWidget*> champs;
    for (QWidget* w : racine.findChildren<QWidget*>())
        if (w->isVisible() && EstChamp(*w))
            champs << w;
    return champs;
}

// In screen coordinates, since a label and its field may have different parents.
QRect Place(const QWidget& w) { return {w.mapToGlobal(QPoint(0, 0)), w.size()}; }

// The field nearest the label's right on its line, else nearest below it over its width.
QWidget* Voisin(const QList<QWidget*>& champs, const QRect& libelle)
{
    QWidget* aDroite = nullptr;
    QWidget* dessous = nullptr;
    int distanceDroite = INT_MAX, distanceDessous = INT_MAX;
    for (QWidget* c : champs) {
        const QRect r = Place(*c);
        const int milieu = r.center().y();
        // The field's vertical middle must lie within the label's height, with 2 pixels of overlap
        // allowed. For a label ending at x = 80 and spanning y 100 to 119, a field starting at x =
        // 90 with its middle at 110 is at distance 10.
        if (milieu >= libelle.top() && milieu <= libelle.bottom() && r.left() >= libelle.right() - 2 &&
            r.left() - libelle.right() < distanceDroite) {
            aDroite = c;
            distanceDroite = r.left() - libelle.right();
        }
        // Below, it is enough that the field and the label share some of their width.
        if (r.top() >= libelle.bottom() - 2 && r.left() <= libelle.right() && r.right() >= libelle.left() &&
            r.top() - libelle.bottom() < distanceDessous) {
            dessous = c;
            distanceDessous = r.top() - libelle.bottom();
        }
    }
    // A field on the right wins over one below, however near the latter is.
    return aDroite ? aDroite : dessous;
}

} // namespace

QWidget* ChercheChamp(const QList<QWidget*>& dans, const QString& libelle)
{
    for (QWidget* racine : dans)
        for (QWidget* c : Champs(*racine))
            if (Indice(*c) == libelle)
                return c;
    // Labels are tried only after the hints of all the windows, so a hint in the last window beats
    // a label in the first. A label without a neighbouring field does not end the search.
    for (QWidget* racine : dans)
        for (QLabel* l : racine->findChildren<QLabel*>())
            if (l->isVisible() && SeLit(*l, libelle))
                if (QWidget* champ = Voisin(Champs(*racine), Place(*l)))
                    return champ;
    return nullptr;
}

// Keeps what stands before the first run of two or more spaces: "CAM1   on" gives "CAM1". Trimming
// comes first, or a leading run would leave an empty first part.
QString TexteVu(const QString& affiche)
{
    static const QRegularExpression ecart("\\s{2,}");
    return affiche.trimmed().section(ecart, 0, 0);
}

QString TexteChamp(const QWidget& champ)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(&champ))
        return e->text();
    // A spin box's text includes its prefix and suffix, so a value shown as "25 s" is read as "25
    // s".
    if (const auto* s = qobject_cast<const QAbstractSpinBox*>(&champ))
        return s->text();
    if (const auto* c = qobject_cast<const QComboBox*>(&champ))
        return c->currentText();
    if (const auto* p = qobject_cast<const QPlainTextEdit*>(&champ))
        return p->toPlainText();
    if (const auto* t = qobject_cast<const QTextEdit*>(&champ))
        return t->toPlainText();
    return {};
}

namespace {

// An element shown as "CAM1   on" answers to both "CAM1 on" and "CAM1".
bool SeLitElement(const QString& affiche, const QString& texte)
{
    return affiche.simplified() == texte || TexteVu(affiche) == texte;
}

// Depth first: an element is tested before its children, and these before the next row, so the
// topmost match in reading order wins.
QModelIndex ChercheSous(const QAbstractItemModel& m, const QModelIndex& parent, const QString& texte)
{
    for (int r = 0; r < m.rowCount(parent); ++r)
        for (int c = 0; c < m.columnCount(parent); ++c) {
            const QModelIndex i = m.index(r, c, parent);
            if (SeLitElement(m.data(i, Qt::DisplayRole).toString(), texte))
                return i;
            // By Qt's convention the children hang from column 0; going down from the other
            // columns could visit them twice.
            if (c == 0 && m.hasChildren(i))
                if (QModelIndex dessous = ChercheSous(m, i, texte); dessous.isValid())
                    return dessous;
        }
    return {};
}

// "CAM1 > Réglages": the element under the first that reads so.
QModelIndex CheminSous(const QAbstractItemModel& m, const QModelIndex& racine, const QString& chemin)
{
    // Each step is searched at any depth under the one before. The first match of a step is kept:
    // if that CAM1 has no such child, a second CAM1 is not tried.
    QModelIndex i = racine;
    for (const QString& etape : chemin.split(" > "))
        if (i = ChercheSous(m, i, etape.trimmed()); !i.isValid())
            return {};
    return i;
}

} // namespace

QModelIndex ChercheElement(const QList<QWidget*>& dans, const QString& texte, QAbstractItemView** vue)
{
    for (QWidget* racine : dans) {
        // findChildren leaves out the widget it is called on, so a window that is itself a view is
        // added by hand.
        QList<QAbstractItemView*> vues = racine->findChildren<QAbstractItemView*>();
        if (auto* v = qobject_cast<QAbstractItemView*>(racine))
            vues.prepend(v);
        // The search starts at the view's root index, so elements of the model outside the part
        // shown are not found. *vue is written only on a match.
        for (QAbstractItemView* v : vues)
            if (v->isVisible() && v->model())
                if (QModelIndex i = CheminSous(*v->model(), v->rootIndex(), texte); i.isValid()) {
                    *vue = v;
                    return i;
                }
    }
    return {};
}

std::string Texte(const QString& s) { return s.toStdString(); }

// Accepts null, which ObstacleEn passes when no child lies at the point.
std::string Nom(const QWidget* w)
{
    if (!w)
        return "nothing";
    return std::string(w->metaObject()->className()) + " " + Texte(w->objectName());
}

// An empty answer means that the point is free. Only widgets of the same window are looked at, so
// another window lying on top goes unnoticed.
std::string ObstacleEn(QWidget& controle, const QPoint& local)
{
    QWidget* fenetre = controle.window();
    const QPoint dansFenetre = controle.mapTo(fenetre, local);
    if (!controle.rect().contains(local) || !fenetre->rect().contains(dansFenetre))
        return "the point aimed at lies outside it";
    QWidget* dessus = fenetre->childAt(dansFenetre);
    // A child of the control, such as the line edit inside a spin box, counts as the control.
    // childAt gives null where no child lies, which is right only when the control is the window
    // itself.
    if (dessus != &controle && !controle.isAncestorOf(dessus) && !(dessus == nullptr && fenetre == &controle))
        return "the point aimed at is covered by " + Nom(dessus);
    return {};
}

} // namespace zr8::test
