#pragma once
// The processor load of the viewer's process and of the whole system, sampled between calls.
// Times are counts of 100 ns, read from replaceable sources.
#include <cstdint>

// Where the sampler reads its times.
class SourcesCpu {
public:
    virtual ~SourcesCpu() = default;
    // A steady clock.
    virtual uint64_t Maintenant() = 0;
    // Kernel and user time of this process.
    virtual void TempsProcessus(uint64_t& noyau, uint64_t& utilisateur) = 0;
    // Idle, kernel (idle included) and user time of all processors since the system started.
    virtual void TempsSysteme(uint64_t& inactif, uint64_t& noyau, uint64_t& utilisateur) = 0;
    // Processors this process may run on.
    virtual int Processeurs() = 0;
};

// Linux: the steady clock, getrusage, /proc/stat and the process's CPU affinity; or the
// sources put in their place (a bench on a shared machine), for samplers made afterwards.
SourcesCpu& SourcesCpuSysteme();
// nullptr puts the Linux sources back. The caller keeps `sources` alive while samplers use them.
void RemplaceSourcesCpuSysteme(SourcesCpu* sources);

class ChargeCpu {
public:
    explicit ChargeCpu(SourcesCpu& sources = SourcesCpuSysteme()) : sources_(sources) {}

    // Percent of all processors' time used by the process since the previous call; 0 on the
    // first call and when no time went by. The processors are counted at each call: the
    // process's affinity can change while it runs.
    double ChargeCPUProcessus();
    // Percent of the system's time spent busy since the previous call (since the system started
    // on the first call); 0 when no time went by.
    double ChargeCPUSysteme();

private:
    SourcesCpu& sources_;
    bool demarre_ = false;
    uint64_t instant_ = 0, noyauProcessus_ = 0, utilisateurProcessus_ = 0;
    uint64_t inactifSysteme_ = 0, noyauSysteme_ = 0, utilisateurSysteme_ = 0;
};
