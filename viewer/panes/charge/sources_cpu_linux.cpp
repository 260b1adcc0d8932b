// The sampler's times on Linux, in counts of 100 ns.
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "platform/fichier_octets.h"
#include "viewer/panes/charge/charge_cpu.h"
#include "viewer/panes/charge/temps_processeurs.h"

namespace {

constexpr uint64_t ParSeconde = 10'000'000;

uint64_t Duree(const timeval& t) { return uint64_t(t.tv_sec) * ParSeconde + uint64_t(t.tv_usec) * 10; }

class SourcesLinux final : public SourcesCpu {
public:
    uint64_t Maintenant() override
    {
        const auto ns = std::chrono::steady_clock::now().time_since_epoch() / std::chrono::nanoseconds(1);
        return uint64_t(ns) / 100;
    }

    void TempsProcessus(uint64_t& noyau, uint64_t& utilisateur) override
    {
        rusage r{};
        getrusage(RUSAGE_SELF, &r);
        noyau = Duree(r.ru_stime);
        utilisateur = Duree(r.ru_utime);
    }

    // The lines of /proc/stat of the processors in this process's affinity mask: programs that
    // run on other processors do not load the viewer's. The kernel time counts the idle time,
    // as the load formula expects.
    void TempsSysteme(uint64_t& inactif, uint64_t& noyau, uint64_t& utilisateur) override
    {
        static const uint64_t tic = ParSeconde / uint64_t(sysconf(_SC_CLK_TCK) > 0 ? sysconf(_SC_CLK_TCK) : 100);
        cpu_set_t ensemble;
        CPU_ZERO(&ensemble);
        const bool masque = sched_getaffinity(0, sizeof ensemble, &ensemble) == 0;
        const auto stat = zr8::readFileBytes("/proc/stat");
        const TempsSystemeCpu t = TempsProcesseursPermis(
            stat ? *stat : std::string(),
            [&](int n) { return !masque || (n >= 0 && n < CPU_SETSIZE && CPU_ISSET(n, &ensemble)); }, tic);
        inactif = t.inactif;
        noyau = t.noyau;
        utilisateur = t.utilisateur;
    }

    int Processeurs() override
    {
        cpu_set_t ensemble;
        CPU_ZERO(&ensemble);
        if (sched_getaffinity(0, sizeof ensemble, &ensemble) != 0)
            return int(sysconf(_SC_NPROCESSORS_ONLN));
        return CPU_COUNT(&ensemble);
    }
};

SourcesCpu* remplacantes = nullptr;

} // namespace

SourcesCpu& SourcesCpuSysteme()
{
    static SourcesLinux sources;
    return remplacantes ? *remplacantes : sources;
}

void RemplaceSourcesCpuSysteme(SourcesCpu* sources) { remplacantes = sources; }
