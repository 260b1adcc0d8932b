#pragma once
// The processor sources of the viewer's load measure with the whole system's time made of this
// process alone: busy is the process's time, idle the rest of all the processors' time. On a
// machine shared with other work the viewer then sheds pictures only for its own load.
#include <algorithm>
#include <cstdint>
#include <unistd.h>

#include <QtGlobal>

#include "viewer/live/charge_cpu.h"

class SourcesProcessusSeul final : public SourcesCpu {
public:
    explicit SourcesProcessusSeul(SourcesCpu& reelles) : reelles_(reelles) {}
    uint64_t Maintenant() override { return reelles_.Maintenant(); }
    void TempsProcessus(uint64_t& noyau, uint64_t& utilisateur) override { reelles_.TempsProcessus(noyau, utilisateur); }
    int Processeurs() override { return reelles_.Processeurs(); }
    void TempsSysteme(uint64_t& inactif, uint64_t& noyau, uint64_t& utilisateur) override
    {
        uint64_t noyauProcessus = 0;
        reelles_.TempsProcessus(noyauProcessus, utilisateur);
        const uint64_t total = Maintenant() * uint64_t(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN)));
        inactif = total - std::min(total, noyauProcessus + utilisateur);
        noyau = noyauProcessus + inactif;
    }

private:
    SourcesCpu& reelles_;
};

// With ZR8_CAPTURE_OWN_LOAD=1, the screenshot tools' viewer measures its own process's load only,
// as on a machine where it runs alone.
inline void ChargeProcessusSeulSiDemandee()
{
    if (qEnvironmentVariableIntValue("ZR8_CAPTURE_OWN_LOAD") != 1)
        return;
    static SourcesProcessusSeul seul(SourcesCpuSysteme());
    RemplaceSourcesCpuSysteme(&seul);
}
