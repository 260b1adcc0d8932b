#pragma once
// A camera of the end-to-end PTZ tests on 127.0.0.1: it streams MJPEG pictures on every
// connection that asks for "/video.mjpg", answers "/liveimg.cgi" with one picture, and records
// the requests of the other connections (the PTZ commands), each connection on a thread of its
// own.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zr8::test {

class CameraFluxPtz {
public:
    CameraFluxPtz();
    ~CameraFluxPtz();
    CameraFluxPtz(const CameraFluxPtz&) = delete;
    CameraFluxPtz& operator=(const CameraFluxPtz&) = delete;

    uint16_t Port() const { return port_; }
    // The requests received on connections other than the stream's.
    std::vector<std::string> Commandes() const;
    // Waits at most 10 s for a command; false when none came.
    bool AttendCommande() const;

private:
    void accepte();
    void sert(int fd);
    void diffuse(int fd);

    int ecoute_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> arret_{false};
    mutable std::mutex verrou_;
    std::vector<std::string> commandes_;
    std::vector<std::thread> connexions_; // joined by the destructor (after the accept thread)
    std::thread fil_;
};

} // namespace zr8::test
