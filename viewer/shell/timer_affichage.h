#pragma once
// The main window's 200 ms display timer: on each tick, on the main thread, it acts on what the
// pane threads and the event handlers left in the pane records and shared values: the selected
// camera's name, the advertising window, the state list, the mosaic panel, timed zooms, the
// icons of a plan shown in a pane, the thumbnail picture, the banner colours and the restart a
// decode thread asked. The timer is stopped while a tick runs and started again on every path.
#include <QObject>
#include <QPixmap>
#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QTimer;
class TLecteurPrincipale;

struct OptionsAffichage {
    std::function<int64_t()> Secondes;             // wall time in seconds; time() unless set
    std::function<int64_t()> HorlogeMs;            // steady ms of the plan icons' marks; the process clock unless set
    std::function<bool()> ComparaisonOuverte;      // the comparison window is open; none: never
    std::function<bool()> StatistiquesEtListe;     // the statistics display and the state list are on
    std::function<void()> RafraichitListeEtats;
    std::function<void()> MajCouleursBandeaux;
    // The playback steps: the panes' new pictures, the position and the minute advance, run
    // together before the thumbnail. None: skipped.
    std::function<void()> EtapesLecture;
    // Posts the new-thumbnail notice; none: nothing is posted.
    std::function<void()> SignaleVignette;
};

class TimerAffichageVisu : public QObject {
public:
    // Drives `timer`; makes the camera-name panel PanelChoixCam over the panes when missing.
    TimerAffichageVisu(TLecteurPrincipale& fenetre, QTimer& timer, OptionsAffichage options);

    void TimerAffichageTimer();

    OptionsAffichage Options;
    int32_t CompteurEtats = 0;
    int32_t CompteurBandeaux = 0;
    // The camera icons of the plan shown in a pane, icon j over the plan; set by the plan controls.
    std::vector<QLabel*> ImagesIcones;
    std::vector<uint8_t> ImageVignette; // the last thumbnail picture taken from the preview pane
    QLabel* PanelChoixCam;

private:
    bool Tick(int64_t maintenant);
    void NomCameraChoisie();
    void Publicite(int64_t maintenant);
    void ListeEtats();
    void IconesPlan(int32_t heureMarques);
    void Vignette();
    void EtapesLive();
    void DessineIcone(int j, bool alarme);

    TLecteurPrincipale& fenetre_;
    QTimer& timer_;
};
