#pragma once
// The viewer's processor sources with the whole system's time made of this process alone: busy
// is the process's time, idle the rest of all the processors' time. On a machine shared with
// other busy programs their load would otherwise make the viewer shed every pane; a bench or a
// test that looks at the panes' pictures puts these sources in place (RemplaceSourcesCpuSysteme).
// Header only: the program links the viewer's live library.
#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include "viewer/panes/charge/charge_cpu.h"

namespace zr8::test {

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

} // namespace zr8::test
