#pragma once
// Recording test cameras for the PTZ sender: what each connection received, read once every
// connection made so far has been taken in full.
#include <memory>
#include <string>
#include <vector>

#include "tests/support/http/camera_factice.h"

namespace zr8::test {

class CameraPtz {
public:
    explicit CameraPtz(const std::string& adresse = "127.0.0.1") : camera_({}, adresse), adresse_(adresse) {}

    uint16_t Port() const { return camera_.Port(); }
    void FermeEcoute() { camera_.FermeEcoute(); }
    // The bytes of every connection made since the last call (one entry per connection, "" for
    // a connection on which nothing was written). A marker connection of the test closes the
    // round: the camera takes its connections in order.
    std::vector<std::string> Recus();

private:
    CameraFactice camera_;
    std::string adresse_;
    std::size_t lus_ = 0;
};

} // namespace zr8::test
