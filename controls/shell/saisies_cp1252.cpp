/*
 * Checks typed text for characters that Windows-1252 cannot hold and, at the first one found,
 * names the field in a box, gives it the focus and reports false. SaisiesEnregistrables takes line
 * edits first, then plain text areas, then grids, so the first refusal follows that order and not
 * the order on screen. The field's name comes from its buddy label, then its layout, then the
 * labels beside it, with the caller's default name when these give nothing.
 */
#include "controls/shell/saisies_cp1252.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <climits>
#include <cstdio>

#include "libs/store/langue.h"
#include "platform/boite_message.h"
#include "platform/cp1252.h"
#include "platform/qt/texte_qt.h"

namespace zr8 {

namespace {

constexpr int MessageCaractereRefuse = 115;

QString sansPonctuation(QString texte)
{
    // Turns a label into a name: "&Nom :" loses its shortcut mark, then its colon, and the last
    // trim takes the blank that stood before the colon, which leaves "Nom".
    texte.remove('&');
    texte = texte.trimmed();
    while (texte.endsWith(':'))
        texte.chop(1);
    return texte.trimmed();
}

QString texteLabel(QLayoutItem* item)
{
    // The item is null for an empty grid cell and its widget is null for a nested layout or a
    // spacer; both give an empty name, as does a widget that is no label.
    const auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    return label ? sansPonctuation(label->text()) : QString();
}

// The layout that holds `champ` as one of its own items, searched from `l` down.
QLayout* layoutDe(QLayout* l, QWidget* champ)
{
    if (!l)
        return nullptr;
    // indexOf sees direct items only, so nested layouts need the recursion below; items that are
    // no layout pass null to it and end at the first test.
    if (l->indexOf(champ) >= 0)
        return l;
    for (int i = 0; i < l->count(); ++i)
        if (QLayout* sous = layoutDe(l->itemAt(i)->layout(), champ))
            return sous;
    return nullptr;
}

QString legendeDansLayout(QWidget* champ)
{
    // Needs a field with a parent, which LegendeChamp checks before calling.
    QLayout* l = layoutDe(champ->parentWidget()->layout(), champ);
    if (!l)
        return {};
    // A form layout knows the label of each field, so it is asked directly instead of going by
    // positions.
    if (auto* formulaire = qobject_cast<QFormLayout*>(l)) {
        const auto* label = qobject_cast<QLabel*>(formulaire->labelForField(champ));
        return label ? sansPonctuation(label->text()) : QString();
    }
    const int index = l->indexOf(champ);
    if (auto* grille = qobject_cast<QGridLayout*>(l)) {
        int ligne = 0, colonne = 0, lignes = 0, colonnes = 0;
        grille->getItemPosition(index, &ligne, &colonne, &lignes, &colonnes);
        // The cell on the left wins over the cell above; a field in column 0, or with no label
        // text on its left, takes the label above it, if there is one.
        if (colonne > 0)
            if (QString t = texteLabel(grille->itemAtPosition(ligne, colonne - 1)); !t.isEmpty())
                return t;
        return ligne > 0 ? texteLabel(grille->itemAtPosition(ligne - 1, colonne)) : QString();
    }
    return index > 0 ? texteLabel(l->itemAt(index - 1)) : QString();
}

// A field placed by its coordinates: the nearest label on its left whose middle is at its height.
QString legendeVoisine(QWidget* champ)
{
    const QRect zone = champ->geometry();
    const QLabel* voisine = nullptr;
    int distance = INT_MAX;
    // Direct children only: their geometry has the same origin as the field's, so the coordinates
    // can be compared.
    for (const QLabel* l : champ->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const QRect g = l->geometry();
        const int milieu = g.center().y();
        if (l->text().isEmpty() || g.right() > zone.left() || milieu < zone.top() || milieu > zone.bottom())
            continue;
        // For a field starting at x = 100, a label ending at 90 (distance 10) beats one ending at
        // 40 (distance 60). At equal distance the first one found stays.
        if (zone.left() - g.right() < distance) {
            distance = zone.left() - g.right();
            voisine = l;
        }
    }
    return voisine ? sansPonctuation(voisine->text()) : QString();
}

// The control the user sees: a spin box's or an editable list's own edit stands for its owner.
QWidget* controleVisible(QWidget* champ)
{
    QWidget* parent = champ->parentWidget();
    return parent && (qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent)) ? parent : champ;
}

void afficheRefus(const QString& champ, char32_t caractere)
{
    // Cleaned here as well because a column header or the caller's default name arrives as
    // written; a name already cleaned does not change.
    Boite(TexteCaractereRefuse(depuisQString(sansPonctuation(champ)), caractere), Message(18, "Erreur"), BoiteOk,
          MessageCaractereRefuse);
}

// The result is false in every case, so that a check can return this call as its own answer.
bool refuse(QWidget* champ, const QString& nom, const QString& nomDefaut, char32_t caractere)
{
    afficheRefus(!nom.isEmpty() ? nom : nomDefaut, caractere);
    champ->setFocus();
    return false;
}

// A grid column's name: its header, else the text of its first row when that row is fixed (a
// grid that holds its captions in its first row), else the grid's own caption.
QString nomColonne(QTableWidget* grille, int colonne)
{
    if (const QTableWidgetItem* entete = grille->horizontalHeaderItem(colonne); entete && !entete->text().isEmpty())
        return entete->text();
    const QTableWidgetItem* titre = grille->item(0, colonne);
    // A first row that can be edited is data, and its text must not be taken for a caption.
    if (titre && !(titre->flags() & Qt::ItemIsEditable) && !titre->text().isEmpty())
        return titre->text();
    return LegendeChamp(grille);
}

// A cell's editor of a list or grid: the cell itself is checked with its grid.
bool editeurDeCellule(const QWidget* champ)
{
    // The whole chain of parents is climbed, as an editor sits in the view's viewport and not
    // directly in the view.
    for (const QWidget* w = champ->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(w))
            return true;
    return false;
}

bool grilleEnregistrable(QTableWidget* grille, const QString& nomDefaut)
{
    for (int ligne = 0; ligne < grille->rowCount(); ++ligne)
        for (int colonne = 0; colonne < grille->columnCount(); ++colonne) {
            // A cell never filled has no item and counts as empty text.
            const QTableWidgetItem* item = grille->item(ligne, colonne);
            const std::optional<char32_t> c = item ? CaractereNonEnregistrable(item->text()) : std::nullopt;
            if (!c)
                continue;
            // refuse only gives the focus to the grid as a whole; the current cell shows which one
            // holds the character.
            grille->setCurrentCell(ligne, colonne);
            return refuse(grille, nomColonne(grille, colonne), nomDefaut, *c);
        }
    return true;
}

} // namespace

std::string TexteCaractereRefuse(const std::string& champ, char32_t caractere)
{
    // At least four hexadecimal digits: U+0142 for a Polish l with stroke, U+1F600 for an emoji.
    // Even eight digits fit in the 16 bytes.
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", unsigned(caractere));
    const std::string modele = Message(
        MessageCaractereRefuse, ansi("« %s » : le caractère %s ne peut pas être enregistré, les fichiers ne gardent que "
                                     "les caractères d'Europe de l'Ouest. Rien n'est enregistré."));
    // The values go in the order of the template's two %s: the field, then the code.
    return RemplitTexte(modele, {champ, code});
}

std::optional<char32_t> CaractereNonEnregistrable(const QString& texte)
{
    // The text is passed on as UTF-8 and the answer is a whole code point, so an emoji, which
    // takes two QChar, is named by one number.
    return firstWithoutCp1252(texte.toStdString());
}

bool TexteEnregistrable(const QString& texte, const QString& champ)
{
    const std::optional<char32_t> c = CaractereNonEnregistrable(texte);
    if (!c)
        return true;
    // There is no widget here to give the focus to, unlike in refuse.
    afficheRefus(champ, *c);
    return false;
}

QString LegendeChamp(QWidget* champ)
{
    QWidget* controle = controleVisible(champ);
    // Both searches that follow read the parent of the control, so one without a parent stops
    // here.
    if (!controle->parentWidget())
        return {};
    // Searched over the whole window, since a buddy label may sit in another container than its
    // control.
    for (const QLabel* l : controle->window()->findChildren<QLabel*>())
        if (l->buddy() == controle)
            return sansPonctuation(l->text());
    if (QString t = legendeDansLayout(controle); !t.isEmpty())
        return t;
    return legendeVoisine(controle);
}

bool SaisiesEnregistrables(QWidget& racine, const QString& nomDefaut)
{
    // The search is recursive and also finds the inner edits of spin boxes and editable lists, so
    // their text is checked here too.
    for (QLineEdit* e : racine.findChildren<QLineEdit*>())
        if (const std::optional<char32_t> c = editeurDeCellule(e) ? std::nullopt : CaractereNonEnregistrable(e->text()))
            return refuse(e, LegendeChamp(e), nomDefaut, *c);
    for (QPlainTextEdit* e : racine.findChildren<QPlainTextEdit*>())
        if (const std::optional<char32_t> c = CaractereNonEnregistrable(e->toPlainText()))
            return refuse(e, LegendeChamp(e), nomDefaut, *c);
    for (QTableWidget* g : racine.findChildren<QTableWidget*>())
        if (!grilleEnregistrable(g, nomDefaut))
            return false;
    return true;
}

} // namespace zr8
