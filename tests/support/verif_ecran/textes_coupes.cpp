// Texts wider or taller than the control that shows them.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "tests/support/verif_ecran/verifications.h"

namespace zr8::test {

namespace {

// The lists keep ids after a TAB or a long run of spaces, out of sight: only the text before counts.
QString partieVue(const QString& texte)
{
    // Either one TAB or eight spaces in a row ends the visible part, so "Pompe\t42" gives "Pompe",
    // while seven spaces stay inside the text. A text that starts with a separator gives an empty
    // string, which the callers skip.
    static const QRegularExpression separateur("\t| {8,}");
    return texte.section(separateur, 0, 0).trimmed();
}

// The widest line decides: the text is split at its line breaks because measuring it whole would
// add the lines together. An empty text is 0 wide.
int largeurTexte(const QFontMetrics& fm, const QString& texte)
{
    int largeur = 0;
    for (const QString& ligne : texte.split('\n'))
        largeur = std::max(largeur, fm.horizontalAdvance(ligne));
    return largeur;
}

// A text that needs exactly the room it has passes; one pixel more is a defect. `sens` is the word
// put after the pixels in the message, "wide" or "high".
void signale(const QWidget& w, const QString& texte, int besoin, int place, const char* sens, Defauts& defauts)
{
    if (besoin > place)
        defauts.push_back(Designation(w) + ": \"" + texte.toStdString() + "\" cut (" + std::to_string(besoin) +
                          " px " + sens + " in " + std::to_string(place) + ")");
}

void verifieLabel(const QLabel& l, Defauts& defauts)
{
    // A label showing a picture or a film has no text to cut.
    if (!l.pixmap().isNull() || l.movie() || l.text().isEmpty())
        return;
    const QString texte = TexteAffiche(l.text(), l.textFormat() == Qt::RichText || Qt::mightBeRichText(l.text()));
    const QRect place = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
    const QFontMetrics fm(l.font());
    // Wrapped text adapts to the width, so what counts is the height it needs at the present
    // width. That height includes the label's own margins, hence the comparison with the full
    // height and not with `place`.
    if (l.wordWrap()) {
        signale(l, texte, l.heightForWidth(l.width()), l.height(), "high", defauts);
        return;
    }
    signale(l, texte, largeurTexte(fm, texte), place.width(), "wide", defauts);
    // Two pixels of tolerance in height: three lines of 16 px need 48 and still pass in a room of
    // 46.
    signale(l, texte, fm.height() * int(texte.count('\n') + 1), place.height() + 2, "high", defauts);
}

// Room taken beside the text: the check box or radio indicator, the icon, the button's frame.
int bordsBouton(const QAbstractButton& b)
{
    // With a frame of 1 px a push button takes 2 * 1 + 2 = 4 px, and a 16 px icon brings that to
    // 24.
    const QStyle* s = b.style();
    int bords = 0;
    if (qobject_cast<const QCheckBox*>(&b))
        bords = s->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &b) +
                s->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &b);
    else if (qobject_cast<const QRadioButton*>(&b))
        bords = s->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &b) +
                s->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &b);
    else
        bords = 2 * s->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &b) + 2;
    if (!b.icon().isNull())
        bords += b.iconSize().width() + 4;
    return bords;
}

void verifieBouton(const QAbstractButton& b, Defauts& defauts)
{
    const QString texte = TexteAffiche(b.text(), false);
    if (texte.isEmpty())
        return;
    const QFontMetrics fm(b.font());
    signale(b, texte, largeurTexte(fm, texte) + bordsBouton(b), b.width(), "wide", defauts);
    signale(b, texte, fm.height(), b.height(), "high", defauts);
}

void verifieCombo(const QComboBox& c, Defauts& defauts)
{
    const QString texte = partieVue(c.currentText());
    if (texte.isEmpty())
        return;
    QStyleOptionComboBox option;
    option.initFrom(&c);
    option.editable = c.isEditable();
    // The style says where the text goes, which leaves the arrow out of the room. The icon of the
    // current entry is drawn in that same field, so its width is added to the need.
    const QRect champ = c.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &c);
    const int icone = c.itemIcon(c.currentIndex()).isNull() ? 0 : c.iconSize().width() + 4;
    signale(c, texte, QFontMetrics(c.font()).horizontalAdvance(texte) + icone, champ.width(), "wide", defauts);
}

// Each visible cell of a list, tree or table: its text, icon and check box within its rectangle,
// and within the view when the view cannot scroll sideways.
void verifieCellules(const QAbstractItemView& v, const QModelIndex& parent, Defauts& defauts)
{
    const QAbstractItemModel* m = v.model();
    const QRect vue = v.viewport()->rect();
    // With a visible bar the user can bring the rest of a cell into view, so only the cell's own
    // width limits its text.
    const bool defile = v.horizontalScrollBar()->isVisible();
    for (int r = 0; r < m->rowCount(parent); ++r)
        for (int c = 0; c < m->columnCount(parent); ++c) {
            const QModelIndex i = m->index(r, c, parent);
            QRect cellule = v.visualRect(i);
            // Rows under a closed branch have an empty rectangle, and cells scrolled out of view
            // do not meet the viewport.
            if (cellule.isEmpty() || !cellule.intersects(vue))
                continue;
            // Children hang under column 0, so descending from there visits them once. It comes
            // before the tests on the text, whose `continue` would otherwise skip the children
            // too.
            if (c == 0 && m->hasChildren(i))
                verifieCellules(v, i, defauts);
            const QString brut = i.data(Qt::DisplayRole).toString();
            const QString texte = partieVue(brut);
            // A cell with a tooltip is let off: the user has another way to read it.
            if (texte.isEmpty() || !i.data(Qt::ToolTipRole).toString().isEmpty())
                continue;
            // A cell running from 150 to 249 in a view 200 px wide keeps 150 to 199, so its text
            // has 50 px.
            if (!defile)
                cellule.setRight(std::min(cellule.right(), vue.right()));
            int bords = 6;
            // A view without an icon size of its own counts 20 px for the icon.
            if (!i.data(Qt::DecorationRole).isNull())
                bords += v.iconSize().isValid() ? v.iconSize().width() + 4 : 20;
            if (i.data(Qt::CheckStateRole).isValid())
                bords += v.style()->pixelMetric(QStyle::PM_IndicatorWidth) + 4;
            const QFont police = i.data(Qt::FontRole).isValid() ? i.data(Qt::FontRole).value<QFont>() : v.font();
            const QFontMetrics fm(police);
            signale(v, texte, fm.horizontalAdvance(texte) + bords, cellule.width(), "wide", defauts);
            // Text before the TAB that needs less than the cell leaves room in which the ids begin
            // to show: 60 + 6 px in a cell of 100 is reported.
            if (brut.contains('\t') && fm.horizontalAdvance(brut.section('\t', 0, 0)) + bords < cellule.width())
                defauts.push_back(Designation(v) + ": \"" + texte.toStdString() + "\" shows its ids");
        }
}

} // namespace

void VerifieTextesCoupes(const QWidget& w, Defauts& defauts)
{
    if (auto* l = qobject_cast<const QLabel*>(&w))
        verifieLabel(*l, defauts);
    else if (auto* b = qobject_cast<const QAbstractButton*>(&w))
        verifieBouton(*b, defauts);
    else if (auto* c = qobject_cast<const QComboBox*>(&w))
        verifieCombo(*c, defauts);
    else if (auto* g = qobject_cast<const QGroupBox*>(&w)) {
        const QString titre = TexteAffiche(g->title(), false);
        // The title gets 16 px for the frame on its two sides.
        signale(*g, titre, QFontMetrics(g->font()).horizontalAdvance(titre) + 16, g->width(), "wide", defauts);
    } else if (auto* v = qobject_cast<const QAbstractItemView*>(&w); v && v->model())
        verifieCellules(*v, v->rootIndex(), defauts);
}

} // namespace zr8::test
