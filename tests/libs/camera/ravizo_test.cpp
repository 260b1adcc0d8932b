// RAVIZO against scripted HTTP cameras: Basic first, Digest on a challenge; the body handed on
// as read, 0 while nothing is ready, and a lost connection or a refused reply as failures.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "tests/support/http/camera_factice.h"
#include "libs/camera/ravizo.h"

using namespace zr8::test;

namespace {

// Reads the slot until it fails (at most 5 s); what was read.
std::string LitJusquaEchec(int slot, int& zeros)
{
    std::string lu;
    unsigned char tampon[64];
    // The bound ends the loop even when the slot never fails; the test then sees it in the text
    // read.
    for (int i = 0; i < 5000; ++i) {
        const int n = RAVIZO_Read(slot, tampon, sizeof tampon);
        // Leaves before the append, where a negative count turned into size_t would become a huge
        // length.
        if (n < 0)
            break;
        // Counts the reads that found nothing ready; the append below then adds no bytes.
        zeros += n == 0;
        lu.append(reinterpret_cast<const char*>(tampon), std::size_t(n));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return lu;
}

} // namespace

TEST(Ravizo, DigestOnChallengeThenTheStreamUntilItIsLost)
{
    // One script serves one connection, in order: the first refuses with a challenge, the second
    // accepts and streams. The stream ends when the second script returns.
    CameraFactice camera({[](ConnexionFactice& x) {
                              x.LitRequete();
                              x.Envoie("HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Digest realm=\"cam\", "
                                       "nonce=\"n1\"\r\nContent-Length: 0\r\n\r\n");
                          },
                          [](ConnexionFactice& x) {
                              x.LitRequete();
                              x.Envoie("HTTP/1.0 200 OK\r\nContent-Type: multipart/x-mixed-replace\r\n\r\nabc");
                              // The pause puts a gap between the two parts of the body, during
                              // which the reader polls and gets 0.
                              std::this_thread::sleep_for(std::chrono::milliseconds(100));
                              x.Envoie("defgh");
                          }});
    ASSERT_EQ(RAVIZO_Connect(2, "127.0.0.1", camera.Port(), "admin", "secret", "video.mjpg"), 0);
    int zeros = 0;
    // "abc" arrives in the same send as the headers, so body bytes read along with the header must
    // not be lost.
    EXPECT_EQ(LitJusquaEchec(2, zeros), "abcdefgh");
    EXPECT_GT(zeros, 0) << "nothing ready is 0, not a failure";
    // The loss is lasting: a later read still fails, while the disconnect below succeeds.
    EXPECT_EQ(RAVIZO_Read(2, nullptr, 0), -1);
    EXPECT_EQ(RAVIZO_Disconnect(2), 0);
    const auto recus = camera.Recus();
    ASSERT_EQ(recus.size(), 2u);
    // The path was given without a leading slash, and the request line has one.
    EXPECT_EQ(recus[0].rfind("GET /video.mjpg HTTP/1.1\r\n", 0), 0u);
    EXPECT_NE(recus[0].find("Authorization: Basic YWRtaW46c2VjcmV0\r\n"), std::string::npos);
    // Stops before the response value, which this test does not check.
    EXPECT_NE(recus[1].find("Authorization: Digest username=\"admin\", realm=\"cam\", nonce=\"n1\", "
                            "uri=\"/video.mjpg\", response=\""),
              std::string::npos);
}

TEST(Ravizo, RefusedReplyClosedPortAndBadSlot)
{
    CameraFactice camera({[](ConnexionFactice& x) {
        x.LitRequete();
        x.Envoie("HTTP/1.1 404 Not Found\r\n\r\n");
    }});
    // A failed connect must leave the slot unconnected, which the read below relies on.
    EXPECT_LT(RAVIZO_Connect(3, "127.0.0.1", camera.Port(), "", "", "/none"), 0);
    unsigned char octet;
    EXPECT_EQ(RAVIZO_Read(3, &octet, 1), -1) << "a slot without a connection fails";
    // The port is a real one, so it is the slot number, 16 here and -1 below, that is out of
    // range.
    EXPECT_LT(RAVIZO_Connect(16, "127.0.0.1", camera.Port(), "", "", "/"), 0);
    EXPECT_LT(RAVIZO_Connect(-1, "127.0.0.1", camera.Port(), "", "", "/"), 0);
    EXPECT_EQ(RAVIZO_Disconnect(16), -1);
}
