/*
 * Runs the camera tree and what hangs on it: thumbnail, screen cycle, camera choice and sort
 * boxes. A selection change only records the node and starts TimerTree; when that fires, the node
 * is memorised and activated. Other modules reach this object through the callbacks in Liens(),
 * which arm its timers or query its widgets, and through RemplitArbreLecteur. Nodes are kept as
 * positions rather than item pointers, so they hold only until the tree is refilled.
 */
#include "viewer/shell/arbre/arbre_lecteur.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <utility>

#include "controls/minuterie.h"
#include "platform/bus/bus.h"
#include "viewer/live/arbre_cameras.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/bdd/init_bdd.h"
#include "viewer/panes/liens_arbre.h"
#include "viewer/live/vignette.h"
#include "viewer/panes/vignette_partagee.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/recordings/barre_heures.h"
#include "viewer/recordings/controle_magneto.h"
#include "viewer/shell/controles_lecteur.h"
#include "viewer/base/droits_visu.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/shell/modes_lecteur.h"
#include "viewer/base/programmes_lecteur.h"

namespace {

// The tree object built last; its destructor clears this, so RemplitArbreLecteur then does
// nothing.
ArbreLecteur* ArbreCourant = nullptr;

TVignette* FenetreVignette()
{
    // The title narrows the search and the cast confirms the type; null means that no such window
    // exists.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowTitle() == "Vignette")
            if (auto* vignette = dynamic_cast<TVignette*>(w))
                return vignette;
    return nullptr;
}

} // namespace

ArbreLecteur::ArbreLecteur(QMainWindow& fenetre, ControlesLecteur& c, zr8::bus::Bus* bus)
    : QObject(&fenetre), fenetre_(fenetre), c_(c), bus_(bus)
{
    // The order matters: Relie connects widgets and timers that CreeControles makes.
    CreeControles();
    Relie();
    DonneLiens();
    ArbreCourant = this;
}

ArbreLecteur::~ArbreLecteur()
{
    if (ArbreCourant == this)
        ArbreCourant = nullptr;
    // The callbacks capture this object, so they must not outlive it. Callers such as
    // AffecteFicheCameraVoie test a link before using it.
    Liens() = {};
}

// The tree heads the left column; the cycle's dwell box follows "Permuter tt".
void ArbreLecteur::CreeControles()
{
    QWidget* gauche = c_.LabelUser->parentWidget();
    Tree = new QTreeWidget(gauche);
    Tree->setObjectName("Tree");
    Tree->setHeaderHidden(true);
    Tree->setMinimumSize(180, 200);
    Tree->setMouseTracking(true);
    Tree->viewport()->setMouseTracking(true);
    if (auto* colonne = qobject_cast<QBoxLayout*>(gauche->layout()))
        colonne->insertWidget(0, Tree, 1);
    DureeCycle = new QLineEdit("20", c_.PanelMosaiques);
    DureeCycle->setObjectName("DureeCycle");
    DureeCycle->setMaximumWidth(40);
    if (QLayout* panneau = c_.PanelMosaiques->layout())
        panneau->addWidget(DureeCycle);
    TimerTree = zr8::Minuterie(this, IntervalleTimerTreeMs, true, {}, "TimerTree");
    TimerVignette = zr8::Minuterie(this, IntervalleTimerVignetteMs, true, {}, "TimerVignette");
    TimerInitMonitoring = zr8::Minuterie(this, IntervalleTimerInitMonitoringMs, true, {}, "TimerInitMonitoring");
    Cycle = new CycleEcrans(this);
    // The entry joins the menu that already holds MenuChoixCamera. Relie connects it only if it
    // was made.
    for (QMenu* menu : fenetre_.menuBar()->findChildren<QMenu*>())
        if (menu->actions().contains(c_.MenuChoixCamera)) {
            MenuCarteSD = menu->addAction("Carte SD");
            MenuCarteSD->setObjectName("MenuCarteSD");
        }
}

void ArbreLecteur::Relie()
{
    connect(Tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* noeud) { TreeChange(noeud); });
    connect(Tree, &QTreeWidget::itemClicked, this, [this] { TreeClick(); });
    // In a Qt scroll area the mouse events go to the viewport, so the filter is installed there
    // and not on the tree.
    Tree->viewport()->installEventFilter(this);
    connect(TimerTree, &QTimer::timeout, this, [this] { TimerTreeTimer(); });
    connect(TimerVignette, &QTimer::timeout, this, [this] { TimerVignetteTimer(); });
    connect(TimerInitMonitoring, &QTimer::timeout, this, [this] { TimerInitMonitoringTimer(); });
    connect(c_.FlagCycle, &QCheckBox::clicked, this, [this] { FlagCycleClick(); });
    connect(DureeCycle, &QLineEdit::textChanged, this, [this] { DureeCycleChange(); });
    connect(c_.MenuChoixCamera, &QAction::triggered, this, [this] { MenuChoixCameraClick(); });
    if (MenuCarteSD)
        connect(MenuCarteSD, &QAction::triggered, this, [this] { MenuCarteSDClick(); });
    // Paired with CasesTriArbre by position: the boxes must be in this order, and there can be no
    // more than three.
    const TriZones tris[] = {TriZones::ParCamera, TriZones::ParServeur, TriZones::ParZone};
    for (std::size_t i = 0; i < c_.CasesTriArbre.size(); ++i)
        connect(c_.CasesTriArbre[i], &QCheckBox::clicked, this, [this, tri = tris[i]] { FlagTriParCamClick(tri); });
    for (int s = 1; s <= NombreVoiesEcran; ++s)
        if (auto* panneau = c_.ZoneVoies->findChild<QWidget*>(QString("Panel%1").arg(s)))
            panneau->installEventFilter(this);
}

void ArbreLecteur::DonneLiens()
{
    LiensArbre& liens = Liens();
    liens.BoutonToutSon = [this] {
        const auto* bouton = fenetre_.findChild<QAbstractButton*>("BoutonToutSon");
        return bouton && bouton->isChecked();
    };
    liens.IconesSon = [this](int emplacement, bool son, bool noSon) {
        // The icons are found by name at each call: place 4 sets "Son4" and "NoSon4", and a
        // missing one is skipped.
        for (auto [racine, visible] : {std::pair{"Son", son}, std::pair{"NoSon", noSon}})
            if (auto* icone = c_.ZoneVoies->findChild<QWidget*>(QString("%1%2").arg(racine).arg(emplacement)))
                icone->setVisible(visible);
    };
    liens.SelectionneRacineCameras = [this] { SelectionneRacineCameras(); };
    liens.RafraichitArbre = [this] { Tree->viewport()->update(); };
    liens.RazBarreHeures = OublieJourneeChargee;
    liens.ArmeTimerInitTaille = [this] { c_.TimerInitTaille->start(); };
    // A screen's panes wait idle for the restart: a clean-up still pending from an earlier
    // mosaic choice would empty them.
    liens.ArmeTimerInitMonitoring = [this] {
        c_.TimerNettoie->stop();
        TimerInitMonitoring->start();
    };
    liens.ArmeTimerVignette = [this] { TimerVignette->start(); };
    liens.FermeVignette = [this] { FermeVignette(bus_); };
    liens.LectureEnCours = [] {
        const ControleMagneto* controle = ControleMagnetoCourant();
        return controle && controle->EnLecture();
    };
}

void ArbreLecteur::Remplit()
{
    const ResultatBdd& r = Bdd().Resultat;
    // The memorised positions belong to the old content and could name other nodes after the
    // refill.
    noeudCamera_.reset();
    noeudEnregistreur_.reset();
    RemplitArbreCameras(*Tree, r.Branches, r.Deplie);
}

// Turns an item into its position. The third child of the second top-level node gives Niveau 1,
// Parent 1, Index 2. Anything deeper gives Niveau 2 and Parent -1, because its parent is not a
// top-level item; a null item gives the default value.
NoeudChoisi ArbreLecteur::Noeud(QTreeWidgetItem* noeud)
{
    NoeudChoisi n;
    if (!noeud)
        return n;
    QTreeWidgetItem* parent = noeud->parent();
    if (!parent) {
        n.Index = noeud->treeWidget() ? noeud->treeWidget()->indexOfTopLevelItem(noeud) : 0;
        return n;
    }
    n.Niveau = parent->parent() ? 2 : 1;
    n.Parent = parent->treeWidget() ? parent->treeWidget()->indexOfTopLevelItem(parent) : -1;
    n.Index = parent->indexOfChild(noeud);
    return n;
}

void ArbreLecteur::TreeChange(QTreeWidgetItem* noeud)
{
    NoeudCourant = Noeud(noeud);
    // Restarting the delay at each change means that running quickly through the nodes activates
    // only the last one.
    TimerTree->start();
}

void ArbreLecteur::TimerTreeTimer()
{
    TimerTree->stop();
    MemoriseNoeud(Tree->currentItem());
    ActivateTreeNode(NoeudCourant);
    // The flag is consumed here, so it covers one reselection. The stop follows the activation in
    // order to cancel a thumbnail armed during it.
    if (std::exchange(reselectionSansVignette_, false))
        TimerVignette->stop();
}

// A server node replaces the memorised server and drops the camera. A camera node is memorised
// together with its parent when that is a server; otherwise the earlier server stays. Other kinds
// of node change nothing.
void ArbreLecteur::MemoriseNoeud(QTreeWidgetItem* noeud)
{
    // A null item gives -1, which covers a top-level camera node without a parent.
    const auto image = [](QTreeWidgetItem* n) { return n ? n->data(0, RoleImage).toInt() : -1; };
    const int genre = image(noeud);
    if (genre == ImageServeur) {
        noeudEnregistreur_ = Noeud(noeud);
        noeudCamera_.reset();
    } else if (genre == ImageCameraMpeg4 || genre == ImageCameraH264 || genre == ImageCameraAutre) {
        noeudCamera_ = Noeud(noeud);
        if (image(noeud->parent()) == ImageServeur)
            noeudEnregistreur_ = Noeud(noeud->parent());
    }
}

QTreeWidgetItem* ArbreLecteur::Item(const std::optional<NoeudChoisi>& n) const
{
    if (!n)
        return nullptr;
    // Only levels 0 and 1 can be found again; a deeper node does not record its full path and
    // gives null. Qt also returns null for an index out of range.
    if (n->Niveau == 0)
        return Tree->topLevelItem(n->Index);
    QTreeWidgetItem* parent = Tree->topLevelItem(n->Parent);
    return parent && n->Niveau == 1 ? parent->child(n->Index) : nullptr;
}

void ArbreLecteur::ReselectionneNoeudMemorise()
{
    // The camera has priority. If one is memorised but its item can't be found, the server is not
    // tried instead.
    QTreeWidgetItem* noeud = noeudCamera_ ? Item(noeudCamera_) : Item(noeudEnregistreur_);
    // Selecting the current item again would send no change signal, so the flag below would stay
    // set and suppress the thumbnail of the user's next selection.
    if (!noeud || noeud == Tree->currentItem())
        return;
    // Set before the selection, whose signal starts TimerTree through TreeChange; TimerTreeTimer
    // then reads the flag.
    reselectionSansVignette_ = true;
    Tree->setCurrentItem(noeud);
}

void ArbreLecteur::TreeClick()
{
    if (QTreeWidgetItem* noeud = Tree->currentItem())
        ::TreeClick(Noeud(noeud));
}

void ArbreLecteur::TimerVignetteTimer()
{
    TimerVignette->stop();
    EtatVignette& v = Vignette();
    // The stored offsets count from the window's top-left corner: a window at (100, 50) with
    // VignetteX 200 and VignetteY 30 puts the thumbnail at (300, 80).
    const QRect cadre = fenetre_.geometry();
    v.VignetteHaut = cadre.top() + v.VignetteY;
    v.VignetteGauche = cadre.left() + v.VignetteX;
    // The request becomes the current picture and type before the message goes out, so its
    // receiver finds them already set.
    v.ImageVignette = v.VignetteDemandeImage;
    v.VignetteFichier = v.VignetteDemandeType;
    TVignette* vignette = FenetreVignette();
    // Only an inactive thumbnail is placed and shown; an active one stays where it is and just
    // gets the new request.
    if (!Live().VignetteActive && vignette) {
        Live().VignetteActive = 1;
        vignette->move(v.VignetteGauche, v.VignetteHaut);
        vignette->GlisserVignette = 0;
        vignette->show();
    }
    if (!vignette)
        return;
    const uint32_t id = Visu().Messages[MessageZr8::NEW_VIGNETTE];
    // Without a bus the same message is handed straight to the window.
    if (bus_)
        bus_->post(id, v.VignetteDemandeType, 0);
    else
        vignette->ApplicationEvents1Message(id, v.VignetteDemandeType, 0);
}

void ArbreLecteur::PanelMouseDown(int panneau)
{
    // Panels are numbered from 1 and panes from 0.
    SelectionneVoie(panneau - 1);
}

void ArbreLecteur::MenuChoixCameraClick()
{
    // ChoixCameraMultiSite is a replaceable function, so it is tested for being set before the
    // call below. An empty answer leaves the pane as it is.
    if (!ChoixCameraPossible() || !AutoriseAction() || !ChoixCameraMultiSite)
        return;
    if (const auto choix = ChoixCameraMultiSite())
        ChoixCameraVoie(choix->first, choix->second);
}

void ArbreLecteur::MenuCarteSDClick()
{
    const std::string page = AdresseCarteSD();
    if (page.empty())
        return;
    // When Ouvre is set it receives the command instead of a program being started. The page is a
    // separate argument in both cases.
    if (Ouvre)
        Ouvre({"xdg-open", page});
    else
        LanceProgrammeLibre(Visu().Dossiers.DossierBase, "xdg-open", {page});
}

void ArbreLecteur::TimerInitMonitoringTimer()
{
    // Stopped first, so that one arming gives one restart of the panes.
    TimerInitMonitoring->stop();
    RelanceVoies(Arbre().PlanVisibleEcran ? 1 : 0);
}

void ArbreLecteur::FlagCycleClick()
{
    Cycle->FlagCycleClick(c_.FlagCycle->isChecked(), DureeCycle->text().toStdString());
}

void ArbreLecteur::DureeCycleChange()
{
    Cycle->DureeCycleChange(DureeCycle->text().toStdString());
}

// The sort of the multi-zone tree: the tree rebuilt through the playback switch.
void ArbreLecteur::FlagTriParCamClick(TriZones tri)
{
    if (!Bdd().ModeMultiZones)
        return;
    // The order is stored first because the rebuild that follows uses it.
    Bdd().Tri = tri;
    if (auto* form = dynamic_cast<TLecteurPrincipale*>(&fenetre_))
        InitModeMagneto(*form);
}

void ArbreLecteur::SelectionneRacineCameras()
{
    for (int i = 0; i < Tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* racine = Tree->topLevelItem(i);
        if (racine->data(0, RoleImage).toInt() == ImageRacineCameras) {
            // This goes through TreeChange like a user's selection, so the root is activated after
            // the TimerTree delay. Without a camera root the selection stays as it was.
            Tree->setCurrentItem(racine);
            return;
        }
    }
}

bool ArbreLecteur::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == QEvent::MouseMove && objet == Tree->viewport()) {
        // Only the pointer over the tree places the thumbnail: a button held on a node and
        // moved over the panes would have it appear, and stay, over a pane.
        const QPoint souris = static_cast<QMouseEvent*>(evenement)->position().toPoint();
        if (!Tree->viewport()->rect().contains(souris))
            return QObject::eventFilter(objet, evenement);
        // Kept relative to the main window, so the position does not depend on where the tree lies
        // in it.
        const QPoint point = Tree->viewport()->mapTo(&fenetre_, souris);
        Arbre().SourisArbreX = point.x();
        Arbre().SourisArbreY = point.y();
    } else if (evenement->type() == QEvent::MouseButtonPress) {
        const QString nom = objet->objectName();
        // The number after the five letters is the panel: "Panel7" selects pane 6.
        if (nom.startsWith("Panel"))
            PanelMouseDown(nom.mid(5).toInt());
    }
    // The event is passed on and not consumed, so the tree and the panels still react to the
    // mouse.
    return QObject::eventFilter(objet, evenement);
}

void RemplitArbreLecteur()
{
    // Before the tree object exists, or after its end, a refill request is simply dropped.
    if (ArbreCourant)
        ArbreCourant->Remplit();
}
