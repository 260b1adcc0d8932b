#pragma once
// A camera of the tests: a TCP listener on a loopback address that plays one scenario per
// connection, in order, on its own thread, and records every byte each connection received.
// Connections beyond the scenarios, and those of an empty scenario, stay silent until the
// client closes them.
#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace zr8::test {

class CameraFactice;

// One accepted connection, seen from its scenario.
class ConnexionFactice {
public:
    ConnexionFactice(CameraFactice& camera, int fd, std::size_t index) : camera_(camera), fd_(fd), index_(index) {}
    // Reads one request: its head up to the empty line, then the body its Content-Length gives.
    std::string LitRequete();
    // Reads exactly n bytes (less when the client closes first).
    std::string LitOctets(std::size_t n);
    void Envoie(std::string_view octets);
    // Sends while continuer() holds, the client reads and the camera runs; true when all went.
    bool EnvoieTant(std::string_view octets, const std::function<bool()>& continuer);
    // Relays the bytes both ways between the client and 127.0.0.1:port (what was read but not
    // yet returned goes first) while continuer() holds and both ends stay open.
    void Relaie(uint16_t port, const std::function<bool()>& continuer);
    // Reads until the client closes the connection or the camera stops (or continuer() fails;
    // it is asked about every 20 ms). False once the client has closed.
    bool AttendFermeture(const std::function<bool()>& continuer = {});

private:
    // Reads what comes within the wait into the record; false at the end of the connection.
    bool lit(int attenteMs);

    CameraFactice& camera_;
    int fd_;
    std::size_t index_;
    std::string nonLus_; // received but not yet returned by LitRequete/LitOctets
};

class CameraFactice {
public:
    using Scenario = std::function<void(ConnexionFactice&)>;
    // Listens on adresse:port (port 0: a free port).
    CameraFactice(std::vector<Scenario> scenarios, const std::string& adresse = "127.0.0.1", uint16_t port = 0);
    // A camera whose every connection plays the one scenario, each on its own thread.
    static CameraFactice ChaqueConnexion(Scenario scenario);
    ~CameraFactice();
    CameraFactice(const CameraFactice&) = delete;
    CameraFactice& operator=(const CameraFactice&) = delete;

    bool Ecoute() const { return ecoute_ >= 0; }
    uint16_t Port() const { return port_; }
    // Stops listening: later connections are refused (callable from a scenario; the port stays
    // reserved to this camera).
    void FermeEcoute();
    int Connexions() const;
    // The bytes each connection received, in order of the connections.
    std::vector<std::string> Recus() const;
    // Waits at most 10 s until n connections were accepted; false otherwise.
    bool AttendConnexions(int n) const;
    bool Arret() const { return arret_; }

private:
    friend class ConnexionFactice;
    CameraFactice(std::vector<Scenario> scenarios, const std::string& adresse, uint16_t port, bool repete);
    void tourne();
    void joue(int fd, std::size_t index, const Scenario& scenario);
    void joueEnParallele(int fd, std::size_t index);
    void enregistre(std::size_t index, std::string_view octets);

    std::vector<Scenario> scenarios_;
    const bool repete_; // the last scenario plays again for every later connection
    std::atomic<int> ecoute_{-1};
    int reserve_ = -1; // the port, bound without listening, once listening stopped
    uint16_t port_ = 0;
    std::atomic<bool> arret_{false};
    mutable std::mutex verrou_;
    std::vector<std::string> recus_;
    std::thread fil_;
    struct ConnexionParallele {
        std::thread fil;
        std::shared_ptr<std::atomic<bool>> finie;
    };
    std::list<ConnexionParallele> paralleles_; // the accepting thread's alone
};

// A camera address for the kinds with a fixed port: a random 127.x.y.z whose port is free.
// Empty when none was found.
std::string AdresseLibre(uint16_t port);

} // namespace zr8::test
