// The settings program's preview on the demo for an ordinary account: the demo's cameras are on
// an HTTP port that a process without the right to bind ports below 1024 may bind, and the demo
// MJPEG cameras, started without that right at the places the demo configuration gives, show a
// moving picture on CAM1's page of the program run on the demo root, also where the system refuses
// ICMP to the account. The cameras here serve a port of the test's own (a user's running demo
// serves the demo's own port).
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/parent_lifetime.h"
#include "platform/ping.h"
#include "platform/process.h"
#include "services/recorder/configuration_demo.h"
#include "tests/support/attente.h"
#include "tests/support/attente_qt.h"
#include "tests/support/http/serveur_local.h"
#include "tests/support/programme_demo.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "zozivezo/window/arbre_reglage.h"
#include "zozivezo/window/camera/form_camera.h"
#include "zozivezo/window/logique/noeuds.h"

namespace {

constexpr int CapNetBindService = 10; // its bit in /proc/<pid>/status

// The effective capabilities of a process, from /proc.
uint64_t CapacitesEffectives(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string ligne; std::getline(status, ligne);)
        if (ligne.rfind("CapEff:", 0) == 0)
            return std::stoull(ligne.substr(7), nullptr, 16);
    return ~uint64_t{0};
}

bool PeutLierPortsReserves(pid_t pid) { return (CapacitesEffectives(pid) >> CapNetBindService) & 1; }

// The process runs the demo MJPEG camera (setpriv, which starts it, has replaced itself by it).
bool EstCamera(pid_t pid)
{
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec).filename() == "zr8_camera_mjpeg";
}

// The first port that a process without the right may bind on this system.
int DebutPortsLibres()
{
    std::ifstream f("/proc/sys/net/ipv4/ip_unprivileged_port_start");
    int debut = 1024;
    f >> debut;
    return debut;
}

// The demo MJPEG camera at `place` ("address port"), as scripts/demo-cameras starts it, but
// without the right to bind ports below 1024 (dropped with setpriv when this process has it).
std::unique_ptr<zr8::ChildProgram> CameraSansDroit(const std::string& place)
{
    std::istringstream mots(place);
    std::string adresse, port;
    mots >> adresse >> port;
    std::vector<std::string> arguments{std::string(ZR8_TEST_BIN_DIR) + "/zr8_camera_mjpeg", adresse, port};
    std::string programme = arguments.front();
    if (PeutLierPortsReserves(::getpid())) {
        programme = "/usr/bin/setpriv";
        arguments.insert(arguments.begin(), {"--inh-caps=-net_bind_service", "--bounding-set=-net_bind_service"});
    } else {
        arguments.erase(arguments.begin());
    }
    return std::make_unique<zr8::ChildProgram>(programme, arguments, std::filesystem::path{},
                                               std::vector<std::string>{zr8::parentLifetimeEntry(::getpid())});
}

// The demo's MJPEG cameras, started without the right to bind ports below 1024.
class CamerasDemo {
public:
    explicit CamerasDemo(const zr8::test::ProgrammeDemo& demo)
    {
        const std::vector<std::string> places = PlacesCamerasDemo(demo.Racine());
        EXPECT_EQ(places.size(), 2u) << "CAM1's 127.0.0.1 and CAM2's 127.0.0.2";
        for (const std::string& place : places)
            cameras_.push_back(CameraSansDroit(place));
        port = places.empty() ? 0 : uint16_t(std::stoi(places[0].substr(places[0].find(' ') + 1)));
    }
    ~CamerasDemo()
    {
        for (auto& camera : cameras_)
            camera->terminate();
    }
    // Listening, each process the camera itself without the right; call under ASSERT_NO_FATAL_FAILURE.
    void AttendPretes()
    {
        ASSERT_GE(port, DebutPortsLibres());
        ASSERT_TRUE(zr8::test::AttendEcoute(port)) << "zr8_camera_mjpeg and ffmpeg are declared test dependencies";
        for (auto& camera : cameras_) {
            ASSERT_TRUE(zr8::test::waitUntil([&] { return EstCamera(camera->pid()); }, 5000));
            EXPECT_FALSE(PeutLierPortsReserves(camera->pid()));
        }
    }

    uint16_t port = 0; // CAM1's

private:
    std::vector<std::unique_ptr<zr8::ChildProgram>> cameras_;
};

struct ApercuVu {
    bool image = false;
    bool mouvement = false;
};

// CAM1's node chosen in the window: its page shows a picture, then a different one.
ApercuVu RegardeCam1(TFormReglage& f)
{
    ApercuVu vu;
    f.Arbre->SelectionneNoeud(ChercheNoeudPropriete(f.Arbre->ListBoxTreeData, "CAMERA", "1", "SETUP"));
    auto* page = dynamic_cast<TFormCamera*>(FicheDeClasse(ClasseFiche::TFormCamera).Page);
    if (!page)
        return vu;
    // The camera's picture, not a grey placeholder.
    const auto montree = [page] {
        const QImage image = page->Image->pixmap().toImage();
        return image.isNull() || image.pixelColor(2, 2) == QColor(128, 128, 128) ? QImage() : image;
    };
    vu.image = zr8::test::attend([&] { return !montree().isNull(); }, 20000);
    const QImage premiere = montree();
    vu.mouvement = vu.image && zr8::test::attend([&] { return !montree().isNull() && montree() != premiere; }, 20000);
    return vu;
}

TEST(ApercuDemo, Cam1ShowsItsPictureFromCamerasWithoutTheRightToBindLowPorts)
{
    EXPECT_GE(PortHttpCamerasDemo, DebutPortsLibres()) << "the demo's cameras need no right to bind their port";
    zr8::test::ProgrammeDemo demo;
    ASSERT_TRUE(demo.Ecrite());
    CamerasDemo cameras(demo);
    ASSERT_NO_FATAL_FAILURE(cameras.AttendPretes());

    ApercuVu vu;
    EXPECT_TRUE(demo.Lance([&](TFormReglage& f) { vu = RegardeCam1(f); }));
    EXPECT_TRUE(vu.image) << "CAM1's preview shows the camera's picture";
    EXPECT_TRUE(vu.mouvement) << "and it moves";
}

// The names of the motion snapshots ("__<label>.bmp") in a folder.
std::vector<std::string> Instantanes(const std::filesystem::path& dossier)
{
    std::vector<std::string> noms;
    std::error_code ec;
    for (const auto& entree : std::filesystem::directory_iterator(dossier, ec))
        if (entree.path().filename().string().rfind("__", 0) == 0)
            noms.push_back(entree.path().filename().string());
    return noms;
}

// The preview's motion snapshot is a work file of the capture: never in the data folder, and
// gone once the program has ended.
TEST(ApercuDemo, TheMotionSnapshotStaysOutOfTheDataFolderAndEndsWithTheProgram)
{
    zr8::test::ProgrammeDemo demo;
    ASSERT_TRUE(demo.Ecrite());
    CamerasDemo cameras(demo);
    ASSERT_NO_FATAL_FAILURE(cameras.AttendPretes());

    using Noms = std::vector<std::string>;
    bool pris = false;
    Noms pendant;
    EXPECT_TRUE(demo.Lance([&](TFormReglage& f) {
        EXPECT_TRUE(RegardeCam1(f).mouvement);
        // Its motion page turns the preview's motion detection on.
        f.Arbre->SelectionneNoeud(ChercheNoeudPropriete(f.Arbre->ListBoxTreeData, "CAMERA", "1", "SENSOR"));
        pris = zr8::test::attend(
            [&] { return !Instantanes(demo.Travail()).empty() || !Instantanes(demo.Donnees()).empty(); }, 20000);
        pendant = Instantanes(demo.Donnees());
    }));
    EXPECT_TRUE(pris) << "the moving picture gave a motion snapshot";
    EXPECT_EQ(pendant, Noms{}) << "in the data folder while the page showed";
    EXPECT_EQ(Instantanes(demo.Donnees()), Noms{}) << "in the data folder after the end";
    EXPECT_EQ(Instantanes(demo.Travail()), Noms{}) << "in the work folder after the end";
}

// The system's ICMP echo on a system that refuses both ICMP sockets to the account, as the
// kernel's default ping_group_range "1 0" does to every user but root without the right to
// open raw sockets.
class RefusIcmp {
public:
    RefusIcmp() { zr8::setPingeur(&pingeur_); }
    ~RefusIcmp() { zr8::setPingeur(nullptr); }

private:
    zr8::PingeurIcmp pingeur_{[](int type) {
        errno = type == SOCK_RAW ? EPERM : EACCES;
        return -1;
    }};
};

TEST(ApercuDemo, Cam1ShowsItsPictureWhereTheSystemRefusesToPing)
{
    zr8::test::ProgrammeDemo demo;
    ASSERT_TRUE(demo.Ecrite());
    CamerasDemo cameras(demo);
    ASSERT_NO_FATAL_FAILURE(cameras.AttendPretes());
    RefusIcmp refus;

    ApercuVu vu;
    QStringList messages;
    EXPECT_TRUE(demo.Lance([&](TFormReglage& f) {
        vu = RegardeCam1(f);
        // Back to CAM1 from CAM2's page: one more camera connected without a ping.
        f.Arbre->SelectionneNoeud(ChercheNoeudPropriete(f.Arbre->ListBoxTreeData, "CAMERA", "2", "SETUP"));
        vu.mouvement = vu.mouvement && RegardeCam1(f).mouvement;
        messages = f.MemoMessages->toPlainText().split('\n', Qt::SkipEmptyParts);
    }));
    EXPECT_TRUE(vu.image) << "CAM1's preview shows the camera's picture";
    EXPECT_TRUE(vu.mouvement) << "and it moves";
    const QStringList ping = messages.filter("Ping impossible");
    ASSERT_EQ(ping.size(), 1) << messages.join(" | ").toStdString();
    EXPECT_TRUE(ping[0].contains("CAM1 (127.0.0.1)")) << ping[0].toStdString();
    EXPECT_TRUE(ping[0].contains("ICMP datagram socket refused (Permission denied)")) << ping[0].toStdString();
    EXPECT_TRUE(ping[0].contains("raw ICMP socket refused (Operation not permitted)")) << ping[0].toStdString();
    EXPECT_EQ(messages.filter("CAM").size(), 1) << "nothing else about the cameras: " << messages.join(" | ").toStdString();
}

} // namespace
