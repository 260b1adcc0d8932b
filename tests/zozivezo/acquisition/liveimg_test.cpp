// Live-picture polling against a camera played by a loopback TCP server.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "objet_test.h"
#include "platform/tcp_client.h"
#include "serveur_tcp.h"
#include "zozivezo/acquisition/lecture_liveimg.h"

using namespace zr8::test;

namespace {

const std::string Image = std::string("\xFF\xD8", 2) + std::string(300, 'p') + std::string("\xFF\xD9", 2);
const char* const RequeteImage = "GET /liveimg.cgi HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                 "Authorization: Basic dXNlcjpwYXNz\r\nCookie: SID=7f3a\r\n\r\n";

class LectureLiveImgTest : public ::testing::Test {
protected:
    ProgrammeTest programme;
    zr8::TcpClient socket;

    // An object logged in (cookie kept) whose socket is open, as after the cookie log-in.
    std::unique_ptr<TH_RecupVideo> connecte(uint16_t port)
    {
        auto o = CameraVoulue(port);
        o->TexteCookie = "Cookie: SID=7f3a";
        EXPECT_TRUE(socket.connect("127.0.0.1", port, 2000));
        return o;
    }
};

TEST_F(LectureLiveImgTest, EachPictureIsAskedForAndHandedOver)
{
    // The first connection plays the log-in's; three pictures follow, the last ending a read
    // with its end marker; then the camera is gone.
    ServeurTcp serveur(
        [](ServeurTcp& s, int fd, const std::string& requete) {
            if (requete.find("liveimg") == std::string::npos)
                return;
            ServeurTcp::ecrit(fd, "HTTP/1.1 200 OK\r\n\r\n" + Image.substr(0, 100));
            ServeurTcp::ecrit(fd, Image.substr(100));
            s.attendFermeture(fd);
        },
        4);
    auto o = connecte(serveur.port());
    o->EnDefaut = 1;
    o->AucuneImage = 1;
    o->DemandePhoto = 1;
    EXPECT_EQ(LectureLiveImg(o.get(), socket, "user:pass"), 0);
    const auto requetes = serveur.requetes();
    ASSERT_EQ(requetes.size(), 4u);
    for (std::size_t i = 1; i < requetes.size(); ++i)
        EXPECT_EQ(requetes[i], RequeteImage);
    EXPECT_EQ(o->NombreImages, 3);
    EXPECT_EQ(o->EnDefaut, 0);
    EXPECT_EQ(o->DemandePhoto, 0);
    const std::string recu(reinterpret_cast<const char*>(o->TamponEntree.Donnees()), std::size_t(o->LongueurEntree.load()));
    EXPECT_EQ(recu.size(), 3 * (19 + Image.size()));
    EXPECT_NE(recu.rfind(Image), std::string::npos);
}

TEST_F(LectureLiveImgTest, FiveSecondsWithoutACompletePictureEndIt)
{
    HorlogeAcceleree horloge;
    HorlogeInstallee installee(horloge);
    ServeurTcp serveur([](ServeurTcp&, int fd, const std::string&) {
        ServeurTcp::ecrit(fd, "HTTP/1.1 200 OK\r\n\r\n\xFF\xD8 sans fin");
    });
    auto o = connecte(serveur.port());
    const int64_t debut = horloge.nowMs();
    EXPECT_EQ(LectureLiveImg(o.get(), socket, "user:pass"), -1);
    EXPECT_GT(horloge.nowMs() - debut, 5000);
}

// The real clock, six seconds ahead from the moment the reader holds its first bytes: the jump
// shows at one point of the reader's own sequence (after it took the picture's start, before its
// next wait for data), so no wait of the reader is cut short by a jump landing inside it.
class HorlogeApresPremiersOctets final : public zr8::Clock {
public:
    int64_t nowMs() override
    {
        const TH_RecupVideo* o = lecteur.load();
        return reelle_.nowMs() + (o && o->LongueurEntree.load() > 0 ? 6000 : 0);
    }
    void sleepMs(int64_t ms) override { reelle_.sleepMs(ms); }
    std::atomic<TH_RecupVideo*> lecteur{nullptr};

private:
    zr8::SystemClock reelle_;
};

TEST_F(LectureLiveImgTest, PictureStillArrivingIsReadToItsEndAfterFiveSeconds)
{
    // The picture's bytes keep coming while more than 5 s pass since the polling began: the
    // answer is read to its end, the picture counts, and the polling goes on (the next
    // connection is refused: result 0). The rest of the picture follows as soon as the reader
    // holds its first bytes.
    HorlogeApresPremiersOctets horloge;
    HorlogeInstallee installee(horloge);
    ServeurTcp serveur(
        [&horloge](ServeurTcp& s, int fd, const std::string& requete) {
            if (requete.find("liveimg") == std::string::npos)
                return;
            ServeurTcp::ecrit(fd, "HTTP/1.1 200 OK\r\n\r\n" + Image.substr(0, 100));
            for (int i = 0; i < 10000 && horloge.lecteur.load()->LongueurEntree.load() == 0; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ServeurTcp::ecrit(fd, Image.substr(100));
            s.attendFermeture(fd);
        },
        2);
    auto o = connecte(serveur.port());
    horloge.lecteur = o.get();
    EXPECT_EQ(LectureLiveImg(o.get(), socket, "user:pass"), 0);
    EXPECT_EQ(o->NombreImages, 1);
    const std::string recu(reinterpret_cast<const char*>(o->TamponEntree.Donnees()), std::size_t(o->LongueurEntree.load()));
    EXPECT_NE(recu.find(Image), std::string::npos);
}

TEST_F(LectureLiveImgTest, EndsAtOnceWhenNotWantedOrNotConnected)
{
    ServeurTcp serveur([](ServeurTcp& s, int fd, const std::string&) { s.attendFermeture(fd); });
    auto o = connecte(serveur.port());
    o->AcquisitionActive = 0;
    EXPECT_EQ(LectureLiveImg(o.get(), socket, "user:pass"), -1);
    socket.close();
    o->AcquisitionActive = 1;
    EXPECT_EQ(LectureLiveImg(o.get(), socket, "user:pass"), 0);
}

} // namespace
