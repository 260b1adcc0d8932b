#pragma once
// The settings window's object commands: a window on empty tables, scripted boxes, and the
// tree's selection read back as node records.
#include <QTreeWidget>
#include <memory>

#include "tests/zozivezo/window/fenetre_test.h"
#include "tests/support/scripted_messages.h"
#include "zozivezo/window/arbre_reglage.h"
#include "zozivezo/window/form_reglage.h"

class CommandesArbre : public FormReglageTest {
protected:
    zr8::test::ScriptedMessages boites;
    std::unique_ptr<TFormReglage> fenetre;

    void SetUp() override
    {
        FormReglageTest::SetUp();
        Etat().ModeLimite = 0;
    }
    void TearDown() override
    {
        fenetre.reset();
        Etat().ModeLimite = 0;
        FormReglageTest::TearDown();
    }
    // The window on the tables as they are now, its tree filled.
    TFormReglage& ouvre()
    {
        fenetre = std::make_unique<TFormReglage>(nullptr, std::vector<std::string>{});
        fenetre->RemplitArbre(0);
        return *fenetre;
    }
    int selection() const { return fenetre->Arbre->IndexNoeud(fenetre->TreeViewRec->currentItem()); }
    std::string colonneSelection(int colonne) const
    {
        const int i = selection();
        return i < 0 ? std::string() : LitColonneTreeView(fenetre->Arbre->ListBoxTreeData.Lignes[size_t(i)], colonne);
    }
    int noeud(const std::string& objet, int id, const std::string& propriete) const
    {
        return ChercheNoeud(fenetre->Arbre->ListBoxTreeData, objet, id, propriete);
    }
    void selectionne(int index) { fenetre->Arbre->SelectionneNoeud(index); }
    // Message numbers of the boxes shown so far (-1 for fixed texts).
    std::vector<int> numeros() const
    {
        std::vector<int> n;
        for (const zr8::DemandeMessage& d : boites.shown)
            n.push_back(d.numeroMessage);
        return n;
    }
};
