#pragma once
// The viewer's main window "Monitoring": its start (FormCreate), the closing question
// (FormCloseQuery), its orderly stop (FormClose) and the deferred start of TimerInit.
#include <QImage>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <vector>

#include "viewer/panes/etat_souris_voies.h"
#include "viewer/shell/timer_horloge.h"
#include "viewer/shell/etats/bandeau_etats.h"
#include "viewer/shell/bascule_threads.h"
#include "viewer/shell/commandes_axe.h"
#include "viewer/shell/commandes_fenetre.h"
#include "viewer/shell/controles_lecteur.h"
#include "viewer/shell/alarmes/crochet_messages.h"
#include "viewer/base/ecrans.h"
#include "viewer/base/fin_connexion.h"
#include "viewer/shell/modes_lecteur.h"
#include "viewer/shell/etats/poussee_configuration.h"
#include "viewer/base/tampons_lecteur.h"

namespace zr8 {
class WorkerThread;
namespace bus {
class Bus;
}
} // namespace zr8
class AfficheurGroupes;
class EcouteConfiguration;
class MarqueursMinutes;
class SurfacesLecteur;
class MosaiquesLecteur;
class ArbreLecteur;
class VueVoies;
class SourisVoies;
class SonLecteur;
class PlacementVoies;
class HorlogeVoies;
class PlansVoies;
class CommandesTitres;

inline constexpr const char* VersionVisualisateur = "4.6.4.2";

struct OptionsLecteur {
    // The state band's tabs and timers, and the configuration push's waits and clock.
    OptionsBandeau Bandeau;
    PousseeConfiguration Poussee;
    zr8::bus::Bus* Bus = nullptr;       // where the closing messages go; none: not sent
    int64_t AttenteFermetureMs = 250;   // each of the two waits around the stop byte
    DelaisFinConnexion FinConnexion;
    // The monitors; Qt's screens unless given.
    std::function<std::vector<RectangleEcran>()> Moniteurs;
    // Ends the process at once, after a hosted log-on failed at start.
    std::function<void()> FinProcessus;
    OptionsBascule Bascule; // the stop of a thread set
    OptionsCrochet Crochet; // the message hook and the alarm reactions
    OptionsCommandes CommandesPrincipales; // the window's commands and screen buttons
    OptionsClavier Clavier; // the keypad and jog-dial commands
};

class TLecteurPrincipale : public QMainWindow, public ControlesLecteur {
public:
    explicit TLecteurPrincipale(OptionsLecteur options = {}, QWidget* parent = nullptr);
    ~TLecteurPrincipale() override;

    void FormCreate();
    // True when the window may close.
    bool FormCloseQuery();
    void FormClose();
    // A close that asks nothing and checks no right: the end of the session (SIGTERM, SIGHUP)
    // and the program's own decisions to end.
    void FermeSansQuestion();
    void TimerInitTimer();
    // The MJPEG track bars: their positions into QualiteMjpeg and FluiditeMjpeg.
    void QMjpegChange();
    void FMjpegChange();

    // The threads of the live or playback set that runs (none while no set exists), then those
    // that did not stop at a switch.
    std::vector<zr8::WorkerThread*> ThreadsJeu() const { return jeux_->Threads(); }
    JeuxThreads& Jeux() { return *jeux_; }
    FormesMode Formes;
    // The band under the panes: alarm and state lists, journal, watchdog and settings timers.
    BandeauEtats* Etats = nullptr;
    zr8::bus::Bus* Bus() const { return options_.Bus; }

    // The playback controls of GroupeCmdMagneto (owned by that group).
    class CommandesMagneto* Commandes = nullptr;
    EcouteConfiguration* UDPConfig = nullptr;
    // The hook of the registered messages, with the alarm reactions.
    CrochetMessages* ApplicationEvents1 = nullptr;
    // The window's commands: settings, playback and live switches, kiosk tools, screen buttons.
    CommandesFenetre* CommandesPrincipales = nullptr;
    const TamponsLecteur& Tampons() const { return tampons_; }
    // The pane surfaces published for the pane switch, the logo and the decode threads.
    SurfacesLecteur& Surfaces() { return *surfaces_; }
    // The camera tree, its timers, the camera cycle and the camera choices (owned by the window).
    ArbreLecteur* ArbreCameras = nullptr;
    // The pane mouse: selection, single-pane view, full screen, PTZ, zoom, zone frame, marks.
    EtatSourisVoies EtatSouris;
    VueVoies* Vue = nullptr;
    SourisVoies* Souris = nullptr;
    // The sound controls: the real-time box, the all-sound button and TimerSon (owned by the window).
    SonLecteur* Son = nullptr;
    // Placement on the panes (click, drop, clearing), the plan controls and TimerNettoie; the
    // clock's tick (owned by the window).
    PlacementVoies* Placement = nullptr;
    HorlogeVoies* Horloge = nullptr;
    PlansVoies* Plans = nullptr;
    // The title-bar commands of the panes, the PTZ panel's opener, the pane photo and the
    // "Maintenance" menu item (owned by the window).
    CommandesTitres* TitresCommandes = nullptr;
    // The keypad and jog-dial commands the message hook's TimerZr8Axis carries out.
    CommandesAxe* Clavier = nullptr;

protected:
    void closeEvent(QCloseEvent* evenement) override;

private:
    bool DemarreSansConfiguration();
    void ChoisitDirectX();
    void PrepareDisposition();
    bool DemarrageClientDistant();
    bool TelechargeSite();
    bool FinSansQuestion();
    void LitLiaison();
    void TermineDemarrage();
    void PlaceFenetre();
    void ArmeTimerInit(int intervalleMs);
    void DiffuseFin();

    OptionsLecteur options_;
    TamponsLecteur tampons_;
    QImage imageJpeg_;
    std::unique_ptr<MarqueursMinutes> marqueurs_;
    std::unique_ptr<JeuxThreads> jeux_;
    std::unique_ptr<AfficheurGroupes> afficheur_; // the pane groups as the pane threads see them
    HorlogeLecteur horloge_;
    bool ferme_ = false;
    std::unique_ptr<SurfacesLecteur> surfaces_;
    MosaiquesLecteur* mosaiques_ = nullptr; // owned by the window
};
