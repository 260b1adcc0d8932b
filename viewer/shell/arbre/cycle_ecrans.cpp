/*
 * Runs the camera cycle: each tick idles the panes, waits, looks for the next screen that is in
 * the cycle and loads it through ChargeEcranVoies. The position is kept in the shared
 * Arbre().EcranCycle, while the enabled flag and interval belong to the object. Both setters pass
 * through Applique, which alone starts or stops the timer during the cycle.
 */
#include "viewer/shell/arbre/cycle_ecrans.h"

#include <algorithm>
#include <climits>

#include "platform/clock.h"
#include "platform/numbers.h"
#include "viewer/panes/liens_arbre.h"
#include "viewer/shell/arbre/noeuds_arbre.h"
#include "viewer/panes/table_ecrans.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/base/etat_lecteur.h"

void ChargeMonitoringCourant()
{
    ChargeEcranVoies(Arbre().EcranCycle, false);
}

int IntervalleCycle(std::string_view texte)
{
    // Widened to 64 bits before the product: 3000000 gives 3000000000, which is then capped to
    // 2147483647 instead of overflowing.
    const int64_t ms = static_cast<int64_t>(zr8::atol32(texte)) * 1000;
    return static_cast<int>(std::clamp<int64_t>(ms, INT_MIN, INT_MAX));
}

CycleEcrans::CycleEcrans(QObject* parent) : QObject(parent), TimerCycle(this)
{
    TimerCycle.setObjectName("TimerCycle");
    connect(&TimerCycle, &QTimer::timeout, this, [this] { TimerCycleTimer(); });
}

void CycleEcrans::Applique()
{
    if (actif_ && intervalle_ > 0)
        TimerCycle.start(intervalle_);
    else
        TimerCycle.stop();
}

void CycleEcrans::Active(bool actif)
{
    actif_ = actif;
    Applique();
}

void CycleEcrans::FixeIntervalle(int ms)
{
    intervalle_ = ms;
    Applique();
}

void CycleEcrans::FlagCycleClick(bool coche, std::string_view duree)
{
    if (!Lecteur().ModeLive || NombreEcransMonitoring < 1)
        return;
    if (!coche) {
        Active(false);
        return;
    }
    // Ticking the box starts at screen 0 at once; HorsCycle is only looked at on later ticks.
    Arbre().EcranCycle = 0;
    ChargeMonitoringCourant();
    const int ms = IntervalleCycle(duree);
    // Only 0 is replaced by 500 ms. A negative value is kept, and Applique then leaves the timer
    // stopped.
    intervalle_ = ms == 0 ? IntervalleCycleMinimalMs : ms;
    Active(true);
}

void CycleEcrans::TimerCycleTimer()
{
    const LiensArbre& liens = Liens();
    // The timer is left running here, so the change of screen is tried again on the next tick.
    if (!Lecteur().ModeLive || (liens.PhotoEnCours && liens.PhotoEnCours()))
        return;
    // Stopped during the change, so the next interval counts from the end of the loading. If no
    // screen is in the cycle, the loop below ends and the cycle stays off.
    Active(false);
    for (int voie = 0; voie < NombreVoies; ++voie)
        SousVerrouVoie(voie, [](FicheVoie& v) { v.VoieActive = 0; });
    zr8::clock().sleepMs(AttenteCycleMs);
    // At most one turn of the table, so a screen index left from a rebuild cannot loop.
    int32_t& ecran = Arbre().EcranCycle;
    for (int pas = 0; pas < NombreEcransMonitoring; ++pas) {
        // With 4 screens, 2 goes to 3, and 3, -1 or a stale 9 go to 0.
        ecran = ecran + 1 >= NombreEcransMonitoring || ecran < 0 ? 0 : ecran + 1;
        if (!TableEcrans[static_cast<std::size_t>(ecran)].HorsCycle) {
            ChargeMonitoringCourant();
            Active(true);
            return;
        }
    }
}

void CycleEcrans::DureeCycleChange(std::string_view duree)
{
    // A typed 0 stops the timer but leaves actif_ set, so a later positive number starts it again.
    FixeIntervalle(IntervalleCycle(duree));
}
