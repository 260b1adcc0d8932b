// The stand-in plate engine: its options, its reading of the picture's comment, and the
// program itself on 127.0.0.1.
#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <ctime>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "platform/tcp_client.h"
#include "platform/tcp_io.h"
#include "tests/support/process/child_process.h"
#include "services/plates/jpeg_commentaire.h"
#include "services/plates/options.h"
#include "services/plates/plaque_jpeg.h"
#include "support/attente.h"
#include "support/loopback_port.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using zr8::test::freeLoopbackPort;
using zr8::test::jpegAvecCommentaire;
using zr8::test::TempFolder;
using zr8::test::waitUntil;
using zr8::test::writeFile;

TEST(OptionsMoteurPlaques, ThePortAndTheKeyWithTheProgramsDefaults)
{
    std::string erreur;
    auto o = LitOptionsMoteur({"9008"}, &erreur);
    ASSERT_TRUE(o) << erreur;
    EXPECT_EQ(o->Port, 9008);
    // With the port alone, the key and the mode must be the defaults; the frames the tests below
    // send with a default key rely on this.
    EXPECT_EQ(o->Cle.Diviseur, ClePlaques::DiviseurDefaut);
    EXPECT_EQ(o->Cle.Constante, ClePlaques::ConstanteDefaut);
    EXPECT_EQ(o->Mode, ModeReponse::Normal);

    o = LitOptionsMoteur({"--divisor", "60", "--shift", "4", "--mode", "split", "1"}, &erreur);
    ASSERT_TRUE(o) << erreur;
    EXPECT_EQ(o->Cle.Diviseur, 60);
    EXPECT_EQ(o->Cle.Constante, 4);
    EXPECT_EQ(o->Mode, ModeReponse::EnDeux);

    o = LitOptionsMoteur({"--plate", "AB123CD", "9008"}, &erreur);
    ASSERT_TRUE(o) << erreur;
    EXPECT_EQ(o->PlaqueImposee, "AB123CD");

    // Each line has one fault: an empty or missing value, no port, a port just outside 1 to 65535
    // or with a letter behind it, two ports, an unknown mode, or a shift or divisor out of its
    // rule.
    const std::vector<std::vector<std::string>> refuses = {
        {"--plate", "", "1"}, {"1", "--plate"}, {}, {"0"}, {"65536"}, {"90x"}, {"1", "2"}, {"--mode", "loud", "1"}, {"--shift", "3", "1"},
        {"--shift", "130", "1"}, {"--divisor", "0", "1"}, {"1", "--divisor"}};
    for (const auto& arguments : refuses)
        EXPECT_FALSE(LitOptionsMoteur(arguments, &erreur)) << arguments.size();
}

TEST(PlaqueJpeg, TheCommentOfAJpegGivesThePlate)
{
    struct Cas {
        std::string image;
        std::optional<std::string> plaque;
    };
    const std::string jpeg = jpegAvecCommentaire("AB123CD");
    // The text is trimmed of spaces and line ends, cut at the first "#" (the sign that separates
    // the fields of the engine's answer) and limited to 96 characters; a blank one is no plate. In
    // the picture cut at 30 bytes the comment is complete, as it ends at byte 13 (2 + 2 + 2 + 7),
    // yet there is no plate: the picture itself must be whole.
    const Cas cas[] = {
        {jpeg, "AB123CD"},
        {jpegAvecCommentaire("  EF-456-GH \r\n"), "EF-456-GH"},
        {jpegAvecCommentaire("XY#1#Z"), "XY"},
        {jpegAvecCommentaire(std::string(120, 'P')), std::string(96, 'P')},
        {jpegAvecCommentaire("   "), std::nullopt},
        {jpegAvecCommentaire(std::nullopt), std::nullopt},
        {"AB123CD", std::nullopt},
        {jpeg.substr(0, 30), std::nullopt},
        {"", std::nullopt},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(PlaqueJpeg(c.image), c.plaque) << c.image.size();
}

TEST(PlaqueJpeg, AGivenPlateAnswersEveryJpegAndNothingElse)
{
    // The given plate wins over the picture's own comment, but the picture is still checked first:
    // other bytes or a cut JPEG give no plate.
    const std::optional<std::string> imposee = "AB123CD";
    EXPECT_EQ(PlaqueJpeg(jpegAvecCommentaire(std::nullopt), imposee), "AB123CD");
    EXPECT_EQ(PlaqueJpeg(jpegAvecCommentaire("ZZ999ZZ"), imposee), "AB123CD");
    EXPECT_EQ(PlaqueJpeg("BM not a jpeg", imposee), std::nullopt);
    EXPECT_EQ(PlaqueJpeg(jpegAvecCommentaire(std::nullopt).substr(0, 30), imposee), std::nullopt);
}

TEST(PlaqueJpeg, BrokenSegmentsEndTheSearch)
{
    // A length of 9 announces 7 bytes of text where 3 are left. The sizes are given in these cases
    // because the zero bytes would otherwise end the strings early.
    EXPECT_EQ(CommentaireJpeg(std::string("\xFF\xD8\xFF\xFE\x00\x09" "ABC", 9)), std::nullopt) << "longer than the file";
    EXPECT_EQ(CommentaireJpeg(std::string("\xFF\xD8\xFF\xFE\x00\x01", 6)), std::nullopt) << "length below 2";
    // A marker may be preceded by extra FF bytes. The length 4 is its own 2 bytes and the 2 of
    // "OK". These few bytes are no whole picture, which this function, unlike PlaqueJpeg, does not
    // ask for.
    EXPECT_EQ(CommentaireJpeg(std::string("\xFF\xD8\xFF\xFF\xFE\x00\x04OK", 9)), "OK") << "fill byte";
    // After FF DA the search stops, so the FF FE that follows is not taken for a comment.
    EXPECT_EQ(CommentaireJpeg(std::string("\xFF\xD8\xFF\xDA\x00\x02\xFF\xFE\x00\x04OK", 12)), std::nullopt)
        << "no comment after the picture data starts";
}

namespace {

const fs::path Programme = fs::path(ZR8_TEST_BIN_DIR) / "ZEL_Plaques";

// Gives each test its own folder, port, engine process and open connection. Members are destroyed
// in reverse order, so the folder goes after the engine object.
class ProgrammeMoteur : public ::testing::Test {
protected:
    TempFolder t;
    uint16_t port = freeLoopbackPort();
    std::unique_ptr<zr8::test::ChildProcess> moteur;
    zr8::TcpClient client;

    // Started in the test's folder, where it reads "tmp.jpg".
    void SetUp() override
    {
        writeFile(t / "tmp.jpg", jpegAvecCommentaire("AB123CD"));
        // The child inherits the current folder when it starts. That folder belongs to the whole
        // test process, so it is put back at once.
        const fs::path ici = fs::current_path();
        fs::current_path(t.path());
        moteur = std::make_unique<zr8::test::ChildProcess>(Programme.string(), std::vector<std::string>{std::to_string(port)});
        fs::current_path(ici);
        // The engine needs a moment before it listens, so the connection is tried again until it
        // succeeds; the tests then use that same connection.
        ASSERT_TRUE(waitUntil([&] { return client.connect("127.0.0.1", port, 1000); }));
    }
    void TearDown() override { moteur->signal(SIGTERM); }

    // Frames the request with the present time and the key. The default key matches an engine
    // started with the port alone, as here.
    void envoie(const std::string& requete, const ClePlaques& cle = {})
    {
        const std::string trame = TramePlaque(requete, int64_t(std::time(nullptr)), cle);
        ASSERT_TRUE(zr8::sendAll(client, trame.data(), trame.size(), 5000));
    }
    // Everything the engine sends until it has sent `attendu` bytes or closes (5 s at most).
    std::string recoit(size_t attendu)
    {
        std::string recu;
        char tampon[128];
        // TCP may deliver an answer in pieces, so they are gathered. A read can also take more
        // than `attendu`, and a longer answer then fails the comparison.
        while (recu.size() < attendu && zr8::waitReadable(client, 5000) == 1) {
            const long n = zr8::receiveSome(client, tampon, sizeof tampon);
            if (n <= 0)
                break;
            recu.append(tampon, size_t(n));
        }
        return recu;
    }
};

} // namespace

TEST_F(ProgrammeMoteur, OneConnectionServesRequestAfterRequest)
{
    envoie("tmp");
    // 11 bytes: "#1#", the 7 of the plate and a last "#". An answer without a plate is the 4 bytes
    // "#0##".
    EXPECT_EQ(recoit(11), "#1#AB123CD#");
    envoie("other");
    EXPECT_EQ(recoit(4), "#0##");
    // The same name now gives no plate: the file is read again at each request, not remembered
    // from the first.
    writeFile(t / "tmp.jpg", "not a picture");
    envoie("tmp");
    EXPECT_EQ(recoit(4), "#0##");
}

TEST_F(ProgrammeMoteur, AFrameWithAnotherTokenGetsNoAnswerAndItsConnectionIsClosed)
{
    // Only the divisor differs from the engine's key, which is enough to change the token.
    envoie("tmp", ClePlaques{1, ClePlaques::ConstanteDefaut});
    EXPECT_EQ(recoit(100), "") << "closed without an answer";
    // An empty result could also come from a wait that timed out; this tells the closing apart.
    EXPECT_TRUE(client.closedByPeer());
    ASSERT_TRUE(client.connect("127.0.0.1", port, 1000)) << "the engine accepts the next connection";
    envoie("tmp");
    EXPECT_EQ(recoit(11), "#1#AB123CD#");
}

TEST_F(ProgrammeMoteur, BytesThatMakeNoFrameCloseTheConnection)
{
    const std::string bruit(200, 'z');
    ASSERT_TRUE(zr8::sendAll(client, bruit.data(), bruit.size(), 5000));
    EXPECT_EQ(recoit(100), "");
    EXPECT_TRUE(client.closedByPeer());
    // A wait of 0 only looks: no exit status yet means that the bad bytes cost the connection, not
    // the engine.
    EXPECT_EQ(moteur->waitExit(0), std::nullopt) << "still running";
}

TEST_F(ProgrammeMoteur, TheStopWordEndsItWithStatusZero)
{
    // The stop word travels in an ordinary frame with the right key, like a request.
    envoie("FIN_ZR8");
    EXPECT_EQ(moteur->waitExit(10000), 0);
}

TEST_F(ProgrammeMoteur, ItListensOnLoopbackOnlyAndEndsOnSigterm)
{
    zr8::TcpClient autre;
    EXPECT_FALSE(autre.connect("127.0.0.2", port, 1000));
    ASSERT_TRUE(moteur->signal(SIGTERM));
    EXPECT_EQ(moteur->waitExit(10000), 0);
}
