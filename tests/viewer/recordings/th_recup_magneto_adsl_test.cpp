// The block prefetch against a scripted recorder and the recorder stand-in on loopback: blocks
// in chunks, silence, the store's limit, the file's end (also a marker split over two reads) and
// a refused connection.
#include "lecture_lente_fixture.h"

#include <memory>

#include "platform/tcp_io.h"
#include "services/recorder/serveur_enregistreur.h"
#include "support/attente.h"
#include "support/loopback_port.h"
#include "support/temp_folder.h"
#include "libs/recordings/requetes_lecture_lente.h"
#include "viewer/base/trace_visu.h"

using namespace lente_test;

namespace {

// Each test serves blocks on a loopback port, has Lance point channel 0 at that port and start a
// fetch, then polls Demarrage() or the stored byte count until the fetcher reaches the expected
// state. Only then are the requests seen by the recorder and the bytes drained by Stock()
// compared, since the fetch runs while the test body does.
constexpr int Bloc = ThRecupMagnetoADSL::TailleLecture;
const std::string Chemin = "c:\\rec\\CAM1\\f.bin";
const std::string Marqueur = "##HORSLIMITE##";

// Repeatable data: byte i is (13 * i + graine) mod 251, so Octets(3, 1) gives 1, 14, 27. Two
// neighbouring bytes are never equal, so the data cannot contain the "##" that opens the marker.
std::string Octets(std::size_t n, int graine)
{
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i)
        s[i] = char((i * 13 + std::size_t(graine)) % 251);
    return s;
}

class RecupTest : public LectureLenteTest {
protected:
    // The recorder is a local of the test body and is already gone here; the fetcher is dropped
    // while the base fixture still exists.
    ~RecupTest() override { recup.reset(); }
    // The channel must be set up before the fetcher is built on it. The returned reference belongs
    // to recup and dies with it or at a second call.
    ThRecupMagnetoADSL& Lance(uint16_t port)
    {
        Voie(0, "CAM1", port);
        recup = std::make_unique<ThRecupMagnetoADSL>(false, 0, horloge);
        recup->LanceRecuperation(Chemin, 0);
        return *recup;
    }
    // Empties the store, so a second call would not see the same bytes. The size is read first, so
    // call it once the fetch has ended, or later bytes are missed.
    std::string Stock()
    {
        std::string s(std::size_t(recup->OctetsStockes()), '\0');
        recup->Preleve(reinterpret_cast<uint8_t*>(s.data()), int64_t(s.size()));
        return s;
    }
    std::unique_ptr<ThRecupMagnetoADSL> recup;
};

TEST_F(RecupTest, ABlockInChunksCompletesWithTheChunkThatReachesItAndTheMarkerEndsTheFetch)
{
    const std::string bloc = Octets(Bloc, 1);
    // Request 0 is answered in three pieces of 600,000, 600,000 and 300,000 bytes, which add up to
    // one block of 1,500,000.
    RecorderScripte r([&](int n, const std::string&) -> std::vector<Morceau> {
        if (n == 0)
            return {{bloc.substr(0, 600000)}, {bloc.substr(600000, 600000), 20}, {bloc.substr(1200000), 20}};
        return {{Marqueur}};
    });
    ThRecupMagnetoADSL& t = Lance(r.port());
    ASSERT_TRUE(zr8::test::waitUntil([&] { return !t.Demarrage(); }, 20000));
    // Block 0 is full without any marker, so the fetcher has to ask for block 1 to learn that the
    // file has ended.
    EXPECT_EQ(r.requetes(), (std::vector<std::string>{RequeteBloc(Chemin, 0), RequeteBloc(Chemin, 1)}));
    EXPECT_EQ(Stock(), bloc);
}

TEST_F(RecupTest, TheEndMarkerIsNeverStoredEvenSplitOverTwoReads)
{
    const std::string donnees = Octets(1000, 2);
    RecorderScripte r([&](int, const std::string&) -> std::vector<Morceau> {
        // The first piece ends in "##HORSL" and the second is "IMITE##": neither holds the whole
        // marker, yet no part of it may reach the store.
        return {{donnees + Marqueur.substr(0, 7)}, {Marqueur.substr(7), 60}};
    });
    ThRecupMagnetoADSL& t = Lance(r.port());
    ASSERT_TRUE(zr8::test::waitUntil([&] { return !t.Demarrage(); }, 20000));
    EXPECT_EQ(r.requetes().size(), 1u) << "the file's last block ends the fetch";
    EXPECT_EQ(Stock(), donnees);
}

TEST_F(RecupTest, MoreThanTenSilentWaitsFailTheBlock)
{
    // An empty list sends nothing: the request is received but no byte ever answers it.
    RecorderScripte r([&](int, const std::string&) { return std::vector<Morceau>{}; });
    ThRecupMagnetoADSL& t = Lance(r.port());
    ASSERT_TRUE(zr8::test::waitUntil([&] { return !t.Demarrage(); }, 20000));
    // A block that failed is not asked for again.
    EXPECT_EQ(r.requetes().size(), 1u);
    EXPECT_EQ(t.OctetsStockes(), 0);
    EXPECT_NE(zr8::test::readFile(FichierTrace(0, ThRecupMagnetoADSL::UniteTrace)).find("Echec du bloc 0"),
              std::string::npos);
}

TEST_F(RecupTest, NoRequestWhileTheStoreHoldsTooMuchUntilItsCountFalls)
{
    // Block n is filled with seed n, so its content tells which block was delivered.
    RecorderScripte r([&](int n, const std::string&) { return std::vector<Morceau>{{Octets(Bloc, n)}}; });
    ThRecupMagnetoADSL& t = Lance(r.port());
    // 4 blocks: 6,000,000 bytes; a fifth would pass 7,499,999.
    ASSERT_TRUE(zr8::test::waitUntil([&] { return t.OctetsStockes() == 4 * int64_t(Bloc); }, 20000));
    // Leaves time for an unwanted fifth request to show up; checked at once, the count of 4 would
    // prove little.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(r.requetes().size(), 4u);
    std::string debut(Bloc, '\0');
    // Taking one block brings the store from 6,000,000 down to 4,500,000 bytes, so a further block
    // fits under the limit again.
    ASSERT_EQ(t.Preleve(reinterpret_cast<uint8_t*>(debut.data()), Bloc), Bloc);
    EXPECT_EQ(debut, Octets(Bloc, 0));
    ASSERT_TRUE(zr8::test::waitUntil([&] { return r.requetes().size() == 5u; }, 20000));
    EXPECT_EQ(r.requetes().back(), RequeteBloc(Chemin, 4));
    // No marker was ever served, so the fetch is still on.
    EXPECT_TRUE(t.Demarrage());
}

TEST_F(RecupTest, ARefusedConnectionGoesBackToIdleAndTriesAgain)
{
    ThRecupMagnetoADSL& t = Lance(zr8::test::freeLoopbackPort());
    const auto trace = [] { return zr8::test::readFile(FichierTrace(0, ThRecupMagnetoADSL::UniteTrace)); };
    ASSERT_TRUE(zr8::test::waitUntil(
        [&] {
            // True only once the text occurs twice: with one occurrence both searches give the
            // same position, and with none both give npos.
            const std::string s = trace();
            return s.find("Connexion impossible") != s.rfind("Connexion impossible");
        },
        20000));
    EXPECT_TRUE(t.Demarrage());
    EXPECT_EQ(t.OctetsStockes(), 0);
}

TEST_F(RecupTest, AThreeBlockFileFromTheStandInLandsWhole)
{
    zr8::test::TempFolder dossier;
    // 3,123,457 bytes: blocks 0 and 1 are full and block 2 holds the last 123,457.
    const std::string fichier = Octets(2 * Bloc + 123457, 3);
    // The drive letter becomes a folder under the served root, so Chemin is found at
    // drives/c/rec/CAM1/f.bin.
    std::filesystem::create_directories(dossier.path() / "drives/c/rec/CAM1");
    zr8::test::writeFile(dossier.path() / "drives/c/rec/CAM1/f.bin", fichier);
    JournalEnregistreur journal{dossier.path() / "recorder.log"};
    CameraServie camera;
    camera.libelle = "CAM1";
    camera.stockage = "c:\\rec\\CAM1";
    ParametresServeur p;
    p.disques = dossier.path() / "drives";
    ServeurEnregistreur serveur(p, {camera}, journal, zr8::clock());
    ASSERT_TRUE(serveur.Demarre());
    ThRecupMagnetoADSL& t = Lance(serveur.Port());
    ASSERT_TRUE(zr8::test::waitUntil([&] { return !t.Demarrage(); }, 30000));
    EXPECT_EQ(Stock(), fichier);
    const std::string log = zr8::test::readFile(dossier.path() / "recorder.log");
    EXPECT_NE(log.find("block 2 of " + Chemin), std::string::npos);
    EXPECT_EQ(log.find("block 3 of"), std::string::npos) << "nothing asked past the last block";
}

} // namespace
