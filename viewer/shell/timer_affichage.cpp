/*
 * Turns each timer tick into an ordered series of display steps on the main window.
 * TimerAffichageTimer holds the timer stopped, reads the seconds and calls Tick, which updates the
 * camera name and goes no further while the comparison window is open. Otherwise the shared steps
 * follow and, in live mode only, the banner colours and the restart request. Steps that need a
 * pane's record copy the value out through SousVerrouVoie and touch the widgets afterwards. Hooks
 * in Options may be left empty; the constructor fills in the two clocks, which are called
 * untested.
 */
#include "viewer/shell/timer_affichage.h"

#include <QLabel>
#include <QTimer>
#include <cstring>
#include <ctime>

#include "platform/clock.h"
#include "platform/qt/texte_qt.h"
#include "platform/recorder_path.h"
#include "viewer/panes/horloge_marques.h"
#include "viewer/panes/mosaiques.h"
#include "viewer/panes/plan_voie.h"
#include "viewer/live/decode/rafraichit_voies.h"
#include "viewer/panes/selection.h"
#include "viewer/panes/table_plans.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/vignette_partagee.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/base/apparence.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/shell/lecteur_principale.h"
#include "viewer/shell/annexes/formes_annexes.h"
#include "viewer/shell/modes_lecteur.h"

namespace {

constexpr int TicksParRafraichissement = 5;
// In seconds, compared strictly: a mosaic changed at 100 leaves the panel alone at 110 and rolls
// it up at 111.
constexpr int64_t DelaiRepliMosaiques = 10;

// Adds a tick; true (and back to 0) on the fifth.
bool Compte(int32_t& compteur)
{
    if (++compteur < TicksParRafraichissement)
        return false;
    compteur = 0;
    return true;
}

// Starts the timer again when the tick ends, whichever way.
class Reprise {
public:
    // With the timer stopped, a step that processes events cannot set off a second tick inside the
    // first.
    explicit Reprise(QTimer& timer) : timer_(timer) { timer_.stop(); }
    // start() counts a full interval from here, so a slow tick delays the next one instead of
    // crowding it.
    ~Reprise() { timer_.start(); }
    // A copy would start the timer when destroyed, possibly in the middle of the tick.
    Reprise(const Reprise&) = delete;
    Reprise& operator=(const Reprise&) = delete;

private:
    QTimer& timer_;
};

QLabel* PanneauNomCamera(TLecteurPrincipale& fenetre)
{
    if (auto* panneau = fenetre.findChild<QLabel*>("PanelChoixCam"))
        return panneau;
    auto* panneau = new QLabel(fenetre.ZoneVoies);
    panneau->setObjectName("PanelChoixCam");
    panneau->setAlignment(Qt::AlignCenter);
    panneau->setGeometry(0, 0, 200, 20);
    panneau->hide();
    return panneau;
}

} // namespace

// PanneauNomCamera gets the parameter, not fenetre_: PanelChoixCam is declared first, so fenetre_
// is not yet bound when it is initialised.
TimerAffichageVisu::TimerAffichageVisu(TLecteurPrincipale& fenetre, QTimer& timer, OptionsAffichage options)
    : QObject(&fenetre), Options(std::move(options)), PanelChoixCam(PanneauNomCamera(fenetre)), fenetre_(fenetre),
      timer_(timer)
{
    if (!Options.Secondes)
        Options.Secondes = [] { return static_cast<int64_t>(std::time(nullptr)); };
    if (!Options.HorlogeMs)
        Options.HorlogeMs = [] { return zr8::clock().nowMs(); };
}

void TimerAffichageVisu::TimerAffichageTimer()
{
    Reprise reprise(timer_);
    // An exception must not travel up into Qt's event loop. It costs the remaining steps of this
    // tick only, as Reprise, built outside the try, still starts the timer.
    try {
        Tick(Options.Secondes());
    } catch (...) {
    }
}

bool TimerAffichageVisu::Tick(int64_t maintenant)
{
    NomCameraChoisie();
    if (Options.ComparaisonOuverte && Options.ComparaisonOuverte())
        return false;
    Publicite(maintenant);
    ListeEtats();
    if (maintenant - Mosaique().DernierChangementMosaique > DelaiRepliMosaiques)
        fenetre_.PanelMosaiques->SetRollMode(rmRoll);
    const int nombre = std::clamp(NombreVoiesMosaique.load(), 0, NombreVoies - 1);
    for (int i = 0; i < nombre; ++i)
        FinZoomTemporise(i, maintenant);
    // The icon marks follow the steady clock, so `maintenant`, a wall time, could not be compared
    // with them.
    IconesPlan(SecondesMarques(Options.HorlogeMs()));
    if (Options.EtapesLecture)
        Options.EtapesLecture();
    Vignette();
    if (Lecteur().ModeLive)
        EtapesLive();
    return true;
}

void TimerAffichageVisu::NomCameraChoisie()
{
    if (!LookVisu().MontrerCameraSelectionnee || NombreVoiesMosaique.load() != 1) {
        PanelChoixCam->hide();
        return;
    }
    std::string nom;
    // Pane 0 is the only one shown here. Its name is copied under the lock, which is released
    // before the label is touched.
    SousVerrouVoie(0, [&nom](const FicheVoie& v) { nom = v.NomCamera; });
    PanelChoixCam->setText(zr8::versQString(nom));
    PanelChoixCam->show();
    PanelChoixCam->raise();
}

void TimerAffichageVisu::Publicite(int64_t maintenant)
{
    MajPublicite(fenetre_.Formes.Publicite, maintenant);
}

void TimerAffichageVisu::ListeEtats()
{
    if (!Options.StatistiquesEtListe || !Options.StatistiquesEtListe())
        return;
    // Ticks with the list off are not counted: a counter left at 3 refreshes on the second tick
    // after the list comes back.
    if (Compte(CompteurEtats) && Options.RafraichitListeEtats)
        Options.RafraichitListeEtats();
}

void TimerAffichageVisu::IconesPlan(int32_t heureMarques)
{
    const int nombre = std::clamp(NombreVoiesMosaique.load(), 0, NombreVoies - 1);
    for (int i = 0; i < nombre; ++i) {
        bool plan = false;
        SousVerrouVoie(i, [&plan](const FicheVoie& v) { plan = v.AffichePlan != 0; });
        // The plan index is checked before TablePlans is read with it; a negative one means no
        // icon work.
        if (!plan || PlanAffiche < 0 || PlanAffiche >= std::min(NombrePlans, MaxPlans))
            continue;
        for (const ChangementIcone& c : ChangementsIconesPlan(TablePlans[PlanAffiche],
                                                              PlanVoie().NombreIconesAffichees, heureMarques))
            try {
                // Caught for each icon, so one failure does not stop the others from being drawn.
                DessineIcone(c.Icone, c.Alarme);
            } catch (...) {
            }
    }
}

// The alarm model, else the rest model replaced by the icon's own picture from BOUTONS when
// there is one. A picture that does not load leaves the model's.
void TimerAffichageVisu::DessineIcone(int j, bool alarme)
{
    if (j >= static_cast<int>(ImagesIcones.size()) || !ImagesIcones[j])
        return;
    QLabel* icone = ImagesIcones[j];
    // The model goes on first, so every early return below leaves a valid picture.
    icone->setPixmap((alarme ? fenetre_.ModelCamera2 : fenetre_.ModelCamera)->pixmap());
    if (alarme)
        return;
    const char* texte = TablePlans[PlanAffiche].Icones[j].LibelleIcone;
    // strnlen stops at the array's size, in case the label fills it without a terminating zero.
    const std::string libelle(texte, strnlen(texte, sizeof TablePlans[PlanAffiche].Icones[j].LibelleIcone));
    // A label of 25 bytes looks for a file named by its first 20.
    const auto fichier = zr8::localPathUnder(Visu().Dossiers.DossierBoutons, libelle.substr(0, 20));
    if (libelle.empty() || !fichier || !std::filesystem::is_regular_file(*fichier))
        return;
    // Loaded apart, so a failed load does not blank the icon.
    QPixmap propre;
    if (propre.load(QString::fromStdString(fichier->string()))) // named in UTF-8 on this disk
        icone->setPixmap(propre);
}

void TimerAffichageVisu::Vignette()
{
    // Caught here so that a failing thumbnail does not keep Tick from reaching EtapesLive.
    try {
        if (!PrendImageVignette(ImageVignette))
            return;
        // The picture is handed over before the notice, so whoever receives the notice finds it in
        // place.
        DonneImageApercu(ImageVignette.data(), ImageVignette.size());
        if (Options.SignaleVignette)
            Options.SignaleVignette();
    } catch (...) {
    }
}

void TimerAffichageVisu::EtapesLive()
{
    if (Compte(CompteurBandeaux) && Options.MajCouleursBandeaux)
        Options.MajCouleursBandeaux();
    // Runs on every live tick, unlike the colours above, which wait for the fifth.
    RelanceDemandee([](int64_t ms) { zr8::clock().sleepMs(ms); }, AfficheImageNonConnectee);
}
