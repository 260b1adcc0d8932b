#include "zozivezo/window/arbre_reglage.h"

#include <QMouseEvent>
#include <QTimer>
#include <QTreeWidget>
#include <exception>
#include <filesystem>

#include "platform/qt/texte_qt.h"
#include "zozivezo/store/etat_programme.h"
#include "zozivezo/store/messages.h"
#include "zozivezo/window/icones_arbre.h"
#include "zozivezo/window/logique/contenu_arbre.h"
#include "zozivezo/window/logique/liens.h"

ArbreReglage::ArbreReglage(QTreeWidget* arbre, QObject* parent) : QObject(parent), arbre_(arbre)
{
    TimerArbre = new QTimer(this);
    TimerArbre->setInterval(50);
    connect(TimerArbre, &QTimer::timeout, this, &ArbreReglage::TimerArbreTimer);
    arbre_->viewport()->installEventFilter(this);
    // Until the page host shows pages, the shown node is the selected one.
    connect(arbre_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* courant) { ListBoxTreeData.ItemIndex = IndexNoeud(courant); });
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
        n->setIcon(0, IconeArbre(icone));
        ListBoxTreeData.Lignes.push_back(noeud);
        noeuds_.push_back(n);
        if (!NoeudMemorise.empty() && noeud == NoeudMemorise) {
            arbre_->setCurrentItem(n);
            NoeudMemorise.clear();
        }
        return n;
    } catch (const std::exception& e) {
        AfficheMessage(std::string("AjouteBranche : ") + e.what(), "AjouteBranche", 0, false);
        return nullptr;
    }
}

void ArbreReglage::RemplitArbre(int index)
{
    std::error_code ec;
    const bool varnok = std::filesystem::exists(Etat().Dossiers.RepProgramme / "varnok.ini", ec);
    ArbrePret = false;
    arbre_->setUpdatesEnabled(false);
    VideArbre();
    std::vector<QTreeWidgetItem*> ajoutes;
    for (const BrancheArbre& b : ContenuArbre(Tables(), Etat().Reglages, varnok)) {
        QTreeWidgetItem* parent = b.Parent >= 0 ? ajoutes[size_t(b.Parent)] : nullptr;
        QTreeWidgetItem* n = AjouteBranche(parent, b.Noeud, b.Icone);
        ajoutes.push_back(n);
        if (n && b.Deplie)
            n->setExpanded(true);
    }
    arbre_->setUpdatesEnabled(true);
    if (index > 0)
        SelectionneNoeud(index);
    ArbrePret = true;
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
    arbre_->setCurrentItem(n);
    arbre_->scrollToItem(n);
}

void ArbreReglage::TreeViewRecMouseDown(QTreeWidgetItem* noeud)
{
    NoeudMemorise.clear();
    if (!noeud)
        return;
    PreparePopup(noeud);
    const int index = IndexNoeud(noeud);
    const std::string record = index >= 0 ? ListBoxTreeData.Lignes[size_t(index)] : std::string();
    if (OuvreLien(record, Etat().Reglages) || OuvreRaccourciCamera(record))
        return;
    // A modified page will veto the move here once the page host exists.
    PreparePopup(noeud);
    arbre_->setCurrentItem(noeud);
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
