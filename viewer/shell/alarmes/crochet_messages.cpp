/*
 * Turns registered bus messages into effects on the viewer. A message's run-time id is looked up,
 * an unknown one is dropped, and the switch then applies the repeat filter or state test of its
 * kind before acting. Work that must not run inside the handler is left to single-shot timers, and
 * alarm notifications go to the reactions object. The filters and the reactions share the clocks
 * given in the options, which are completed before anything uses them.
 */
#include "viewer/shell/alarmes/crochet_messages.h"

#include <QCoreApplication>
#include <cstdio>
#include <unistd.h>

#include "controls/fermeture_signal.h"
#include "platform/bus/qt/bus_qt.h"
#include "platform/clock.h"
#include "platform/qt/texte_qt.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_voies.h"
#include "viewer/live/voies_alarmes.h"
#include "viewer/shell/alarmes/alarmes_voies.h"
#include "viewer/shell/arbre/arbre_lecteur.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/shell/fenetres_donnees.h"
#include "viewer/shell/annexes/formes_annexes.h"
#include "viewer/base/langues_message.h"
#include "viewer/shell/etats/bandeau_etats.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/shell/etats/minuteries_visu.h"
#include "viewer/base/programmes_lecteur.h"

namespace {

void FinProcessus()
{
    // _exit runs no destructors or exit handlers and does not flush the C streams, so they are
    // flushed first.
    std::fflush(nullptr);
    _exit(0);
}

// Fills in just the functions the caller left empty, so a caller can replace the process end, the
// loop end or the clock with its own.
OptionsCrochet Completees(OptionsCrochet o)
{
    if (!o.FinImmediate)
        o.FinImmediate = FinProcessus;
    if (!o.QuitteBoucle)
        o.QuitteBoucle = [] { QCoreApplication::quit(); };
    // The keypad commands' repeat filter reads it here, not through the alarm reactions.
    if (!o.Alarmes.HorlogeMs)
        o.Alarmes.HorlogeMs = [] { return zr8::clock().nowMs(); };
    return o;
}

} // namespace

CrochetMessages::CrochetMessages(TLecteurPrincipale& fenetre, OptionsCrochet options)
    : QObject(&fenetre), fenetre_(fenetre), options_(Completees(std::move(options)))
{
    // The reactions receive the completed options, with the clock already set; options_ is
    // initialised before this body runs.
    Alarmes = new ReactionsAlarmes(fenetre, options_.Alarmes);
    TimerZr8Axis = new QTimer(this);
    // A single-shot timer stops being active once it fires, which is what lets isActive() stand
    // for a command still pending.
    TimerZr8Axis->setSingleShot(true);
    TimerZr8Axis->setInterval(options_.IntervalleCommandeAxeMs);
    TimerDisplay = new QTimer(this);
    TimerDisplay->setSingleShot(true);
    TimerDisplay->setInterval(options_.IntervalleDisplayMs);
    connect(TimerDisplay, &QTimer::timeout, this, [] { TimerDisplayTimer(); });
}

void CrochetMessages::Ecoute(zr8::bus::BusQt& bus)
{
    // With this object as context, Qt drops the connection when the hook is destroyed, so the
    // lambda cannot run on a dead object.
    connect(&bus, &zr8::bus::BusQt::messageRecu, this,
            [this](quint32 id, quint32 w, quint32 l) { ApplicationEvents1Message(id, w, l); });
}

void CrochetMessages::ApplicationEvents1Message(uint32_t id, uint32_t wParam, uint32_t lParam)
{
    // Qt does not support exceptions leaving a slot, so they are stopped here.
    try {
        Traite(id, wParam, lParam);
    } catch (...) {
        // The message counts as handled; what it changed already stays changed.
    }
}

void CrochetMessages::Traite(uint32_t id, uint32_t wParam, uint32_t lParam)
{
    const auto message = Visu().Messages.trouve(id);
    if (!message)
        return;
    // Whole seconds for the once-per-interval filters; the keypad filter takes the millisecond
    // clock instead.
    const int64_t maintenant = Alarmes->Secondes();
    switch (*message) {
    case MessageZr8::ARRET_URGENT:
        // The dispatcher has to be stopped first, because the next call ends the process.
        ArreteDispatcheur();
        options_.FinImmediate();
        return;
    case MessageZr8::DEFAUT_IO_AXIS:
        Filtres.SignaleDefautPeripherique(wParam);
        return;
    case MessageZr8::ARRET_DEMANDE:
        ArretDemande();
        return;
    case MessageZr8::RELOAD:
        // Starting a running timer restarts it, so several reloads within the 10 ms interval lead
        // to a single timeout.
        if (!Visu().Mots.MonitoringLocal)
            TimerDisplay->start();
        return;
    case MessageZr8::ZR8AXIS:
        // The filter has already stored the accepted command when the timer starts; until it
        // fires, further commands are refused.
        if (Filtres.AccepteCommandeAxe(options_.Alarmes.HorlogeMs(), wParam, lParam, TimerZr8Axis->isActive()))
            TimerZr8Axis->start();
        return;
    case MessageZr8::DISPATCH_ZOOM_NUM:
        if (Filtres.AccepteZoomNumerique(maintenant))
            DemandeZoomNumerique(wParam, lParam, maintenant);
        return;
    case MessageZr8::DISPATCH_AL:
        // The flag is only raised here, so a later notification without effect on the list does
        // not cancel an earlier one.
        if (Alarmes->TraiteNotification(wParam, lParam))
            Filtres.ListePeripheriquesModifiee = true;
        return;
    case MessageZr8::INFO_ENREG:
        // The rates must be updated even when there is no state window, so that call stands first
        // in the condition.
        if (MajDebitsEnregistrement(wParam, lParam) && fenetre_.Etats)
            fenetre_.Etats->RafraichitListeEtats();
        return;
    case MessageZr8::FIN_DE_VISU:
        if (Lecteur().FermetureSansQuestion)
            return;
        // Set before close() so that a repeated message finds the flag and returns instead of
        // closing again.
        Lecteur().FermetureSansQuestion = 1;
        fenetre_.close();
        return;
    case MessageZr8::ALARME_PLAQUE:
        AlarmePlaqueRecue(lParam);
        return;
    case MessageZr8::INFO_ALARME:
        if (Filtres.AccepteInfoAlarme(maintenant))
            InfoAlarme(wParam, lParam);
        return;
    case MessageZr8::LACHE_VIGNETTE:
        if (Filtres.AccepteLacheVignette(maintenant)) {
            DeposeSurVoie(wParam, lParam);
            if (fenetre_.ArbreCameras)
                fenetre_.ArbreCameras->ReselectionneNoeudMemorise();
        }
        return;
    default:
        return;
    }
}

// From 10 seconds after the start: the dispatcher ends, and the viewer too unless it is the
// recorder's own monitor. The message loop ends into the teardown; the windows that the loop's
// end closes ask no question (a stop request waits for nobody: the boxes open close as
// cancelled) and need no right.
void CrochetMessages::ArretDemande()
{
    // With a start at second 1000, a request at 1009 is ignored and one at 1010 is carried out.
    if (!ArretDemandeAccepte(Alarmes->Secondes(), Lecteur().HeureDemarrage))
        return;
    ArreteDispatcheur();
    if (Visu().Mots.MonitoringLocal)
        return;
    // The flag comes before the boxes are closed and the loop is left, since the windows closing
    // afterwards consult it.
    Lecteur().FermetureSansQuestion = 1;
    FermeBoitesSurArret();
    options_.QuitteBoucle();
}

void CrochetMessages::InfoAlarme(uint32_t wParam, uint32_t lParam)
{
    // The guard raises the flag for the length of this call and lowers it on return or exception;
    // a nested call finds it raised and leaves both the icons and the flag alone.
    TraitementInfoAlarmeEnCours traitement(Filtres.TraitementInfoAlarme);
    if (traitement.Libre())
        MarqueIconesInfoAlarme(wParam, lParam, NombreVoiesDisposition(), Alarmes->HeureMarques());
}

void CrochetMessages::AlarmePlaqueRecue(uint32_t lParam)
{
    const FenetresDonnees* donnees = fenetre_.Formes.Donnees;
    // The alarm needs the first plate window to exist and be visible; otherwise the message has no
    // effect.
    if (!donnees || donnees->FenetresPlaques.empty() || !donnees->FenetresPlaques[0]->isVisible())
        return;
    // The plate source names cameras by number, as in its plate readings the dispatcher relays.
    if (NombreVoiesDisposition() != 1 || TableVoies[0].NumeroCamera != static_cast<int32_t>(lParam))
        return;
    PlaceAlarmePlaque();
}

// The plate alarm over pane 0's plate-reading region, hidden again by its timer.
void CrochetMessages::PlaceAlarmePlaque()
{
    ::PlaceAlarmePlaque(fenetre_, AlarmePlaque);
    // The pointer starts null and is tested after the call; a new alarm restarts the display time
    // from the beginning.
    if (AlarmePlaque)
        AlarmePlaque->TimerVisible->start();
}
