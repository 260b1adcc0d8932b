#pragma once
// The client thread of the plate engine: keeps one TCP connection to the engine open on
// 127.0.0.1. The request exchange with the engine is not built yet: the thread connects,
// reconnects when the connection ends, and waits.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>

#include "platform/tcp_client.h"
#include "platform/thread.h"

// Time the engine gets to start before the first connection.
constexpr int64_t DelaiDemarrageThreadPlaquesMs = 10000;

class TH_Plaques final : public zr8::WorkerThread {
public:
    // Created running unless suspended. The host is kept to 50 characters.
    TH_Plaques(bool suspended, int32_t port, const std::string& hote,
               int64_t delaiDemarrageMs = DelaiDemarrageThreadPlaquesMs);
    ~TH_Plaques() override;

    const std::string& Hote() const { return hote_; }
    int32_t Port() const { return port_; }
    bool Connecte() const { return connecte_.load(); }

    // The request slot shared with the request hand-off (one request at a time).
    std::atomic<uint8_t> RequeteEnAttente{0};
    std::atomic<uint8_t> AttenteReponse{0};
    std::atomic<uint8_t> ReponsePrete{0};

protected:
    void Execute() override;

private:
    bool dort(int64_t ms);
    void resteConnecte();

    const std::string hote_;
    const int32_t port_;
    const int64_t delaiDemarrageMs_;
    zr8::TcpClient socket_;
    std::atomic<bool> connecte_{false};
};

// The thread's trace "Plaque.log" in the program's folder: one dated line per text, CR LF;
// past 1,500,000 bytes the file keeps its last 1,000,000 bytes.
std::filesystem::path FichierLogPlaque();
void EcritLogPlaque(const std::string& texte);
