// The audio pull's camera path against a test camera on loopback that records the exact bytes
// it gets. Each chunk the camera sends arrives as one read: the camera waits for the test,
// and the test waits for the pull to have handled the previous read.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "tests/support/http/camera_factice.h"
#include "fixture_audio.h"
#include "zozivezo/acquisition/entree_son.h"
#include "zozivezo/acquisition/th_recupaudio.h"
#include "zozivezo/acquisition/verrou_camera.h"

using namespace zr8::test;
using namespace std::chrono_literals;

namespace {

// Runs the audio pull over real loopback connections to a scripted camera and checks what lands in
// TamponSon, how CompteurSon moves and when connections open or end. Prepare fills the acquisition
// object and starts the pull; the script then sends one chunk per opening of its gate, and
// LecturesCamera tells the test that a read has been handled. Each script sends PremierMorceau
// first because the pull throws that chunk away, so checks on kept sound begin with the second
// read. The tests empty the buffer themselves, standing in for whoever consumes the sound.
const std::string Requete = "GET /audio.cgi HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n\r\n";
const std::string PremierMorceau(100, 'x'); // thrown away after each start and idle period

class RecupAudioCamera : public ::testing::Test {
protected:
    // A wanted object of camera slot 3 with the camera's sound at `port`.
    void Prepare(uint16_t port, int32_t enteteAudio = 0)
    {
        // Assigning objet destroys the object of an earlier Prepare, so a test that prepares twice
        // must reset audio first, or the running pull would keep a reference to a dead object.
        objet = dossier.Objet({.port = port});
        objet->CheminCgiAudio = CheminAudio;
        objet->EnteteAudio = enteteAudio;
        // Everything is set before the pull is built, since no separate start call follows and it
        // may read these fields at once.
        FixeInactif(*objet, 0);
        audio = std::make_unique<TH_RecupAudio>(*objet, EntreeSonProgramme(), DelaisCourts);
    }
    // Lets the camera send its next chunk once the pull has handled `lectures` reads.
    void Suivant(Porte& porte, int lectures)
    {
        // A failed ASSERT leaves only this helper: the gate stays shut and the test goes on to its
        // own checks.
        ASSERT_TRUE(AttendQue([&] { return audio->LecturesCamera() >= lectures; }));
        porte.Ouvre();
    }
    void AttendLectures(int n)
    {
        // The count runs on across connections: the idle test waits for 3 and 4 on its second
        // connection.
        ASSERT_TRUE(AttendQue([&] { return audio->LecturesCamera() >= n; }));
    }

    DossierAudio dossier;
    std::unique_ptr<TH_RecupVideo> objet;
    std::unique_ptr<TH_RecupAudio> audio; // stopped before the object goes
    void TearDown() override { audio.reset(); }
};

} // namespace

TEST_F(RecupAudioCamera, SendsTheBasicRequestAndKeepsWhatFollowsTheFirstChunk)
{
    Porte porte;
    CameraFactice camera({Morceaux({PremierMorceau, "son-1"}, porte)});
    Prepare(camera.Port());
    Suivant(porte, 1);
    AttendLectures(2);
    // Two reads were handled but only the second shows, in the bytes as in the counter, which
    // stands at 1 and not 2.
    EXPECT_EQ(OctetsSon(*objet), "son-1");
    EXPECT_EQ(objet->CompteurSon.load(), 1);
    EXPECT_EQ(objet->TamponSon.Taille(), TailleTamponSon);
    // Stops here when no request came in, so that the index 0 below is valid.
    ASSERT_EQ(camera.Recus().size(), 1u);
    EXPECT_EQ(camera.Recus()[0], Requete);
}

TEST_F(RecupAudioCamera, OneReadOfTenThousandBytesFillsTheBufferAndTheNextWaitsUntilItIsEmptied)
{
    Porte porte;
    const std::string a(10000, 'a');
    const std::string b(10000, 'b');
    CameraFactice camera({Morceaux({PremierMorceau, a, b}, porte)});
    Prepare(camera.Port());
    Suivant(porte, 1);
    AttendLectures(2);
    EXPECT_EQ(OctetsSon(*objet), a);
    porte.Ouvre(); // b is on its way while TamponSon is still full
    // Nothing can be awaited when the point is that no read happens, so the pull simply gets 100
    // ms in which it could wrongly make one.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(audio->LecturesCamera(), 2) << "no read while TamponSon holds bytes";
    EXPECT_EQ(OctetsSon(*objet), a);
    // Length 0 marks the sound as taken; only this frees the pull to make its third read.
    FixeLongueurSon(*objet, 0);
    AttendLectures(3);
    EXPECT_EQ(OctetsSon(*objet), b);
    EXPECT_EQ(objet->CompteurSon.load(), 2);
}

TEST_F(RecupAudioCamera, ReadsWithHeadersAndShortReads)
{
    const std::string entete = "3297" + std::string(16, 'h'); // 20 bytes skipped
    struct Cas {
        const char* nom;
        int32_t enteteAudio;
        std::string lu;
        std::string garde;
    };
    // EnteteAudio is a threshold, not a number of bytes to strip: with 200, a read of 150 is
    // dropped whole and one of 201 is kept whole. Above 0 it also turns on the removal of 20-byte
    // headers starting with "3297": 4+20+4+20+4 = 52 bytes leave 12. A header cut off by the end
    // of the read goes too (9 bytes here), but "329" alone is not enough to recognise one.
    const Cas cas[] = {
        {"a read of no more than EnteteAudio bytes", 200, std::string(150, 's'), ""},
        {"a read above EnteteAudio", 200, std::string(201, 's'), std::string(201, 's')},
        {"two headers in one read", 10, "AAAA" + entete + "BBBB" + entete + "CCCC", "AAAABBBBCCCC"},
        {"a header at the read's end", 10, "DDDDDDDDDDDD" + entete.substr(0, 9), "DDDDDDDDDDDD"},
        {"three header characters at the end stay", 10, "EEEEEEEEEEEE329", "EEEEEEEEEEEE329"},
        {"negative EnteteAudio taken as 0", -5, "ab3297", "ab3297"},
        {"no header rule without EnteteAudio", 0, "x" + entete, "x" + entete},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Porte porte;
        CameraFactice camera({Morceaux({PremierMorceau, c.lu}, porte)});
        Prepare(camera.Port(), c.enteteAudio);
        Suivant(porte, 1);
        AttendLectures(2);
        EXPECT_EQ(OctetsSon(*objet), c.garde);
        // A read that leaves nothing to keep does not move the counter.
        EXPECT_EQ(objet->CompteurSon.load(), c.garde.empty() ? 0 : 1);
        // The pull must stop before this row's camera and gate are destroyed and before the next
        // Prepare replaces objet.
        audio.reset();
    }
}

TEST_F(RecupAudioCamera, CompteurSonWrapsAfterOneThousand)
{
    Porte porte;
    CameraFactice camera({Morceaux({PremierMorceau, "un", "deux"}, porte)});
    Prepare(camera.Port());
    {
        // The pull is already running, hence the lock; the block releases it before the waits
        // below. No counted chunk can slip in first, because "un" stays behind the gate until
        // Suivant.
        VerrouCamera verrou(objet->IndexCamera);
        objet->CompteurSon = 999;
    }
    Suivant(porte, 1);
    AttendLectures(2);
    EXPECT_EQ(objet->CompteurSon.load(), 1000);
    FixeLongueurSon(*objet, 0);
    porte.Ouvre();
    AttendLectures(3);
    // The counter takes the values 0 to 1000: 999 goes to 1000 with "un", and "deux" brings it to
    // 0, not 1.
    EXPECT_EQ(objet->CompteurSon.load(), 0);
}

TEST_F(RecupAudioCamera, AClosedConnectionIsReopenedOnlyAfterTheWaits)
{
    // The camera's scripts write both times. They are read only once the second request is
    // recorded, which comes after reprise was set.
    std::chrono::steady_clock::time_point fermeture;
    std::chrono::steady_clock::time_point reprise;
    CameraFactice camera({[&](ConnexionFactice& c) {
                              c.LitRequete();
                              c.Envoie(PremierMorceau);
                              fermeture = std::chrono::steady_clock::now();
                          },
                          [&](ConnexionFactice& c) {
                              reprise = std::chrono::steady_clock::now();
                              c.LitRequete();
                              // Holds the second connection open and silent, so a third one could
                              // only come from the pull giving up on it.
                              c.AttendFermeture();
                          }});
    Prepare(camera.Port());
    ASSERT_TRUE(AttendQue([&] { return camera.Recus().size() == 2 && camera.Recus()[1] == Requete; }));
    // The failed read sleeps 250 ms, the end of the connection 250 ms more.
    EXPECT_GE(reprise - fermeture, 500ms);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(camera.Connexions(), 2) << "the silent camera keeps its one connection";
}

TEST_F(RecupAudioCamera, AnIdleObjectOpensNoConnectionAndThrowsAwayItsFirstChunkAgain)
{
    Porte porte1;
    Porte porte2;
    std::atomic<bool> premiereFermee{false};
    CameraFactice camera({[&, premiere = Morceaux({PremierMorceau, "avant"}, porte1)](ConnexionFactice& c) {
                              premiere(c);
                              premiereFermee = true;
                          },
                          Morceaux({PremierMorceau, "apres"}, porte2)});
    Prepare(camera.Port());
    FixeInactif(*objet, 1);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(camera.Connexions(), 0);

    FixeInactif(*objet, 0);
    Suivant(porte1, 1);
    AttendLectures(2);
    EXPECT_EQ(OctetsSon(*objet), "avant");

    FixeInactif(*objet, 1); // the pull ends the connection and waits
    FixeLongueurSon(*objet, 0);
    // Waits until the first script has ended before waking the pull, so that the next connection
    // is certainly a new one.
    ASSERT_TRUE(AttendQue([&] { return premiereFermee.load(); }));
    EXPECT_EQ(camera.Connexions(), 1);
    FixeInactif(*objet, 0);
    ASSERT_TRUE(camera.AttendConnexions(2));
    // Read 3 is the first chunk of the second connection, thrown away like that of the first; read
    // 4 brings "apres".
    Suivant(porte2, 3);
    AttendLectures(4);
    EXPECT_EQ(OctetsSon(*objet), "apres");
}
