// The stand-in's slow-link answers: file blocks and a minute's reduced-rate stream as tables over
// fixture minutes, then both on loopback through the server, with its fault options.
#include <gtest/gtest.h>

#include <memory>

#include "libs/codec/photo_jpeg.h"
#include "tests/support/recorder/media_test.h"
#include "platform/recorder_path.h"
#include "services/recorder/fixtures_minutes.h"
#include "services/recorder/lecture_lente_enregistreur.h"
#include "services/recorder/minute_en_cours.h"
#include "services/recorder/serveur_enregistreur.h"
#include "support/attente.h"
#include "platform/tcp_io.h"
#include "support/temp_folder.h"
#include "libs/recordings/fin_transfert.h"
#include "libs/recordings/requetes_lecture_lente.h"
#include "libs/store/enregistrements/octets.h"

namespace fs = std::filesystem;
using namespace recorder_test;

namespace {

const std::string DateLectureLente = "14-12-2026";
constexpr std::string_view Marqueur = MarqueurFinTransfert;

// The fixture minutes are costly to make, so they are written once per suite and shared by its
// tests, which only read them. The derived server fixture is a suite of its own: gtest runs the
// same two static functions again for it, with a fresh folder.
class LectureLenteTest : public ::testing::Test {
protected:
    // Static because the suite functions are, and a pointer so that the folder is made and
    // released by them.
    static inline std::unique_ptr<zr8::test::TempFolder> dossier;

    // CAM1 (H.264) and CAM2 (MJPEG): minute 0 of 10:00 recorded 4 s (100 pictures at 25 a
    // second), minute 1 missing.
    static void SetUpTestSuite()
    {
        dossier = std::make_unique<zr8::test::TempFolder>();
        const fs::path media = dossier->path() / "media";
        ASSERT_TRUE(FaitMedia(media, "CAM1", ".264"));
        ASSERT_TRUE(FaitMedia(media, "CAM2", ".mjpeg"));
        for (auto [camera, codec, flux] : {std::tuple{"CAM1", CodecFlux::H264, "CAM1.264"},
                                           std::tuple{"CAM2", CodecFlux::Mjpeg, "CAM2.mjpeg"}}) {
            DescriptionFixture d;
            d.racine = std::string("c:\\rec\\") + camera;
            d.codec = codec;
            d.flux = media / flux;
            d.date = DateLectureLente;
            d.heure = 10;
            d.minutes = *LitMinutesFixture("P4000,-");
            std::string erreur;
            ASSERT_TRUE(EcritFixture(d, disques(), erreur)) << erreur;
        }
    }
    static void TearDownTestSuite() { dossier.reset(); }
    static fs::path disques() { return dossier->path() / "drives"; }
    // The path of minute 0, the recorded one. The result is dereferenced unchecked, so the camera
    // name must give a valid recorder path.
    static fs::path Minute(const std::string& camera, const char* extension)
    {
        return *CheminMinuteLocal("c:\\rec\\" + camera, DateLectureLente, 10, 0, extension, disques());
    }
};

TEST_F(LectureLenteTest, BlocksCutTheFileAndMarkItsEnd)
{
    const fs::path fichier = dossier->path() / "blocs.bin";
    // Two full blocks of 1,500,000 bytes and a rest of 100,000.
    std::string octets(3100000, '\0');
    for (std::size_t i = 0; i < octets.size(); ++i)
        octets[i] = char(i * 7 % 251);
    zr8::test::writeFile(fichier, octets);
    // Exactly two blocks: block 1 is full and still carries the marker, and block 2 is the marker
    // alone.
    const fs::path juste = dossier->path() / "juste.bin";
    zr8::test::writeFile(juste, octets.substr(0, 3000000));
    struct Cas {
        fs::path fichier;
        int32_t bloc;
        std::size_t donnees; // data bytes before any marker
        bool marqueur;
    };
    for (const Cas& c : {Cas{fichier, 0, 1500000, false}, Cas{fichier, 1, 1500000, false},
                         Cas{fichier, 2, 100000, true}, Cas{fichier, 3, 0, true}, Cas{fichier, -1, 0, true},
                         Cas{juste, 1, 1500000, true}, Cas{juste, 2, 0, true},
                         Cas{dossier->path() / "absent.bin", 0, 0, true}}) {
        SCOPED_TRACE(c.fichier.filename().string() + " block " + std::to_string(c.bloc));
        const std::string r = ReponseBloc(c.fichier, c.bloc);
        ASSERT_EQ(r.size(), c.donnees + (c.marqueur ? Marqueur.size() : 0));
        // Block 3 would start at byte 4,500,000 and block -1 at a huge unsigned offset. Both lie
        // past the end of the test data, where substr throws, so marker-only answers skip the
        // comparison.
        if (c.donnees > 0) {
            EXPECT_EQ(r.substr(0, c.donnees), octets.substr(std::size_t(c.bloc) * 1500000, c.donnees));
        }
        EXPECT_EQ(r.ends_with(Marqueur), c.marqueur);
    }
}

// Fluidity 3 gives k = 3: pictures 0, 3, 6... make 34 out of 100, spaced 3 x 40 = 120 ms. From
// second 30 the stream starts at 34 x 30 / 60 = 17 and sends the remaining 17. Fluidity 4 from
// second 45 keeps 50, starts at 37 (37.5 rounded down) and sends 13. Fluidity 9 is served as 5,
// with every picture kept.
TEST_F(LectureLenteTest, ReducedStreamKeepsOnePictureInKFromTheAskedSecond)
{
    struct Cas {
        const char* camera;
        const char* extension;
        int32_t fluidite, seconde;
        // Pictures kept over the whole recorded minute, whatever the asked second; images counts
        // only those from that second on.
        uint32_t total;
        std::size_t images;
        int64_t intervalle;
    };
    // 100 pictures in 4,000 ms; k = 6 - fluidity; the stream starts at total x second / 60.
    for (const Cas& c : {Cas{"CAM2", ".mjp", 5, 0, 100, 100, 40}, Cas{"CAM2", ".mjp", 3, 0, 34, 34, 120},
                         Cas{"CAM2", ".mjp", 3, 30, 34, 17, 120}, Cas{"CAM2", ".mjp", 1, 59, 20, 1, 200},
                         Cas{"CAM2", ".mjp", 9, 0, 100, 100, 40}, Cas{"CAM1", ".264", 1, 0, 20, 20, 200},
                         Cas{"CAM1", ".264", 4, 45, 50, 13, 80}}) {
        SCOPED_TRACE(std::string(c.camera) + " f" + std::to_string(c.fluidite) + " s" + std::to_string(c.seconde));
        const auto flux = PrepareFluxReduit(Minute(c.camera, c.extension), c.fluidite, c.seconde);
        ASSERT_TRUE(flux);
        EXPECT_EQ(flux->total, c.total);
        EXPECT_EQ(flux->intervalleMs, c.intervalle);
        ASSERT_EQ(flux->images.size(), c.images);
        // Pictures of both cameras must decode as JPEG, the H.264 one included, at the full size
        // of the source.
        for (const std::string& jpeg : flux->images) {
            const auto image = DecodeJpeg(reinterpret_cast<const uint8_t*>(jpeg.data()), jpeg.size());
            ASSERT_TRUE(image);
            EXPECT_EQ(image->largeur, Largeur);
            EXPECT_EQ(image->hauteur, Hauteur);
        }
    }
    EXPECT_FALSE(PrepareFluxReduit(dossier->path() / "absent.mjp", 3, 0));
}

class ServeurLectureLenteTest : public LectureLenteTest {
protected:
    void SetUp() override
    {
        std::vector<CameraServie> cameras;
        // MUETTE and GARDE have no recorded minutes. They exist only to carry one fault option
        // each.
        for (const char* nom : {"CAM1", "CAM2", "MUETTE", "GARDE"}) {
            CameraServie c;
            c.libelle = nom;
            c.stockage = std::string("c:\\rec\\") + nom;
            c.muette = std::string(nom) == "MUETTE";
            c.gardeSeule = std::string(nom) == "GARDE";
            cameras.push_back(c);
        }
        ParametresServeur p;
        p.disques = disques();
        // A short guard interval, so that several guard words fall within the 450 ms the fault
        // test listens.
        p.gardeMs = 100;
        serveur = std::make_unique<ServeurEnregistreur>(p, cameras, journal, zr8::clock());
        ASSERT_TRUE(serveur->Demarre());
    }
    std::string Journal() { return zr8::test::readFile(journalFichier); }
    // Set when each test object is built, after the suite's folder exists. The number gives each
    // test its own log, so one test cannot find another's request in it.
    fs::path journalFichier = dossier->path() / ("journal-" + std::to_string(++numero) + ".log");
    JournalEnregistreur journal{journalFichier};
    // Declared after the journal it is given, so it is destroyed first.
    std::unique_ptr<ServeurEnregistreur> serveur;
    static inline int numero = 0;
};

TEST_F(ServeurLectureLenteTest, BlocksFollowOneAnotherOnOneConnection)
{
    const std::string chemin = "c:\\rec\\CAM2\\14-12-2026\\10\\14-12-2026-10-00.mjp";
    const std::string fichier = zr8::test::readFile(Minute("CAM2", ".mjp"));
    // Less than one block, so block 0 must hold the whole file followed by the marker.
    ASSERT_LT(fichier.size(), 1500000u);
    Client client;
    ASSERT_TRUE(client.Connecte(serveur->Port(), RequeteBloc(chemin, 0)));
    client.Recoit(10000, fichier.size() + Marqueur.size());
    EXPECT_EQ(client.recu, fichier + std::string(Marqueur));
    // Emptied so that the second answer is checked alone. The next request goes out on the same
    // socket, and block 1, past the end of the file, is answered by the marker alone.
    client.recu.clear();
    const std::string suivant = RequeteBloc(chemin, 1);
    ASSERT_TRUE(zr8::sendAll(client.socket, suivant.data(), suivant.size(), 2000));
    client.Recoit(10000, Marqueur.size());
    EXPECT_EQ(client.recu, Marqueur);
}

TEST_F(ServeurLectureLenteTest, ReducedStreamIsHeaderPicturesThenMarkerAndItsRequestIsLogged)
{
    const std::string requete = RequeteFluxReduit("CAM2", 1, DateLectureLente, 10, 0, 30);
    Client client;
    ASSERT_TRUE(client.Connecte(serveur->Port(), requete));
    client.Recoit(10000, 1);
    // The length is not known beforehand because guard words may be mixed in, so the reading goes
    // on in short turns until the marker ends what was received.
    ASSERT_TRUE(zr8::test::waitUntil([&] { client.Recoit(50); return client.recu.ends_with(Marqueur); }, 10000));
    ASSERT_GE(client.recu.size(), 8u);
    // The header gives the total for the minute, 100 / 5 = 20, although only the 10 pictures from
    // second 30 follow.
    EXPECT_EQ(zr8::lisEntier32(reinterpret_cast<const uint8_t*>(client.recu.data())), 20);
    // The expected pictures come from the same function the table test checks, so this test is
    // about how they are sent.
    const auto flux = PrepareFluxReduit(Minute("CAM2", ".mjp"), 1, 30);
    std::string attendu;
    for (const std::string& image : flux->images)
        attendu += image;
    std::string recu = client.recu.substr(8, client.recu.size() - 8 - Marqueur.size());
    // Guard words depend on timing. They are taken out wherever they fall before the pictures are
    // compared.
    for (std::size_t i; (i = recu.find(GardeFluxReduit)) != std::string::npos;)
        recu.erase(i, GardeFluxReduit.size());
    EXPECT_EQ(recu, attendu);
    EXPECT_NE(Journal().find("request " + requete), std::string::npos);

    Client absente;
    // Minute 1 was never recorded: the answer is the marker with no header before it.
    ASSERT_TRUE(absente.Connecte(serveur->Port(), RequeteFluxReduit("CAM2", 1, DateLectureLente, 10, 1, 0)));
    absente.Recoit(5000, Marqueur.size());
    EXPECT_EQ(absente.recu, Marqueur) << "a missing minute";
}

TEST_F(ServeurLectureLenteTest, FaultOptionsServeBothRequests)
{
    // The same two request kinds are tried on each faulty camera, since both must obey its option.
    for (const std::string& requete : {RequeteBloc("c:\\rec\\MUETTE\\x.mjp", 0),
                                       RequeteFluxReduit("MUETTE", 3, DateLectureLente, 10, 0, 0)}) {
        Client client;
        ASSERT_TRUE(client.Connecte(serveur->Port(), requete));
        EXPECT_TRUE(client.Recoit(400)) << "held open";
        EXPECT_EQ(client.recu, "");
    }
    for (const std::string& requete : {RequeteBloc("c:\\rec\\GARDE\\x.mjp", 0),
                                       RequeteFluxReduit("GARDE", 3, DateLectureLente, 10, 0, 0)}) {
        Client garde;
        ASSERT_TRUE(garde.Connecte(serveur->Port(), requete));
        garde.Recoit(450);
        // At one word each 100 ms about four fit in 450 ms; asking for three leaves room for a
        // slow machine.
        EXPECT_GE(garde.recu.size(), 3 * GardeFluxReduit.size());
        // Checks letters, not whole words, so a last word cut short by the end of the wait still
        // passes, while a picture or a marker would not.
        EXPECT_EQ(garde.recu.find_first_not_of("BIDON"), std::string::npos) << garde.recu.substr(0, 40);
    }
}

} // namespace
