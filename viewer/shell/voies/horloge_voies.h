#pragma once
// The main window's clock tick (TimerHorloge, 250 ms): the schedule's log-off, then, unless the
// comparison window is open, the states of the plan's indicators from the queued input events,
// the end of its output pulses and the fault pictures of faulty or silent live panes. The timer
// is stopped during the tick and started again at its end, also when the tick skipped its work.
#include <QObject>
#include <functional>

class TLecteurPrincipale;
class ControlesPlan;
struct HorlogeLecteur;

struct OptionsHorlogeVoies {
    std::function<bool()> ComparaisonOuverte; // none: never open
    std::function<int64_t()> Maintenant;      // wall clock in seconds; the system's unless set
};

class HorlogeVoies : public QObject {
public:
    HorlogeVoies(TLecteurPrincipale& form, HorlogeLecteur& journee, ControlesPlan& controles,
                 OptionsHorlogeVoies options = {});
    void TimerHorlogeTimer();
    OptionsHorlogeVoies Options;

private:
    void EtatsIndicateurs();
    void FinImpulsions();
    void ImagesDefaut();
    void ImageDefaut(int voie);

    TLecteurPrincipale& form_;
    HorlogeLecteur& journee_;
    ControlesPlan& controles_;
};
