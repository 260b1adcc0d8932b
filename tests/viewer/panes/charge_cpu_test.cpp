// The processor-load sampler on scripted times, and the load-watch thread publishing them.
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "viewer/panes/charge/charge_cpu.h"
#include "viewer/panes/charge/temps_processeurs.h"
#include "viewer/panes/charge/th_cpu_visu.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"

namespace {

constexpr uint64_t Seconde = 10'000'000; // in 100 ns

// Times moved by the test.
struct SourcesScript : SourcesCpu {
    uint64_t instant = 5 * Seconde, noyau = 0, utilisateur = 0;
    // The kernel total includes the idle time, as PasseSysteme adds idle time to both. All elapsed
    // processor time is therefore noyauSysteme + utilisateurSysteme, and the busy part is that sum
    // less inactif.
    uint64_t inactif = 0, noyauSysteme = 0, utilisateurSysteme = 0;
    int processeurs = 4;

    uint64_t Maintenant() override { return instant; }
    void TempsProcessus(uint64_t& k, uint64_t& u) override { k = noyau, u = utilisateur; }
    void TempsSysteme(uint64_t& i, uint64_t& k, uint64_t& u) override
    {
        i = inactif, k = noyauSysteme, u = utilisateurSysteme;
    }
    int Processeurs() override { return processeurs; }

    // One second of wall time in which the process ran `occupe` seconds of processor time.
    void Passe(double occupe)
    {
        instant += Seconde;
        // Three quarters go to user time and one quarter to kernel time, so Passe(1) adds
        // 7,500,000 and 2,500,000. A sampler that read just one of the two would fall short of the
        // expected shares.
        utilisateur += uint64_t(occupe * 0.75 * Seconde);
        noyau += uint64_t(occupe * 0.25 * Seconde);
    }
    // One second on every processor, `part` of it busy.
    void PasseSysteme(double part)
    {
        const uint64_t total = uint64_t(processeurs) * Seconde;
        const uint64_t occupe = uint64_t(part * double(total));
        // With 4 processors and part 0.5, total is 40,000,000 and occupe 20,000,000. Idle grows by
        // 20,000,000, kernel by 30,000,000 and user by 10,000,000, so busy is (30 + 10 - 20) / 40,
        // or 50 %.
        inactif += total - occupe;
        noyauSysteme += total - occupe + occupe / 2;
        // Taking the remainder instead of a second occupe / 2 keeps the sum of the three parts
        // equal to total when occupe is odd.
        utilisateurSysteme += occupe - occupe / 2;
    }
};

TEST(ChargeCPUProcessus, SharesOfAllProcessors)
{
    SourcesScript s;
    ChargeCpu charge(s);
    s.Passe(1);
    // A first process sample has no earlier one to compare with, so it reads 0 even though a busy
    // second went by; it only sets the reference for the next call.
    EXPECT_EQ(charge.ChargeCPUProcessus(), 0) << "the first sample";
    s.Passe(1);
    EXPECT_NEAR(charge.ChargeCPUProcessus(), 25, 1e-9) << "one busy processor of four";
    s.Passe(0);
    EXPECT_EQ(charge.ChargeCPUProcessus(), 0) << "idle";
    // Processor time grows while the clock stands still, so the elapsed time to divide by is zero.
    // The reading must be 0, not a division result.
    s.noyau += Seconde;
    EXPECT_EQ(charge.ChargeCPUProcessus(), 0) << "no time went by";
    // Four processor seconds in one second of wall time on 4 processors make 100. The extra kernel
    // second added above must not leak into this reading, since 5 seconds over 4 would be 125.
    s.Passe(4);
    EXPECT_NEAR(charge.ChargeCPUProcessus(), 100, 1e-9) << "all four busy";
}

TEST(ChargeCPUProcessus, AffinityCutFromFourToTwoDoublesTheReading)
{
    SourcesScript s;
    ChargeCpu charge(s);
    // Sets the reference only; its result is 0 and is not needed.
    charge.ChargeCPUProcessus();
    s.Passe(1);
    const double quatre = charge.ChargeCPUProcessus();
    // The processor count is asked for again at each sample. One busy second is 25 % of four
    // processors and 50 % of two, so a count kept from construction would leave the reading at 25.
    s.processeurs = 2;
    s.Passe(1);
    EXPECT_NEAR(charge.ChargeCPUProcessus(), 2 * quatre, 1e-9);
}

TEST(ChargeCPUSysteme, BusyShareOfTheSystem)
{
    SourcesScript s;
    ChargeCpu charge(s);
    EXPECT_EQ(charge.ChargeCPUSysteme(), 0) << "nothing went by since the system started";
    s.PasseSysteme(0.5);
    // Unlike the process reading, the first system sample already gives a figure, because the
    // system counters are measured from zero.
    EXPECT_EQ(charge.ChargeCPUSysteme(), 50) << "the first sample covers the time since the start";
    s.PasseSysteme(0);
    EXPECT_EQ(charge.ChargeCPUSysteme(), 0) << "idle";
    s.PasseSysteme(1);
    EXPECT_EQ(charge.ChargeCPUSysteme(), 100) << "fully busy";
    EXPECT_EQ(charge.ChargeCPUSysteme(), 0) << "no time went by";
    s.PasseSysteme(0.25);
    s.inactif += Seconde; // the kernel's idle time ran ahead of the total
    EXPECT_EQ(charge.ChargeCPUSysteme(), 0) << "never a wrapped unsigned figure";
}

// /proc/stat of 8 processors after `secondes` seconds in which processors 4 to 7 were fully
// busy (another program) and 0 to 3 busy for `partBasse` of the time (the viewer), in ticks of
// 1/100 s.
std::string ProcStat(int secondes, double partBasse)
{
    // The machine-wide line is all zeros on purpose: a reader that took it instead of summing the
    // cpuN lines would see no time at all.
    std::string texte = "cpu  0 0 0 0 0 0 0 0 0 0\n";
    for (int n = 0; n < 8; ++n) {
        // ProcStat(10, 0.2) gives processors 4 to 7 1000 busy ticks and no idle ones, and
        // processors 0 to 3 200 busy and 800 idle. Both parts always add up to 100 ticks per
        // second.
        const int occupe = n >= 4 ? 100 * secondes : int(100 * secondes * partBasse);
        // The first figure after the name is user time and the fourth is idle time, so all the
        // busy ticks count as user time here.
        texte += "cpu" + std::to_string(n) + " " + std::to_string(occupe) + " 0 0 " +
                 std::to_string(100 * secondes - occupe) + " 0 0 0 0 0 0\n";
    }
    // The real file has other lines after the processors; these two check that they do not disturb
    // the sums.
    return texte + "intr 12345\nctxt 999\n";
}

// The system times from a scripted /proc/stat, with the processors the viewer may run on.
struct SourcesStat : SourcesScript {
    std::string stat;
    std::function<bool(int)> permis;
    void TempsSysteme(uint64_t& i, uint64_t& k, uint64_t& u) override
    {
        // One tick is 1/100 s, so Seconde / 100 = 100,000 units of 100 ns turns ticks into the
        // unit the sampler works in.
        const TempsSystemeCpu t = TempsProcesseursPermis(stat, permis, Seconde / 100);
        i = t.inactif, k = t.noyau, u = t.utilisateur;
    }
};

TEST(ChargeCPUSysteme, CountsOnlyTheProcessorsOfTheAffinityMask)
{
    struct Cas {
        const char* nom;
        std::function<bool(int)> permis;
        double attendue;
    };
    // Between the two samples each low processor gains 20 busy ticks of 100 and each high one 100
    // of 100. That makes 80 / 400 = 20 % for 0 to 3, 480 / 800 = 60 % for all eight, and 200 / 200
    // = 100 % for 6 and 7.
    for (const Cas& c : {Cas{"bound to 0 to 3: the busy 4 to 7 are not ours", [](int n) { return n < 4; }, 20},
                         Cas{"every processor: the whole machine", [](int) { return true; }, 60},
                         Cas{"bound to the busy ones", [](int n) { return n >= 6; }, 100}}) {
        SCOPED_TRACE(c.nom);
        SourcesStat s;
        s.permis = c.permis;
        s.stat = ProcStat(10, 0.2);
        ChargeCpu charge(s);
        // This sample uses up the first ten seconds, so the one checked below covers the eleventh
        // second alone.
        charge.ChargeCPUSysteme();
        s.stat = ProcStat(11, 0.2);
        EXPECT_EQ(charge.ChargeCPUSysteme(), c.attendue);
    }
}

TEST(TempsProcesseursPermis, WholeMachineLineWithoutProcessorLinesAndNothingFromJunk)
{
    // The predicate refuses every processor, yet the summary line counts, because there are no
    // cpuN lines to choose from. Kernel time is system plus idle, 10 + 60 = 70, and the factor 1
    // leaves the ticks unscaled.
    const TempsSystemeCpu t = TempsProcesseursPermis("cpu  30 0 10 60 0 0 0 0\nintr 1\n", [](int) { return false; }, 1);
    EXPECT_EQ(t.inactif, 60u);
    EXPECT_EQ(t.noyau, 70u);
    EXPECT_EQ(t.utilisateur, 30u);
    const TempsSystemeCpu vide = TempsProcesseursPermis("not a stat file\n", [](int) { return true; }, 1);
    EXPECT_EQ(vide.noyau + vide.utilisateur, 0u);
}

TEST(SourcesCpuSysteme, ReadThisMachine)
{
    SourcesCpu& s = SourcesCpuSysteme();
    EXPECT_GE(s.Processeurs(), 1);
    uint64_t i = 0, k = 0, u = 0;
    s.TempsSysteme(i, k, u);
    EXPECT_GT(k + u, 0u);
    EXPECT_GE(k, i) << "kernel time counts the idle time";
    const uint64_t avant = s.Maintenant();
    // Being volatile, the sum must be computed in full, so the loop uses real processor time and
    // lets the clock move on before both are read.
    volatile uint64_t somme = 0;
    for (int n = 0; n < 20'000'000; ++n)
        somme = somme + n;
    uint64_t noyau = 0, utilisateur = 0;
    s.TempsProcessus(noyau, utilisateur);
    EXPECT_GT(noyau + utilisateur, 0u);
    EXPECT_GT(s.Maintenant(), avant);
}

// A clock whose waits return at once; it ends the thread at its fourth wait.
class HorlogeScript : public zr8::Clock {
public:
    std::vector<int64_t> attentes;
    // Not owned. It must be set before the thread starts, because the fourth wait calls through
    // it.
    zr8::WorkerThread* fil = nullptr;
    int64_t nowMs() override { return 0; }
    void sleepMs(int64_t ms) override
    {
        std::lock_guard verrou(m_);
        attentes.push_back(ms);
        // Testing for equality makes Terminate run once. Waits made after that would still be
        // recorded and would show up in the expected list.
        if (attentes.size() == 4)
            fil->Terminate();
    }

private:
    std::mutex m_;
};

class ThCpuVisu : public ::testing::Test {
protected:
    // The semaphores are created once the members have redirected the runtime folder. The
    // destructor closes them before those members are destroyed, so they are opened and closed
    // under the same setting.
    ThCpuVisu() : runtime_("ZR8_RUNTIME_DIR", (dossier_.path() / "run").string()) { CreeSemaphores(); }
    ~ThCpuVisu() override { FermeSemaphores(); }

private:
    // Must stay declared before runtime_, whose initial value is built from this folder's path.
    zr8::test::TempFolder dossier_;
    zr8::test::ScopedEnv runtime_;
};

// Each sample sees one more second: the process busy on one processor, the system half busy.
struct SourcesQuiAvancent : SourcesScript {
    // Reading the clock is what moves it: each call adds one second of wall time and one second of
    // processor time, so no test code has to run beside the thread.
    uint64_t Maintenant() override
    {
        Passe(1);
        return instant;
    }
    void TempsSysteme(uint64_t& i, uint64_t& k, uint64_t& u) override
    {
        PasseSysteme(0.5);
        SourcesScript::TempsSysteme(i, k, u);
    }
};

TEST_F(ThCpuVisu, PublishesBothLoadsAfterTheirWaits)
{
    SourcesQuiAvancent s;
    s.processeurs = 2;
    HorlogeScript horloge;
    // 77 is neither the expected load nor a likely starting value, so the 50 found at the end can
    // only have been published by the thread.
    ChargeProcessus = 77;
    Th_Cpu_Visu cpu(true, s, horloge);
    // Set between construction and Start, so the clock already knows its thread at the first wait.
    horloge.fil = &cpu;
    cpu.Start();
    ASSERT_TRUE(cpu.WaitFor(10000));
    // The thread has ended by now, so the list can be read without the clock's lock. One processor
    // second per second on 2 processors gives the process load of 50 checked next.
    EXPECT_EQ(horloge.attentes, (std::vector<int64_t>{50, 50, 50, 50}));
    EXPECT_NEAR(ChargeProcessus.load(), 50, 1e-9);
    EXPECT_EQ(ChargeSysteme.load(), 50);
}

} // namespace
