#pragma once
// The viewer's processor-load sources with the whole system's time made of this process alone:
// busy is the process's time, idle the rest of all the processors' time. A run of the viewer on
// a shared machine then sheds its decoding for its own load only, not for other programs'.
// Header only: the program links the viewer's live layer.
#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include "viewer/live/charge_cpu.h"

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
