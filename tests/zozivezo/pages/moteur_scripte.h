#pragma once
// A plate engine played by the test on 127.0.0.1, for the faults the stand-in does not make:
// it takes the client's frames one after the other (accepting a new connection whenever the
// current one has ended) and answers each as its step says.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zr8::test {

struct EtapeMoteur {
    std::string reponse;          // written after the frame (nothing when empty)
    bool ferme = false;           // closes the connection instead of answering
    std::function<void()> avant;  // runs before the answer (the test's own wait)
};

inline EtapeMoteur repond(std::string reponse, std::function<void()> avant = {})
{
    EtapeMoteur e;
    e.reponse = std::move(reponse);
    e.avant = std::move(avant);
    return e;
}
inline EtapeMoteur ferme()
{
    EtapeMoteur e;
    e.ferme = true;
    return e;
}

class MoteurScripte {
public:
    explicit MoteurScripte(std::vector<EtapeMoteur> etapes);
    ~MoteurScripte();
    uint16_t port() const { return port_; }
    // Frames received so far.
    std::vector<std::string> trames() const;
    // Connections accepted so far.
    int connexions() const { return connexions_; }

private:
    void deroule();
    bool litTrame(std::string& trame);

    std::vector<EtapeMoteur> etapes_;
    int ecoute_ = -1;
    int connexion_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> fin_{false};
    std::atomic<int> connexions_{0};
    mutable std::mutex mutex_;
    std::vector<std::string> trames_;
    std::thread thread_;
};

} // namespace zr8::test
