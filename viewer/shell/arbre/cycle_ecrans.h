#pragma once
// The camera cycle: the monitoring screens loaded one after the other on a timer, the screens
// out of the cycle skipped. The timer keeps the class library's meaning: it fires while enabled
// with an interval above 0; an interval of 0 or less never fires.
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <string_view>

inline constexpr int64_t AttenteCycleMs = 250;
inline constexpr int IntervalleCycleMinimalMs = 500;

// Screen Arbre().EcranCycle into the panes, then TimerInitMonitoring.
void ChargeMonitoringCourant();
// "20" -> 20000: the text read as a 32-bit decimal, times 1000, capped to what a timer takes.
int IntervalleCycle(std::string_view texte);

class CycleEcrans : public QObject {
public:
    explicit CycleEcrans(QObject* parent = nullptr);

    // FlagCycle ticked or not.
    void FlagCycleClick(bool coche, std::string_view duree);
    void TimerCycleTimer();
    void DureeCycleChange(std::string_view duree);

    bool Actif() const { return actif_; }
    int Intervalle() const { return intervalle_; }
    QTimer TimerCycle;

private:
    void Active(bool actif);
    void FixeIntervalle(int ms);
    void Applique();

    bool actif_ = false;
    int intervalle_ = 0;
};
