/*
 * Turns mouse events on the pane controls into pane selection, zoom drags, zone frames, markers,
 * PTZ moves and zoom steps. The constructor tags the controls with properties and installs this
 * object as their event filter; eventFilter reads the tags back to find the pane and passes press,
 * move and release on. A press starts either a zoom drag or a zone frame in etat_, moves follow
 * the one started, and the release ends it. Timers pace the zoom work, and pane records are
 * written under the pane's lock.
 */
#include "viewer/shell/voies/souris_voies.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "viewer/shell/arbre/noeuds_arbre.h"
#include "viewer/shell/voies/popup_voies.h"
#include "viewer/live/regles_souris.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/shell/voies/vue_voies.h"
#include "viewer/search/dialogues_magneto.h"
#include "viewer/recordings/position_magneto.h"
#include "platform/qt/texte_qt.h"
#include "viewer/shell/commandes_fenetre.h"
#include "viewer/base/droits_visu.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/shell/fenetres_donnees.h"
#include "viewer/shell/voies/groupe_voie.h"
#include "viewer/base/langues.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/shell/annexes/repere.h"
#include "viewer/panes/panneau/qj_directx2.h"
#include "libs/store/historique.h"

namespace {

constexpr const char* ProprieteVoie = "voieSouris";
constexpr const char* ProprietePanneau = "panneauSouris";
constexpr const char* ProprieteBoite = "boiteSouris";
constexpr int BoutonGauche = 0, BoutonDroit = 1, BoutonMilieu = 2;

// Buttons other than right and middle count as left.
int Bouton(Qt::MouseButton b)
{
    return b == Qt::RightButton ? BoutonDroit : b == Qt::MiddleButton ? BoutonMilieu : BoutonGauche;
}

QWidget* Controle(QWidget* zone, const char* racine, int s)
{
    return zone->findChild<QWidget*>(QString("%1%2").arg(racine).arg(s));
}

} // namespace

// The pane controls must already exist under ZoneVoies: they are looked up by name here, once, and
// a control created later would get neither tag nor filter.
SourisVoies::SourisVoies(TLecteurPrincipale& form, EtatSourisVoies& etat, VueVoies& vue, OptionsSourisVoies options)
    : QObject(&form), Options(std::move(options)), form_(form), etat_(etat), vue_(vue)
{
    rectanglePropre_ = std::make_unique<TDRectangle>();
    rectangle_ = rectanglePropre_.get();
    TimerZoom = new QTimer(this);
    TimerZoom->setObjectName("TimerZoom");
    TimerZoom->setInterval(400);
    TimerZoom->setSingleShot(true);
    TimerMoveZoom = new QTimer(this);
    TimerMoveZoom->setObjectName("TimerMoveZoom");
    TimerMoveZoom->setInterval(20);
    TimerMoveZoom->setSingleShot(true);
    connect(TimerZoom, &QTimer::timeout, this, [this] { TimerZoomTimer(); });
    connect(TimerMoveZoom, &QTimer::timeout, this, [this] { TimerMoveZoomTimer(); });
    connect(vue_.TimerPtz, &QTimer::timeout, this, [this] { TimerPtzTimer(); });
    PopupMenu2 = new PopupVoies(form_, *vue_.MenuPleinEcran, [this] {
        if (Options.AccesMagneto)
            Options.AccesMagneto();
    });
    for (int s = 1; s <= NombreVoiesEcran; ++s) {
        // Control names count from 1 and the tags from 0, so Image1 carries pane 0.
        Relie(Controle(form_.ZoneVoies, "Image", s), s - 1, false);
        Relie(Controle(form_.ZoneVoies, "QJDirectXH264_", s), s - 1, true);
        if (auto* boite = dynamic_cast<TGroupeVoie*>(Boite(s))) {
            // A scrolling box receives its mouse events on its viewport and on its contents, so
            // both are tagged.
            boite->viewport()->setProperty(ProprieteBoite, s - 1);
            boite->viewport()->installEventFilter(this);
            if (QWidget* contenu = boite->widget()) {
                contenu->setContextMenuPolicy(Qt::DefaultContextMenu);
                contenu->setProperty(ProprieteBoite, s - 1);
                contenu->installEventFilter(this);
            }
            if (auto* zoom = Controle(form_.ZoneVoies, "Zoom", s)) {
                zoom->setToolTip(QString::fromUtf8("Revenir en vue complète"));
                zoom->setProperty("zoomSouris", s - 1);
                zoom->installEventFilter(this);
            }
        }
    }
    RectangleZone = new QWidget(Boite(1) ? Boite(1) : form_.ZoneVoies);
    RectangleZone->setObjectName("RectangleZone");
    RectangleZone->setStyleSheet("border: 2px solid red; background: transparent;");
    RectangleZone->hide();
    // The red frame is tagged as pane 0, so events on it take the same path as those of Image1.
    Relie(RectangleZone, 0, false);
    connect(form_.FlagDessinerReperageNoir, &QCheckBox::clicked, this, [this] { FlagDessinerClick(true); });
    connect(form_.FlagDessinerReperageBlanc, &QCheckBox::clicked, this, [this] { FlagDessinerClick(false); });
    form_.BoutonToutEffacer->OnClick = [this](QObject*) { BoutonToutEffacerClick(); };
    form_.CommandesPrincipales->Options.MasqueRectangleZone = [this] { MasqueRectangleZone(); };
    // A list supplied by the caller is kept. The default one reads Donnees at each call and gives
    // an empty list while it is null.
    if (!Options.Reperes)
        Options.Reperes = [this] {
            std::vector<TDRepere*> reperes;
            if (form_.Formes.Donnees)
                for (const auto& r : form_.Formes.Donnees->FenetresRepere)
                    reperes.push_back(r.get());
            return reperes;
        };
}

void SourisVoies::UtiliseRectangle(TDRectangle* rectangle)
{
    // Null goes back to the rectangle created in the constructor, so rectangle_ always points to
    // something.
    rectangle_ = rectangle ? rectangle : rectanglePropre_.get();
}

SourisVoies::~SourisVoies() = default;

void SourisVoies::Relie(QWidget* controle, int voie, bool panneau)
{
    if (!controle)
        return;
    controle->setProperty(ProprieteVoie, voie);
    controle->setProperty(ProprietePanneau, panneau);
    // Moves must arrive without a button held, since TimerPtzTimer sends the last position they
    // recorded.
    controle->setMouseTracking(true);
    controle->setContextMenuPolicy(Qt::DefaultContextMenu);
    controle->installEventFilter(this);
}

QWidget* SourisVoies::Boite(int s) const
{
    return Controle(form_.ZoneVoies, "Panel", s);
}

// The top-left corner of pane box s in the mosaic area; (0, 0) when it is missing.
QPoint SourisVoies::Coin(int s) const
{
    QWidget* boite = Boite(s);
    return boite ? boite->pos() : QPoint();
}

int64_t SourisVoies::Maintenant() const
{
    return Options.Maintenant ? Options.Maintenant() : static_cast<int64_t>(std::time(nullptr));
}

bool SourisVoies::DessinActif() const
{
    return form_.FlagDessinerReperageNoir->isChecked() || form_.FlagDessinerReperageBlanc->isChecked();
}

bool SourisVoies::eventFilter(QObject* objet, QEvent* evenement)
{
    // Other event types leave at once, before any property is looked up.
    switch (evenement->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        break;
    default:
        return false;
    }
    auto* controle = qobject_cast<QWidget*>(objet);
    if (!controle)
        return false;
    const QVariant zoom = controle->property("zoomSouris");
    if (zoom.isValid()) {
        // The way back to the full view runs on release, and the event still reaches the control
        // itself.
        if (evenement->type() == QEvent::MouseButtonRelease)
            vue_.RetourVueComplete(zoom.toInt());
        return false;
    }
    const QVariant boite = controle->property(ProprieteBoite);
    // Tested before the box and pane tags, so one menu serves both; its captions are those of the
    // last Prepare.
    if (evenement->type() == QEvent::ContextMenu) {
        PopupMenu2->popup(static_cast<QContextMenuEvent*>(evenement)->globalPos());
        return true;
    }
    if (boite.isValid()) {
        if (evenement->type() == QEvent::MouseButtonPress)
            SelectionneVoie(boite.toInt());
        return false;
    }
    const QVariant numero = controle->property(ProprieteVoie);
    if (!numero.isValid())
        return false;
    const int voie = numero.toInt();
    const bool panneau = controle->property(ProprietePanneau).toBool();
    // The red frame stands for Image1: its points are given in Image1's coordinates.
    QWidget* image1 = Controle(form_.ZoneVoies, "Image", 1);
    const auto point = [&](QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        // Both positions are taken to the window and subtracted: with the frame 30 right of and 20
        // below Image1's corner, a point (5, 5) on it becomes (35, 25).
        return controle == RectangleZone && image1 ? controle->mapTo(image1->window(), p) - image1->mapTo(image1->window(), QPoint())
                                                   : p;
    };
    // Markers belong to pane 0 in playback, while one of the two drawing boxes is checked.
    const bool repere = voie == 0 && !Lecteur().ModeLive && DessinActif();
    switch (evenement->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(evenement);
        const QPoint p = point(e);
        // Remembers the kind of control and the pane for the release: a left press on the panel of
        // pane 3 gives {1, 3}, and another button gives -1, which matches no control.
        appui_ = {e->button() == Qt::LeftButton ? (panneau ? 1 : 0) : -1, voie};
        // On a panel any button starts a marker, on a picture the left one alone.
        // EnfoncementSourisVoie is then skipped, so no zone frame starts under the marker.
        if (repere && (panneau || e->button() == Qt::LeftButton))
            etat_.RepereDernierPoint = p;
        else
            EnfoncementSourisVoie(Bouton(e->button()), voie, p.x(), p.y());
        return true;
    }
    case QEvent::MouseMove: {
        const QPoint p = point(static_cast<QMouseEvent*>(evenement));
        DeplacementSourisVoie(voie + 1, p.x(), p.y());
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(evenement);
        const QPoint p = point(e);
        // A click needs the left button pressed and released on the same kind of control and pane,
        // with the pointer still inside; a drag that ends outside is no click.
        if (e->button() == Qt::LeftButton && appui_[1] == voie && appui_[0] == (panneau ? 1 : 0) &&
            controle->rect().contains(e->position().toPoint()))
            vue_.ClicVoie(voie);
        appui_ = {-1, -1};
        // When no marker window is free, PoseRepere returns false and the release is handled as an
        // ordinary one.
        if (repere && (panneau || e->button() == Qt::LeftButton) && PoseRepere(p.x(), p.y()))
            return true;
        RelachementSourisVoie(voie, p.x(), p.y());
        return true;
    }
    case QEvent::MouseButtonDblClick: {
        auto* e = static_cast<QMouseEvent*>(evenement);
        // Qt sends one more release after a double click; clearing the press keeps it from
        // counting as a click.
        appui_ = {-1, -1};
        if (panneau)
            vue_.DoubleClicPanneau(voie);
        else
            vue_.BasculeVueUnique(voie);
        const QPoint p = point(e);
        // Qt sends the double click in place of the second press, so the press handling is run
        // here.
        EnfoncementSourisVoie(Bouton(e->button()), voie, p.x(), p.y());
        return true;
    }
    case QEvent::Wheel: {
        // A purely horizontal wheel move gives 0 and causes no step, but the event is still
        // consumed.
        const int delta = static_cast<QWheelEvent*>(evenement)->angleDelta().y();
        if (delta > 0)
            FormMouseWheelUp();
        else if (delta < 0)
            FormMouseWheelDown();
        return true;
    }
    default:
        return false;
    }
}

void SourisVoies::EnfoncementSourisVoie(int bouton, int voie, int x, int y)
{
    if (!VoieAffichee(voie))
        return;
    FixeVoieSelectionnee(voie);
    FicheVoie& v = TableVoies[static_cast<std::size_t>(voie)];
    // A left press on a live PTZ pane starts neither a drag nor a frame.
    if (bouton == BoutonGauche && (!v.PtzAutorise || !Lecteur().ModeLive)) {
        etat_.VoieAppui = voie;
        if (ZoomActifVoie(voie)) {
            etat_.GlisserZoom = 1;
            etat_.PointZoomPrecedent = {x, y};
        } else {
            // The first camera with exactly the pane's camera name supplies the recording root,
            // cut to 200 characters; with no match the pane keeps the one it had.
            for (int i = 0; i < NombreCameras; ++i) {
                const FicheCamera& c = TableCameras[static_cast<std::size_t>(i)];
                if (std::strcmp(c.NomCamera, v.NomCamera) == 0) {
                    SousVerrouVoie(voie, [&c](FicheVoie& f) {
                        std::snprintf(f.RacineEnregistrement, sizeof f.RacineEnregistrement, "%.200s", c.RacineEnregistrement);
                    });
                    break;
                }
            }
            etat_.AppuiX = x;
            etat_.AppuiY = y;
            etat_.CadreZoneEnCours = 1;
            etat_.CadreZoneTermine = 0;
            // Kept in mosaic area coordinates: a press at (10, 20) in a box placed at (400, 300)
            // gives (410, 320).
            etat_.CadreDebut = QPoint(x, y) + Coin(voie + 1);
        }
    }
    PopupMenu2->Prepare(voie);
}

void SourisVoies::DeplacementSourisVoie(int numero, int x, int y)
{
    etat_.SourisX = x;
    etat_.SourisY = y;
    if (etat_.CadreZoneEnCours) {
        // A cancel request is taken up by the next move or release, whichever comes first, and
        // cleared so that it ends one frame.
        if (etat_.AnnuleCadreZone) {
            etat_.AnnuleCadreZone = 0;
            etat_.CadreZoneEnCours = 0;
            return;
        }
        etat_.CadreFin = QPoint(x, y) + Coin(numero);
        AfficheCadreZone();
    } else if (etat_.GlisserZoom) {
        etat_.PointZoomCourant = {x, y};
        // Starting a running timer begins its 20 ms again, so the window shifts once the moves
        // pause. No distance is lost, as PointZoomPrecedent stays put until then.
        TimerMoveZoom->start();
    }
}

void SourisVoies::RelachementSourisVoie(int voie, int x, int y)
{
    if (RelacheIgnoree(etat_.DernierDoubleClic, vue_.Horloge().nowMs()))
        return;
    if (!VoieAffichee(voie))
        return;
    // On a zoomed pane the release just ends the drag; neither the frame code nor SuiteRelachement
    // runs.
    if (ZoomActifVoie(voie)) {
        etat_.GlisserZoom = 0;
        return;
    }
    if (etat_.AnnuleCadreZone) {
        etat_.AnnuleCadreZone = 0;
        etat_.CadreZoneEnCours = 0;
    }
    if (etat_.CadreZoneEnCours) {
        QWidget* boite = Boite(voie + 1);
        const QSize taille = boite ? boite->size() : QSize(0, 0);
        const QPoint coin = Coin(voie + 1);
        etat_.TaillePanneauCadre = taille;
        etat_.CadreZoneEnCours = 0;
        etat_.CadreZoneTermine = 1;
        // The frame's end and the release point are both taken from BorneCadre, which is given the
        // box's corner and size. A missing box counts as size 0 by 0 at (0, 0).
        const FinCadre f = BorneCadre(x, y, coin.x(), coin.y(), taille.width(), taille.height());
        etat_.CadreFin = {f.FinX, f.FinY};
        etat_.RelacheX = f.RelacheX;
        etat_.RelacheY = f.RelacheY;
        AfficheCadreZone();
    }
    // Called last, so that it finds the finished frame in etat_; it also runs when no frame was
    // being drawn.
    if (Options.SuiteRelachement)
        Options.SuiteRelachement(voie, x, y);
}

void SourisVoies::AfficheCadreZone()
{
    // Signed: a drag up or to the left gives negative values, and CadreAffichable decides whether
    // such a frame is shown.
    const QPoint taille = etat_.CadreFin - etat_.CadreDebut;
    if (!CadreAffichable(taille.x(), taille.y())) {
        rectangle_->hide();
        return;
    }
    // Placed from the real geometry: the pane picture's offset inside its box is added to the
    // frame's corner in the mosaic area.
    QPoint decalage;
    const int s = etat_.VoieAppui + 1;
    if (QWidget* image = Controle(form_.ZoneVoies, "Image", s); image && Boite(s))
        decalage = image->mapTo(Boite(s), QPoint());
    // The rectangle is placed in screen coordinates. A start at (410, 320) with the picture 2
    // right and 18 down inside its box gives (412, 338) in the mosaic area, which is then mapped
    // to the screen.
    const QPoint global = form_.ZoneVoies->mapToGlobal(etat_.CadreDebut + decalage);
    rectangle_->setGeometry(global.x(), global.y(), taille.x(), taille.y());
    rectangle_->show();
    const bool planning = VoieAffichee(etat_.VoieAppui) && TableVoies[static_cast<std::size_t>(etat_.VoieAppui)].PlanningDefini;
    rectangle_->BoutonRecherche->setVisible(planning);
    std::string titre;
    if (TexteLangue(planning ? 163 : 164, titre) == 0)
        rectangle_->Titre->setText(zr8::versQString(titre));
}

void SourisVoies::MasqueRectangleZone()
{
    RectangleZone->hide();
}

void SourisVoies::TimerPtzTimer()
{
    // Stopped first, so that one start of the timer gives at most one command.
    vue_.TimerPtz->stop();
    if (etat_.IgnorePtzSuivant) {
        etat_.IgnorePtzSuivant = 0;
        return;
    }
    const int voie = PositionMagneto().VoieSelectionnee;
    QWidget* image = Controle(form_.ZoneVoies, "Image", voie + 1);
    if (!VoieAffichee(voie) || !Lecteur().ModeLive || !image)
        return;
    // The position is sent with the size of the control it was measured in, all under one lock, so
    // a reader holding that lock gets values that belong together.
    SousVerrouVoie(voie, [&](FicheVoie& v) {
        v.DemandePtz = 1;
        v.PtzX = etat_.SourisX;
        v.PtzY = etat_.SourisY;
        v.PtzH = image->height();
        v.PtzW = image->width();
    });
    if (Lecteur().Enregistreur.JournalPtz())
        EcritHistorique("Commande PTZ", 'V', UtilisateurCourant(), 1, TableVoies[static_cast<std::size_t>(voie)].NomCamera,
                        "D\xE9placement manuel");
}

void SourisVoies::Molette(uint8_t sens)
{
    // Stored before the timer test, so a step still to come uses the latest direction.
    etat_.ZoomJoystickSens = sens;
    if (TimerZoom->isActive())
        return;
    // The first step is made at once; calls during the next 400 ms change the direction without
    // stepping.
    TimerZoom->start();
    PasZoom();
}

// Steps 3 to 5 of the wheel: one zoom step on the selected PTZ pane.
void SourisVoies::PasZoom()
{
    const int voie = PositionMagneto().VoieSelectionnee;
    // VoieAffichee comes first because its answer guards the index into TableVoies.
    if (!VoieAffichee(voie) || !TableVoies[static_cast<std::size_t>(voie)].PtzAutorise ||
        !Controle(form_.ZoneVoies, "Image", voie + 1) || !DroitCameraVoie(voie, OctetDroitPtz))
        return;
    const bool plus = etat_.ZoomJoystickSens.load() == 1;
    SousVerrouVoie(voie, [plus](FicheVoie& v) { (plus ? v.DemandeZoomPlus : v.DemandeZoomMoins) = 1; });
}

void SourisVoies::TimerZoomTimer()
{
    TimerZoom->stop();
    // exchange reads and clears the request together, so one request gives one step.
    if (!etat_.DemandeZoomJoystick.exchange(0))
        return;
    PasZoom();
}

void SourisVoies::TimerMoveZoomTimer()
{
    TimerMoveZoom->stop();
    const int voie = etat_.VoieAppui;
    if (voie < 0 || voie >= NombreVoies)
        return;
    // Movement since the last step: from (100, 80) to (110, 75) gives (10, -5).
    const QPoint d = etat_.PointZoomCourant - etat_.PointZoomPrecedent;
    const int64_t maintenant = Maintenant();
    SousVerrouVoie(voie, [&](FicheVoie& v) {
        FenetreZoom z{v.ZoomX, v.ZoomY, v.ZoomLargeur, v.ZoomHauteur};
        PasGlisserZoom(z, d.x(), d.y());
        // Just the corner is written back; the size of the zoom window is left alone by a drag.
        v.ZoomX = z.X;
        v.ZoomY = z.Y;
        v.ZoomApplique = 0;
        v.DebutZoom = static_cast<int32_t>(maintenant);
    });
    // Moved up to the current point so that the next step counts new movement alone.
    etat_.PointZoomPrecedent = etat_.PointZoomCourant;
}

bool SourisVoies::PoseRepere(int x, int y)
{
    if (Lecteur().ModeLive || !DessinActif() || !Options.Reperes)
        return false;
    TDRepere* fenetre = nullptr;
    // Marker windows are reused: a hidden one is free, and the first free one is taken.
    for (TDRepere* r : Options.Reperes())
        if (r && r->isHidden()) {
            fenetre = r;
            break;
        }
    if (!fenetre)
        return false;
    const QPoint depart = etat_.RepereDernierPoint;
    const PlacementRepere p = PlaceRepere(x, y, depart.x(), depart.y());
    fenetre->Couleur = form_.FlagDessinerReperageNoir->isChecked() ? Qt::black : Qt::white;
    fenetre->Sens = !p.Descendante;
    QWidget* image1 = Controle(form_.ZoneVoies, "Image", 1);
    // Marker positions are computed in Image1's coordinates and mapped to the screen before the
    // window is placed.
    const QPoint global = image1 ? image1->mapToGlobal(QPoint(p.Gauche, p.Haut)) : QPoint(p.Gauche, p.Haut);
    fenetre->setGeometry(global.x(), global.y(), p.Largeur, p.Hauteur);
    fenetre->TimerResizeTimer();
    etat_.RepereDernierPoint = {x, y};
    fenetre->show();
    return true;
}

void SourisVoies::FlagDessinerClick(bool noir)
{
    QCheckBox* coche = noir ? form_.FlagDessinerReperageNoir : form_.FlagDessinerReperageBlanc;
    QCheckBox* autre = noir ? form_.FlagDessinerReperageBlanc : form_.FlagDessinerReperageNoir;
    // At most one colour stays checked, though both may be off. setChecked does not emit clicked,
    // so this does not call itself back.
    if (coche->isChecked())
        autre->setChecked(false);
}

void SourisVoies::BoutonToutEffacerClick()
{
    if (!Options.Reperes)
        return;
    // Hiding a marker also frees it for PoseRepere.
    for (TDRepere* r : Options.Reperes())
        if (r)
            r->hide();
}
