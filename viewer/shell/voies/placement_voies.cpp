/*
 * Carries out what a mouse release or a drop asks of a pane: show a plan, show a camera or become
 * empty. The armed item lives in three shared indices, which are checked, applied to the pane
 * record and then reset to -1. A change of content first makes the pane idle, waits with the lock
 * released, and then writes the new content. Showing a plan sets PlanAffiche and the displayed
 * counts, which the later steps that rebuild or move its controls rely on. TimerNettoie finishes
 * the work by loading plan pictures still due and cleaning unoccupied panes.
 */
#include "viewer/shell/voies/placement_voies.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QMimeData>
#include <QLabel>
#include <cstdio>

#include "controls/tcolor.h"
#include "platform/bus/bus.h"
#include "platform/clock.h"
#include "viewer/shell/arbre/affecte_camera.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/liens_arbre.h"
#include "viewer/panes/logo_voie.h"
#include "viewer/panes/mosaiques.h"
#include "viewer/panes/plan_voie.h"
#include "viewer/panes/selection.h"
#include "viewer/shell/voies/souris_voies.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/live/voies_alarmes.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/recordings/arret_lecture.h"
#include "viewer/recordings/journee_magneto.h"
#include "viewer/base/apparence.h"
#include "viewer/base/droits_visu.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/shell/voies/groupe_voie.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/shell/modes_lecteur.h"
#include "viewer/shell/annexes/libelles_es.h"

namespace {

constexpr int VoiesEcran = 16;
// Pauses between a change in a pane record and the steps that rely on it. They block the main
// thread, so each one adds directly to the time the window does not react.
constexpr int64_t AttenteArretMs = 100, AttenteLogoMs = 250, AttenteVoieMs = 500;

int VoiesAffichees()
{
    return std::min(NombreVoiesMosaique.load(), VoiesEcran);
}

// Must hold before TablePlans is indexed: the plan number has to lie within both the loaded plans
// and the table's capacity.
bool PlanValide(int32_t plan)
{
    return plan >= 0 && plan < NombrePlans && plan < MaxPlans;
}

// -1 means nothing armed. All three go together, so a finished placement cannot be repeated by the
// next release.
void Desarme()
{
    CameraSelectionnee = PlanSelectionne = IconeSelectionnee = -1;
}

// Keeps the numbers of controls really shown, which may differ from those in the plan;
// CreeControlesPlan and the icon checks read them later.
void CopiePlanVoie(const ComptesPlan& c)
{
    PlanEnVoie& p = PlanVoie();
    p.NombreIconesAffichees = c.Icones;
    p.NombreIndicateursAffiches = c.Indicateurs;
    p.NombreCommandesAffichees = c.Commandes;
    p.NombreBoutonsAffiches = c.Boutons;
}

} // namespace

PlacementVoies::PlacementVoies(TLecteurPrincipale& form, OptionsPlacement options)
    : QObject(&form), form_(form), options_(std::move(options))
{
    if (options_.Donnees.empty())
        options_.Donnees = Visu().Dossiers.DossierDonnees;
    ModelesPlan modeles{form_.ModelCamera, form_.ModelPoussoirON, form_.ModelPoussoirOFF, form_.ModeleEtorON,
                        form_.ModeleEtorOFF};
    controles_ = std::make_unique<ControlesPlan>(modeles, options_.Donnees);
    controles_->NomEntreeSortie = [](int peripherique, int numero, int sens) {
        return NomEntreeSortie(peripherique, numero, sens);
    };
    // Without permission the index keeps its value; when that is -1, the drop that follows is
    // ignored by TimerDeposeCameraTimer.
    controles_->DebutGlisser = [](int k) {
        if (AutoriseAction())
            IconeSelectionnee = k;
    };
    TimerDeposeCamera = new QTimer(this);
    TimerDeposeCamera->setObjectName("TimerDeposeCamera");
    TimerDeposeCamera->setInterval(10);
    TimerDeposeCamera->setSingleShot(true);
    connect(TimerDeposeCamera, &QTimer::timeout, this, [this] { TimerDeposeCameraTimer(); });
    connect(form_.TimerNettoie, &QTimer::timeout, this, [this] { TimerNettoieTimer(); });
    connect(form_.CaseTailleReelle, &QCheckBox::toggled, this, [this] { CaseTailleReelleClick(); });
    RelieDepots();
    // Other pane code reaches this object through these shared hooks. They capture this, so the
    // destructor has to clear each of them.
    ReinitialisationFenetre() = [this](int voie) {
        LibereBoutonsPlan(voie);
        // AfficherPlan hides the title of a plan pane, so a reset brings it back unless the user
        // has chosen to hide the title bars.
        if (QWidget* titre = Controle("Titre", voie + 1))
            titre->setVisible(!form_.FlagMasquerBandeaux->isChecked());
    };
    CreationControlesPlan() = [this](int voie) { CreeControlesPlan(voie); };
    RepositionnementPlan() = [this] { RepositionneBoutonsPlan(); };
    DeposeSurVoieFenetre() = [this](int x, int y) { DeposeSurVoie(x, y); };
    Liens().LibereBoutonsPlan = [this](int voie) { LibereBoutonsPlan(voie); };
}

// The hooks outlive this object; left set, they would call into a destroyed instance.
PlacementVoies::~PlacementVoies()
{
    ReinitialisationFenetre() = nullptr;
    CreationControlesPlan() = nullptr;
    RepositionnementPlan() = nullptr;
    DeposeSurVoieFenetre() = nullptr;
    Liens().LibereBoutonsPlan = nullptr;
}

// Controls are found by name with a number from 1, while panes count from 0: pane 0 has "Image1".
// Null when there is no such control.
QWidget* PlacementVoies::Controle(const char* racine, int s) const
{
    return form_.ZoneVoies->findChild<QWidget*>(QString("%1%2").arg(racine).arg(s));
}

TImageVoie* PlacementVoies::Image(int s) const
{
    return dynamic_cast<TImageVoie*>(Controle("Image", s));
}

void PlacementVoies::RelieDepots()
{
    for (int s = 1; s <= VoiesEcran; ++s)
        for (QWidget* cible : {Controle("Image", s), Controle("QJDirectXH264_", s)})
            if (cible) {
                cible->setAcceptDrops(true);
                // The pane number travels with the widget, so eventFilter can tell which pane was
                // hit without parsing names. Both the picture and the video control of a pane
                // carry the same number.
                cible->setProperty("VoieDepot", s - 1);
                cible->installEventFilter(this);
            }
}

// Handles drags of plan icons over a pane. True ends the handling here; false lets the widget
// treat a drag of another kind itself.
bool PlacementVoies::eventFilter(QObject* objet, QEvent* evenement)
{
    const QEvent::Type type = evenement->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(objet, evenement);
    // Qt's drag-enter and drag-move events both derive from QDropEvent, so the cast holds for the
    // three types let through above.
    auto* depot = static_cast<QDropEvent*>(evenement);
    if (!depot->mimeData()->hasFormat(TypeIconePlan))
        return false;
    depot->acceptProposedAction();
    if (type == QEvent::Drop)
        DeposeCamera(objet->property("VoieDepot").toInt());
    return true;
}

// Commands need the time slot in any case, then either free access or a user whose record does not
// hide them.
bool PlacementVoies::CommandesPermises() const
{
    const DroitsVisu& d = Droits();
    return DansPlageHoraire() && (d.AccesLibre || !d.FicheUtilisateur.MasquerCommandes());
}

// Decides between emptying, placing and a plain click. The order matters: permission is asked
// before the pane is touched, and the display slot is set before placing because MontrePlanVoie
// reads it back.
void PlacementVoies::SuiteRelachement(int voie, int x, int y)
{
    (void)x;
    (void)y;
    if (voie < 0 || voie >= VoiesEcran)
        return;
    // A negative SourisX is the sign that the pointer left the pane to the left.
    const bool vide = form_.EtatSouris.SourisX < 0;
    // Without a valid plan the icon count is 0, so an icon index left from earlier has no range to
    // fall in.
    const int32_t icones = PlanValide(PlanAffiche) ? PlanVoie().NombreIconesAffichees : 0;
    const ElementArme arme =
        ChoisitElementArme(PlanSelectionne, CameraSelectionnee, IconeSelectionnee, NombrePlans, NombreCameras, icones);
    // A plain click (nothing to clear or place) only fixes the display slot: no rights box on
    // top of the one the click itself may show.
    if ((vide || arme.Genre != GenreArme::Aucun) && !AutoriseAction())
        return;
    // Emptying goes before placing, so an armed item is not placed by this release.
    if (vide) {
        VideVoie(voie);
        return;
    }
    SousVerrouVoie(voie, [voie](FicheVoie& v) { v.EmplacementAffichage = voie; });
    if (arme.Genre == GenreArme::Aucun)
        return;
    PrepareVoie(voie);
    if (arme.Genre == GenreArme::Plan)
        PlacePlan(voie, arme.Index);
    else if (arme.Genre == GenreArme::Camera)
        AffecteCameraVoie(voie, arme.Index);
    else
        PlaceIcone(voie, arme.Index);
    FinPlacement();
}

// Stops what the pane shows before new content arrives. The plan controls are released while
// AffichePlan still holds its old value, because LibereBoutonsPlan acts on that flag.
void PlacementVoies::PrepareVoie(int voie)
{
    if (!Lecteur().ModeLive)
        ArreteLecture();
    AfficheLogoVoie(voie);
    LibereBoutonsPlan(voie);
    SousVerrouVoie(voie, [](FicheVoie& v) { v.VoieActive = 0; });
    // Slept outside the lock, so other users of the pane record can take it meanwhile and see that
    // the pane is idle.
    zr8::clock().sleepMs(AttenteVoieMs);
}

void PlacementVoies::MasqueSons(int s)
{
    for (const char* nom : {"Son", "NoSon"})
        if (QWidget* icone = Controle(nom, s))
            icone->hide();
}

void PlacementVoies::PlacePlan(int voie, int plan)
{
    if (MontrePlanVoie(voie, plan))
        form_.TimerNettoie->start();
    if (options_.SelectionneRacinePlans)
        options_.SelectionneRacinePlans();
    if (!Lecteur().ModeLive)
        AfficheJourneeMagneto(false);
    RepositionneBoutonsPlan();
}

// Works in two locked steps around the reset: first the slot is read and the names are written,
// then the plan fields are set. The plan fields must follow ReinitialiseVoie, so that the reset
// cannot undo them.
bool PlacementVoies::MontrePlanVoie(int voie, int plan)
{
    if (!PlanValide(plan))
        return false;
    const FichePlan& fiche = TablePlans[static_cast<std::size_t>(plan)];
    int32_t emplacement = -1;
    SousVerrouVoie(voie, [&](FicheVoie& v) {
        emplacement = v.EmplacementAffichage;
        // At most 20 characters of the name are kept, fewer if the field is smaller; snprintf ends
        // the text with a null in both cases.
        std::snprintf(v.NomCamera, sizeof v.NomCamera, "%.20s", fiche.NomPlan);
        v.NomSite[0] = '\0';
    });
    MasqueSons(emplacement + 1);
    ReinitialiseVoie(voie, true);
    SousVerrouVoie(voie, [&](FicheVoie& v) {
        v.AffichePlan = 1;
        // Without a camera key the pane no longer matches when a preset button searches the panes
        // for its camera.
        v.NumeroCamera = v.CleCamera = v.CleGlobale = -1;
        v.EnregistrementEnCours = v.EnregistrementLance = 0;
        std::snprintf(v.ImagePlan, sizeof v.ImagePlan, "%.200s", fiche.ImagePlan);
        // Asks the next TimerNettoie tick to load the picture again, in case the pane's display
        // was cleared after this call.
        v.PlanACharger = 1;
        v.VoieActive = 0;
    });
    return AfficherPlan(plan, voie);
}

bool PlacementVoies::AfficherPlan(int plan, int voie)
{
    if (QWidget* titre = Controle("Titre", voie + 1))
        titre->hide();
    TImageVoie* image = Image(voie + 1);
    if (!PlanValide(plan) || !Controle("Panel", voie + 1) || !image)
        return false;
    const FichePlan& fiche = TablePlans[static_cast<std::size_t>(plan)];
    QImage picture;
    // The file is read before the lock is taken, so slow disk access does not hold up the pane. If
    // it cannot be read, the old picture stays and the controls are still created.
    const bool lu = picture.load(QString::fromLocal8Bit(fiche.ImagePlan));
    SousVerrouVoie(voie, [&](FicheVoie&) {
        if (lu)
            image->SetPicture(picture);
    });
    // Set before the controls are built, since rebuilding, moving and clicking them all look the
    // plan up through this index.
    PlanAffiche = plan;
    const ComptesPlan comptes = ComptesAffiches(fiche, CommandesPermises());
    CopiePlanVoie(comptes);
    controles_->Cree(fiche, voie, *image, comptes);
    return true;
}

// Rebuilds the controls from the stored counts instead of working them out again, so a restarted
// pane shows the same set as before, even if the user's rights have changed since.
void PlacementVoies::CreeControlesPlan(int voie)
{
    TImageVoie* image = Image(voie + 1);
    if (!PlanValide(PlanAffiche) || !image)
        return;
    const PlanEnVoie& p = PlanVoie();
    const ComptesPlan comptes{p.NombreIconesAffichees, p.NombreIndicateursAffiches, p.NombreCommandesAffichees,
                              p.NombreBoutonsAffiches};
    controles_->Cree(TablePlans[static_cast<std::size_t>(PlanAffiche)], voie, *image, comptes);
}

// Does no range check: PlanAffiche must be valid and `icone` within the plan's icons, which the
// callers establish first.
void PlacementVoies::PlaceIcone(int voie, int icone)
{
    const FicheCamera camera = TablePlans[static_cast<std::size_t>(PlanAffiche)].Icones[icone];
    AffecteFicheCameraVoie(voie, camera, true);
}

void PlacementVoies::FinPlacement()
{
    Desarme();
    RetourTailleVoies(form_);
}

void PlacementVoies::MasqueIconesVoie(int s)
{
    for (const char* nom : {"Son", "NoSon", "P", "L", "CPU", "Alarme", "NoAlarme", "Zoom"})
        if (QWidget* icone = Controle(nom, s))
            icone->hide();
    // The title also gets its normal background and loses its text, so nothing of the old camera
    // remains in the bar.
    if (auto* titre = dynamic_cast<QLabel*>(Controle("Titre", s))) {
        QPalette palette = titre->palette();
        palette.setColor(QPalette::Window, zr8::versQColor(LookVisu().CouleurTitres));
        titre->setPalette(palette);
        titre->setText(QString());
    }
}

// Stops playback or the stream first, clears the camera after a pause and then redraws. The logo
// is drawn a second time at the end, after the record has lost its slot and camera and another
// pause has passed.
void PlacementVoies::VideVoie(int voie)
{
    MasqueIconesVoie(voie + 1);
    const bool live = Lecteur().ModeLive != 0;
    if (!live)
        ArreteLecture();
    // The stop request and the clearing are separate locked steps; the wait between them gives a
    // reader of the record time to see the request while the camera fields still hold.
    SousVerrouVoie(voie, [](FicheVoie& v) { v.ArretLecture = 1; });
    zr8::clock().sleepMs(AttenteArretMs);
    SousVerrouVoie(voie, [](FicheVoie& v) { VideCameraVoie(v); });
    ReinitialiseVoie(voie, true);
    zr8::clock().sleepMs(AttenteLogoMs);
    AfficheLogoVoie(voie);
    AfficheTitresVoies();
    EffaceAlarmesTitres();
    AfficheIconesTitres();
    SousVerrouVoie(voie, [](FicheVoie& v) { v.EmplacementAffichage = v.NumeroCamera = -1; });
    zr8::clock().sleepMs(AttenteLogoMs);
    AfficheLogoVoie(voie);
    form_.TimerNettoie->start();
    if (live)
        Mosaique().ListeVoiesPtzChangee = 1;
}

// An index outside the pane table is ignored. The controls are shared by the one shown plan, so
// they are released only if this pane is a plan pane; otherwise emptying a camera pane would
// remove another pane's controls.
void PlacementVoies::LibereBoutonsPlan(int voie)
{
    if (voie < 0 || voie >= NombreVoies)
        return;
    uint8_t plan = 0;
    SousVerrouVoie(voie, [&](FicheVoie& v) { plan = v.AffichePlan; });
    if (plan)
        controles_->Libere();
}

void PlacementVoies::RepositionneBoutonsPlan()
{
    if (!PlanValide(PlanAffiche))
        return;
    for (int i = 0; i < VoiesAffichees(); ++i) {
        uint8_t plan = 0;
        int32_t emplacement = -1;
        SousVerrouVoie(i, [&](FicheVoie& v) {
            plan = v.AffichePlan;
            emplacement = v.EmplacementAffichage;
        });
        // The picture is looked up by display slot, not by pane number: a plan in pane 2 with slot
        // 0 uses "Image1".
        if (TImageVoie* image = plan ? Image(emplacement + 1) : nullptr)
            controles_->Repositionne(TablePlans[static_cast<std::size_t>(PlanAffiche)], *image);
    }
}

// Sorts the panes on display into three cases: occupied ones are left alone, unoccupied camera
// panes are cleaned and get the logo, and plan panes with a pending picture have it loaded.
void PlacementVoies::TimerNettoieTimer()
{
    // Makes each start a single run; the next placement or emptying starts the timer again.
    form_.TimerNettoie->stop();
    const DroitsVisu& d = Droits();
    const bool present = d.UtilisateurIdentifie || d.AccesLibre;
    const bool live = Lecteur().ModeLive != 0;
    for (int i = 0; i < VoiesAffichees(); ++i) {
        bool inoccupee = false;
        uint8_t plan = 0, charger = 0;
        std::string chemin;
        // All fields are copied under one lock, so they belong to the same moment, and the file
        // work below can go on without it.
        SousVerrouVoie(i, [&](FicheVoie& v) {
            inoccupee = VoieInoccupee(present, v.VoieActive);
            plan = v.AffichePlan;
            charger = v.PlanACharger;
            chemin = v.ImagePlan;
            if (inoccupee && !plan)
                NettoieVoieInoccupee(v, live);
        });
        if (!inoccupee)
            continue;
        if (!plan) {
            AfficheLogoVoie(i);
            ReinitialiseVoie(i, true);
            continue;
        }
        if (!charger)
            continue;
        TImageVoie* image = Image(i + 1);
        QImage picture;
        const bool lu = image && picture.load(QString::fromLocal8Bit(chemin.c_str()));
        SousVerrouVoie(i, [&](FicheVoie& v) {
            if (lu)
                image->SetPicture(picture);
            // Cleared after a failed load too, so a missing file is not tried again at each run.
            v.PlanACharger = 0;
        });
        // The labels of the plan go where its picture leaves them room.
        if (lu)
            RepositionneBoutonsPlan();
        if (Visu().Mots.MonitoringLocal && form_.Bus())
            form_.Bus()->post(Visu().Messages[MessageZr8::DEMANDE_CG], 0, 0);
    }
    AfficheTitresVoies();
    EffaceAlarmesTitres();
    AfficheIconesTitres();
}

// Remembers the pane and returns at once, so the drop event is over before the timer starts the
// work, which includes a half-second wait.
void PlacementVoies::DeposeCamera(int voie)
{
    VoieDepot = voie;
    TimerDeposeCamera->start();
}

void PlacementVoies::TimerDeposeCameraTimer()
{
    TimerDeposeCamera->stop();
    const int v = VoieDepot;
    // Everything is checked again because the plan or the selection may have changed since the
    // drop. The icon must be among those displayed and within the table.
    if (v < 0 || v >= VoiesAffichees() || IconeSelectionnee == -1 || !PlanValide(PlanAffiche) ||
        IconeSelectionnee >= PlanVoie().NombreIconesAffichees || IconeSelectionnee >= MaxIconesPlan)
        return;
    // Starts as 1, so the drop is refused unless the record clearly says that the pane holds no
    // plan; a camera cannot replace a plan this way.
    uint8_t plan = 1;
    SousVerrouVoie(v, [&](FicheVoie& f) { plan = f.AffichePlan; });
    if (plan)
        return;
    SousVerrouVoie(v, [](FicheVoie& f) { f.VoieActive = 0; });
    zr8::clock().sleepMs(AttenteVoieMs);
    SousVerrouVoie(v, [v](FicheVoie& f) { f.EmplacementAffichage = v; });
    PlaceIcone(v, IconeSelectionnee);
    if (SurfaceMosaique* surface = Surface())
        surface->AjusteTailleVoie(v);
    Desarme();
}

void PlacementVoies::DeposeSurVoie(int x, int y)
{
    std::vector<RectanglePlan> panneaux;
    std::vector<bool> visibles;
    for (int j = 0; j < VoiesAffichees(); ++j) {
        QWidget* panneau = Controle("Panel", j + 1);
        if (!panneau) {
            // An empty, invisible entry keeps the list index equal to the pane number, which
            // VoieSousPoint returns; skipping the pane would shift all later ones.
            panneaux.push_back({});
            visibles.push_back(false);
            continue;
        }
        const QPoint coin = panneau->mapToGlobal(QPoint(0, 0));
        panneaux.push_back({coin.x(), coin.y(), panneau->width(), panneau->height()});
        visibles.push_back(panneau->isVisible());
    }
    const int voie = VoieSousPoint(panneaux, visibles, x, y);
    if (voie < 0)
        return;
    // Set before the release is passed on, because SuiteRelachement reads SourisX to choose
    // between placing and emptying.
    form_.EtatSouris.SourisX = x;
    form_.EtatSouris.SourisY = y;
    form_.Souris->RelachementSourisVoie(voie, x, y);
}

void PlacementVoies::CaseTailleReelleClick()
{
    QCheckBox* ajuster = form_.CaseAjuster;
    if (form_.CaseTailleReelle->isChecked()) {
        // Unticked before it is hidden, so fitting cannot stay on out of sight while real size is
        // chosen.
        if (ajuster->isChecked())
            ajuster->setChecked(false);
        ajuster->hide();
    } else {
        ajuster->show();
    }
    Live().TailleReelle = form_.CaseTailleReelle->isChecked() ? 1 : 0;
}

// The size is that of the control in the pane's display slot, in pixels. On -1 both output values
// are left unchanged, so the caller must test the result first.
int PlacementVoies::TailleImageVoie(int voie, int& hauteur, int& largeur) const
{
    if (voie < 0 || voie >= VoiesAffichees())
        return -1;
    int32_t emplacement = -1;
    SousVerrouVoie(voie, [&](FicheVoie& v) { emplacement = v.EmplacementAffichage; });
    const TImageVoie* image = Image(emplacement + 1);
    if (!image)
        return -1;
    hauteur = image->height();
    largeur = image->width();
    return 0;
}
