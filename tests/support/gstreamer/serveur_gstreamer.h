#pragma once
// GStreamer's RTSP server on loopback, started from our script gst_rtsp_server.py with a live
// test pattern, and ended with the test.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/process.h"
#include "tests/support/temp_folder.h"

namespace zr8::test {

struct ConfigGStreamer {
    // Mount paths, each optionally followed by '=' and the stream's control.
    std::vector<std::string> montages;
    std::string codec = "h264";
    std::string auth = "none"; // none, basic or digest
    // A connection that authenticated once stays authenticated (as many cameras do).
    bool parConnexion = false;
    // With images > 0, every client gets its own finite H.264 stream of that many pictures of
    // `taille` at `cadence` a second, of `tranches` slices a picture (the encoder's own when 0).
    int images = 0;
    std::string taille = "320x240";
    int cadence = 10;
    int tranches = 0;
};

class ServeurGStreamer {
public:
    explicit ServeurGStreamer(const ConfigGStreamer& config);
    ~ServeurGStreamer();
    // The port it listens on; 0 when it did not start within the bounded wait.
    uint16_t port() const { return port_; }

private:
    TempFolder dossier_;
    std::unique_ptr<ChildProgram> programme_;
    uint16_t port_ = 0;
};

} // namespace zr8::test
