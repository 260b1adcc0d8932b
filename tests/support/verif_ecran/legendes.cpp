// Captions that are an object name or a placeholder.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextDocumentFragment>

#include "tests/support/verif_ecran/defauts_visibles.h"
#include "tests/support/verif_ecran/verifications.h"

namespace zr8::test {

namespace {

// At most this many rows of a list are read: the check looks at what a user sees first.
constexpr int kLignesLues = 200;

void ajouteLignesModele(const QAbstractItemView& vue, const QModelIndex& parent, QStringList& textes)
{
    const QAbstractItemModel* m = vue.model();
    const int lignes = std::min(m->rowCount(parent), kLignesLues);
    for (int r = 0; r < lignes; ++r)
        for (int c = 0; c < m->columnCount(parent); ++c) {
            const QModelIndex i = m->index(r, c, parent);
            if (vue.visualRect(i).isEmpty())
                continue;
            textes << i.data(Qt::DisplayRole).toString();
            if (c == 0 && m->hasChildren(i))
                ajouteLignesModele(vue, i, textes);
        }
}

QStringList textesVue(const QAbstractItemView& vue)
{
    QStringList textes;
    if (!vue.model())
        return textes;
    ajouteLignesModele(vue, vue.rootIndex(), textes);
    return textes;
}

QStringList textesEnTete(const QHeaderView& entete)
{
    QStringList textes;
    if (!entete.model())
        return textes;
    for (int s = 0; s < entete.count(); ++s)
        if (!entete.isSectionHidden(s))
            textes << entete.model()->headerData(s, entete.orientation()).toString();
    return textes;
}

QStringList legendes(const QWidget& w)
{
    if (auto* l = qobject_cast<const QLabel*>(&w))
        return {TexteAffiche(l->text(), l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text()))};
    if (auto* b = qobject_cast<const QAbstractButton*>(&w))
        return {TexteAffiche(b->text(), false)};
    if (auto* g = qobject_cast<const QGroupBox*>(&w))
        return {TexteAffiche(g->title(), false)};
    if (auto* c = qobject_cast<const QComboBox*>(&w))
        return {c->currentText()};
    if (auto* t = qobject_cast<const QTabBar*>(&w)) {
        QStringList textes;
        for (int i = 0; i < t->count(); ++i)
            if (t->isTabVisible(i))
                textes << TexteAffiche(t->tabText(i), false);
        return textes;
    }
    if (auto* h = qobject_cast<const QHeaderView*>(&w))
        return textesEnTete(*h);
    if (auto* v = qobject_cast<const QAbstractItemView*>(&w))
        return textesVue(*v);
    return {};
}

} // namespace

QString TexteAffiche(const QString& texte, bool riche)
{
    QString t = riche ? QTextDocumentFragment::fromHtml(texte).toPlainText() : texte;
    if (!riche) {
        static const QRegularExpression mnemonique("&(.)");
        t.replace(mnemonique, "\\1");
    }
    return t;
}

// A form builder's default caption: its control kind in one word, alone ("TextLabel", "CheckBox")
// or numbered without a space ("Label1", "Bouton3"). Plain words are real captions on their own
// ("Label" is the English of "Libellé", "Bouton" a dialog's title) and so are numbered rows
// written with a space ("Texte 12").
bool EstTexteProvisoire(const QString& texte)
{
    static const QRegularExpression modele(
        "^\\s*(TextLabel|PushButton|CheckBox|RadioButton|GroupBox|ComboBox|BitBtn|SpeedButton|StaticText|"
        "ListBox|New Item)(\\d*|\\s*…|\\s*\\.\\.\\.)\\s*$"
        "|^\\s*(Text|Texte|Label|Button|Bouton|Edit|Panel|Memo|Caption|Item)(\\d+|\\s*…|\\s*\\.\\.\\.)\\s*$"
        "|^\\s*[*}{\\[\\]|\\\\#_~^…]+\\s*$");
    return modele.match(texte).hasMatch();
}

void VerifieLegendes(const QWidget& w, Defauts& defauts)
{
    const QString nom = w.objectName();
    for (const QString& texte : legendes(w)) {
        if (!nom.isEmpty() && texte.trimmed() == nom)
            defauts.push_back(Designation(w) + ": shows its object name as caption");
        else if (EstTexteProvisoire(texte))
            defauts.push_back(Designation(w) + ": shows the placeholder \"" + texte.toStdString() + "\"");
    }
}

} // namespace zr8::test
