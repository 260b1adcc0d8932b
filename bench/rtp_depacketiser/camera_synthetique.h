#pragma once
// A camera on loopback for the intake benchmark: answers the RTSP requests of an "H264_DAHUA"
// session (DESCRIBE with the parameter sets, SETUP over TCP or UDP, PLAY), then sends the recorded
// packets at the pace of their pictures, interleaved in the connection or as UDP datagrams.
#include <atomic>
#include <cstdint>
#include <thread>

#include "capture_bench.h"

namespace zr8::bench {

class CameraSynthetique {
public:
    // vitesse: how many times faster than the pictures' own pace the packets leave.
    CameraSynthetique(const CaptureBench& capture, double vitesse);
    ~CameraSynthetique();

    uint16_t Port() const { return port_; }
    bool Finie() const { return finie_; }
    // How late the last packet left against its picture's time, in milliseconds.
    int64_t RetardFinalMs() const { return retardFinalMs_; }
    int64_t PaquetsEnvoyes() const { return envoyes_; }

private:
    void Sert();
    void Diffuse(int connexion, bool udp, uint16_t portClient);

    const CaptureBench& capture_;
    double vitesse_;
    int ecoute_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> finie_{false};
    std::atomic<bool> arret_{false};
    std::atomic<int64_t> retardFinalMs_{0};
    std::atomic<int64_t> envoyes_{0};
    std::thread fil_;
};

} // namespace zr8::bench
