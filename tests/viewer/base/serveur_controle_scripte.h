#pragma once
// A recorder on 127.0.0.1 that answers control queries with scripted replies: each read of a
// connection is one query and gets the next reply of the script (nothing once the script is
// used up). A reply may be held until the test lets it go, and its chunks go in writes of their
// own a moment apart. Connections are served one after the other, each until the client closes.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/clock.h"

namespace zr8::test {

struct ReponseScriptee {
    std::vector<std::string> morceaux;
    bool retenue = false; // sent once Libere() is called
};

class ServeurControleScripte {
public:
    // `apres` runs after each reply is sent whole.
    explicit ServeurControleScripte(std::vector<ReponseScriptee> script, std::function<void()> apres = {});
    ~ServeurControleScripte();
    ServeurControleScripte(const ServeurControleScripte&) = delete;
    ServeurControleScripte& operator=(const ServeurControleScripte&) = delete;

    uint16_t port() const { return port_; }
    std::vector<std::string> requetes() const;
    void Libere();
    int Envoyees() const { return envoyees_.load(); }

private:
    void sert(int client);
    bool attendLiberation();

    std::vector<ReponseScriptee> script_;
    std::function<void()> apres_;
    int ecoute_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> arret_{false};
    std::atomic<int> envoyees_{0};
    std::size_t suivante_ = 0;
    bool libre_ = false;
    mutable std::mutex verrou_;
    std::condition_variable libere_;
    std::vector<std::string> requetes_;
    std::thread fil_;
};

// A clock frozen until armed; once armed every look moves it by a second, so that a silence
// counted on it ends after a few looks, and only after what was sent before arming was read.
class HorlogeArmee final : public zr8::Clock {
public:
    int64_t nowMs() override { return arme_.load() ? maintenant_ += 1000 : maintenant_.load(); }
    void sleepMs(int64_t ms) override { maintenant_ += ms > 0 ? ms : 0; }
    void Arme() { arme_ = true; }
    void Desarme() { arme_ = false; }

private:
    std::atomic<int64_t> maintenant_{1000000};
    std::atomic<bool> arme_{false};
};

} // namespace zr8::test
