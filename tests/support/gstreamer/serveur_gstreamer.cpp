/*
 * Runs the Python RTSP server as a child process and learns its port through a file. The
 * constructor turns the configuration into command-line arguments, starts the script, then polls
 * until the port file appears, the child ends or the time limit passes. The destructor terminates
 * a child that was started.
 */
#include "serveur_gstreamer.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace zr8::test {

namespace {
// Bounds that only a fault reaches: Python and GStreamer take 14 s to start beside four busy
// loops per processor, and more on a busier machine.
constexpr int DelaiDemarrageMs = 180000;
// Passed to the script as its --duration; longer than the 180 s allowed for starting.
constexpr int DureeServeurS = 600;
} // namespace

ServeurGStreamer::ServeurGStreamer(const ConfigGStreamer& config)
{
    const std::filesystem::path fichierPort = dossier_ / "port";
    std::vector<std::string> args = {std::string(ZR8_SOURCE_DIR) + "/tests/support/gstreamer/gst_rtsp_server.py",
                                     "--port-file", fichierPort.string(), "--codec", config.codec, "--auth",
                                     config.auth, "--user", "admin", "--password", "secret", "--duration",
                                     std::to_string(DureeServeurS)};
    for (const std::string& montage : config.montages) {
        args.push_back("--mount");
        args.push_back(montage);
    }
    if (config.parConnexion)
        args.push_back("--per-connection");
    // With images at 0 these options are left out, so taille, cadence and tranches have no effect.
    if (config.images > 0)
        args.insert(args.end(), {"--pictures", std::to_string(config.images), "--size", config.taille, "--rate",
                                 std::to_string(config.cadence), "--slices", std::to_string(config.tranches)});
    programme_ = std::make_unique<ChildProgram>("/usr/bin/python3", args);
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(DelaiDemarrageMs);
    // A child that fails to start or exits early ends the wait at once, and port_ stays 0.
    while (programme_->started() && programme_->running() && std::chrono::steady_clock::now() < limite) {
        if (std::filesystem::exists(fichierPort)) {
            port_ = uint16_t(std::stoi(readFile(fichierPort)));
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

ServeurGStreamer::~ServeurGStreamer()
{
    if (programme_ && programme_->started())
        programme_->terminate();
}

} // namespace zr8::test
