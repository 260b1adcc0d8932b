#pragma once
// Stand-in cameras for the discovery on loopback: one small UDP peer per brand that answers
// its probe with a canned datagram sent to the prober from its own loopback address.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "zozivezo/window/decouverte/sondes.h"
#include "zozivezo/window/decouverte/th_huatu.h"

namespace zr8::repondeurs {

// The canned answer of each brand (a camera whose fields tests know).
std::vector<uint8_t> ReponseKelvaro();
std::vector<uint8_t> ReponseAxis();
std::vector<uint8_t> ReponseSony();
std::vector<uint8_t> ReponseDynlan();
std::vector<uint8_t> ReponseGanz();
std::vector<uint8_t> ReponseDahua();
std::vector<uint8_t> ReponseQihan();
std::vector<uint8_t> ReponseHuatu(const std::string& mac17, std::size_t taille = TailleMinReponseHuatu);
std::vector<uint8_t> ReponseCanonique(Sonde s);

// One peer: listens on `ecoute`:port (a broadcast or group address; a group is joined on
// 127.0.0.1), and answers every datagram equal to `attendu` with `reponse`, sent from
// `adresse` to the prober's address at `portRetour` (0: the prober's own port).
struct Repondeur {
    std::string ecoute;
    uint16_t port = 0;
    std::string adresse;
    std::vector<uint8_t> attendu;
    std::vector<uint8_t> reponse;
    uint16_t portRetour = 0;
};

// Ends the discovery's multicast listening threads that the dialog started, so that a test can
// put the process clock back (those threads read it while they wait for answers).
void ArreteThreadsHuatu();

// Runs peers on threads until destroyed.
class Repondeurs {
public:
    explicit Repondeurs(std::vector<Repondeur> peers);
    ~Repondeurs();
    bool prets() const { return prets_; }
    // Datagrams answered so far.
    int reponses() const { return reponses_.load(); }

private:
    std::atomic<bool> arret_{false};
    std::atomic<int> reponses_{0};
    bool prets_ = true;
    std::vector<std::thread> threads_;
};

// The six broadcast brands and the multicast DNS one, each from its own address 127.0.0.2 up,
// for the given ports (broadcast address 127.255.255.255).
std::vector<Repondeur> RepondeursMarques(const ParametresDecouverte& p);
// Multicast probe peers answering the first probe with a 92-byte answer (one MAC each).
std::vector<Repondeur> RepondeursHuatu(const ParametresHuatu& p, const std::vector<std::string>& macs,
                                       std::size_t taille = TailleMinReponseHuatu);

} // namespace zr8::repondeurs
