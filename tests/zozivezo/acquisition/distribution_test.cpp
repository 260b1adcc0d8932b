// The fan-out: one turn as a function, and the thread that runs the turns.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "tests/support/acquisition/fixture_acquisition.h"
#include "images_test.h"
#include "support/fake_clock.h"
#include "zozivezo/acquisition/ajoute_image.h"
#include "zozivezo/acquisition/th_distrib.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "libs/store/etat_programme.h"
#include "libs/store/verrous.h"

using namespace zr8::test;

namespace {

// Tests the turn that passes the bytes gathered by AjouteImage on to the client, analysis, record
// and simplified-analysis copies. Recoit appends a chunk to the object, Tour runs one
// TourDistribution, and the tests read lengths and counters in between. The client copy is
// replaced by each turn that has data, while the analysis copy grows until its length is reset.
// The last two tests use real threads: one runs chunks, turns and the taking side at once, the
// other lets TH_Distrib run the turns itself.
class Distribution : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreeSemaphores();
        o = ObjetSuspendu(RecordReglage(-1));
        // A turn on an object in fault hands nothing on, so the fault is cleared for all tests
        // that don't set it themselves.
        o->EnDefaut = 0;
    }

    void Recoit(std::size_t n, uint8_t octet = 0x42)
    {
        const Octets chunk = Remplissage(n, octet);
        AjouteImage(o.get(), chunk.data(), static_cast<int>(chunk.size()));
    }

    void Tour(bool modeReglage = true) { TourDistribution(*o, modeReglage, simplifiees); }

    DossierProgramme dossier;
    std::unique_ptr<TH_RecupVideo> o;
    std::array<std::atomic<EntreeAnaSimplifiee*>, 2> simplifiees{};
};

TEST_F(Distribution, SettingsModeAsksForAnalysisCopies)
{
    // The object has no analysis buffer of its own at first; without this the turn would make no
    // analysis copy.
    o->TamponAnalyse.Alloue(2097152);
    Recoit(1000, 0x11);
    Recoit(500, 0x22);
    Tour();
    EXPECT_EQ(o->LongueurEntree, 0);
    EXPECT_EQ(o->LongueurClient, 1500);
    // Two chunks went out in one turn, so the counter moves once: it counts turns with data, not
    // chunks.
    EXPECT_EQ(o->CompteurClient, 1);
    EXPECT_EQ(o->LongueurAnalyse, 1500);
    EXPECT_EQ(o->NombreCopiesAnalyse, 1);
    // Bytes 999 and 1000 lie on either side of the joint between the two chunks and show that
    // their order is kept.
    EXPECT_EQ(o->TamponAnalyse.Donnees()[999], 0x11);
    EXPECT_EQ(o->TamponAnalyse.Donnees()[1000], 0x22);
    EXPECT_EQ(o->TamponClient.Donnees()[1499], 0x22);
    EXPECT_EQ(o->LongueurEnregistrement, 0) << "no record copy in settings mode";

    Recoit(700);
    Tour();
    EXPECT_EQ(o->LongueurAnalyse, 2200) << "copies accumulate until the analysis takes them";
    EXPECT_EQ(o->LongueurClient, 700) << "the client copy holds the last chunk";
    EXPECT_EQ(o->NombreCopiesAnalyse, 2);
}

TEST_F(Distribution, WhoAsksForAnalysisCopiesOutsideSettingsMode)
{
    o->TamponAnalyse.Alloue(2097152);
    struct Cas {
        const char* nom;
        std::function<void()> regle;
        int copies;
    };
    // A monitor asks for copies only if its slot is taken, its index is in range and analysis is
    // set at that index; 5000 must be refused rather than used to index AnalyseMoniteur. A
    // secondary stream gets no copies even with object detection on, unless its variant is 2.
    const Cas cas[] = {
        {"nobody", [] {}, 0},
        {"motion detection", [&] { o->DetectionMouvement = 1; }, 1},
        {"motion with the simplified analysis", [&] { o->DetectionMouvement = 1; o->AnalyseSimplifiee = 1; }, 0},
        {"objects", [&] { o->DetectionObjets = 1; }, 1},
        {"traffic", [&] { o->AnalyseCirculation = 1; }, 1},
        {"tracking", [&] { o->ZozivezoAnalyse.TrackingActif = 1; }, 1},
        {"monitor wanting analysis", [&] { o->MoniteurLibre[3] = 0; o->IndexAdresseMoniteur[3] = 7; o->AnalyseMoniteur[7] = 1; }, 1},
        {"free monitor slot", [&] { o->IndexAdresseMoniteur[3] = 7; o->AnalyseMoniteur[7] = 1; }, 0},
        {"monitor slot with a wild index", [&] { o->MoniteurLibre[3] = 0; o->IndexAdresseMoniteur[3] = 5000; }, 0},
        {"secondary stream", [&] { o->DetectionObjets = 1; o->FluxSecondaire = 1; }, 0},
        {"secondary stream of variant 2", [&] { o->DetectionObjets = 1; o->FluxSecondaire = 1; o->VarianteFlux = 2; }, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Each row starts from the same state, or the wishes of earlier rows would add up.
        // IndexAdresseMoniteur[3] may keep its old value, since freeing slot 3 makes it
        // irrelevant.
        for (auto* b : {&o->DetectionMouvement, &o->AnalyseSimplifiee, &o->DetectionObjets, &o->AnalyseCirculation,
                        &o->FluxSecondaire})
            *b = 0;
        o->VarianteFlux = 0;
        o->ZozivezoAnalyse.TrackingActif = 0;
        o->MoniteurLibre[3] = 1;
        o->AnalyseMoniteur[7] = 0;
        o->NombreCopiesAnalyse = 0;
        o->LongueurAnalyse = 0;
        c.regle();
        Recoit(100);
        // Settings mode asks for copies by itself and would hide the row's own rule.
        Tour(false);
        EXPECT_EQ(o->NombreCopiesAnalyse, c.copies);
        EXPECT_EQ(o->LongueurEntree, 0);
    }
}

// A missing analysis buffer costs only that copy: the client still gets its 1000 bytes and the
// input is emptied, so it cannot pile up.
TEST_F(Distribution, MissingAnalysisBufferStillEmpties)
{
    Recoit(1000);
    Tour();
    EXPECT_EQ(o->LongueurEntree, 0);
    EXPECT_EQ(o->NombreCopiesAnalyse, 0);
    EXPECT_EQ(o->LongueurAnalyse, 0);
    EXPECT_EQ(o->LongueurClient, 1000);
}

// During a fault the input grows, 300+200 = 500 bytes, and the first turn after it hands on
// everything in a single copy.
TEST_F(Distribution, FaultKeepsTheIncomingBuffer)
{
    o->TamponAnalyse.Alloue(2097152);
    o->EnDefaut = 1;
    Recoit(300);
    Tour();
    Recoit(200);
    Tour();
    EXPECT_EQ(o->LongueurEntree, 500);
    EXPECT_EQ(o->LongueurClient, 0);
    EXPECT_EQ(o->LongueurAnalyse, 0);
    o->EnDefaut = 0;
    Tour();
    EXPECT_EQ(o->LongueurEntree, 0);
    EXPECT_EQ(o->LongueurAnalyse, 500);
}

TEST_F(Distribution, ClientCounterRunsToOneThousandThenZero)
{
    // compteurs[i] is the value after turn i+1: the 1000th turn gives 1000, the 1001st gives 0 and
    // the 1002nd gives 1.
    std::vector<int32_t> compteurs;
    for (int i = 0; i < 1003; ++i) {
        Recoit(10);
        Tour();
        compteurs.push_back(o->CompteurClient);
    }
    EXPECT_EQ(compteurs[0], 1);
    EXPECT_EQ(compteurs[998], 999);
    EXPECT_EQ(compteurs[999], 1000);
    EXPECT_EQ(compteurs[1000], 0);
    EXPECT_EQ(compteurs[1001], 1);
    Tour();
    EXPECT_EQ(o->CompteurClient, compteurs.back()) << "a turn without data leaves the counter";
}

TEST_F(Distribution, AnalysisCopyThatDoesNotFitIsSkipped)
{
    o->TamponAnalyse.Alloue(4096);
    // 4000+96 is exactly 4096, and the copy needs the sum to stay below the capacity. The skipped
    // chunk is lost to the analysis, since the input is emptied all the same.
    o->LongueurAnalyse = 4000;
    Recoit(96);
    Tour();
    EXPECT_EQ(o->LongueurAnalyse, 4000) << "an exact fit is skipped";
    EXPECT_EQ(o->LongueurEntree, 0);
    // The turn that finds a negative length only repairs it; its 10 bytes are not copied although
    // they would fit.
    o->LongueurAnalyse = -3;
    Recoit(10);
    Tour();
    EXPECT_EQ(o->LongueurAnalyse, 0) << "a negative length is reset, nothing copied";
    EXPECT_EQ(o->NombreCopiesAnalyse, 0);
}

TEST_F(Distribution, RecordCopyAndSimplifiedAnalysisOutsideSettingsMode)
{
    EntreeAnaSimplifiee voulue, autre;
    voulue.NumeroCamera = 9;
    voulue.Tampon.Alloue(CapaciteAnalyseSimplifiee);
    autre.NumeroCamera = 8;
    autre.Tampon.Alloue(CapaciteAnalyseSimplifiee);
    // The wanted entry is put second, so the match must come from NumeroCamera 9 and not from the
    // position in the array.
    simplifiees[0] = &autre;
    simplifiees[1] = &voulue;
    o->NumeroCameraSimplifiee = 9;
    o->VarianteFlux = 1;
    o->DetectionMouvement = 1;
    o->AnalyseSimplifiee = 1;
    Recoit(250);
    Tour(false);
    EXPECT_EQ(o->LongueurEnregistrement, 250);
    EXPECT_EQ(voulue.Longueur, 250);
    EXPECT_EQ(autre.Longueur, 0);
    Recoit(250);
    // Both lengths stay at 250, where a second copy would have changed them or the counts expected
    // below.
    Tour(true);
    EXPECT_EQ(o->LongueurEnregistrement, 250) << "settings mode makes neither copy";
    EXPECT_EQ(voulue.Longueur, 250);
}

TEST_F(Distribution, ChunksReachTheAnalysisWholeAndInOrderAcrossThreads)
{
    constexpr int NombreChunks = 2000;
    constexpr std::size_t TailleChunk = 1000;
    // All the chunks together make 2,000,000 bytes, less than this buffer, so no copy is skipped
    // for lack of room even if the taking side falls behind.
    o->TamponAnalyse.Alloue(2097152);
    std::atomic<bool> fini{false};
    std::thread acquisition([&] {
        for (uint32_t i = 0; i < NombreChunks; ++i) {
            // The chunk is filled with the low byte of its number, then the full number is written
            // over its first four bytes. Chunk 300 thus starts with 300 and ends with 44, which
            // lets the checks below spot a mixture of two chunks.
            Octets chunk(TailleChunk, static_cast<uint8_t>(i));
            std::memcpy(chunk.data(), &i, sizeof i);
            AjouteImage(o.get(), chunk.data(), static_cast<int>(chunk.size()));
            if (i % 50 == 0)
                std::this_thread::yield();
        }
        fini = true;
    });
    std::thread distribution([&] {
        while (!fini)
            Tour();
        // A chunk may come in after the last turn of the loop but before fini is seen, so one more
        // turn is needed.
        Tour();
    });
    Octets recu; // what the analysis takes from the front of its buffer, under the camera lock
    auto prend = [&] {
        // Copying and resetting the length happen under one lock; a turn in between would append
        // bytes that the reset then throws away.
        VerrouCamera verrou(o->IndexCamera);
        recu.insert(recu.end(), o->TamponAnalyse.Donnees(), o->TamponAnalyse.Donnees() + o->LongueurAnalyse);
        o->LongueurAnalyse = 0;
    };
    while (!fini)
        prend();
    acquisition.join();
    distribution.join();
    // Takes what the last turn left, once both threads have ended.
    prend();

    ASSERT_EQ(recu.size() % TailleChunk, 0u);
    // Starts at -1 so that chunk 0 passes. The numbers must rise strictly, which rules out repeats
    // and swaps but would let a gap through.
    int64_t precedent = -1;
    for (std::size_t debut = 0; debut < recu.size(); debut += TailleChunk) {
        uint32_t numero;
        std::memcpy(&numero, &recu[debut], sizeof numero);
        ASSERT_GT(static_cast<int64_t>(numero), precedent);
        ASSERT_EQ(recu[debut + TailleChunk - 1], static_cast<uint8_t>(numero)) << "a chunk arrived torn";
        precedent = numero;
    }
    EXPECT_GT(recu.size(), 0u);
}

TEST_F(Distribution, ThreadRunsTurnsUntilTheProgramStops)
{
    FakeClock horloge; // the waits of the thread pass at once
    zr8::setClock(&horloge);
    o->TamponAnalyse.Alloue(2097152);
    // The object is registered and counted before the thread starts, because the thread finds it
    // by its slot.
    Moteur().ThreadsRecupVideo[0] = o.get();
    Moteur().NombreThreadsRecupVideo = 1;
    {
        TH_Distrib distrib(false, true, 0);
        Recoit(100);
        // Real sleeps, up to about 5 s, since the thread runs in real time even though its own
        // waits pass at once.
        for (int i = 0; i < 500 && o->NombreCopiesAnalyse == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(o->NombreCopiesAnalyse, 1);
        Etat().FlagFinApplication = 1;
        EXPECT_TRUE(distrib.WaitFor(5000));
        // Cleared again so that the next thread can only end because of its slot.
        Etat().FlagFinApplication = 0;
    }
    {
        TH_Distrib sansObjet(false, true, 1); // slot beyond the count: the thread ends
        EXPECT_TRUE(sansObjet.WaitFor(5000));
    }
    // Undoes the shared state before o and the fake clock are destroyed, so that later tests find
    // no dangling pointer to either.
    Moteur().ThreadsRecupVideo[0] = nullptr;
    Moteur().NombreThreadsRecupVideo = 0;
    zr8::setClock(nullptr);
}

} // namespace
