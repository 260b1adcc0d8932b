// The audio pull's local path: blocks of a sound input into TamponSon, on ALSA's "null"
// device, an unknown device and the settings program's empty hooks.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>

#include "fixture_audio.h"
#include "platform/folders.h"
#include "zozivezo/acquisition/entree_son.h"
#include "zozivezo/acquisition/entree_son_alsa.h"
#include "zozivezo/acquisition/th_recupaudio.h"
#include "zozivezo/acquisition/trace_recupaudio.h"
#include "libs/store/journal_programme.h"

using namespace zr8::test;
using namespace std::chrono_literals;

namespace {

constexpr auto DureeBloc = 250ms; // 2,000 bytes of 8,000 16-bit samples a second

// A file that can't be opened reads as an empty string, so the tests can poll a log before it has
// been created.
std::string Contenu(const std::filesystem::path& fichier)
{
    std::ifstream f(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class RecupAudioLocal : public ::testing::Test {
protected:
    void SetUp() override
    {
        objet = dossier.Objet({.audioLocal = 1});
        ASSERT_EQ(objet->ThreadAudio, nullptr) << "variant 0: the object starts no pull of its own";
    }
    // The pull is stopped before the trace switch is cleared. The switch is global, so leaving it
    // on would make later tests write traces.
    void TearDown() override
    {
        audio.reset();
        TraceRecupAudioActive = false;
    }
    // The pull works on the caller's input by reference, so that input must outlive it. A running
    // pull has to be reset first: the new one is built before the assignment destroys the old one,
    // and both would run on the same object for a moment.
    void Demarre(EntreeSon& entree) { audio = std::make_unique<TH_RecupAudio>(*objet, entree, DelaisCourts); }
    void DemarreAlsa(const std::string& peripherique)
    {
        // Held in the fixture because the pull goes on using the device after this method returns.
        alsa = std::make_unique<EntreeSonAlsa>(peripherique);
        Demarre(*alsa);
    }
    int32_t LongueurSon() const { return objet->LongueurSon.load(); }

    // Members are destroyed in reverse order: the pull, the device, the object, then the folder
    // they work in.
    DossierAudio dossier;
    std::unique_ptr<TH_RecupVideo> objet;
    std::unique_ptr<EntreeSonAlsa> alsa;
    std::unique_ptr<TH_RecupAudio> audio; // stopped before the input and the object go
};

} // namespace

TEST_F(RecupAudioLocal, NullDeviceBlocksReachTamponSonOnlyWhileTheObjectIsActive)
{
    DemarreAlsa("null");
    std::this_thread::sleep_for(3 * DureeBloc);
    EXPECT_EQ(LongueurSon(), 0) << "idle: no block taken";

    FixeInactif(*objet, 0);
    ASSERT_TRUE(AttendQue([&] { return LongueurSon() >= 2 * TailleBlocSonEntree; }));
    // Only whole blocks are stored, so the length must be a multiple of the block size at whatever
    // moment the bytes are read.
    const std::string son = OctetsSon(*objet);
    EXPECT_EQ(son.size() % TailleBlocSonEntree, 0u);
    EXPECT_EQ(son.find_first_not_of('\0'), std::string::npos) << "null captures silence";
    EXPECT_GE(objet->CompteurSon.load(), 2);

    // Blocks pile up to the last whole block below 16,000 bytes.
    ASSERT_TRUE(AttendQue([&] { return LongueurSon() == 7 * TailleBlocSonEntree; }));
    // The object is made idle before the length is cleared; the other way round, the pull could
    // add a block after the reset. Clearing matters too: at seven blocks (14,000 bytes) the buffer
    // takes no more, so an unchanged length would prove nothing.
    FixeInactif(*objet, 1);
    FixeLongueurSon(*objet, 0);
    std::this_thread::sleep_for(3 * DureeBloc);
    EXPECT_EQ(LongueurSon(), 0);
}

TEST_F(RecupAudioLocal, AnUnknownDeviceGivesNoBlockAndOneJournalLine)
{
    FixeInactif(*objet, 0);
    DemarreAlsa("zr8_entree_inconnue");
    const auto journal = FichierProgramme(".log");
    ASSERT_TRUE(AttendQue([&] { return Contenu(journal).find("zr8_entree_inconnue") != std::string::npos; }));
    // One more wait after the first journal line gives further failed tries the time to add a
    // second one, which the count below would catch.
    std::this_thread::sleep_for(DureeBloc);
    EXPECT_EQ(LongueurSon(), 0);
    EXPECT_FALSE(audio->Finished()) << "the pull goes on without blocks";
    // The pull is stopped before the journal is read for counting, so no line can arrive in
    // between.
    audio.reset();
    const std::string lignes = Contenu(journal);
    EXPECT_EQ(std::count(lignes.begin(), lignes.end(), '\n'), 1) << lignes;
}

TEST_F(RecupAudioLocal, TheProgramHooksGiveNoBlockAndTheTraceOnlyWhenSwitchedOn)
{
    const auto trace = zr8::programFolder() / "RecupAudio3.log";
    FixeInactif(*objet, 0);
    Demarre(EntreeSonProgramme());
    std::this_thread::sleep_for(DureeBloc);
    EXPECT_EQ(LongueurSon(), 0);
    // Stopping first means that the closing trace line would also have been written by the time
    // the file is looked for.
    audio.reset();
    EXPECT_FALSE(std::filesystem::exists(trace)) << "the trace is off";

    TraceRecupAudioActive = true;
    Demarre(EntreeSonProgramme());
    ASSERT_TRUE(AttendQue([&] { return Contenu(trace).find("Init Son IN\r\n") != std::string::npos; }));
    audio.reset();
    const std::string lignes = Contenu(trace);
    EXPECT_NE(lignes.find("Termine Son IN\r\n"), std::string::npos) << lignes;
    EXPECT_EQ(LongueurSon(), 0);
}

TEST_F(RecupAudioLocal, ATraceGrownPastItsCapKeepsItsLastMillionBytes)
{
    const auto trace = zr8::programFolder() / "RecupAudio3.log";
    std::string ancien(1500000, 'v');
    // The marker sits at byte 500,000, the first of the last million. The new line then pushes it
    // out of the kept part, so finding "debut" would mean that the cut was made without counting
    // that line.
    ancien.replace(ancien.size() - 1000000, 5, "debut");
    {
        // The inner block closes the file, so all 1,500,000 bytes are on disk before the trace
        // function opens it.
        std::ofstream f(trace, std::ios::binary);
        f << ancien;
    }
    TraceRecupAudioActive = true;
    TraceRecupAudio(3, "sous le seuil");
    const std::string coupe = Contenu(trace);
    ASSERT_EQ(coupe.size(), 1000000u);
    EXPECT_NE(coupe.find("sous le seuil\r\n"), std::string::npos);
    EXPECT_EQ(coupe.find("debut"), std::string::npos) << "the cut keeps the end, the new line included";
}
