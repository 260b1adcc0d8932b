// The settings program's preview on the demo for an ordinary account: the demo's cameras are on
// an HTTP port that a process without the right to bind ports below 1024 may bind, and the demo
// MJPEG cameras, started without that right at the places the demo configuration gives, show a
// moving picture on CAM1's page of the program run on the demo root. The cameras here serve a port
// of the test's own (a user's running demo serves the demo's own port).
#include <unistd.h>

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/parent_lifetime.h"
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

TEST(ApercuDemo, Cam1ShowsItsPictureFromCamerasWithoutTheRightToBindLowPorts)
{
    EXPECT_GE(PortHttpCamerasDemo, DebutPortsLibres()) << "the demo's cameras need no right to bind their port";
    zr8::test::ProgrammeDemo demo;
    ASSERT_TRUE(demo.Ecrite());
    const std::vector<std::string> places = PlacesCamerasDemo(demo.Racine());
    ASSERT_EQ(places.size(), 2u) << "CAM1's 127.0.0.1 and CAM2's 127.0.0.2";
    std::vector<std::unique_ptr<zr8::ChildProgram>> cameras;
    for (const std::string& place : places)
        cameras.push_back(CameraSansDroit(place));
    const uint16_t port = uint16_t(std::stoi(places[0].substr(places[0].find(' ') + 1)));
    ASSERT_GE(port, DebutPortsLibres());
    ASSERT_TRUE(zr8::test::AttendEcoute(port)) << "zr8_camera_mjpeg and ffmpeg are declared test dependencies";
    for (auto& camera : cameras) {
        ASSERT_TRUE(zr8::test::waitUntil([&] { return EstCamera(camera->pid()); }, 5000));
        EXPECT_FALSE(PeutLierPortsReserves(camera->pid()));
    }

    bool image = false, mouvement = false;
    EXPECT_TRUE(demo.Lance([&](TFormReglage& f) {
        f.Arbre->SelectionneNoeud(ChercheNoeudPropriete(f.Arbre->ListBoxTreeData, "CAMERA", "1", "SETUP"));
        auto* page = dynamic_cast<TFormCamera*>(FicheDeClasse(ClasseFiche::TFormCamera).Page);
        if (!page)
            return;
        const auto montree = [page] { return page->Image->pixmap().toImage(); };
        image = zr8::test::attend([&] { return !montree().isNull(); }, 20000);
        const QImage premiere = montree();
        mouvement = image && zr8::test::attend([&] { return montree() != premiere; }, 20000);
    }));
    EXPECT_TRUE(image) << "CAM1's preview shows the camera's picture";
    EXPECT_TRUE(mouvement) << "and it moves";
    for (auto& camera : cameras)
        camera->terminate();
}

} // namespace
