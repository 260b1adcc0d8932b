/*
 * Turns the decoded notifications into what the operator sees and hears in the main window.
 * TraiteNotification keeps the input/output ones for the peripheral list and passes the rest to
 * Aiguille, which updates panes and plan icons or goes on to ReactToAlarm. Screen alarms first
 * take their turn in tourEcran_, polled by TimerAlarmeEcran while one waits. Beeps and plans are
 * spread over time by timers that the reactions start, while the display timer runs from
 * construction and calls back into this object.
 */
#include "viewer/shell/alarmes/alarmes_lecteur.h"

#include "viewer/recordings/affichage_lecture.h"

#include <QApplication>
#include <QLabel>
#include <ctime>

#include "platform/bus/bus.h"
#include "platform/clock.h"
#include "platform/qt/texte_qt.h"
#include "viewer/panes/horloge_marques.h"
#include "viewer/panes/logo_voie.h"
#include "viewer/panes/source_voie.h"
#include "viewer/panes/selection.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/shell/alarmes/alarmes_peripheriques.h"
#include "viewer/shell/alarmes/alarmes_voies.h"
#include "viewer/base/apparence.h"
#include "viewer/shell/etats/bandeau_etats.h"
#include "viewer/base/droits_visu.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/shell/annexes/formes_annexes.h"
#include "viewer/shell/commandes_fenetre.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/shell/alarmes/liste_alarmes.h"
#include "viewer/shell/arbre/affecte_camera.h"
#include "viewer/base/trace_visu.h"
#include "viewer/shell/etats/listes_etats.h"
#include "viewer/shell/voies/groupe_voie.h"
#include "viewer/shell/voies/vue_voies.h"
#include "libs/store/historique.h"
#include "controls/tcolor.h"

namespace {

// Fills in the clocks, the beep and the sound device the caller left unset, so that the rest of
// the class calls these functions without testing them.
OptionsAlarmes CompleteesAlarmesLecteur(OptionsAlarmes o)
{
    if (!o.Secondes)
        o.Secondes = [] { return static_cast<int64_t>(std::time(nullptr)); };
    if (!o.HorlogeMs)
        o.HorlogeMs = [] { return zr8::clock().nowMs(); };
    if (!o.Bip)
        o.Bip = [] { QApplication::beep(); };
    if (o.PeripheriqueSon.empty())
        o.PeripheriqueSon = zr8::alarmSoundDevice();
    return o;
}

// The timer is created stopped and belongs to `parent`, which deletes it.
QTimer* Minuteur(QObject* parent, int intervalleMs, bool uneFois = false)
{
    auto* timer = new QTimer(parent);
    timer->setInterval(intervalleMs);
    timer->setSingleShot(uneFois);
    return timer;
}

} // namespace

// The options are completed twice because Son is declared before options_ and so is built first:
// it cannot take its device from options_, which does not exist yet.
ReactionsAlarmes::ReactionsAlarmes(TLecteurPrincipale& fenetre, OptionsAlarmes options)
    : QObject(&fenetre), Son(CompleteesAlarmesLecteur(options).PeripheriqueSon), fenetre_(fenetre), options_(CompleteesAlarmesLecteur(options))
{
    TimerBipSonore = Minuteur(this, options_.IntervalleBipMs);
    TimerAffichage = Minuteur(this, options_.IntervalleAffichageMs);
    TimerPCPlan = Minuteur(this, options_.IntervallePlanMs, true);
    TimerAlarmeEcran = Minuteur(this, options_.IntervalleAlarmeEcranMs);
    // Built after TimerAffichage, which it receives by reference, and after options_, whose clocks
    // OptionsTimerAffichage copies.
    Affichage = new TimerAffichageVisu(fenetre_, *TimerAffichage, OptionsTimerAffichage());
    connect(TimerBipSonore, &QTimer::timeout, this, [this] { TimerBipSonoreTimer(); });
    connect(TimerAffichage, &QTimer::timeout, this, [this] { TimerAffichageTimer(); });
    connect(TimerPCPlan, &QTimer::timeout, this, [this] { TimerPCPlanTimer(); });
    connect(TimerAlarmeEcran, &QTimer::timeout, this, [this] { TimerAlarmeEcranTimer(); });
    fenetre_.BoutonAcquitter->OnClick = [this](QObject*) { BoutonAcquitterClick(); };
    fenetre_.BoutonAcquitter->hide();
    // The other three timers stay stopped until an alarm needs them.
    TimerAffichage->start();
}

bool ReactionsAlarmes::TraiteNotification(uint32_t wParam, uint32_t lParam)
{
    const EtatVisualisateur& etat = Visu();
    // Decode is given the number of sites along with both clocks; a notification it filters out
    // ends here with no effect.
    const auto n = filtres_.Decode(wParam, lParam, options_.Secondes(), options_.HorlogeMs(), etat.Mots.ModeMultiSites,
                                   static_cast<int>(etat.Sites.Sites.size()));
    if (!n)
        return false;
    // Input/output notifications carry their device in wParam, which Aiguille does not receive, so
    // they are handled here. This is the one path that can return true.
    if (n->Genre == AlarmeEntreeSortie)
        return TraiteEntreeSortie(wParam, lParam, etat.Dossiers.DossierDonnees);
    Aiguille(*n, lParam);
    return false;
}

int32_t ReactionsAlarmes::HeureMarques() const { return SecondesMarques(options_.HorlogeMs()); }

void ReactionsAlarmes::Aiguille(const NotificationAlarme& n, uint32_t lParam)
{
    const EtatVisualisateur& etat = Visu();
    ContexteAlarme c;
    c.HeureMarques = HeureMarques();
    c.Donnees = etat.Dossiers.DossierDonnees;
    // A negative site index means single-site mode; c.Site is then left unset and the handlers
    // match cameras by key alone. Otherwise the index picks the recorder address in the site
    // table.
    c.MultiSites = n.Site >= 0;
    if (c.MultiSites)
        c.Site = etat.Sites.Sites[n.Site].Adresse;
    c.NombreVoies = NombreVoiesDisposition();
    // A case that breaks out of the switch changes what the alarm list shows and leads to its
    // refresh below; a case that returns skips that refresh.
    switch (n.Genre) {
    case AlarmeDefaut:
        TraiteDefaut(lParam, c);
        return;
    case AlarmeMouvement:
        TraiteMouvement(lParam, c);
        break;
    case AlarmeObjet:
        TraiteObjet(lParam, c);
        break;
    case AlarmeSens:
    case AlarmeIss:
        TraiteZone(lParam, c, n.Genre == AlarmeSens);
        break;
    case AlarmeCompteur:
        TraiteCompteur(lParam, c);
        break;
    case AlarmeEnregistrement:
        TraiteEnregistrement(lParam, c);
        return;
    case AlarmeExterne:
        // An exception from this handler is dropped here, and the alarm list is still refreshed
        // afterwards.
        try {
            TraiteEntreeExterne(lParam, c);
        } catch (...) {
        }
        break;
    case AlarmeDebutBandeau:
        DebutCouleurBandeau(lParam, c.Donnees, Titres());
        return;
    case AlarmeFinBandeau:
        FinCouleurBandeau(lParam, c.Donnees, Titres());
        return;
    case AlarmeEcran:
        ArriveeAlarmeEcran(lParam, c.Site);
        return;
    // The kinds without a case of their own, such as the beep, the plan, the sound and the
    // instruction, go straight to the reactions without touching the list.
    default:
        ReactToAlarm(n.Genre, lParam, c.Site);
        return;
    }
    RafraichitListeAlarmes();
}

void ReactionsAlarmes::ArriveeAlarmeEcran(uint32_t lParam, const std::string& site)
{
    // The key and the site address together identify the camera, so equal keys on two sites are
    // two different alarms. Arrivee has already recorded the alarm as shown or waiting when the
    // switch runs.
    switch (tourEcran_.Arrivee({lParam, site}, options_.HorlogeMs())) {
    case TourAlarmesEcran::Suite::Montrer:
        ReactToAlarm(AlarmeEcran, lParam, site);
        return;
    case TourAlarmesEcran::Suite::Attendre:
        // Starting a running QTimer restarts its interval, so a stream of arrivals would keep
        // pushing the next look back; hence the test.
        if (!TimerAlarmeEcran->isActive())
            TimerAlarmeEcran->start();
        return;
    case TourAlarmesEcran::Suite::Ignorer:
        return;
    }
}

// With the default 200 ms interval, a camera shown at 10000 ms and another arriving at 12000 ms,
// the second is shown at the first tick at or after 16000 ms.
void ReactionsAlarmes::TimerAlarmeEcranTimer()
{
    if (!tourEcran_.EnAttente()) {
        TimerAlarmeEcran->stop();
        return;
    }
    // Echue takes one alarm at most and starts its 6 s, so the remaining ones wait for later
    // ticks. Once the queue is empty the timer stops, and the next queued arrival starts it again.
    if (const auto alarme = tourEcran_.Echue(options_.HorlogeMs())) {
        if (!tourEcran_.EnAttente())
            TimerAlarmeEcran->stop();
        ReactToAlarm(AlarmeEcran, alarme->Cle, alarme->Site);
    }
}

void ReactionsAlarmes::ReactToAlarm(int genre, uint32_t lParam, const std::string& site)
{
    // A screen alarm brings playback back to live first, as the "Live" button does, so that the
    // camera it names is on screen; a viewer started for playback alone stays there, and so does
    // a playback for a camera the user does not have.
    if (genre == AlarmeEcran && !Lecteur().ModeLive && !Visu().Mots.DemarrageMagneto && AlarmesPermises()) {
        // The camera is looked up before RetourLive, so that an alarm that cannot be shown does
        // not interrupt the playback.
        if (!CameraDeCle(lParam, Visu().Mots.ModeMultiSites != 0, site)) {
            EcritLog("Alarme ecran pour une camera inconnue: " + std::to_string(lParam) + " " + site, 0);
            return;
        }
        RetourLive(fenetre_, false);
    }
    if (!AlarmesMontrees())
        return;
    switch (genre) {
    case AlarmeBip:
        if (BipReserveAuMonitoringLocal())
            return;
        // The transmitter's setting decides whether this series must be acknowledged;
        // Bips.Acquittement then tells whether the button is needed.
        Bips.Demarre(Lecteur().Transmetteur.AcquitterBips() != 0);
        // The first beep comes one interval later, at the first tick. A new beep alarm during a
        // series restarts both the series and the interval.
        TimerBipSonore->start();
        if (Bips.Acquittement)
            fenetre_.BoutonAcquitter->show();
        return;
    case AlarmeEcran:
        MontreCamera(lParam, site);
        return;
    case AlarmePlan:
        MontrePlan(lParam);
        return;
    case AlarmeSon:
        if (const auto fichier = FichierSon())
            Son.play(*fichier);
        return;
    case AlarmeConsigne:
        AfficheConsigne();
        return;
    default:
        return;
    }
}

// Tick advances the series and says whether more beeps follow. The beep sounds in both cases, so
// the tick that ends the series is heard too.
void ReactionsAlarmes::TimerBipSonoreTimer()
{
    const bool suite = Bips.Tick();
    options_.Bip();
    if (!suite)
        TimerBipSonore->stop();
}

void ReactionsAlarmes::BoutonAcquitterClick()
{
    // The history line names the current user; the series is then cut by stopping its timer,
    // without waiting for Tick to end it.
    EcritHistorique("Acquittement d'alarme", 'V', UtilisateurCourant(), 0, "", "");
    TimerBipSonore->stop();
    fenetre_.BoutonAcquitter->hide();
}

// The camera of the alarm shown enlarged, whatever was on screen. A pane that plays it already is
// enlarged as it is, its stream going on; else the camera goes into the first pane without a
// plan, started there alone as a tree click starts it. The other panes keep their cameras and
// plans: the operator's mosaic comes back as it was. With every pane a plan the camera is shown
// alone over the plan layout, which the operator gets back unchanged.
void ReactionsAlarmes::MontreCamera(uint32_t lParam, const std::string& site)
{
    // Restored as it was before it was minimised: a maximised window keeps its size, and no resize
    // gives the alarm's enlarged pane back to the mosaic.
    if (fenetre_.isMinimized())
        fenetre_.setWindowState((fenetre_.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    fenetre_.raise();
    fenetre_.activateWindow();
    const bool multiSites = Visu().Mots.ModeMultiSites;
    const auto camera = CameraDeCle(lParam, multiSites, site);
    if (!camera || !fenetre_.Vue)
        return;
    // The auto-fill box is cleared while the camera is placed, then put back as the operator had
    // it. The return for an unknown camera comes before this, so it cannot leave the box cleared.
    const bool autoRemplissage = fenetre_.FlagAutoRemplissage->isChecked();
    fenetre_.FlagAutoRemplissage->setChecked(false);
    const int voie = VoiePourCamera(*camera, multiSites, NombreVoiesDisposition());
    // A negative pane means that no pane can take the camera, each one holding a plan; nothing is
    // assigned then and the view shows the camera by itself.
    if (voie < 0) {
        fenetre_.Vue->MontreCameraSeule(TableCameras[*camera]);
    } else {
        // Assigning again a camera the pane already plays would restart its stream, so only a
        // different camera is assigned.
        if (!VoieMontreCamera(voie, *camera))
            AffecteCameraVoie(voie, *camera, false);
        fenetre_.Vue->MontreVoieAgrandie(voie);
        AttenteSansImage(voie);
    }
    fenetre_.FlagAutoRemplissage->setChecked(autoRemplissage);
}

// The enlarged pane shows "Connexion..." until its camera's first live picture: a picture of a
// recording or of another camera never stays under the alarm's title.
void ReactionsAlarmes::AttenteSansImage(int voie)
{
    // Panes count from 0 and their widgets from 1: pane 0 is drawn by "Image1".
    auto* image = fenetre_.ZoneVoies->findChild<TImageVoie*>(QString("Image%1").arg(voie + 1));
    uint64_t source = 0;
    // The source is copied out under the pane's lock and compared after it is released, so the
    // widget calls run without holding it. A picture already coming from this source is kept.
    SousVerrouVoie(voie, [&source](FicheVoie& v) { source = SourceVoie(v); });
    if (image && image->SourcePicture() != source)
        AfficheImageNonConnectee(voie);
}

void ReactionsAlarmes::MontrePlan(uint32_t lParam)
{
    const auto nom = NomPlan(lParam);
    if (!nom)
        return;
    // The name is kept for the timer. A second plan alarm before the timer fires replaces it and
    // restarts the delay, so the last plan named is the one brought up.
    PlanAAfficher = *nom;
    // Goes through all NombreVoies panes, not just those of the current layout, and marks them
    // inactive before the plan is brought up.
    for (int voie = 0; voie < NombreVoies; ++voie)
        SousVerrouVoie(voie, [](FicheVoie& v) { v.VoieActive = 0; });
    TimerPCPlan->start();
}

void ReactionsAlarmes::AfficheConsigne()
{
    const auto fichier = FichierConsigneAlarme();
    if (!fichier || !Consigne)
        return;
    // The text is cleared only when the window was hidden; while it stays open, new instructions
    // are added under the earlier ones.
    if (Consigne->isHidden()) {
        Consigne->Memo->clear();
        Consigne->show();
    }
    const std::string ligne = LigneConsigne(options_.Secondes(), TexteConsigne(*fichier));
    Consigne->Memo->appendPlainText(zr8::versQString(ligne));
}

// The plan named PlanAAfficher brought up by the window's plan routine.
void ReactionsAlarmes::TimerPCPlanTimer()
{
    // Matters for a direct call: on its own timeout this single-shot timer has already stopped.
    TimerPCPlan->stop();
    if (AffichePlanAlarme)
        AffichePlanAlarme(PlanAAfficher);
}

void ReactionsAlarmes::TimerAffichageTimer()
{
    Affichage->TimerAffichageTimer();
}

// The display timer's own work, with the banner colours of this side and the thumbnail notice.
OptionsAffichage ReactionsAlarmes::OptionsTimerAffichage()
{
    // The callbacks read the window and the global state when they run, not now, so widgets
    // created after this object are still found.
    OptionsAffichage o;
    o.Secondes = options_.Secondes;
    o.HorlogeMs = options_.HorlogeMs;
    o.MajCouleursBandeaux = [this] { MajCouleursBandeaux(); };
    o.EtapesLecture = [] { EtapesLectureAffichage(); };
    o.StatistiquesEtListe = [] { return ListesEtats().ModeEtatsAffichage && ListesEtats().ListeEtatsVisible; };
    o.RafraichitListeEtats = [this] {
        if (fenetre_.Etats)
            fenetre_.Etats->RafraichitListeEtats();
    };
    o.SignaleVignette = [this] {
        // The first top-level window named or titled "Vignette" leads to a single post and ends
        // the search. Without such a window, or without a bus, nothing is posted.
        zr8::bus::Bus* bus = fenetre_.Bus();
        for (const QWidget* w : QApplication::topLevelWidgets())
            if (bus && (w->objectName() == "Vignette" || w->windowTitle() == "Vignette")) {
                bus->post(Visu().Messages[MessageZr8::NEW_VIGNETTE], 0, 0);
                return;
            }
    };
    return o;
}

TitresBandeau ReactionsAlarmes::Titres()
{
    // The title bars are looked up by name at each call rather than kept as pointers; a pane
    // without a title bar is skipped by Colore and reported by Existe.
    TitresBandeau t;
    t.CouleurDefaut = LookVisu().CouleurBandeau;
    t.Existe = [this](int voie) { return fenetre_.findChild<QLabel*>(QString("Titre%1").arg(voie + 1)) != nullptr; };
    t.Colore = [this](int voie, int32_t couleur) {
        if (auto* titre = fenetre_.findChild<QLabel*>(QString("Titre%1").arg(voie + 1))) {
            // The palette is changed on a copy and set back, so that the label's other colours
            // stay as they are.
            QPalette p = titre->palette();
            p.setColor(QPalette::Window, zr8::versQColor(couleur));
            titre->setPalette(p);
        }
    };
    return t;
}

void ReactionsAlarmes::MajCouleursBandeaux()
{
    // The :: is needed to reach the free function: inside the class the plain name finds this
    // member, which takes no arguments. An exception is dropped here, so it does not escape into
    // the display timer's tick.
    try {
        ::MajCouleursBandeaux(Visu().Dossiers.DossierDonnees, Titres());
    } catch (...) {
    }
}

void ReactionsAlarmes::ColoreTitreVoie(int voie, int etat)
{
    // The range test comes first because it protects the TableVoies index. A pane whose display
    // position is -1 is left alone.
    if (voie < 0 || voie >= VoiesBandeau || TableVoies[voie].EmplacementAffichage == -1)
        return;
    const CouleursBandeauVoies& b = BandeauxVisu();
    const TitresBandeau t = Titres();
    // A banner colour in force wins over the alarm state: the title takes the first colour
    // recorded for the pane, and the icon is left as it was.
    if (b.NbCouleursBandeau[voie] > 0) {
        t.Colore(voie, b.CouleursBandeau[voie][0]);
        return;
    }
    auto* icone = fenetre_.findChild<QLabel*>(QString("Alarme%1").arg(voie + 1));
    if (icone)
        icone->setVisible(etat == 1 || etat == 2);
    // States 1 and 2 give the alarm colour and any other state the default one, which also clears
    // the colour of an alarm that has ended.
    t.Colore(voie, etat == 1 || etat == 2 ? LookVisu().CouleurAlarme : t.CouleurDefaut);
}

void ReactionsAlarmes::RafraichitListeAlarmes()
{
    // The lines and the pane states come from one calculation, so the list and the title bars
    // agree. The list is rebuilt whole, which drops any selection in it.
    const ListeAlarmesCalculee liste = CalculeListeAlarmes(NombreVoiesDisposition());
    fenetre_.ListeAlarmes->clear();
    for (const std::string& ligne : liste.Lignes)
        fenetre_.ListeAlarmes->addItem(zr8::versQString(ligne));
    for (int voie = 0; voie < static_cast<int>(liste.Etats.size()); ++voie)
        ColoreTitreVoie(voie, liste.Etats[voie]);
}
