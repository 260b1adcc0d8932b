// The live and playback thread sets: one set at a time, in the order of creation the viewer
// relies on, counted through the thread base; and the stop of a set whose workers wait for the
// main thread or do not stop.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/file_fil_principal.h"
#include "viewer/live/decode/th_decode_client.h"
#include "viewer/live/decode/th_transport_client.h"
#include "viewer/live/decode/transports_voies.h"
#include "viewer/shell/bascule_threads.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"

namespace {

// These strings must equal the names the threads give themselves: a misspelt one would count as
// zero running threads and let a check for an empty set pass.
const std::vector<std::string> NomsLive{"TH_TransportClient", "TH_DecodeClient", "TH_TranspClientSon"};
const std::vector<std::string> NomsMagneto{"ThMagnetoCaisse", "ThMagnetoCaisseOMC", "ThMagnetoAXC",
                                           "ThMagnetoMesures", "ThMagnetoVoie", "TH_MagnetoADSLReduit",
                                           "ThRecupMagnetoADSL", "ThMagnetoSon", "Th_Comparer"};

// Adds up the threads running under each name in the whole process, whoever owns them, so a thread
// leaked by an earlier set is counted too.
int Actifs(const std::vector<std::string>& noms)
{
    int total = 0;
    for (const std::string& nom : noms)
        total += zr8::WorkerThread::Running(nom);
    return total;
}

// Keeps the order of Threads(), which is the order of creation that the tests compare.
std::vector<std::string> Noms(const JeuxThreads& jeux)
{
    std::vector<std::string> noms;
    for (const zr8::WorkerThread* t : jeux.Threads())
        noms.push_back(t->Name());
    return noms;
}

class Bascule : public ::testing::Test {
protected:
    Bascule()
    {
        // A global flag, put back to 0 before any thread starts. The semaphores are created before
        // the test body and closed after it, so a set declared inside a test has already been
        // destroyed, and its threads with it, when they close.
        FinApplication = 0;
        CreeSemaphores();
    }
    ~Bascule() override { FermeSemaphores(); }
};

TEST_F(Bascule, TwoLiveSwitchesCreateOneLiveSet)
{
    JeuxThreads jeux;
    jeux.BasculeThreads(true, {});
    // The second switch asks for the set already running and must change nothing: 17 + 17 + 16 =
    // 50 threads, not 100.
    jeux.BasculeThreads(true, {});
    EXPECT_EQ(zr8::WorkerThread::Running("TH_TransportClient"), 17);
    EXPECT_EQ(zr8::WorkerThread::Running("TH_DecodeClient"), 17);
    EXPECT_EQ(zr8::WorkerThread::Running("TH_TranspClientSon"), 16);
    EXPECT_EQ(jeux.Threads().size(), 50u);
    EXPECT_TRUE(jeux.ThreadsLiveActifs);
    EXPECT_FALSE(jeux.ThreadsMagnetoActifs);
    const std::vector<std::string> noms = Noms(jeux);
    EXPECT_EQ(noms[0], "TH_TransportClient");
    EXPECT_EQ(noms[1], "TH_DecodeClient");
    // Transport and decode threads alternate over the first 17 pairs, so index 34 is the first
    // sound thread.
    EXPECT_EQ(noms[34], "TH_TranspClientSon");
    // The decode thread of pane n reaches the transport thread of pane n.
    for (zr8::WorkerThread* t : jeux.Threads())
        if (auto* decode = dynamic_cast<TH_DecodeClient*>(t)) {
            // Asserted before the line below follows the pointer.
            ASSERT_NE(decode->Transport(), nullptr);
            EXPECT_EQ(decode->Transport()->Voie, decode->Voie);
        }
}

struct CasMagneto {
    const char* nom;
    FamillesDonnees familles;
    std::vector<std::string> rangee; // the threads of each pane, in order
};

TEST_F(Bascule, PlaybackSetFollowsTheDataSourceFamily)
{
    const std::vector<std::string> base{"ThMagnetoVoie", "TH_MagnetoADSLReduit", "ThRecupMagnetoADSL",
                                        "ThMagnetoSon"};
    // Puts one more thread in front of the four common ones; base itself is left unchanged for the
    // families that add nothing.
    auto avec = [&base](const char* premier) {
        std::vector<std::string> r{premier};
        r.insert(r.end(), base.begin(), base.end());
        return r;
    };
    // Both cash register flags lead to the same thread, and the face flag adds none, so its row is
    // the same as without any file.
    const std::vector<CasMagneto> cas{
        {"sans fichier", {}, base},
        {"caisses", {.CaissesPresentes = true}, avec("ThMagnetoCaisse")},
        {"caisses genre 2", {.CaissesGenre2 = true}, avec("ThMagnetoCaisse")},
        {"OMC", {.CaissesOMCPresentes = true}, avec("ThMagnetoCaisseOMC")},
        {"claviers", {.ClaviersPresents = true}, avec("ThMagnetoAXC")},
        {"mesures", {.MesuresPresentes = true}, avec("ThMagnetoMesures")},
        {"visages", {.RecoFacePresente = true}, base},
    };
    for (const CasMagneto& c : cas) {
        SCOPED_TRACE(c.nom);
        // Created inside the loop, so that each set has ended before the next case counts the
        // running threads.
        JeuxThreads jeux;
        jeux.BasculeThreads(false, c.familles);
        std::vector<std::string> attendus;
        for (int voie = 0; voie < 16; ++voie)
            attendus.insert(attendus.end(), c.rangee.begin(), c.rangee.end());
        // The two comparison threads belong to no pane and come after all the rows: 16 x 4 + 2 =
        // 66 threads without an extra one, 16 x 5 + 2 = 82 with it.
        attendus.insert(attendus.end(), {"Th_Comparer", "Th_Comparer"});
        EXPECT_EQ(Noms(jeux), attendus);
        EXPECT_EQ(Actifs(NomsMagneto), static_cast<int>(attendus.size()));
        EXPECT_EQ(Actifs(NomsLive), 0);
    }
}

TEST_F(Bascule, TwentySwitchesLeaveExactlyOneSet)
{
    // Threads may already be running in the process, so the totals are compared with this starting
    // figure and not with zero.
    const int avant = zr8::WorkerThread::Running();
    {
        JeuxThreads jeux;
        for (int i = 0; i < 20; ++i)
            jeux.BasculeThreads(i % 2 == 0, {.CaissesPresentes = true});
        // The last switch went to playback.
        EXPECT_FALSE(jeux.ThreadsLiveActifs);
        EXPECT_TRUE(jeux.ThreadsMagnetoActifs);
        EXPECT_EQ(Actifs(NomsLive), 0);
        EXPECT_EQ(Actifs(NomsMagneto), 16 * 5 + 2);
        EXPECT_EQ(zr8::WorkerThread::Running(), avant + 16 * 5 + 2);
        // The lookup by pane must not keep a transport thread of the live set that has been
        // stopped.
        EXPECT_EQ(TransportVoie(0), nullptr);
        jeux.BasculeThreads(true, {});
        EXPECT_EQ(Actifs(NomsMagneto), 0);
        EXPECT_EQ(zr8::WorkerThread::Running(), avant + 50);
    }
    EXPECT_EQ(zr8::WorkerThread::Running(), avant) << "the sets end with their owner";
}

// A worker that waits in Synchronize for a main thread busy stopping it.
class Synchronisee final : public zr8::WorkerThread {
public:
    std::atomic<bool> enAttente{false};
    std::atomic<int> appels{0};
    // Waits here and not in the base destructor, because Execute uses the members of this class
    // and must be over before they are destroyed.
    ~Synchronisee() override { Terminate(); WaitFor(5000); }

protected:
    void Execute() override
    {
        while (!Terminated()) {
            // Raised just before the blocking call, so it says that the worker is about to wait,
            // not that its call is queued yet.
            enAttente = true;
            Synchronize([this] { ++appels; });
        }
    }
};

// A worker that sees its stop byte only when the test lets it.
class Tetue final : public zr8::WorkerThread {
public:
    std::atomic<bool> libre{false};
    // Released before the wait, otherwise the loop would never end and the destructor would use up
    // its five seconds for nothing.
    ~Tetue() override { libre = true; WaitFor(5000); }

protected:
    void Execute() override
    {
        // Deliberately ignores Terminated(), so a stop request has no effect until libre is set.
        while (!libre)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
};

TEST_F(Bascule, AWorkerWaitingForTheMainThreadLeavesAndAStuckOneIsKept)
{
    zr8::test::FileFilPrincipal principal;
    JeuThreads jeu;
    auto synchronisee = std::make_unique<Synchronisee>();
    // The unique_ptr is moved into the set below, so raw pointers are kept to watch the workers.
    // This one must not be used once the set has been stopped, since its worker may be destroyed
    // by then.
    Synchronisee* attente = synchronisee.get();
    synchronisee->SetName("Synchronisee");
    synchronisee->Start();
    auto tetue = std::make_unique<Tetue>();
    Tetue* bloquee = tetue.get();
    tetue->SetName("Tetue");
    tetue->Start();
    jeu.push_back(std::move(synchronisee));
    jeu.push_back(std::move(tetue));
    // Both conditions are needed: the flag shows that the worker has reached its call, the queue
    // that the call is really pending. Stopping earlier would not exercise the wait.
    while (!attente->enAttente.load() || principal.Attente() == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    // The two workers end differently: the one in Synchronize leaves without its call being run,
    // the other outlasts the 300 ms and is handed back to the caller.
    JeuThreads restants = ArreteJeu(jeu, {.AttenteArretMs = 10, .DelaiArretMs = 300});

    EXPECT_TRUE(jeu.empty());
    EXPECT_EQ(zr8::WorkerThread::Running("Synchronisee"), 0);
    ASSERT_EQ(restants.size(), 1u);
    // The same object and still owned, so its thread never runs on a destroyed worker; bloquee
    // stays valid through restants.
    EXPECT_EQ(restants[0].get(), bloquee) << "the thread that did not stop is kept, not lost";
    EXPECT_EQ(zr8::WorkerThread::Running("Tetue"), 1);
    // The queued call captured a worker that no longer exists, so draining the queue must not run
    // it.
    principal.ExecuteTout(); // the abandoned call is dropped: the worker is gone
    bloquee->libre = true;
    EXPECT_TRUE(bloquee->WaitFor(5000));
}

// At namespace scope because the function passed to ArreteJeuEtEfface is a plain one that captures
// nothing; the test resets it before use.
int effacements = 0;
void compteEffacement() { ++effacements; }

// The slots of a set are cleared only once all its threads have ended: a stuck thread keeps them
// (it may still write them); a set that stops whole has them cleared.
TEST_F(Bascule, TheSlotsOfASetAreClearedOnlyWhenAllItsThreadsEnded)
{
    effacements = 0;
    JeuThreads jeu;
    auto tetue = std::make_unique<Tetue>();
    Tetue* bloquee = tetue.get();
    tetue->SetName("Tetue");
    tetue->Start();
    jeu.push_back(std::move(tetue));
    // The worker ignores the stop, so the 50 ms run out and it comes back in restants with the
    // clearing not done.
    JeuThreads restants = ArreteJeuEtEfface(jeu, {.AttenteArretMs = 0, .DelaiArretMs = 50}, compteEffacement);
    ASSERT_EQ(restants.size(), 1u);
    EXPECT_EQ(effacements, 0) << "a thread still running keeps its slots";

    bloquee->libre = true;
    // What was left over is passed in again as a set of its own. Now that the worker can end,
    // nothing remains and the clearing runs exactly once over the two attempts.
    const JeuThreads encore = ArreteJeuEtEfface(restants, {.AttenteArretMs = 0, .DelaiArretMs = 5000}, compteEffacement);
    EXPECT_TRUE(encore.empty());
    EXPECT_EQ(effacements, 1);
}

} // namespace
