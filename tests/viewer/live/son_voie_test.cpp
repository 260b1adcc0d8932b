// Pane sound: the sound outputs and capture on ALSA's "null" device, the playback queue of a
// pane, the live sound reception from a recorder on loopback, and live sound end to end through
// ALSA's file plugin.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/son/mulaw.h"
#include "support/attente.h"
#include "support/loopback_port.h"
#include "support/temp_folder.h"
#include "tests/viewer/live/enregistreur_test.h"
#include "tests/viewer/live/serveur_flux_scripte.h"
#include "tests/viewer/live/transport_fixture.h"
#include "viewer/live/son/capture_audio.h"
#include "viewer/live/son/sorties_audio.h"
#include "viewer/live/son/th_son.h"
#include "viewer/live/son/th_transp_client_son.h"

namespace fs = std::filesystem;
using namespace live_test;

namespace {

class SonVoie : public TransportTest {
protected:
    // The variable is set before a test body runs, so outputs opened there go to a device that
    // needs no sound card.
    SonVoie() : peripherique_("ZR8_SOUND_DEVICE", "null")
    {
        Lecteur().ModeLive = 1;
        SonTempsReel = 0;
    }
    // Outputs, capture and modes are global and outlive the fixture, so they are closed and reset
    // here for the next test.
    ~SonVoie() override
    {
        for (int n = 0; n < NombreSortiesAudio; ++n)
            LibereSortieAudio(n);
        FermeCaptureSon();
        Lecteur().ModeLive = 0;
        SonTempsReel = 0;
    }
    // Makes bytes that can be told apart by position and seed: seed 1 starts 11, 48, 85 and seed 2
    // starts 22, 59, 96. The pattern repeats every 256 bytes, so a loss of exactly that length
    // would not show inside a block.
    static std::string Octets(std::size_t n, int graine = 1)
    {
        std::string o(n, '\0');
        for (std::size_t i = 0; i < n; ++i)
            o[i] = char((i * 37 + std::size_t(graine) * 11) & 0xFF);
        return o;
    }

    zr8::test::ScopedEnv peripherique_;
};

SortieAudio& Sortie(int n) { return SortiesAudio[std::size_t(n)]; }

} // namespace

TEST_F(SonVoie, OutputEdgeCases)
{
    // Pane 16 and numbers outside 0..16 open nothing, write nothing, queue nothing.
    for (int voie : {16, -1, 17}) {
        InitSortieAudio(voie, 16000);
        // Of the three numbers only 16 has an entry in the table to look at; -1 and 17 would index
        // outside it.
        if (voie == 16) {
            EXPECT_FALSE(Sortie(16).SortieWave);
        }
        const uint8_t octet = 0xFF;
        EcritSortieAudio(voie, &octet, 1);
        EXPECT_EQ(EnfileTamponAudio(voie), -1) << voie;
    }
    // A chunk above the buffer size is cut; 0 bytes queue an empty buffer; each is reported done
    // to this pane with one of its two headers.
    InitSortieAudio(3, 1000);
    ASSERT_TRUE(Sortie(3).SortieWave);
    const std::string long_ = Octets(1500);
    EcritSortieAudio(3, reinterpret_cast<const uint8_t*>(long_.data()), 1500);
    // The last 500 of the 1,500 bytes are lost. The two headers take turns: TamponCourant goes
    // from 0 to 1 after this write and back to 0 after the empty one.
    EXPECT_EQ(Sortie(3).EnTetes[0].Longueur, 1000);
    EXPECT_EQ(Sortie(3).TamponCourant, 1);
    EcritSortieAudio(3, nullptr, 0);
    EXPECT_EQ(Sortie(3).EnTetes[1].Longueur, 0);
    EXPECT_EQ(Sortie(3).TamponCourant, 0);
    // Completions arrive from another thread, so the test waits until the second header is the
    // last one reported.
    ASSERT_TRUE(zr8::test::waitUntil([] { return Sortie(3).EnTeteFini.load() == &Sortie(3).EnTetes[1]; }));
    EXPECT_TRUE(Sortie(3).TamponFini.load());
    // Closing twice, or an output never opened, does nothing.
    LibereSortieAudio(3);
    LibereSortieAudio(3);
    LibereSortieAudio(5);
    EXPECT_FALSE(Sortie(3).SortieWave);
    EXPECT_FALSE(fs::exists(dossier / "Audio-3.log")) << "the audio trace is off";
}

TEST_F(SonVoie, CompletionsMarkOnlyTheirOwnPane)
{
    for (int n = 0; n < 16; ++n)
        InitSortieAudio(n, 16000);
    const std::string son = Octets(80);
    for (int n = 0; n < 16; ++n) {
        // The flags are cleared on all panes before the write, so one found set afterwards can
        // only come from pane n's chunk.
        for (int m = 0; m < 16; ++m)
            Sortie(m).TamponFini = 0;
        EcritSortieAudio(n, reinterpret_cast<const uint8_t*>(son.data()), 80);
        ASSERT_TRUE(zr8::test::waitUntil([n] { return Sortie(n).TamponFini.load() != 0; })) << n;
        const EnTeteAudio* t = Sortie(n).EnTeteFini.load();
        EXPECT_TRUE(t == &Sortie(n).EnTetes[0] || t == &Sortie(n).EnTetes[1]);
        for (int m = 0; m < 16; ++m)
            if (m != n) {
                EXPECT_FALSE(Sortie(m).TamponFini.load()) << "pane " << m << " marked by pane " << n;
            }
    }
}

TEST_F(SonVoie, MissingDeviceLeavesThePaneSilent)
{
    // Covers the fixture's "null" device for this test only; the name must be in place before
    // InitSortieAudio opens the output.
    zr8::test::ScopedEnv absent("ZR8_SOUND_DEVICE", "zr8_absent");
    InitSortieAudio(2, 16000);
    EXPECT_FALSE(Sortie(2).SortieWave);
    // A failed open must not leave the output marked as in use, and the calls that follow have to
    // cope with an output that has no device.
    EXPECT_FALSE(Sortie(2).Occupe.load());
    const uint8_t octet = 0xFF;
    EcritSortieAudio(2, &octet, 1);
    EXPECT_EQ(EnfileTamponAudio(2), -1);
}

TEST_F(SonVoie, CaptureGivesBlocksOfSilenceAndOpensOnce)
{
    FermeCaptureSon(); // never opened: nothing
    OuvreCaptureSon(280);
    ASSERT_TRUE(CaptureSon.EntreeWave);
    // Keeps the address of the first capture object: a second open that replaced it would lose the
    // blocks already being filled.
    const zr8::SoundCapture* premiere = CaptureSon.EntreeWave.get();
    OuvreCaptureSon(280);
    EXPECT_EQ(CaptureSon.EntreeWave.get(), premiere) << "a second open keeps the first capture";
    EXPECT_TRUE(CaptureSon.CaptureDemarree);
    // The count of filled blocks is read inside unit section 0 and then the speaking section,
    // entered in that order and left in reverse.
    ASSERT_TRUE(zr8::test::waitUntil([] {
        GardeSectionUnitaire g(0);
        EntreSectionCritiqueParler();
        const bool rempli = CaptureSon.BlocCaptureRempli != 0;
        QuitteSectionCritiqueParler();
        return rempli;
    }));
    const EnTeteAudio& bloc = CaptureSon.EnTetesCapture[0];
    ASSERT_EQ(bloc.Enregistres, 280);
    // The device delivers zero samples, and 0xFF is the mu-law byte for zero, so silence is a
    // block full of 0xFF and not of 0.
    EXPECT_TRUE(std::all_of(bloc.Donnees, bloc.Donnees + 280, [](uint8_t o) { return o == 0xFF; }));
    FermeCaptureSon();
    EXPECT_FALSE(CaptureSon.EntreeWave);
    EXPECT_TRUE(CaptureSon.CaptureArretee);
    FermeCaptureSon();
    EXPECT_FALSE(fs::exists(dossier / "Audio-99.log"));
}

namespace {

// A pane's playback thread created suspended on a clock of the test, its cycles run by the test.
struct FileTest {
    explicit FileTest(int voie) : son(true, voie, horloge) {}
    // Declared before son, so the clock exists when the thread object receives it and is destroyed
    // after it.
    HorlogeTest horloge;
    TH_Son son;
};

// Replaces the pane's pending sound from the start of the buffer instead of adding to it. The pane
// must already have a buffer, which a TH_Son lends it, so the FileTest has to be built first.
void Remplit(int voie, const std::string& octets)
{
    GardeSectionUnitaire garde(voie);
    FicheVoie& v = TableVoies[std::size_t(voie)];
    std::copy(octets.begin(), octets.end(), v.TamponSonVoie);
    v.LongueurSonVoie = int32_t(octets.size());
}

int32_t Longueur(int voie)
{
    GardeSectionUnitaire garde(voie);
    return TableVoies[std::size_t(voie)].LongueurSonVoie;
}

} // namespace

TEST_F(SonVoie, RealTimeBacklogPlaysOneThousandAndDropsTheRest)
{
    // Built before Remplit, since the pane has no buffer to fill until then.
    FileTest f(4);
    SonTempsReel = 1;
    Lecteur().ModeLive = 0; // playback: the whole buffer is taken at once
    Remplit(4, Octets(10000));
    f.son.Cycle();
    EXPECT_EQ(Longueur(4), 0);
    EXPECT_EQ(f.son.LongueurFile(), 0) << "9,000 bytes dropped";
    // Of the 10,000 bytes the first 1,000 are played and the other 9,000 thrown away, so that the
    // sound does not lag behind.
    EXPECT_EQ(Sortie(4).EnTetes[0].Longueur, 1000);
    EXPECT_EQ(Sortie(4).TamponCourant, 1) << "one chunk only";
}

TEST_F(SonVoie, LiveMovesAtMostSixteenHundredAndWaitsForRoom)
{
    FileTest f(5);
    // 5,000 bytes are more than three cycles can move at 1,600 each: 3,400 are left in the pane
    // after the first and 1,800 after the second.
    Remplit(5, Octets(5000));
    f.son.Cycle(); // 1,600 taken; the first burst plays it whole (two chunks)
    EXPECT_EQ(Longueur(5), 3400);
    EXPECT_EQ(f.son.LongueurFile(), 0);
    EXPECT_EQ(Sortie(5).EnTetes[0].Longueur, 1600);
    // Primed: without a completion the queue only grows, 1,600 a cycle.
    Sortie(5).TamponFini = 0;
    f.son.Cycle();
    EXPECT_EQ(Longueur(5), 1800);
    // No finished buffer is reported, so the 1,600 bytes just taken stay in the queue instead of
    // being written to the device.
    EXPECT_EQ(f.son.LongueurFile(), 1600);
}

TEST_F(SonVoie, PlaybackThreadLendsThePaneItsBuffer)
{
    {
        FileTest f(6);
        // The pane points to the thread's buffer only while the thread object lives; the pointer
        // must be null again afterwards, or a receiver would write into freed memory.
        EXPECT_NE(Lit(6, [](FicheVoie& v) { return v.TamponSonVoie; }), nullptr);
    }
    EXPECT_EQ(Lit(6, [](FicheVoie& v) { return v.TamponSonVoie; }), nullptr);
}

namespace {

// A pane that shows CAM2 live from the test's recorder, with its sound buffer.
class ReceptionSon : public SonVoie {
protected:
    // Here the buffer belongs to the fixture, so reception can be tested without a playback thread
    // emptying it. The server member is already built when this body runs, so its port is known.
    ReceptionSon()
    {
        Camera(1, "CAM2", "127.0.0.1", 0);
        Visu().PortServeur = serveur.port();
        Voie(1, [this](FicheVoie& v) {
            v.TamponSonVoie = tampon.data();
            v.SonAutorise = 1;
            v.SonActif = 1;
        });
    }
    // The pane table outlives the fixture: the pointer is taken back before the member it points
    // to is destroyed.
    ~ReceptionSon() override
    {
        Voie(1, [](FicheVoie& v) { v.TamponSonVoie = nullptr; });
    }
    // Length and bytes are read under the pane's lock, so the copy never mixes two states of the
    // buffer.
    std::string Recu()
    {
        GardeSectionUnitaire garde(1);
        return std::string(reinterpret_cast<const char*>(tampon.data()), std::size_t(TableVoies[1].LongueurSonVoie));
    }

    ServeurFluxScripte serveur;
    HorlogeTest horloge;
    std::vector<uint8_t> tampon = std::vector<uint8_t>(16000);
};

} // namespace

TEST_F(ReceptionSon, AppendsTheServedBytesInOrderAndDropsAReadThatDoesNotFit)
{
    // Passing false starts the thread at once, where FileTest passes true to create it suspended.
    TH_TranspClientSon reception(false, 1, horloge);
    ASSERT_TRUE(zr8::test::waitUntil([&] { return serveur.nombreFlux() == 1; }));
    EXPECT_EQ(serveur.requetes()[0], "SON;CAM2;");
    const std::string a = Octets(6000, 1), b = Octets(5000, 2);
    serveur.envoie(a);
    ASSERT_TRUE(zr8::test::waitUntil([&] { return Recu().size() == 6000; }));
    serveur.envoie(b);
    ASSERT_TRUE(zr8::test::waitUntil([&] { return Recu().size() == 11000; }));
    EXPECT_EQ(Recu(), a + b);
    // 11,000 + 5,000 would fill the 16,000 bytes exactly and is still refused: the total has to
    // stay below the buffer size.
    serveur.envoie(Octets(5000, 3)); // 16,000 in all: dropped whole
    // A dropped read leaves nothing to wait for, hence a fixed delay. Without it the next 100
    // bytes could arrive in the same read and be dropped with it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::string c = Octets(100, 4);
    serveur.envoie(c);
    // Waiting for at least the expected length lets surplus bytes end the wait too; the comparison
    // below then shows them.
    ASSERT_TRUE(zr8::test::waitUntil([&] { return Recu().size() >= 11100; }));
    EXPECT_EQ(Recu(), a + b + c);
}

TEST_F(ReceptionSon, NoConnectionWithoutSoundWhateverTheSwitchSays)
{
    // SonActif stays at 1 from the fixture, so only the missing sound right holds the connection
    // back. It is cleared before the thread starts, which leaves no moment in which it could
    // connect.
    Voie(1, [](FicheVoie& v) { v.SonAutorise = 0; });
    TH_TranspClientSon reception(false, 1, horloge);
    // Step 1 shows that the thread has run; the delay after it then gives a wrong connection time
    // to appear.
    ASSERT_TRUE(zr8::test::waitUntil([&] { return reception.Etape.load() == 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(serveur.nombreFlux(), 0u);
    EXPECT_TRUE(serveur.commandes().empty());
}

TEST_F(ReceptionSon, SoundOffClosesAndARecorderThatClosesIsAskedAgain)
{
    TH_TranspClientSon reception(false, 1, horloge);
    ASSERT_TRUE(zr8::test::waitUntil([&] { return serveur.nombreFlux() == 1; }));
    // The recorder's side closes while the pane still wants sound, so the client must connect
    // again and repeat the same request.
    serveur.coupe();
    ASSERT_TRUE(zr8::test::waitUntil([&] { return serveur.nombreFlux() == 2; }));
    EXPECT_EQ(serveur.requetes()[1], "SON;CAM2;");
    Visu().Mots.ModeDebug = 0; // the sound trace is written all the same
    Voie(1, [](FicheVoie& v) { v.SonActif = 0; });
    // Index 1 is the second connection, the one open when the sound is switched off; the first was
    // already ended by coupe.
    EXPECT_TRUE(zr8::test::waitUntil([&] { return serveur.fluxFerme(1); }, 2000));
    EXPECT_NE(zr8::test::readFile(FichierTrace(1, TH_TranspClientSon::UniteTrace)).find("Connexion 127.0.0.1 SON;CAM2;"),
              std::string::npos);
}

TEST_F(ReceptionSon, MultiSiteUsesThePanesPort)
{
    Visu().Mots.ModeMultiSites = 1;
    // The common port is moved to one where the test's server does not listen, so a connection can
    // only come through the pane's own port.
    Visu().PortServeur = zr8::test::freeLoopbackPort();
    Voie(1, [this](FicheVoie& v) { v.PortEnregistreur = serveur.port(); });
    TH_TranspClientSon reception(false, 1, horloge);
    EXPECT_TRUE(zr8::test::waitUntil([&] { return serveur.nombreFlux() == 1; }));
}

TEST_F(ReceptionSon, EndToEndTheDevicePlaysTheServedSoundDecoded)
{
    const fs::path fichier = dossier / "son.raw";
    // The file plugin writes the samples it is given to son.raw without a header, so the test can
    // compare them one by one. The variable must be set before the output is opened.
    zr8::test::ScopedEnv fichierSon("ZR8_SOUND_DEVICE", "file:FILE=" + fichier.string() + ",FORMAT=raw");
    // Takes the fixture's buffer away, so that the sound goes through the one the playback thread
    // lends.
    Voie(1, [](FicheVoie& v) { v.TamponSonVoie = nullptr; });
    const std::string son = Octets(12000, 4);
    {
        // Built before the receiver and so destroyed after it: the buffer is there when the first
        // bytes come and does not go away while they are still being written.
        TH_Son lecture(false, 1, horloge); // lends the pane its own buffer
        TH_TranspClientSon reception(false, 1, horloge);
        ASSERT_TRUE(zr8::test::waitUntil([&] { return serveur.nombreFlux() == 1; }));
        for (std::size_t i = 0; i < son.size(); i += 1000)
            serveur.envoie(son.substr(i, 1000));
        // The device keeps a partial period until it is closed.
        ASSERT_TRUE(zr8::test::waitUntil(
            [&] { return fs::exists(fichier) && fs::file_size(fichier) >= (son.size() - 1000) * 2; }, 20000));
        // The pane's buffer, the thread's queue and the device must all be empty before the block
        // ends, or its closing could cut off the last sounds.
        ASSERT_TRUE(zr8::test::waitUntil([&] {
            return Longueur(1) == 0 && lecture.LongueurFile() == 0 && Sortie(1).SortieWave->pending() == 0;
        }));
    }
    // Read only after the block has closed the output, which writes out the last partial period.
    // Each mu-law byte becomes a 16-bit sample, so 12,000 bytes served make 24,000 in the file.
    const std::string brut = zr8::test::readFile(fichier);
    ASSERT_EQ(brut.size(), son.size() * 2) << "nothing lost or doubled";
    for (std::size_t i = 0; i < son.size(); ++i) {
        // The samples are stored low byte first.
        const int16_t e = int16_t(uint8_t(brut[2 * i]) | (uint8_t(brut[2 * i + 1]) << 8));
        ASSERT_EQ(e, zr8::decodeMulaw(uint8_t(son[i]))) << "sample " << i;
    }
}

namespace {

// Gives CAM2 of the stand-in's root two seconds of sound that never repeat within the loop, so
// that a skip or a repeat shows; empty when the root could not be made.
std::string EcritSonCam2()
{
    std::string cam2(16000, '\0');
    // A fixed seed gives the same sound on every run.
    uint32_t alea = 12345;
    for (char& o : cam2) {
        alea = alea * 1103515245u + 12345u;
        // The top byte is taken because the low bits of such a generator repeat quickly: its
        // lowest byte has a period of 256, which would hide a skip of that length.
        o = char(alea >> 24);
    }
    if (RacineDemo().empty())
        return {};
    zr8::test::writeFile(RacineDemo() / "media" / "CAM2.ulaw", cam2);
    return cam2;
}

} // namespace

// Against the recorder stand-in: CAM2's looped demo sound, joined wherever the stand-in's clock
// stands, reaches the device decoded, in order, nothing lost or doubled.
TEST_F(ReceptionSon, EndToEndWithTheRecorderStandIn)
{
    const fs::path fichier = dossier / "cam2.raw";
    zr8::test::ScopedEnv fichierSon("ZR8_SOUND_DEVICE", "file:FILE=" + fichier.string() + ",FORMAT=raw");
    const std::string cam2 = EcritSonCam2();
    ASSERT_FALSE(cam2.empty());
    Enregistreur enregistreur("127.0.0.1", 0, dossier / "enregistreur.log");
    ASSERT_TRUE(enregistreur.pret());
    Visu().PortServeur = enregistreur.port();
    Voie(1, [](FicheVoie& v) { v.TamponSonVoie = nullptr; });
    {
        TH_Son lecture(false, 1, horloge);
        TH_TranspClientSon reception(false, 1, horloge);
        ASSERT_TRUE(enregistreur.attend("SON;CAM2;"));
        // 16,000 bytes are 8,000 samples, one second of sound. This also rules out an empty
        // recording, which would match any starting point.
        ASSERT_TRUE(zr8::test::waitUntil([&] { return fs::exists(fichier) && fs::file_size(fichier) >= 2 * 8000; }));
    }
    const std::string brut = zr8::test::readFile(fichier);
    std::vector<int16_t> joues(brut.size() / 2);
    for (std::size_t i = 0; i < joues.size(); ++i)
        joues[i] = int16_t(uint8_t(brut[2 * i]) | (uint8_t(brut[2 * i + 1]) << 8));
    // Compares the whole recording with the loop from one starting byte. The index wraps, so after
    // byte 15,999 comes byte 0 and a recording that crosses the loop's end still matches.
    const auto suite = [&](std::size_t debut) {
        for (std::size_t i = 0; i < joues.size(); ++i)
            if (zr8::decodeMulaw(uint8_t(cam2[(debut + i) % cam2.size()])) != joues[i])
                return false;
        return true;
    };
    bool trouve = false;
    // Where the device joined the loop is unknown, so all 16,000 starts are tried. A wrong one
    // usually fails within a few samples, which keeps the search short.
    for (std::size_t debut = 0; debut < cam2.size() && !trouve; ++debut)
        trouve = suite(debut);
    EXPECT_TRUE(trouve) << joues.size() << " samples are not one stretch of CAM2's looped sound";
}

TEST_F(ReceptionSon, AConnectionTheStandInClosesComesBackWithTheSameRequest)
{
    ASSERT_FALSE(EcritSonCam2().empty());
    Enregistreur enregistreur("127.0.0.1", 0, dossier / "coupure.log", {"--sound-cut=3000"});
    ASSERT_TRUE(enregistreur.pret());
    Visu().PortServeur = enregistreur.port();
    TH_TranspClientSon reception(false, 1, horloge);
    EXPECT_TRUE(enregistreur.attend("request SON;CAM2;", 3));
}
