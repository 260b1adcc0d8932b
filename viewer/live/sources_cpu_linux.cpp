// The sampler's times on Linux, in counts of 100 ns.
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>

#include "viewer/live/charge_cpu.h"

namespace {

constexpr uint64_t ParSeconde = 10'000'000;

// One and a half seconds, tv_sec 1 and tv_usec 500,000, gives 10,000,000 + 5,000,000 = 15,000,000
// counts.
uint64_t Duree(const timeval& t) { return uint64_t(t.tv_sec) * ParSeconde + uint64_t(t.tv_usec) * 10; }

class SourcesLinux final : public SourcesCpu {
public:
    uint64_t Maintenant() override
    {
        // The steady clock never goes back, so a difference of two readings stays valid when the
        // system time is set.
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

    // The first line of /proc/stat, in clock ticks: user nice system idle iowait irq softirq
    // steal. The kernel time counts the idle time, as the load formula expects.
    void TempsSysteme(uint64_t& inactif, uint64_t& noyau, uint64_t& utilisateur) override
    {
        std::ifstream stat("/proc/stat");
        std::string cpu;
        uint64_t user = 0, nice = 0, system = 0, idle = 0, iowait = 0, irq = 0, softirq = 0, steal = 0;
        stat >> cpu >> user >> nice >> system >> idle >> iowait >> irq >> softirq >> steal;
        // A file that can't be read or parsed gives zero for all three times, never a mix of read
        // and unread fields.
        if (!stat || cpu != "cpu") {
            inactif = noyau = utilisateur = 0;
            return;
        }
        // Worked out once, at the first call: 100 ticks per second make one tick 100,000 counts.
        // The 100 also stands in when sysconf gives no positive value.
        static const uint64_t tic = ParSeconde / uint64_t(sysconf(_SC_CLK_TCK) > 0 ? sysconf(_SC_CLK_TCK) : 100);
        inactif = (idle + iowait) * tic;
        noyau = (system + irq + softirq) * tic + inactif;
        utilisateur = (user + nice + steal) * tic;
    }

    int Processeurs() override
    {
        cpu_set_t ensemble;
        CPU_ZERO(&ensemble);
        // Counts the processors this process may run on, which can be fewer than the machine has
        // online; the online count serves only when the affinity can't be read.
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

// The pointer is kept, not owned: the object must outlive its use here, and nullptr brings the
// Linux source back.
void RemplaceSourcesCpuSysteme(SourcesCpu* sources) { remplacantes = sources; }
