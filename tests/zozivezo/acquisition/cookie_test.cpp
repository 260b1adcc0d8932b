// Cookie log-in against a camera played by a loopback TCP server.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "objet_test.h"
#include "platform/tcp_client.h"
#include "serveur_tcp.h"
#include "zozivezo/acquisition/login_cookie.h"

using namespace zr8::test;

namespace {

// Checks first how ExtraitCookie picks a cookie out of raw answer text, then how LoginCookie
// behaves on a real socket against a scripted loopback server. The server tests aim an object at
// the server's port, call LoginCookie and look at its result (0 for success, -1 for failure), at
// TexteCookie and at times at the request received. Scripts that call attendFermeture keep the
// connection open after their answer, so the end of the connection cannot be what settles the
// log-in.
TEST(ExtraitCookie, KeptOnlyWhenItsValueEndsWithASemicolonOnItsLine)
{
    struct Cas {
        std::string reponse;
        std::optional<std::string> cookie;
    };
    // The kept text runs from "Cookie" up to the semicolon, which is left out. A semicolon on the
    // next line does not count, a lone LF ends a line too, and a later valid header still wins
    // after a bad one. The name is matched with its case, and bytes 0 or above 127 do no harm. A
    // value of 100 characters is cut to 72, which makes 80 with "Cookie: ".
    const Cas cas[] = {
        {"HTTP/1.1 200 OK\r\nSet-Cookie: SID=ab12; path=/\r\n\r\n", "Cookie: SID=ab12"},
        {"HTTP/1.1 200 OK\r\nSet-Cookie: SID=ab12\r\n\r\n", std::nullopt},
        {"Set-Cookie: SID=ab12", std::nullopt},
        {"Set-Cookie: A=1\r\nX: 2; y\r\n", std::nullopt},
        {"Set-Cookie: A=1\nSet-Cookie: B=2;\r\n", "Cookie: B=2"},
        {"set-cookie: SID=1;\r\n", std::nullopt},
        {"Set-Cookie:;", "Cookie:"},
        {std::string("\0\0Set-Cookie: S=\xE9;", 18), "Cookie: S=\xE9"},
        {"Set-Cookie: " + std::string(100, 'v') + ";", "Cookie: " + std::string(72, 'v')},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.reponse);
        EXPECT_EQ(ExtraitCookie(c.reponse), c.cookie);
    }
}

class LoginCookieTest : public ::testing::Test {
protected:
    ProgrammeTest programme;
    zr8::TcpClient socket;
};

// The two requests differ only by the Authorization line.
const char* const RequeteAvec =
    "GET /index.html HTTP/1.1\r\nConnection: Close\r\nHost: 127.0.0.1\r\nAuthorization: Basic dXNlcjpwYXNz\r\n\r\n";
const char* const RequeteSans = "GET /index.html HTTP/1.1\r\nConnection: Close\r\nHost: 127.0.0.1\r\n\r\n";

TEST_F(LoginCookieTest, WithCredentialsKeepsTheCookieOfASplitAnswer)
{
    // Neither the header's name nor its value with the semicolon comes in one write, so the cookie
    // is found only if the pieces are joined before the search.
    ServeurTcp serveur([](ServeurTcp& s, int fd, const std::string&) {
        ServeurTcp::ecrit(fd, "HTTP/1.1 200 OK\r\nSet-Cook");
        ServeurTcp::ecrit(fd, "ie: SID=7f3a");
        ServeurTcp::ecrit(fd, "; path=/\r\n\r\n");
        s.attendFermeture(fd);
    });
    auto o = CameraVoulue(serveur.port());
    // Set so that the check below can see the log-in bring it back to 0.
    o->DemandePhoto = 1;
    EXPECT_EQ(LoginCookie(o.get(), socket, "user:pass", true), 0);
    EXPECT_EQ(o->TexteCookie.str(), "Cookie: SID=7f3a");
    EXPECT_EQ(o->DemandePhoto, 0);
    // Ends the script's wait, which lasts until the client closes.
    socket.close();
    ASSERT_EQ(serveur.connexions(), 1);
    EXPECT_EQ(serveur.requetes()[0], RequeteAvec);
}

TEST_F(LoginCookieTest, WithoutCredentialsAnyAnswerWillDo)
{
    ServeurTcp serveur([](ServeurTcp& s, int fd, const std::string&) {
        ServeurTcp::ecrit(fd, "HTTP/1.1 401 Unauthorized\r\n\r\n");
        s.attendFermeture(fd);
    });
    auto o = CameraVoulue(serveur.port());
    // A cookie left from an earlier log-in, which must be gone afterwards even though this answer
    // brings none.
    o->TexteCookie = "Cookie: ancien";
    // With the last argument false the credentials are still passed but not sent, and even a 401
    // counts as success.
    EXPECT_EQ(LoginCookie(o.get(), socket, "user:pass", false), 0);
    EXPECT_TRUE(o->TexteCookie.empty());
    socket.close();
    EXPECT_EQ(serveur.requetes().at(0), RequeteSans);
}

TEST_F(LoginCookieTest, CookieWithoutSemicolonIsRefusedUntilTheTimeOut)
{
    // The time-out is measured on this clock, so the test need not sit through more than 5 real
    // seconds.
    HorlogeAcceleree horloge;
    HorlogeInstallee installee(horloge);
    ServeurTcp serveur([](ServeurTcp& s, int fd, const std::string&) {
        ServeurTcp::ecrit(fd, "HTTP/1.1 200 OK\r\nSet-Cookie: SID=7f3a\r\n\r\n");
        s.attendFermeture(fd);
    });
    auto o = CameraVoulue(serveur.port());
    const int64_t debut = horloge.nowMs();
    EXPECT_EQ(LoginCookie(o.get(), socket, "user:pass", true), -1);
    EXPECT_GT(horloge.nowMs() - debut, 5000);
    EXPECT_TRUE(o->TexteCookie.empty());
    // Shows that the answer did arrive, so the refusal comes from the missing semicolon and not
    // from silence.
    EXPECT_GT(o->LongueurReception, 0);
}

TEST_F(LoginCookieTest, FailsWithoutACamera)
{
    auto o = CameraVoulue(PortFerme());
    EXPECT_EQ(LoginCookie(o.get(), socket, "user:pass", true), -1);
    o->PortHttp = 0;
    EXPECT_EQ(LoginCookie(o.get(), socket, "user:pass", false), -1);
}

TEST_F(LoginCookieTest, AnswerThatEndsWithoutCookieFails)
{
    // The script returns right after writing instead of waiting for the client.
    ServeurTcp serveur([](ServeurTcp&, int fd, const std::string&) { ServeurTcp::ecrit(fd, "HTTP/1.1 200 OK\r\n\r\n"); });
    auto o = CameraVoulue(serveur.port());
    EXPECT_EQ(LoginCookie(o.get(), socket, "user:pass", true), -1);
}

TEST_F(LoginCookieTest, StopsWhenTheCameraIsNoLongerWanted)
{
    ServeurTcp serveur([](ServeurTcp& s, int fd, const std::string&) { s.attendFermeture(fd); });
    auto o = CameraVoulue(serveur.port());
    // Withdraws the camera before the call, while the server never answers.
    o->AcquisitionActive = 0;
    EXPECT_EQ(LoginCookie(o.get(), socket, "user:pass", true), -1);
}

// The reception buffer is shrunk to 64 bytes: a read never goes past its last byte, which is
// kept for the terminating NUL (AddressSanitizer catches a write past the allocation).
TEST_F(LoginCookieTest, FullReceptionBufferIsNeverWrittenPast)
{
    const std::string entete = "Set-Cookie: A=1;";
    struct Cas {
        const char* nom;
        int32_t capacite;
        std::size_t remplissage; // bytes before the header
        int resultat;
    };
    // The header is 16 bytes long, and the usable room is the smaller of the announced capacity
    // and the real 64 bytes, less one. With 63 usable bytes, 47+16 = 63 still fits, while 48+16 =
    // 64 loses the semicolon and so the cookie. With 32 announced the limit is 31: 15+16 fits,
    // 16+16 does not.
    const Cas cas[] = {
        {"header ends on the last usable byte", 524288, 63 - 16, 0},
        {"header one byte too far", 524288, 64 - 16, -1},
        {"announced capacity below the real size", 32, 31 - 16, 0},
        {"header past the announced capacity", 32, 32 - 16, -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The 200 trailing bytes make each answer longer than the buffer. The script uses this
        // string by reference, so it is declared before the server.
        const std::string reponse = std::string(c.remplissage, 'x') + entete + std::string(200, 'y');
        ServeurTcp serveur([&](ServeurTcp& s, int fd, const std::string&) {
            ServeurTcp::ecrit(fd, reponse);
            s.attendFermeture(fd);
        });
        auto o = CameraVoulue(serveur.port());
        o->TamponReception.Alloue(64);
        o->CapaciteReception = c.capacite;
        zr8::TcpClient client;
        EXPECT_EQ(LoginCookie(o.get(), client, "user:pass", true), c.resultat);
        EXPECT_LE(o->LongueurReception, std::min(c.capacite, 64) - 1);
        EXPECT_EQ(o->TexteCookie.str(), c.resultat == 0 ? "Cookie: A=1" : "");
    }
}

} // namespace
