#pragma once
// A scripted RTSP camera on loopback: it answers each request with the next scripted reply (in
// pieces written apart when asked), keeps every request it received, then streams RTP packets,
// interleaved in the connection or as UDP datagrams to the client port the SETUP named, and
// keeps the RTCP datagrams sent to its own RTCP port.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zr8::test {

// Udp: the payloads in turn every 20 ms. SalveUdp: every payload once, all at once right behind
// the last reply (a camera that streams as soon as it has answered PLAY), then nothing more.
enum class FluxScripte { Aucun, Entrelace, Udp, SalveUdp };

struct ScriptRtsp {
    // One reply per request, in order; each reply in pieces written 300 ms apart. "{rtcp}" in a
    // reply stands for the server's RTCP port.
    std::vector<std::vector<std::string>> reponses;
    // Bytes written right behind the last reply, in the same write (packets after PLAY).
    std::string apresDerniere;
    // Once the replies are done: RTP payloads sent as the mode says.
    FluxScripte flux = FluxScripte::Aucun;
    std::vector<std::string> charges;
    // Replies to the requests that come while streaming (keep-alives), one each, in turn.
    std::vector<std::string> reponsesFlux;
};

// An interleaved packet: '$', the channel, the length, a 12-byte RTP header and the payload.
std::string PaquetEntrelace(uint8_t canal, const std::string& charge, uint16_t numero = 1);
// An RTP packet (12-byte header) with the payload.
std::string PaquetRtp(const std::string& charge, uint16_t numero);

class ServeurRtspScripte {
public:
    explicit ServeurRtspScripte(ScriptRtsp script);
    ~ServeurRtspScripte();
    ServeurRtspScripte(const ServeurRtspScripte&) = delete;
    ServeurRtspScripte& operator=(const ServeurRtspScripte&) = delete;

    uint16_t port() const { return port_; }
    uint16_t portRtcp() const { return portRtcp_; }
    // Every request received, whole, in order.
    std::vector<std::string> requetes() const;
    // Requests that came while a reply was still being written (a client that did not wait
    // for the whole reply).
    int requetesPrematurees() const;
    // The datagrams received on the RTCP port.
    std::vector<std::string> rapportsRtcp() const;
    // Waits at most timeoutMs until n requests have been received.
    bool attendRequetes(std::size_t n, int timeoutMs) const;

private:
    void execute();
    bool litRequete(int client, std::string& tampon);
    void ecrit(int client, const std::string& octets);
    void diffuse(int client, std::string& tampon);
    void envoieUdp(const std::string& charge);
    void recoitRtcp();
    std::string remplace(std::string texte) const;

    ScriptRtsp script_;
    int ecoute_ = -1;
    int rtcp_ = -1;
    int udp_ = -1;
    uint16_t numero_ = 1;
    uint16_t port_ = 0;
    uint16_t portRtcp_ = 0;
    uint16_t portClientUdp_ = 0;
    std::atomic<bool> arret_{false};
    mutable std::mutex mutex_;
    mutable std::condition_variable signal_;
    std::vector<std::string> requetes_;
    std::vector<std::string> rapports_;
    int prematurees_ = 0;
    std::thread thread_;
};

} // namespace zr8::test
