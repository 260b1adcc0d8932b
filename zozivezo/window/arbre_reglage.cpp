#include "zozivezo/window/arbre_reglage.h"

#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <exception>
#include <filesystem>

#include "platform/qt/texte_qt.h"
#include "libs/store/etat_programme.h"
#include "libs/store/messages.h"
#include "zozivezo/window/icones_arbre.h"
#include "zozivezo/window/logique/contenu_arbre.h"
#include "zozivezo/window/logique/liens.h"
#include "zozivezo/window/selection_vetoable.h"

ArbreReglage::ArbreReglage(QTreeWidget* arbre, QObject* parent) : QObject(parent), arbre_(arbre)
{
    TimerArbre = new QTimer(this);
    TimerArbre->setInterval(50);
    connect(TimerArbre, &QTimer::timeout, this, &ArbreReglage::TimerArbreTimer);
    arbre_->viewport()->installEventFilter(this);
    auto* selection = new SelectionVetoable(arbre_->model(), this);
    selection->Veto = [this](const QModelIndex& index) { return autoriseDeplacement(index); };
    arbre_->setSelectionModel(selection);
    connect(arbre_, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
        if (popup_)
            popup_->popup(arbre_->viewport()->mapToGlobal(point));
    });
    // The tree widget only reports the current item of its own first selection model.
    connect(selection, &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& courant) {
        if (TreeViewRecChange && !silencieux_)
            TreeViewRecChange(arbre_->itemFromIndex(courant));
    });
}

void ArbreReglage::FixePopup(QMenu* popup)
{
    popup_ = popup;
    arbre_->setContextMenuPolicy(popup ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
}

bool ArbreReglage::autoriseDeplacement(const QModelIndex& index)
{
    if (!TreeViewRecChanging || silencieux_)
        return true;
    QTreeWidgetItem* noeud = arbre_->itemFromIndex(index);
    const int i = IndexNoeud(noeud);
    const std::string cible = i >= 0 ? ListBoxTreeData.Lignes[size_t(i)] : std::string();
    const int avant = reconstructions_;
    if (!TreeViewRecChanging(noeud))
        return false;
    if (avant == reconstructions_)
        return true;
    // The commit rebuilt the tree: the index asked for is gone; the node is found again by its
    // record and selected anew.
    const auto& lignes = ListBoxTreeData.Lignes;
    const auto trouve = std::find(lignes.begin(), lignes.end(), cible);
    if (!cible.empty() && trouve != lignes.end())
        SelectionneNoeud(int(trouve - lignes.begin()));
    return false;
}

void ArbreReglage::VideArbre()
{
    ListBoxTreeData.Lignes.clear();
    ListBoxTreeData.ItemIndex = -1;
    noeuds_.clear();
    arbre_->clear();
}

QTreeWidgetItem* ArbreReglage::AjouteBranche(QTreeWidgetItem* parent, const std::string& noeud, int icone)
{
    try {
        auto* n = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(arbre_);
        n->setText(0, zr8::versQString(noeud.substr(0, 100)).trimmed());
        n->setToolTip(0, n->text(0)); // the whole label where the tree is too narrow for it
        n->setIcon(0, IconeArbre(icone));
        ListBoxTreeData.Lignes.push_back(noeud);
        noeuds_.push_back(n);
        return n;
    } catch (const std::exception& e) {
        JournaliseMessage(std::string("AjouteBranche : ") + e.what(), "AjouteBranche");
        return nullptr;
    }
}

namespace {

// The keys of the nodes across rebuilds: a node's object, id and property, which neither a
// language nor a label changes; a node without object (the root, the tools) its rank among those.
std::vector<std::string> clesNoeuds(const std::vector<std::string>& lignes)
{
    std::vector<std::string> cles;
    int sansObjet = 0;
    for (const std::string& l : lignes) {
        const std::string objet = LitColonneTreeView(l, 1);
        cles.push_back(objet.empty() ? "#" + std::to_string(sansObjet++)
                                     : objet + "\t" + LitColonneTreeView(l, 2) + "\t" + LitColonneTreeView(l, 3));
    }
    return cles;
}

} // namespace

ArbreReglage::EtatArbre ArbreReglage::etatArbre() const
{
    EtatArbre etat;
    const std::vector<std::string> cles = clesNoeuds(ListBoxTreeData.Lignes);
    for (std::size_t i = 0; i < noeuds_.size() && i < cles.size(); ++i) {
        (noeuds_[i]->isExpanded() ? etat.ouverts : etat.fermes).insert(cles[i]);
        if (noeuds_[i] == arbre_->currentItem())
            etat.selection = cles[i];
    }
    return etat;
}

void ArbreReglage::RemplitArbre(int index)
{
    std::error_code ec;
    const bool varnok = std::filesystem::exists(Etat().Dossiers.RepProgramme / "varnok.ini", ec);
    const EtatArbre avant = etatArbre();
    ArbrePret = false;
    ++reconstructions_;
    arbre_->setUpdatesEnabled(false);
    {
        // The page shown stays while its node goes and comes back.
        const QScopedValueRollback silence(silencieux_, true);
        VideArbre();
        std::vector<QTreeWidgetItem*> ajoutes;
        std::vector<bool> deplies;
        for (const BrancheArbre& b : ContenuArbre(Tables(), Etat().Reglages, varnok)) {
            QTreeWidgetItem* parent = b.Parent >= 0 ? ajoutes[size_t(b.Parent)] : nullptr;
            QTreeWidgetItem* n = AjouteBranche(parent, b.Noeud, b.Icone);
            ajoutes.push_back(n);
            if (n)
                deplies.push_back(b.Deplie);
        }
        restaure(avant, deplies);
    }
    arbre_->setUpdatesEnabled(true);
    // Without a selection to keep, the node last clicked is selected again and shows its page.
    if (QTreeWidgetItem* memorise = noeudMemorise(); memorise && !arbre_->currentItem())
        arbre_->setCurrentItem(memorise);
    if (index > 0)
        SelectionneNoeud(index);
    ArbrePret = true;
}

// Each branch as the user left it (a new one as the tree opens it), and the node that was
// selected selected again, without showing its page.
void ArbreReglage::restaure(const EtatArbre& avant, const std::vector<bool>& deplies)
{
    const std::vector<std::string> cles = clesNoeuds(ListBoxTreeData.Lignes);
    QTreeWidgetItem* selection = nullptr;
    for (std::size_t i = 0; i < noeuds_.size() && i < cles.size(); ++i) {
        const bool deplie = i < deplies.size() && deplies[i];
        if (avant.ouverts.count(cles[i]) != 0 || (deplie && avant.fermes.count(cles[i]) == 0))
            noeuds_[i]->setExpanded(true);
        if (!selection && !avant.selection.empty() && cles[i] == avant.selection)
            selection = noeuds_[i];
    }
    if (selection)
        arbre_->setCurrentItem(selection);
    ListBoxTreeData.ItemIndex = IndexNoeud(arbre_->currentItem());
}

QTreeWidgetItem* ArbreReglage::noeudMemorise()
{
    if (NoeudMemorise.empty())
        return nullptr;
    const auto& lignes = ListBoxTreeData.Lignes;
    const auto trouve = std::find(lignes.begin(), lignes.end(), NoeudMemorise);
    if (trouve == lignes.end())
        return nullptr;
    NoeudMemorise.clear();
    return Noeud(int(trouve - lignes.begin()));
}

QTreeWidgetItem* ArbreReglage::Noeud(int index) const
{
    return index >= 0 && index < NombreNoeuds() ? noeuds_[size_t(index)] : nullptr;
}

int ArbreReglage::IndexNoeud(const QTreeWidgetItem* noeud) const
{
    for (size_t i = 0; noeud && i < noeuds_.size(); ++i)
        if (noeuds_[i] == noeud)
            return int(i);
    return -1;
}

void ArbreReglage::SelectionneNoeud(int index)
{
    QTreeWidgetItem* n = Noeud(index) ? Noeud(index) : Noeud(0);
    if (!n)
        return;
    if (n == arbre_->currentItem()) {
        // The node a rebuild kept selected is shown again, as a newly selected one would be.
        if (autoriseDeplacement(arbre_->indexFromItem(n)) && TreeViewRecChange)
            TreeViewRecChange(n);
        return;
    }
    arbre_->setCurrentItem(n);
    // The move may have committed a page that rebuilt the tree: n may be gone.
    if (QTreeWidgetItem* courant = arbre_->currentItem())
        arbre_->scrollToItem(courant);
}

void ArbreReglage::TreeViewRecMouseDown(QTreeWidgetItem* noeud)
{
    NoeudMemorise.clear();
    if (!noeud)
        return;
    if (MenuSurvolArbre)
        MenuSurvolArbre(noeud);
    const int index = IndexNoeud(noeud);
    const std::string record = index >= 0 ? ListBoxTreeData.Lignes[size_t(index)] : std::string();
    if (OuvreLien(record, Etat().Reglages) || OuvreRaccourciCamera(record))
        return;
    if (FicheCouranteModifiee && FicheCouranteModifiee()) {
        arbre_->setCurrentItem(noeud); // the page host's veto decides
        return;
    }
    arbre_->setCurrentItem(noeud);
    // Opening the page removed the popup: the clicked node, now selected, offers it again.
    if (MenuSurvolArbre && index >= 0 && Noeud(index) == arbre_->currentItem())
        MenuSurvolArbre(arbre_->currentItem());
    if (index >= 0)
        NoeudMemorise = record;
}

bool ArbreReglage::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet != arbre_->viewport() || evenement->type() != QEvent::MouseButtonPress)
        return QObject::eventFilter(objet, evenement);
    auto* souris = static_cast<QMouseEvent*>(evenement);
    const QPoint point = souris->position().toPoint();
    QTreeWidgetItem* noeud = arbre_->itemAt(point);
    if (noeud && !arbre_->visualItemRect(noeud).contains(point))
        return false; // the expand mark: Qt's own handling
    TreeViewRecMouseDown(noeud);
    return noeud != nullptr;
}

void ArbreReglage::TimerArbreTimer()
{
    TimerArbre->stop();
    const int courant = ListBoxTreeData.ItemIndex;
    std::string objet, id, propriete;
    if (courant >= 0 && courant < int(ListBoxTreeData.Lignes.size())) {
        const std::string& n = ListBoxTreeData.Lignes[size_t(courant)];
        objet = LitColonneTreeView(n, 1);
        id = LitColonneTreeView(n, 2);
        propriete = LitColonneTreeView(n, 3);
    }
    RemplitArbre(0);
    if (objet.empty() || id.empty() || propriete.empty())
        return;
    const int trouve = ChercheNoeudPropriete(ListBoxTreeData, objet, id, propriete);
    if (trouve >= 0)
        SelectionneNoeud(trouve);
}
