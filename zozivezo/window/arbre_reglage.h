#pragma once
// The settings tree of the main window (TreeViewRec) with its hidden list of node records
// (ListBoxTreeData): rebuilt whole from the configuration, keeping its open branches and its
// selection (found by their object, id and property) and the page shown, searched by object, id and property,
// and its link nodes run their action on a click without moving the selection. Every move of
// the selection asks the page host first (TreeViewRecChanging) and then tells it
// (TreeViewRecChange).
#include <QObject>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "zozivezo/window/logique/noeuds.h"

class QMenu;
class QModelIndex;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

class ArbreReglage final : public QObject {
public:
    ArbreReglage(QTreeWidget* arbre, QObject* parent);

    ListeNoeuds ListBoxTreeData;
    std::string NoeudMemorise; // record of the node last clicked, reselected by a rebuild that
                               // keeps no selection
    bool ArbrePret = false;    // false while the tree is being rebuilt
    QTimer* TimerArbre = nullptr; // reselects the shown page's node after a save (50 ms)

    // The page host's side. Changing: true when the selection may move to the node (the shown
    // page committed or dropped its edits). Change: the selection moved (null: none).
    // FicheCouranteModifiee: the shown page has edits.
    std::function<bool(QTreeWidgetItem* noeud)> TreeViewRecChanging;
    std::function<void(QTreeWidgetItem* noeud)> TreeViewRecChange;
    std::function<bool()> FicheCouranteModifiee;
    // Chooses the popup menu for the node under the mouse, before a click selects it.
    std::function<void(QTreeWidgetItem* noeud)> MenuSurvolArbre;

    // The popup menu a right click on the tree shows; null: none.
    QMenu* PopupMenu() const { return popup_; }
    void FixePopup(QMenu* popup);

    void VideArbre();
    // Adds a node under `parent` (null: top level) and its record; returns the node.
    QTreeWidgetItem* AjouteBranche(QTreeWidgetItem* parent, const std::string& noeud, int icone);
    // Rebuilds the whole tree; selects the node at `index` when it is above 0.
    void RemplitArbre(int index);
    // Selects the node at `index` (the first node when outside the tree) and shows it.
    void SelectionneNoeud(int index);
    int NombreNoeuds() const { return int(noeuds_.size()); }
    QTreeWidgetItem* Noeud(int index) const;
    int IndexNoeud(const QTreeWidgetItem* noeud) const;

    // A click on the node (any button): its link action, or its selection.
    void TreeViewRecMouseDown(QTreeWidgetItem* noeud);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    struct EtatArbre {
        std::set<std::string> ouverts, fermes; // keys of the branches open and closed
        std::string selection;                 // key of the selected node
    };
    EtatArbre etatArbre() const;
    void restaure(const EtatArbre& avant, const std::vector<bool>& deplies);
    // The node of NoeudMemorise after a rebuild (the record is then forgotten); null when none.
    QTreeWidgetItem* noeudMemorise();
    void TimerArbreTimer();
    bool autoriseDeplacement(const QModelIndex& index);

    QTreeWidget* arbre_;
    QMenu* popup_ = nullptr;
    std::vector<QTreeWidgetItem*> noeuds_; // in the order of ListBoxTreeData
    int reconstructions_ = 0;               // rebuilds so far: a commit may rebuild the tree
    bool silencieux_ = false;               // a rebuild: selection moves neither ask nor show
};
