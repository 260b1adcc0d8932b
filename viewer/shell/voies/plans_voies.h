#pragma once
// What the controls of a plan in a pane do: an output clicked sends its command word (a timed
// pulse or a toggle), a button either replaces the plan by another one with its cameras spread
// over the other panes or sends a camera to a preset, and a plan alarm brings its plan up in pane
// 0 of a six-pane mosaic. Main thread; every write of a pane record under its lock, waits outside.
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <string>

class TLecteurPrincipale;
class PlacementVoies;

struct OptionsPlansVoies {
    std::function<int64_t()> Maintenant; // wall clock in seconds; the system's unless set
};

class PlansVoies : public QObject {
public:
    PlansVoies(TLecteurPrincipale& form, PlacementVoies& placement, OptionsPlansVoies options = {});

    // Output k of the displayed plan clicked.
    void CliqueCommande(int k);
    // A button clicked: its tag (index + pane x 65,536); TimerBoutonPlan runs it.
    void CliqueBouton(int tag);
    void TimerBoutonPlanTimer();
    // The plan alarm's timer: plan `nom` in pane 0 of six auto-filled panes; nothing in playback.
    void TimerPCPlanTimer(const std::string& nom);

    QTimer* TimerBoutonPlan; // 10 ms, one shot
    int32_t BoutonPresse = 0;

private:
    void MontrePlanBouton(int voie, int32_t idPlan);
    void RepartitCameras(int voie, int plan);
    void AllerAuPreset(int32_t cleCamera, int numeroPreset);

    TLecteurPrincipale& form_;
    PlacementVoies& placement_;
    OptionsPlansVoies options_;
};
