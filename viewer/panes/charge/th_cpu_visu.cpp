/*
 * Samples the two loads in turn on its own thread, one wait before each, until a stop is asked
 * for.
 */
#include "viewer/panes/charge/th_cpu_visu.h"

std::atomic<double> ChargeProcessus{0};
std::atomic<double> ChargeSysteme{0};

Th_Cpu_Visu::Th_Cpu_Visu(bool createSuspended, SourcesCpu& sources, zr8::Clock& horloge)
    : charge_(sources), horloge_(horloge)
{
    Demarre(createSuspended, "Th_Cpu_Visu");
}

// Stops the thread while charge_ and horloge_, which Execute uses, still exist.
Th_Cpu_Visu::~Th_Cpu_Visu() { Arrete(); }

void Th_Cpu_Visu::Execute()
{
    ChargeProcessus = 0;
    ChargeSysteme = 0;
    while (!ArretDemande()) {
        horloge_.sleepMs(AttenteMs);
        ChargeProcessus = charge_.ChargeCPUProcessus();
        horloge_.sleepMs(AttenteMs);
        ChargeSysteme = charge_.ChargeCPUSysteme();
    }
}
