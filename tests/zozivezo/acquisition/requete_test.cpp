// Request pieces, the client nonce, the random waits and the CGI-library slots.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "zozivezo/acquisition/aleatoire.h"
#include "libs/camera/protocoles/nonce_client.h"
#include "zozivezo/acquisition/requete_camera.h"
#include "zozivezo/acquisition/slots_cgi.h"
#include "libs/store/verrous.h"

namespace {

// Each value must come out cut at the first carriage return, line feed or zero byte, or at the
// width if that comes sooner.
TEST(RequeteCamera, ValuesStopAtALineEndAndAreCutToTheirWidth)
{
    struct Cas {
        std::string valeur;
        std::size_t largeur;
        std::string attendu;
    };
    // The zero-byte case gives its length of 5, since the literal alone would already stop at
    // "ab". In the last case the carriage return is the twentieth character, inside the width, so
    // a cut by width alone would keep it.
    const Cas cas[] = {
        {"/video.cgi", 100, "/video.cgi"},
        {"/video.cgi\r\nX-Injecte: 1", 100, "/video.cgi"},
        {"admin\nHost: ailleurs", 20, "admin"},
        {"\rtout", 20, ""},
        {std::string("ab\0cd", 5), 20, "ab"},
        {"123456789012345678901234", 20, "12345678901234567890"},
        {"1234567890123456789\r\n", 20, "1234567890123456789"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.valeur);
        EXPECT_EQ(ChampRequete(c.valeur, c.largeur), c.attendu);
    }
}

TEST(RequeteCamera, BasicRequestIsExactAndCarriesNoInjectedLine)
{
    EXPECT_EQ(RequeteBasic("/stop.cgi", "127.0.0.1", "user:pass"),
              "GET /stop.cgi HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Basic dXNlcjpwYXNz\r\n\r\n");
    const std::string requete =
        RequeteBasic("/a.cgi\r\nCookie: x", "10.0.0.1\nX: y", TexteIdentifiants("user\r\nX: 1", "pass"));
    // The Base64 is that of plain user:pass, so the name was cut at its line end before it was
    // encoded.
    EXPECT_EQ(requete, "GET /a.cgi HTTP/1.1\r\nHost: 10.0.0.1\r\nAuthorization: Basic dXNlcjpwYXNz\r\n\r\n");
    EXPECT_EQ(TexteIdentifiants("123456789012345678901", "p"), "12345678901234567890:p");
}

TEST(NonceClient, FreshForEachExchangeAndFixedByATestSource)
{
    std::set<std::string> vus;
    for (int i = 0; i < 20; ++i) {
        const std::string nonce = NonceClient();
        EXPECT_EQ(nonce.size(), 16u);
        EXPECT_EQ(nonce.find_first_not_of("0123456789abcdef"), std::string::npos) << nonce;
        vus.insert(nonce);
    }
    EXPECT_EQ(vus.size(), 20u);

    ChoisitSourceNonce([] { return uint64_t(0xa9f1e07b4d2c8e16); });
    EXPECT_EQ(NonceClient(), "a9f1e07b4d2c8e16");
    // A small value must still fill sixteen digits, here with fourteen leading zeros.
    ChoisitSourceNonce([] { return uint64_t(0x2a); });
    EXPECT_EQ(NonceClient(), "000000000000002a");
    // An empty source brings back varying nonces; the fixed one would otherwise serve later calls
    // too.
    ChoisitSourceNonce({});
    EXPECT_NE(NonceClient(), "000000000000002a");
}

TEST(NombreAleatoire, StaysInItsRangeAndGivesZeroWithoutOne)
{
    InitialiseAleatoire();
    std::set<int32_t> vus;
    for (int i = 0; i < 500; ++i) {
        const int32_t n = NombreAleatoire(5);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 5);
        vus.insert(n);
    }
    // With even draws, 500 tries miss one of the five values with a chance of about 5 x 0.8^500,
    // practically none.
    EXPECT_EQ(vus.size(), 5u);
    EXPECT_EQ(NombreAleatoire(1), 0);
    EXPECT_EQ(NombreAleatoire(0), 0);
    EXPECT_EQ(NombreAleatoire(-3), 0);
}

TEST(SlotsCgi, SixteenSlotsTakenLowestFirst)
{
    CreeSemaphores();
    for (int i = 0; i < NombreSlotsCgi; ++i)
        ASSERT_EQ(PrendSlotCGI(), i);
    EXPECT_EQ(PrendSlotCGI(), -1);
    // Slot 5 alone is really given back: -1 and 16 lie outside 0 to 15 and must free nothing, so
    // the next takes give 5 and then -1.
    LibereSlotCGI(5);
    LibereSlotCGI(-1);
    LibereSlotCGI(16);
    EXPECT_EQ(PrendSlotCGI(), 5);
    EXPECT_EQ(PrendSlotCGI(), -1);
    for (int i = 0; i < NombreSlotsCgi; ++i)
        LibereSlotCGI(i);
}

} // namespace
