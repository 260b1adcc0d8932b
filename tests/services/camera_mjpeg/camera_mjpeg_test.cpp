// The demo MJPEG camera as a process on a loopback port of its own: every client gets the
// multipart JPEG stream at once, later clients too, and wrong options end it with a message.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/attente.h"
#include "tests/support/process/child_process.h"
#include "tests/support/temp_folder.h"

namespace {

const std::string Programme = std::string(ZR8_TEST_BIN_DIR) + "/zr8_camera_mjpeg";

// A client of the camera: its request sent, the bytes read as they come.
class Client {
public:
    explicit Client(uint16_t port) : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const timeval delai{10, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &delai, sizeof delai);
        const std::string requete = "GET /video.mjpg HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
        connecte_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
                    ::send(fd_, requete.data(), requete.size(), MSG_NOSIGNAL) == ssize_t(requete.size());
    }
    ~Client() { ::close(fd_); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // Reads until `n` whole JPEG pictures came (false when the stream stops first).
    bool LitImages(int n)
    {
        char tampon[65536];
        while (connecte_ && Images() < n) {
            const ssize_t lu = ::recv(fd_, tampon, sizeof tampon, 0);
            if (lu <= 0)
                return false;
            recu.append(tampon, std::size_t(lu));
        }
        return connecte_;
    }

    // The pictures read whole: each part's length header, a JPEG start and end marker there.
    int Images() const
    {
        int n = 0;
        for (std::size_t p = recu.find("\r\n\r\n"); p != std::string::npos;) {
            const std::size_t entete = recu.find("Content-Length: ", p);
            const std::size_t corps = recu.find("\r\n\r\n", entete);
            if (entete == std::string::npos || corps == std::string::npos)
                break;
            const std::size_t taille = std::stoul(recu.substr(entete + 16, corps - entete - 16));
            if (corps + 4 + taille > recu.size())
                break;
            const std::string jpeg = recu.substr(corps + 4, taille);
            n += jpeg.starts_with("\xFF\xD8") && jpeg.ends_with("\xFF\xD9");
            p = corps + 4 + taille;
        }
        return n;
    }

    std::string recu;

private:
    int fd_;
    bool connecte_ = false;
};

// The camera started on a free loopback port, and that port (0 when it did not say).
uint16_t Demarre(zr8::test::ChildProcess& camera)
{
    const std::string ligne = camera.readLine(10000).value_or("");
    const std::string annonce = "listening on 127.0.0.1:";
    return ligne.starts_with(annonce) ? uint16_t(std::stoi(ligne.substr(annonce.size()))) : 0;
}

// The first child of a process (its ffmpeg), 0 when it has none.
pid_t PremierEnfant(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
    pid_t enfant = 0;
    f >> enfant;
    return enfant;
}

// The process has ended (gone, or a zombie left to be collected).
bool Termine(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    const std::string stat{std::istreambuf_iterator<char>(f), {}};
    const std::size_t fin = stat.rfind(')');
    return fin == std::string::npos || stat.compare(fin + 2, 1, "Z") == 0;
}

} // namespace

TEST(CameraMjpeg, ServesEveryClientAtOnceAndLaterOnesToo)
{
    zr8::test::ChildProcess camera(Programme, {"--size=160x120", "--rate=20", "127.0.0.1", "0"});
    const uint16_t port = Demarre(camera);
    ASSERT_NE(port, 0);
    {
        std::vector<std::unique_ptr<Client>> clients;
        for (int i = 0; i < 3; ++i)
            clients.push_back(std::make_unique<Client>(port));
        for (auto& c : clients) {
            EXPECT_TRUE(c->LitImages(5)) << c->Images() << " pictures";
            EXPECT_TRUE(c->recu.starts_with("HTTP/1.0 200 OK\r\nContent-Type: multipart/x-mixed-replace;boundary=X\r\n"));
        }
    }
    // The clients have gone: a new one is served as the first ones were.
    Client suivant(port);
    EXPECT_TRUE(suivant.LitImages(3)) << suivant.Images() << " pictures";
}

TEST(CameraMjpeg, WrongOptionsOrABusyPortEndItWithAMessage)
{
    const std::vector<std::vector<std::string>> fautifs = {
        {"127.0.0.1"}, {"127.0.0.1", "70000"}, {"--rate=0", "127.0.0.1", "0"}, {"--quality=1", "127.0.0.1", "0"},
        {"127.0.0.1", "0", "de trop"}};
    for (const auto& arguments : fautifs) {
        zr8::test::ChildProcess camera(Programme, arguments);
        EXPECT_EQ(camera.waitExit(10000), 2) << arguments.front() << " " << arguments.back();
    }
    zr8::test::ChildProcess premiere(Programme, {"127.0.0.1", "0"});
    const uint16_t port = Demarre(premiere);
    ASSERT_NE(port, 0);
    zr8::test::ChildProcess seconde(Programme, {"127.0.0.1", std::to_string(port)});
    EXPECT_EQ(seconde.waitExit(10000), 1);
}

// Ended as the demo ends it, the camera takes its ffmpeg along at once: nothing is left writing
// into the closed pipe ("Broken pipe" lines on the demo's terminal).
TEST(CameraMjpeg, EndedItLeavesNoFfmpegWritingOnTheTerminal)
{
    zr8::test::TempFolder dossier;
    const std::string journal = (dossier / "stderr.txt").string();
    // The camera and its ffmpeg write their errors into the journal.
    const int sortie = ::dup(STDERR_FILENO);
    const int fichier = ::open(journal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fichier, 0);
    ::dup2(fichier, STDERR_FILENO);
    zr8::test::ChildProcess camera(Programme, {"--rate=30", "127.0.0.1", "0"});
    ::dup2(sortie, STDERR_FILENO);
    ::close(sortie);
    ::close(fichier);
    ASSERT_NE(Demarre(camera), 0);
    const pid_t ffmpeg = PremierEnfant(camera.pid());
    ASSERT_GT(ffmpeg, 0);
    ASSERT_TRUE(camera.signal(SIGTERM));
    EXPECT_EQ(camera.waitExit(5000), 0);
    EXPECT_TRUE(zr8::test::waitUntil([&] { return Termine(ffmpeg); }, 5000));
    std::ifstream lu(journal);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(lu), {}), "");
}
