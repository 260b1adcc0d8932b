// The recorder stand-in's server on loopback, with media made by ffmpeg: what each request form
// gets, keep-alives, the in-band marker, pacing on an injected clock, a stalled client, commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>

#include "tests/support/recorder/media_test.h"
#include "platform/cp1252.h"
#include "platform/fichier_octets.h"
#include "platform/tcp_io.h"
#include "services/recorder/cameras_servies.h"
#include "services/recorder/serveur_enregistreur.h"
#include "services/recorder/source_directe.h"
#include "support/attente.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using namespace recorder_test;

namespace {

class ServeurTest : public ::testing::Test {
protected:
    static inline std::unique_ptr<zr8::test::TempFolder> dossier;

    static void SetUpTestSuite()
    {
        dossier = std::make_unique<zr8::test::TempFolder>();
        const fs::path media = dossier->path() / "media";
        ASSERT_TRUE(FaitMedia(media, "CAM1", ".264"));
        ASSERT_TRUE(FaitMedia(media, "CAM2", ".m4v"));
        ASSERT_TRUE(FaitMedia(media, "CAM3", ".mjpeg"));
        ASSERT_TRUE(FaitSon(media, "CAM1"));
        for (const char* copie : {"CAMK.264", "CAMM.264"})
            fs::copy_file(media / "CAM1.264", media / copie);
    }
    static void TearDownTestSuite() { dossier.reset(); }

    fs::path journalFichier = dossier->path() / ("journal-" + std::to_string(++numero) + ".log");
    JournalEnregistreur journal{journalFichier};
    zr8::test::FakeClock horlogeFactice;
    std::unique_ptr<ServeurEnregistreur> serveur;
    static inline int numero = 0;

    void demarre(zr8::Clock& horloge, int64_t gardeMs = 2000, bool horlogeDirecte = false)
    {
        ConfigurationEnregistreur configuration;
        configuration.cameras = {{"CAM1", CodecFlux::H264}, {"CAM2", CodecFlux::Mpeg4}, {"CAM3", CodecFlux::Mjpeg},
                                 {"CAMK", CodecFlux::H264}, {"CAMM", CodecFlux::H264}};
        OptionsEnregistreur options;
        options.media = dossier->path() / "media";
        options.gardesSeules = {"CAMK"};
        options.marqueurs = {"CAMM"};
        options.horlogeDirecte = horlogeDirecte;
        ParametresServeur p;
        p.gardeMs = gardeMs;
        serveur = std::make_unique<ServeurEnregistreur>(p, ChargeCamerasServies(configuration, options, journal),
                                                        journal, horloge);
        ASSERT_TRUE(serveur->Demarre());
    }
    std::string journalLu() { return zr8::readFileBytes(journalFichier).value_or(""); }
    // Waits for the log to hold `n` lines with that text.
    bool attendJournal(const std::string& texte, std::size_t n = 1)
    {
        return zr8::test::waitUntil([&] {
            const std::string j = journalLu();
            std::size_t compte = 0;
            for (std::size_t p = j.find(texte); p != std::string::npos; p = j.find(texte, p + 1))
                ++compte;
            return compte >= n;
        });
    }
    MediaCamera media(const std::string& fichier, CodecFlux codec = CodecFlux::H264)
    {
        std::string erreur;
        auto m = DecoupeMedia(*zr8::readFileBytes(dossier->path() / "media" / fichier), codec, erreur);
        EXPECT_TRUE(m) << erreur;
        return *m;
    }
    // The bytes of pictures [de, a) of the looped stream, the marker before key pictures if asked.
    static std::string images(const MediaCamera& m, int64_t de, int64_t a, bool marqueur)
    {
        std::string s;
        for (int64_t p = de; p < a; ++p) {
            const ImageFlux& i = m.images[std::size_t(p % int64_t(m.images.size()))];
            if (marqueur && i.cle)
                s += MarqueurH264;
            s += m.octets.substr(i.debut, i.taille);
        }
        return s;
    }
};

TEST_F(ServeurTest, MediaIsCutIntoItsPicturesWithTheirKeyPictures)
{
    const struct {
        const char* fichier;
        CodecFlux codec;
        std::size_t periodeCle;
    } cas[] = {{"CAM1.264", CodecFlux::H264, 25}, {"CAM2.m4v", CodecFlux::Mpeg4, 25}, {"CAM3.mjpeg", CodecFlux::Mjpeg, 1}};
    for (const auto& c : cas) {
        const MediaCamera m = media(c.fichier, c.codec);
        ASSERT_EQ(m.images.size(), 50u) << c.fichier;
        for (std::size_t i = 0; i < m.images.size(); ++i)
            EXPECT_EQ(m.images[i].cle, i % c.periodeCle == 0) << c.fichier << " " << i;
        EXPECT_EQ(m.images.back().debut + m.images.back().taille, m.octets.size()) << c.fichier;
    }
    for (CodecFlux codec : {CodecFlux::H264, CodecFlux::Mpeg4, CodecFlux::Mjpeg}) {
        std::string erreur;
        EXPECT_FALSE(DecoupeMedia(std::string(5000, '\x42'), codec, erreur)) << "no picture in it";
        EXPECT_FALSE(erreur.empty());
    }
    std::string erreur; // a stream of another codec has no key picture of this one
    EXPECT_FALSE(DecoupeMedia(*zr8::readFileBytes(dossier->path() / "media" / "CAM3.mjpeg"), CodecFlux::H264, erreur));
}

TEST_F(ServeurTest, EachRequestFormGivesAStreamThatDecodesAtItsSize)
{
    demarre(zr8::clock());
    const struct {
        std::string requete, format;
    } cas[] = {{"XNC;CAM1;", "h264"},  {"YNC;CAM1;", "h264"},  {"XNC;CAM1;ADSL", "h264"},
               {"XNC;CAM2;", "m4v"},   {"XNC;CAM3;", "mjpeg"}, {"YNC;CAM3;", "mjpeg"}};
    for (const auto& c : cas) {
        Client client;
        ASSERT_TRUE(client.Connecte(serveur->Port(), c.requete));
        EXPECT_TRUE(client.Recoit(700));
        const fs::path recu = dossier->path() / "recu.bin";
        zr8::test::writeFile(recu, client.recu);
        const std::string sonde = Sonde(recu, c.format);
        EXPECT_TRUE(sonde.starts_with(std::to_string(Largeur) + "," + std::to_string(Hauteur) + ",")) << c.requete
                                                                                                    << ": " << sonde;
        EXPECT_GT(std::atoi(sonde.substr(sonde.rfind(',') + 1).c_str()), 0) << c.requete << ": " << sonde;
    }
}

// The end of a configuration push gives the server the pushed cameras: a camera renamed there
// (the same id) is served under its new name from its media, its old name is unknown; another
// command changes nothing.
TEST_F(ServeurTest, AfterAPushARenamedCameraKeepsItsMediaUnderItsNewName)
{
    OptionsEnregistreur options;
    options.media = dossier->path() / "media";
    ConfigurationEnregistreur avant, poussee;
    avant.cameras = {{"CAM1", CodecFlux::H264, "", 1}, {"CAM2", CodecFlux::Mpeg4, "", 2}};
    poussee.cameras = {{"CAM2", CodecFlux::Mpeg4, "", 2}, {"PORTE", CodecFlux::H264, "", 1}};
    std::atomic<int> recharges{0};
    ParametresServeur p;
    p.recharge = [&](const std::vector<CameraServie>& actuelles) -> std::optional<std::vector<CameraServie>> {
        ++recharges;
        return RechargeCamerasServies(actuelles, poussee, options, journal);
    };
    serveur = std::make_unique<ServeurEnregistreur>(p, ChargeCamerasServies(avant, options, journal), journal,
                                                    zr8::clock());
    ASSERT_TRUE(serveur->Demarre());
    for (const char* commande : {"ENREG;CAM1;OUI;", "FIN_TRF;RELOAD;"}) {
        Client client;
        ASSERT_TRUE(client.Connecte(serveur->Port(), commande));
    }
    ASSERT_TRUE(attendJournal("configuration reloaded: 2 cameras"));
    EXPECT_TRUE(attendJournal("CAM1 is now PORTE"));
    EXPECT_EQ(recharges.load(), 1);
    Client client;
    ASSERT_TRUE(client.Connecte(serveur->Port(), "XNC;PORTE;"));
    EXPECT_TRUE(client.Recoit(700));
    const fs::path recu = dossier->path() / "recu-porte.264";
    zr8::test::writeFile(recu, client.recu);
    const std::string sonde = Sonde(recu, "h264");
    EXPECT_GT(std::atoi(sonde.substr(sonde.rfind(',') + 1).c_str()), 0) << sonde;
    Client ancien;
    ASSERT_TRUE(ancien.Connecte(serveur->Port(), "XNC;CAM1;"));
    EXPECT_TRUE(attendJournal("live stream of CAM1 (unknown camera)"));
}

TEST_F(ServeurTest, AnUnknownCameraIsSilentAndTheConnectionStaysOpen)
{
    demarre(zr8::clock());
    Client client;
    ASSERT_TRUE(client.Connecte(serveur->Port(), "XNC;INCONNUE;"));
    EXPECT_TRUE(client.Recoit(300));
    EXPECT_EQ(client.recu, "");
    EXPECT_TRUE(attendJournal("live stream of INCONNUE (unknown camera)"));
}

TEST_F(ServeurTest, KeepAlivesArriveAlone)
{
    demarre(zr8::clock(), 100);
    Client client;
    ASSERT_TRUE(client.Connecte(serveur->Port(), "XNC;CAMK;"));
    EXPECT_EQ(client.LitUneFois(3000).value_or(""), "BIDON");
    client.recu.clear();
    EXPECT_TRUE(client.Recoit(350));
    ASSERT_FALSE(client.recu.empty());
    EXPECT_EQ(client.recu.size() % 5, 0u);
    for (std::size_t i = 0; i < client.recu.size(); i += 5)
        EXPECT_EQ(client.recu.substr(i, 5), "BIDON");
}

// On an injected clock: the client joins at the last key picture, then gets exactly the
// stream's rate, each key picture led by 00 00 01 "H264".
TEST_F(ServeurTest, MarkerAndPictureRateOnAnInjectedClock)
{
    demarre(horlogeFactice);
    horlogeFactice.advance(1500); // pictures 0..37 are due; the last key picture is 25
    const MediaCamera m = media("CAMM.264");
    Client client;
    ASSERT_TRUE(client.Connecte(serveur->Port(), "YNC;CAMM;"));
    ASSERT_TRUE(attendJournal("recorded-quality stream of CAMM"));
    std::string attendu = images(m, 25, 38, true);
    client.Recoit(5000, attendu.size());
    EXPECT_EQ(client.recu, attendu);

    horlogeFactice.advance(1000); // 25 more, across the loop's end (picture 50 is picture 0)
    attendu += images(m, 38, 63, true);
    client.Recoit(5000, attendu.size());
    client.Recoit(100); // nothing more is due
    ASSERT_EQ(client.recu.size(), attendu.size());
    EXPECT_EQ(client.recu, attendu);
    std::size_t marqueurs = 0;
    for (std::size_t p = client.recu.find(MarqueurH264); p != std::string::npos;
         p = client.recu.find(MarqueurH264, p + 1))
        ++marqueurs;
    EXPECT_EQ(marqueurs, 2u) << "pictures 25 and 50 are the key pictures sent";
}

TEST_F(ServeurTest, SoundComesAtEightThousandBytesASecond)
{
    demarre(horlogeFactice);
    horlogeFactice.advance(250);
    const std::string son = *zr8::readFileBytes(dossier->path() / "media" / "CAM1.ulaw");
    ASSERT_EQ(son.size(), 16000u);
    Client client;
    ASSERT_TRUE(client.Connecte(serveur->Port(), "SON;CAM1;"));
    ASSERT_TRUE(attendJournal("sound of CAM1"));
    horlogeFactice.advance(1000);
    client.Recoit(5000, 8000);
    client.Recoit(100);
    ASSERT_EQ(client.recu.size(), 8000u);
    const std::size_t jointe = 250 * 8 + 1;
    EXPECT_EQ(client.recu, son.substr(jointe, 8000));
}

TEST_F(ServeurTest, AClientThatStopsReadingDoesNotStallTheOther)
{
    demarre(horlogeFactice);
    const MediaCamera m = media("CAM1.264");
    Client arrete, lecteur;
    ASSERT_TRUE(arrete.Connecte(serveur->Port(), "YNC;CAM1;", 4096));
    ASSERT_TRUE(lecteur.Connecte(serveur->Port(), "YNC;CAM1;"));
    ASSERT_TRUE(attendJournal("recorded-quality stream of CAM1", 2));
    std::string attendu = images(m, 0, 1, false);
    for (int pas = 0; pas < 150; ++pas) { // 30 s of stream, 5 pictures at a time
        lecteur.Recoit(5000, attendu.size());
        ASSERT_EQ(lecteur.recu.size(), attendu.size()) << "step " << pas;
        horlogeFactice.advance(200);
        attendu += images(m, 1 + 5 * pas, 6 + 5 * pas, false);
    }
    lecteur.Recoit(5000, attendu.size());
    EXPECT_EQ(lecteur.recu, attendu);
}

TEST_F(ServeurTest, CommandsAreLoggedByteForByteAndALongRequestIsDropped)
{
    demarre(zr8::clock());
    const std::string commandes[] = {"PTZ;CAM1;HAUT;5;", "NETIO;sortie \xe9t\xe9;1;", "ENREG;CAM2;OUI;"};
    for (const std::string& c : commandes) {
        Client client;
        ASSERT_TRUE(client.Connecte(serveur->Port(), c));
    } // each closes once written, as the viewer does
    {
        Client longue;
        ASSERT_TRUE(longue.socket.connect("127.0.0.1", serveur->Port(), 2000));
        const std::string octets(10000, 'A');
        zr8::sendAll(longue.socket, octets.data(), octets.size(), 2000);
        EXPECT_FALSE(longue.Recoit(3000)) << "the stand-in closes it";
    }
    ASSERT_TRUE(attendJournal("request dropped (4096 bytes)"));
    Client apres;
    ASSERT_TRUE(apres.Connecte(serveur->Port(), "ZOOM;CAM1;PLUS;"));
    apres.socket.close();
    // Each connection is served on a thread of its own: the lines come in any order.
    ASSERT_TRUE(attendJournal(" command ZOOM;CAM1;PLUS;\n"));
    // The journal is for people: the command's Windows-1252 letters show as UTF-8.
    for (const std::string& c : commandes)
        EXPECT_TRUE(attendJournal(" command " + zr8::cp1252ToUtf8(c) + "\n")) << c;
}

} // namespace

// With the live clock, ffmpeg makes each camera's pictures as they are served (640 x 360, the
// camera's codec): a client gets a stream that decodes from its first bytes, a key picture, and
// a client that joins later starts at a key picture too.
TEST_F(ServeurTest, TheLiveClockServesPicturesMadeAsTheyAreServed)
{
    // ffmpeg may take seconds to start on a loaded machine: no keep-alive comes before the first
    // picture.
    demarre(zr8::clock(), 60000, true);
    const struct {
        std::string requete, format, debut;
    } cas[] = {{"XNC;CAM1;", "h264", std::string("\0\0\0\1\x67", 5)},
               {"XNC;CAM2;", "m4v", std::string("\0\0\1\xB0", 4)},
               {"XNC;CAM3;", "mjpeg", "\xFF\xD8"}};
    // What ffprobe reads of what the client received so far ("width,height,pictures").
    const auto sonde = [&](const Client& client, const std::string& format) {
        const fs::path recu = dossier->path() / "direct.bin";
        zr8::test::writeFile(recu, client.recu);
        return Sonde(recu, format);
    };
    const auto images = [](const std::string& s) { return std::atoi(s.substr(s.rfind(',') + 1).c_str()); };
    for (const auto& c : cas) {
        Client premier, second;
        ASSERT_TRUE(premier.Connecte(serveur->Port(), c.requete));
        ASSERT_TRUE(premier.Recoit(200));
        ASSERT_TRUE(second.Connecte(serveur->Port(), c.requete));
        // ffmpeg makes the pictures at its own pace: read until each client holds six of them.
        for (Client* client : {&premier, &second}) {
            EXPECT_TRUE(zr8::test::waitUntil([&] { return client->Recoit(100) && images(sonde(*client, c.format)) > 5; },
                                             30000))
                << c.requete;
            EXPECT_TRUE(client->recu.starts_with(c.debut)) << c.requete;
            EXPECT_TRUE(sonde(*client, c.format).starts_with("640,360,")) << c.requete;
        }
    }
}

// A camera's label reaches ffmpeg's filter text with letters, digits, blanks, '-' and '_' only.
TEST(SourceDirecte, TheLabelCannotBreakTheFilterText)
{
    const auto arguments = ArgumentsSourceDirecte("CAM'1:%{e\\:1},x", CodecFlux::H264, 25);
    const auto filtre = std::find(arguments.begin(), arguments.end(), "-vf");
    ASSERT_NE(filtre, arguments.end());
    const std::string& texte = *(filtre + 1);
    EXPECT_NE(texte.find("text='CAM 1   e  1  x %{localtime\\:%T}'"), std::string::npos) << texte;
}
