/*
 * Computes processor loads from the growth of time counters between two calls. Each method keeps
 * its own previous readings, so calling one does not shorten the other's interval.
 */
#include "viewer/panes/charge/charge_cpu.h"

namespace {

// Growth of a counter; a counter that went back (the kernel's idle time can) grew by nothing.
uint64_t Croissance(uint64_t avant, uint64_t apres) { return apres > avant ? apres - avant : 0; }

} // namespace

double ChargeCpu::ChargeCPUProcessus()
{
    uint64_t noyau = 0, utilisateur = 0;
    const uint64_t instant = sources_.Maintenant();
    sources_.TempsProcessus(noyau, utilisateur);
    const bool premier = !demarre_;
    const uint64_t dt = Croissance(instant_, instant);
    const uint64_t travail = Croissance(noyauProcessus_, noyau) + Croissance(utilisateurProcessus_, utilisateur);
    // The readings are stored before the early return, so that the first call, though it answers
    // 0, sets the base for the second.
    demarre_ = true;
    instant_ = instant;
    noyauProcessus_ = noyau;
    utilisateurProcessus_ = utilisateur;
    if (premier || dt == 0)
        return 0;
    const int processeurs = sources_.Processeurs();
    // With 500000 of work over 1000000 elapsed on 4 processors, this gives 12.5.
    return double(travail) / double(dt) / double(processeurs > 0 ? processeurs : 1) * 100.0;
}

double ChargeCpu::ChargeCPUSysteme()
{
    uint64_t inactif = 0, noyau = 0, utilisateur = 0;
    sources_.TempsSysteme(inactif, noyau, utilisateur);
    const uint64_t di = Croissance(inactifSysteme_, inactif);
    const uint64_t total = Croissance(noyauSysteme_, noyau) + Croissance(utilisateurSysteme_, utilisateur);
    inactifSysteme_ = inactif;
    noyauSysteme_ = noyau;
    utilisateurSysteme_ = utilisateur;
    if (total == 0)
        return 0;
    // Kernel time includes idle time, so taking idle growth off the total leaves the busy part:
    // total 1000 and idle 750 give 25. The division is whole, so fractions of a percent are
    // dropped.
    const uint64_t occupe = total > di ? total - di : 0;
    return double(occupe * 100 / total);
}
