/*
 * Switches the main window between the mosaic, one pane alone and full screen. A pane is shown
 * alone in two ways: enlarged in place, where its box covers the zone and the others are hidden,
 * or through the one-pane mosaic, where the current screen is saved, pane 0 takes the camera and
 * RendEcran later reloads the saved screen. The flags VueAgrandie, VueUniqueParEcran and
 * PleinEcran tell which state holds, and they are set before the layout calls that depend on them.
 * Some switches block the calling thread with sleeps of 250 ms to 1 s.
 */
#include "viewer/shell/voies/vue_voies.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QTreeWidget>
#include <cstring>

#include "viewer/panes/copie_camera.h"
#include "viewer/shell/arbre/cycle_ecrans.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/mosaiques.h"
#include "viewer/live/regles_souris.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/base/apparence.h"
#include "viewer/shell/arbre/arbre_lecteur.h"
#include "viewer/base/droits_visu.h"
#include "viewer/shell/ecran_utilisateur.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/shell/fenetres_donnees.h"
#include "viewer/shell/voies/groupe_voie.h"
#include "viewer/base/langues_message.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/shell/modes_lecteur.h"
#include "viewer/shell/son_lecteur.h"
#include "viewer/shell/arbre/choix_mosaique.h"

namespace {

constexpr int64_t AttenteBasculeMs = 250, AttenteVoieZeroMs = 500, AttenteMosaiqueMs = 1000;
constexpr int HauteurAlarmesLive = 68;
constexpr int ToucheEchap = 27;

// The flag exists in both the live and the mosaic state; changing it through here keeps the two
// equal.
void FixeVueAgrandie(uint8_t valeur)
{
    Live().VueAgrandie = valeur;
    Mosaique().VueAgrandie = valeur;
}

void Dimensionne(int voie)
{
    if (SurfaceMosaique* s = Surface())
        s->AjusteTailleVoie(voie);
}

void Dispose()
{
    if (SurfaceMosaique* s = Surface())
        s->LayoutPanes();
}

// Serves both record types, which share these field names. The copy takes 21 bytes per name, and
// SeuleParEcran copies back the size of the pane's own array, so the name arrays must have the
// same size on both sides.
template <class Fiche> SourceParEcran Source(const Fiche& f)
{
    SourceParEcran s;
    std::memcpy(s.NomCamera, f.NomCamera, sizeof s.NomCamera);
    std::memcpy(s.NomSite, f.NomSite, sizeof s.NomSite);
    s.NumeroCamera = f.NumeroCamera;
    s.CleCamera = f.CleCamera;
    s.CleGlobale = f.CleGlobale;
    return s;
}

} // namespace

SourceParEcran SourceParEcranVoie(const FicheVoie& v) { return Source(v); }
SourceParEcran SourceParEcranCamera(const FicheCamera& c) { return Source(c); }

// The sound timer gives the enlarged pane its sound, or takes it back, when the recorder asks it.
void VueVoies::DemarreSon()
{
    if (form_.Son)
        form_.Son->DemarreTimerSon();
}

bool VoieAffichee(int voie)
{
    // In a four-pane mosaic panes 0 to 3 pass and 4 does not; the last test also keeps the index
    // within the panes of the screen.
    return voie >= 0 && voie < NombreVoiesMosaique.load() && voie < NombreVoiesEcran;
}

bool ZoomActifVoie(int voie)
{
    bool actif = false;
    if (voie >= 0 && voie < NombreVoies)
        SousVerrouVoie(voie, [&actif](const FicheVoie& v) { actif = v.ZoomActif != 0; });
    return actif;
}

// The form becomes the parent and so deletes this object. Its timers, its zone and the controls
// used below are dereferenced at once, so they must exist before this constructor runs.
VueVoies::VueVoies(TLecteurPrincipale& form, EtatSourisVoies& etat, OptionsVueVoies options)
    : QObject(&form), Options(std::move(options)), form_(form), etat_(etat)
{
    TimerPtz = new QTimer(this);
    TimerPtz->setObjectName("TimerPtz");
    TimerPtz->setInterval(10);
    TimerPtz->setSingleShot(true);
    TimerResize = new QTimer(this);
    TimerResize->setObjectName("TimerResize");
    TimerResize->setInterval(250);
    // Single shot and restarted by each resize, so the handler runs once, 250 ms after the last
    // one.
    TimerResize->setSingleShot(true);
    MenuPleinEcran = new QAction(QString::fromUtf8("Plein écran"), this);
    MenuPleinEcran->setObjectName("MenuPleinEcran");
    MenuPleinEcran->setCheckable(true);
    connect(MenuPleinEcran, &QAction::triggered, this, [this] { MenuPleinEcranClick(); });
    connect(TimerResize, &QTimer::timeout, this, [this] { TimerResizeTimer(); });
    // The full-screen timer and the panel-fill timer run this form's handlers.
    connect(form_.TimerPleinEcran, &QTimer::timeout, this, [this] { TimerPleinEcranTimer(); });
    connect(form_.TimerIniTLMDPanelFill, &QTimer::timeout, this, [this] { TimerIniTLMDPanelFillTimer(); });
    form_.BoutonMasquer->OnClick = [this](QObject*) { BoutonMasquerClick(); };
    connect(form_.CaseAjuster, &QCheckBox::clicked, this, [this] { CaseAjusterClick(); });
    form_.installEventFilter(this);
    form_.ZoneVoies->installEventFilter(this);
}

VueVoies::~VueVoies() = default;

zr8::Clock& VueVoies::Horloge() const
{
    return Options.Horloge ? *Options.Horloge : zr8::clock();
}

TGroupeVoie* VueVoies::Boite(int s) const
{
    return form_.ZoneVoies->findChild<TGroupeVoie*>(QString("Panel%1").arg(s));
}

QWidget* VueVoies::GroupeArbre() const
{
    // The scrolling left column that holds the tree and the roll-up panels.
    return form_.findChild<QWidget*>("ColonneGauche");
}

// Observes without consuming: each event still goes on to its target. Keys other than Escape are
// passed as 0, which FormKeyPress ignores. When the zone changes size under an enlarged pane,
// PlaceAgrandie is queued to run after the event has been handled.
bool VueVoies::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == &form_ && evenement->type() == QEvent::KeyPress)
        FormKeyPress(static_cast<QKeyEvent*>(evenement)->key() == Qt::Key_Escape ? ToucheEchap : 0);
    else if (objet == &form_ && evenement->type() == QEvent::Resize)
        FormResize();
    else if (objet == form_.ZoneVoies && evenement->type() == QEvent::Resize && Live().VueAgrandie)
        QTimer::singleShot(0, this, [this] { PlaceAgrandie(); });
    return QObject::eventFilter(objet, evenement);
}

void VueVoies::ClicVoie(int voie)
{
    if (!VoieAffichee(voie))
        return;
    FicheVoie& v = TableVoies[static_cast<std::size_t>(voie)];
    // A pane without a camera, by key -1 or by empty name, can be neither selected nor steered.
    if (v.CleCamera == -1 || v.NomCamera[0] == 0)
        return;
    // Selection comes before the check of rights: a user without the PTZ right still selects the
    // pane, then gets message 167.
    FixeVoieSelectionnee(voie);
    if (!Mosaique().PleinEcran && form_.DureeCycle)
        form_.DureeCycle->setFocus();
    const bool autorise = DroitCameraVoie(voie, OctetDroitPtz);
    Droits().AutoriseActionMuet = 1;
    if (!autorise) {
        MessageLangue(167, zr8::BoiteOk);
        return;
    }
    if (v.PtzAutorise) {
        etat_.AnnuleCadreZone = 0;
        TimerPtz->start();
    }
}

void VueVoies::DoubleClicPanneau(int voie)
{
    // On a zoomed pane the first double-click only ends the zoom; it takes another one to enlarge
    // the pane.
    if (ZoomActifVoie(voie)) {
        RetourVueComplete(voie);
        return;
    }
    etat_.IgnorePtzSuivant = 1;
    BasculeVueUnique(voie);
}

void VueVoies::RetourVueComplete(int voie)
{
    if (voie < 0 || voie >= NombreVoiesEcran)
        return;
    // The three zoom fields change together under the lock, so no other holder of it sees the zoom
    // half removed. The icon and the sizing are handled after its release.
    SousVerrouVoie(voie, [](FicheVoie& v) {
        v.ZoomActif = 0;
        v.ZoomApplique = 0;
        v.ZoomRaz = 1;
    });
    if (auto* icone = form_.ZoneVoies->findChild<QWidget*>(QString("Zoom%1").arg(voie + 1)))
        icone->hide();
    Dimensionne(voie);
}

// Refuses while the cycle is ticked, for a pane off screen and for a plan; a zoomed pane only
// loses its zoom. Otherwise the first matching case wins: forced in place, return from the
// one-pane mosaic, in place, and last the one-pane mosaic. That last case needs live mode, so in
// playback, when the recorder asks for the quality switch and nothing is enlarged, the
// double-click changes nothing.
void VueVoies::BasculeVueUnique(int voie, bool enPlace)
{
    if (form_.FlagCycle->isChecked() || !VoieAffichee(voie) || TableVoies[static_cast<std::size_t>(voie)].AffichePlan)
        return;
    if (ZoomActifVoie(voie)) {
        RetourVueComplete(voie);
        return;
    }
    // The interval test comes first, so a double-click it rejects never reaches AutoriseAction.
    if (!DoubleClicAccepte(etat_.DernierDoubleClic, Horloge().nowMs()) || !AutoriseAction())
        return;
    // A pane alone in the one-pane mosaic gives its screen back, and a pane enlarged in place its
    // mosaic, whichever variant showed it (a screen alarm shows its camera either way).
    if (enPlace)
        VueEnPlace(voie);
    else if (Mosaique().VueUniqueParEcran && Lecteur().ModeLive)
        RendEcran();
    else if (!Lecteur().Enregistreur.BasculeQualiteDoubleClic() || Live().VueAgrandie)
        VueEnPlace(voie);
    else if (Lecteur().ModeLive)
        AgranditParEcran(voie);
}

// Pane `voie` shown enlarged whatever the view was, as a screen alarm ends: a pane already
// enlarged stays so, another enlarged pane gives way to it. A double-click's toggle would hide
// the alarm's camera again whenever a pane was already enlarged. The pane is enlarged in place
// whatever the double-click's variant: its stream goes on and no other pane changes; in the
// one-pane mosaic the pane is alone already.
void VueVoies::MontreVoieAgrandie(int voie)
{
    // Unlike the double-click, this path tests neither the interval nor AutoriseAction, and it
    // goes on to enlarge after ending a zoom.
    if (!VoieAffichee(voie) || TableVoies[static_cast<std::size_t>(voie)].AffichePlan)
        return;
    if (ZoomActifVoie(voie))
        RetourVueComplete(voie);
    ArreteCycle(); // the next screen of the cycle would hide the camera
    if (Mosaique().VueUniqueParEcran && NombreVoiesMosaique.load() == 1)
        return;
    QuitteTailleReelle();
    AgranditEnPlace(voie);
}

void VueVoies::MontreCameraSeule(const FicheCamera& camera)
{
    ArreteCycle();
    if (Live().VueAgrandie) {
        FixeVueAgrandie(0);
        AligneAucun();
    }
    // When the one-pane mosaic is already on, a second SeuleParEcran would save that single pane
    // over the screen kept for the return.
    if (!Mosaique().VueUniqueParEcran)
        SeuleParEcran(SourceParEcranCamera(camera));
}

void VueVoies::ArreteCycle()
{
    // Ticking or unticking by code does not emit clicked, so the cycle is told to stop by the
    // explicit call below.
    form_.FlagCycle->setChecked(false);
    if (form_.ArbreCameras && form_.ArbreCameras->Cycle)
        form_.ArbreCameras->Cycle->FlagCycleClick(false, "");
}

void VueVoies::QuitteTailleReelle()
{
    form_.CaseTailleReelle->setChecked(false);
    Live().TailleReelle = 0;
    // Stays set until ClicVoie clears it on a click that may steer the camera.
    etat_.AnnuleCadreZone = 1;
}

void VueVoies::VueEnPlace(int voie)
{
    QuitteTailleReelle();
    if (!Live().VueAgrandie)
        AgranditEnPlace(voie);
    else
        RendMosaique(voie);
    // Holds the calling thread for 250 ms after either switch.
    Horloge().sleepMs(AttenteBasculeMs);
}

void VueVoies::AgranditEnPlace(int voie)
{
    // The flag and the pane number must both be set before PlaceAgrandie, which reads them and
    // returns at once when the flag is 0.
    FixeVueAgrandie(1);
    Live().VoieAgrandie = voie;
    DemarreSon();
    form_.CaseTailleReelle->show();
    ArreteCycle();
    // Each pane of the mosaic is given its own index as display slot, pane 2 getting slot 2.
    for (int i = 0; i < NombreVoiesMosaique.load() && i < NombreVoies; ++i)
        SousVerrouVoie(i, [i](FicheVoie& v) { v.EmplacementAffichage = i; });
    PlaceAgrandie();
    if (Boite(voie + 1)) {
        Dimensionne(voie);
        AfficheIconesTitres();
    }
}

// The enlarged pane over the whole mosaic area, the other panes hidden.
void VueVoies::PlaceAgrandie()
{
    if (!Live().VueAgrandie)
        return;
    // The pane counts from 0 and the boxes from 1: pane 4 is "Panel5". As the pane is read from
    // the live state, the method can run again after each resize of the zone.
    const int s = Live().VoieAgrandie + 1;
    for (int n = 1; n <= NombreVoiesEcran; ++n)
        if (TGroupeVoie* boite = Boite(n); boite && n != s)
            boite->hide();
    if (TGroupeVoie* boite = Boite(s)) {
        boite->setGeometry(form_.ZoneVoies->rect());
        boite->show();
        boite->raise();
        Dimensionne(s - 1);
    }
}

void VueVoies::RendMosaique(int voie)
{
    // Cleared before the layout, so that a PlaceAgrandie still queued by a resize returns instead
    // of covering the mosaic again.
    FixeVueAgrandie(0);
    Mosaique().PleinEcran = 0;
    Live().VoieAgrandie = voie;
    DemarreSon();
    AligneAucun();
    Dispose();
    AfficheIconesTitres();
}

void VueVoies::AligneAucun()
{
    // Goes through all the panes of the screen, not just those of the current mosaic.
    for (int voie = 0; voie < NombreVoiesEcran; ++voie)
        Dimensionne(voie);
}

void VueVoies::AgranditParEcran(int voie)
{
    if (NombreVoiesMosaique.load() == 1)
        return;
    SourceParEcran source;
    // The identity is copied out because SeuleParEcran rewrites pane 0, which may be the very pane
    // it comes from.
    SousVerrouVoie(voie, [&source](const FicheVoie& v) { source = SourceParEcranVoie(v); });
    SeuleParEcran(source);
}

// The camera alone in the one-pane mosaic, the screen before kept as the temporary user screen
// that the next double-click loads again. Pane 0 leaves its plan, if it shows one, for the time.
void VueVoies::SeuleParEcran(const SourceParEcran& source)
{
    const bool auto_ = form_.FlagAutoRemplissage->isChecked();
    etat_.IgnorePtzSuivant = 1;
    // Saved before anything changes, as this is the screen RendEcran will load again. The
    // auto-fill box is unticked only afterwards, and put back as found at the end.
    SauveEcranUtilisateur(&form_, EcranTemporaire, false);
    Mosaique().VueUniqueParEcran = 1;
    form_.FlagAutoRemplissage->setChecked(false);
    // Pane 0 is made inactive and left so for 500 ms before its contents are replaced.
    SousVerrouVoie(0, [](FicheVoie& v) { v.VoieActive = 0; });
    Horloge().sleepMs(AttenteVoieZeroMs);
    AfficheLogoVoie(0);
    if (TableVoies[0].AffichePlan)
        ReinitialiseVoie(0, true);
    // The camera may not be found; pane 0 is then activated all the same and gets its identity
    // from `source` further down.
    const FicheCamera* camera = CameraDeCle(source.CleCamera, source.NomSite);
    SousVerrouVoie(0, [camera](FicheVoie& v) {
        if (camera)
            CopieCameraVoie(*camera, v);
        v.VoieActive = 1;
    });
    ChoisitMosaique(MosaiqueUneVoie, 0, 0);
    Horloge().sleepMs(AttenteMosaiqueMs);
    // Written again after the change of mosaic and its one-second wait, so that pane 0 ends with
    // the identity in `source` whatever happened to the record in between.
    SousVerrouVoie(0, [&source](FicheVoie& v) {
        std::memcpy(v.NomCamera, source.NomCamera, sizeof v.NomCamera);
        std::memcpy(v.NomSite, source.NomSite, sizeof v.NomSite);
        v.NumeroCamera = source.NumeroCamera;
        v.CleCamera = source.CleCamera;
        v.CleGlobale = source.CleGlobale;
        v.VoieActive = 1;
    });
    AfficheImageNonConnectee(0);
    EffaceAlarmesTitres();
    AfficheIconesTitres();
    AfficheTitresVoies();
    form_.FlagAutoRemplissage->setChecked(auto_);
}

void VueVoies::RendEcran()
{
    etat_.IgnorePtzSuivant = 1;
    for (int i = 0; i < NombreVoiesEcran; ++i) {
        // Each pane loses its camera under its lock before being reset, so the saved screen is
        // loaded over empty panes.
        SousVerrouVoie(i, [](FicheVoie& v) {
            v.NomCamera[0] = 0;
            v.NomSite[0] = 0;
            v.VoieActive = 0;
            v.NumeroCamera = -1;
        });
        ReinitialiseVoie(i, true);
    }
    for (int i = 0; i < NombreVoiesEcran; ++i)
        AfficheLogoVoie(i);
    AfficheTitresVoies();
    const bool auto_ = form_.FlagAutoRemplissage->isChecked();
    form_.FlagAutoRemplissage->setChecked(false);
    ChargeEcranUtilisateur(&form_, EcranTemporaire, true);
    // The temporary screen serves once: it is forgotten as soon as it is loaded, and the next
    // SeuleParEcran saves a new one.
    OublieEcranTemporaire();
    InitModeLive(form_, 1, true);
    form_.FlagAutoRemplissage->setChecked(auto_);
    // Stops at the first index outside the restored mosaic. Plans and inactive panes are passed
    // over.
    for (int i = 0; VoieAffichee(i); ++i) {
        const FicheVoie& v = TableVoies[static_cast<std::size_t>(i)];
        if (!v.AffichePlan && v.VoieActive)
            AfficheImageNonConnectee(i);
    }
    Mosaique().VueUniqueParEcran = 0;
    form_.TimerNettoie->start();
}

void VueVoies::OuvrePleinEcran()
{
    if (Mosaique().PleinEcran)
        return;
    FermeVignette(form_.Bus());
    form_.CaseTailleReelle->setChecked(false);
    Live().TailleReelle = 0;
    // The enlargement is noted, then dropped so that the mosaic is laid out normally; the noted
    // pane is enlarged again at the end.
    const bool agrandie = Live().VueAgrandie != 0;
    const int voie = Live().VoieAgrandie;
    if (agrandie) {
        FixeVueAgrandie(0);
        AligneAucun();
    }
    Dispose();
    AfficheIconesTitres();
    Mosaique().PleinEcran = 1;
    MenuPleinEcran->setChecked(true);
    // The left column is searched by name and may be absent, hence the null test.
    for (QWidget* g : {GroupeArbre(), form_.GroupeAlarmes, form_.GroupeBoutons})
        if (g)
            g->hide();
    // A second layout is needed because the flag is now set and the side groups are hidden, which
    // changes the room for the panes.
    Dispose();
    // The pane enlarged in place again over the full-screen area, whatever the double-click's
    // variant: its stream goes on (through the one-pane mosaic it would start again).
    if (agrandie)
        BasculeVueUnique(voie, true);
}

// Does not test whether full screen is on. Escape therefore also gives the mosaic back when a pane
// is enlarged in the normal window.
void VueVoies::QuittePleinEcran()
{
    Mosaique().PleinEcran = 0;
    MenuPleinEcran->setChecked(false);
    for (QWidget* g : {GroupeArbre(), form_.GroupeAlarmes})
        if (g)
            g->show();
    // The button group returns in live mode only. The alarm group gets 68 pixels there, and in
    // playback a height computed from the form.
    if (Lecteur().ModeLive) {
        form_.GroupeBoutons->show();
        form_.GroupeAlarmes->setFixedHeight(HauteurAlarmesLive);
    } else {
        form_.GroupeAlarmes->setFixedHeight(HauteurAlarmesMagneto(form_));
    }
    if (Live().VueAgrandie) {
        FixeVueAgrandie(0);
        AligneAucun();
    }
    Dispose();
}

void VueVoies::FormKeyPress(int touche)
{
    if (touche == ToucheEchap)
        QuittePleinEcran();
}

void VueVoies::MenuPleinEcranClick()
{
    if (!Mosaique().PleinEcran)
        OuvrePleinEcran();
    else
        QuittePleinEcran();
    // A checkable action flips its own tick before triggered is emitted, so the tick is set again
    // from the real state.
    MenuPleinEcran->setChecked(Mosaique().PleinEcran != 0);
}

void VueVoies::TimerPleinEcranTimer()
{
    // Stopped first, so that one start of the timer opens full screen once even if it repeats.
    form_.TimerPleinEcran->stop();
    OuvrePleinEcran();
}

void VueVoies::FormResize()
{
    // Starting a running timer begins its delay anew: resizes 50 ms apart cause a single layout,
    // after the last of them.
    TimerResize->start();
}

void VueVoies::TimerResizeTimer()
{
    TimerResize->stop();
    // An enlarged pane follows the zone while the window is being resized, then gives way to the
    // mosaic when this timer fires.
    if (Live().VueAgrandie) {
        FixeVueAgrandie(0);
        Mosaique().PleinEcran = 0;
        AligneAucun();
    }
    Dispose();
}

void VueVoies::CaseAjusterClick()
{
    // The flag swallows one click and clears itself, so the next click takes effect.
    if (etat_.IgnoreCaseAjuster) {
        etat_.IgnoreCaseAjuster = 0;
        return;
    }
    AligneAucun();
    if (!Visu().Mots.ModeDirectX)
        form_.TimerNettoie->start();
}

void VueVoies::TimerIniTLMDPanelFillTimer()
{
    form_.TimerIniTLMDPanelFill->stop();
    // Without data windows the families are all absent, and the opacity controls are hidden as
    // they are when no source is present.
    const FamillesDonnees f = form_.Formes.Donnees ? form_.Formes.Donnees->Familles : FamillesDonnees{};
    if (!f.CaissesPresentes && !f.ClaviersPresents && !f.MesuresPresentes) {
        form_.OpaciteLEO->hide();
        form_.LabelOpaciteLEO->hide();
    }
    // With H.264 only on the video panels, MJPEG panes still draw their pictures: their
    // quality and fluidity controls stay.
    if (!Visu().Mots.ModeDirectX || !Lecteur().ModeLive)
        return;
    for (QWidget* w : {static_cast<QWidget*>(form_.LabelQ), static_cast<QWidget*>(form_.LabelF),
                       static_cast<QWidget*>(form_.QMjpeg), static_cast<QWidget*>(form_.FMjpeg)})
        w->setVisible(Lecteur().DirectXH264Seul != 0);
    form_.PanelDetection->hide();
}
