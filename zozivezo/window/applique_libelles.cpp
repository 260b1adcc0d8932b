/*
 * Puts translated texts into the widgets of a form. Each assignment either sets the window title
 * or finds its control by object name, and its target then picks the helper that knows which Qt
 * classes can take the text. Lists and memos travel as one string split at line feeds. Two further
 * passes walk the open forms: one applies the caption table, the other asks each page to renew the
 * texts it builds itself.
 */
#include "zozivezo/window/applique_libelles.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextEdit>
#include <QVariant>

#include "platform/qt/texte_qt.h"
#include "zozivezo/pages/frame/fiche_reglage.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"

namespace {

// Casts are tried in turn and the first match wins; an object that matches none and has no Caption
// property is left as it is.
void fixeTexte(QObject* objet, const QString& texte)
{
    if (auto* menu = qobject_cast<QMenu*>(objet))
        menu->setTitle(texte);
    else if (auto* action = qobject_cast<QAction*>(objet))
        action->setText(texte);
    else if (auto* label = qobject_cast<QLabel*>(objet))
        label->setText(texte);
    else if (auto* bouton = qobject_cast<QAbstractButton*>(objet))
        bouton->setText(texte);
    else if (objet->metaObject()->indexOfProperty("Caption") >= 0)
        objet->setProperty("Caption", texte); // the suite's own push button
}

void fixeBulle(QObject* objet, const QString& texte)
{
    if (auto* action = qobject_cast<QAction*>(objet))
        action->setToolTip(texte);
    else if (auto* w = qobject_cast<QWidget*>(objet))
        w->setToolTip(texte);
}

// Entries are renamed in place, since clearing the combo would lose its current index. For the
// text "a\nb\nc", a combo of two entries is renamed and gains "c", while one of four keeps its
// fourth entry unchanged.
void fixeItems(QObject* objet, const QStringList& lignes)
{
    auto* combo = qobject_cast<QComboBox*>(objet);
    if (!combo)
        return;
    for (int i = 0; i < lignes.size(); ++i) {
        if (i < combo->count())
            combo->setItemText(i, lignes[i]);
        else
            combo->addItem(lignes[i]);
    }
}

void fixeLignes(QObject* objet, const QStringList& lignes)
{
    if (auto* memo = qobject_cast<QPlainTextEdit*>(objet)) {
        memo->clear();
        for (const QString& l : lignes)
            memo->appendPlainText(l);
    } else if (auto* riche = qobject_cast<QTextEdit*>(objet)) {
        riche->clear();
        for (const QString& l : lignes)
            riche->append(l);
    }
}

} // namespace

void AppliqueAssignations(QWidget* forme, const std::vector<AssignationLibelle>& assignations)
{
    if (!forme)
        return;
    for (const AssignationLibelle& a : assignations) {
        const QString texte = zr8::versQString(a.Texte);
        // The title belongs to the form itself, so it is handled before the search for a control.
        if (a.Cible == CibleLibelle::Titre) {
            forme->setWindowTitle(texte);
            continue;
        }
        QObject* objet = forme->findChild<QObject*>(QString::fromStdString(a.Controle));
        if (!objet)
            continue;
        switch (a.Cible) {
        case CibleLibelle::Texte: fixeTexte(objet, texte); break;
        case CibleLibelle::Bulle: fixeBulle(objet, texte); break;
        case CibleLibelle::Items: fixeItems(objet, texte.split('\n')); break;
        case CibleLibelle::Lignes: fixeLignes(objet, texte.split('\n')); break;
        case CibleLibelle::Titre: break;
        }
    }
}

void AppliqueLibellesFichesOuvertes()
{
    const TablesLangue& tables = Langue();
    if (!tables.LanguesChargees)
        return;
    for (size_t i = 0; i < NbClassesFiches; ++i) {
        const FicheOuverte& f = FichesOuvertes()[i];
        if (f.Ouverte && f.Page)
            AppliqueAssignations(f.Page, LibellesFiche(ClasseFiche(i), tables));
    }
}

void AppliqueLangueFichesOuvertes()
{
    for (size_t i = 0; i < NbClassesFiches; ++i) {
        const FicheOuverte& f = FichesOuvertes()[i];
        // A closed form, a null page or a page that is not a FicheReglage all end as a null
        // pointer here and are skipped.
        if (auto* page = f.Ouverte ? dynamic_cast<FicheReglage*>(f.Page) : nullptr)
            page->AppliqueLangue();
    }
}
