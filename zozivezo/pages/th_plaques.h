#pragma once
// The client thread of the plate engine: keeps one TCP connection to the engine open on
// 127.0.0.1, sends each request posted in its slot as one frame and, when the poster waits,
// reads the engine's answer back into the slot. Traces go to "Plaque.log".
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/tcp_client.h"
#include "platform/thread.h"
#include "zozivezo/pages/emplacement_plaque.h"
#include "libs/plates/trame_plaque.h"

// Time the engine gets to start before the first connection.
constexpr int64_t DelaiDemarrageThreadPlaquesMs = 10000;

class TH_Plaques final : public zr8::WorkerThread {
public:
    // Created running unless suspended. The host is kept to 50 characters; a key out of its
    // bounds takes the default value of the field.
    TH_Plaques(bool suspended, int32_t port, const std::string& hote,
               int64_t delaiDemarrageMs = DelaiDemarrageThreadPlaquesMs, const ClePlaques& cle = {});
    ~TH_Plaques() override;

    const std::string& Hote() const { return hote_; }
    int32_t Port() const { return port_; }
    bool Connecte() const { return connecte_.load(); }

    // The request slot shared with the request hand-off.
    EmplacementRequetePlaque& Emplacement() { return emplacement_; }

protected:
    void Execute() override;

private:
    bool actif() const;
    bool dort(int64_t ms);
    void sertConnexion();
    std::optional<RequetePrise> attendRequete();
    bool litReponse();
    void quitteConnexion(const std::string& trace, int64_t pauseMs);

    const std::string hote_;
    const int32_t port_;
    const int64_t delaiDemarrageMs_;
    const ClePlaques cle_;
    zr8::TcpClient socket_;
    std::atomic<bool> connecte_{false};
    EmplacementRequetePlaque emplacement_;
};

// The thread's trace "Plaque.log" in the program's folder.
std::filesystem::path FichierLogPlaque();
void EcritLogPlaque(const std::string& texte);
