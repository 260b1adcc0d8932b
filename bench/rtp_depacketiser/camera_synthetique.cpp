/*
 * Plays the camera's side of one RTSP session on a thread of its own. The constructor opens the
 * listening socket and starts the thread; Sert answers requests until PLAY, then Diffuse sends the
 * packets, each at a deadline derived from its RTP timestamp. Progress and the stop request pass
 * between threads through atomics. The capture is held by reference and must outlive the object.
 */
#include "camera_synthetique.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "platform/udp_socket.h"

namespace zr8::bench {

namespace {

// Timestamp ticks per second: 3600 ticks between two pictures are 40 ms.
constexpr double HorlogeRtp = 90000.0;
constexpr int PeriodeRtcp = 100;

// Returns the text between the first match of nom and the end of its line, or nothing when absent.
// The match is case-sensitive, and nom must include the colon and space: "CSeq: " gives "3" for
// "CSeq: 3".
std::string Entete(const std::string& requete, const std::string& nom)
{
    const std::size_t i = requete.find(nom);
    if (i == std::string::npos)
        return {};
    const std::size_t fin = requete.find("\r\n", i);
    return requete.substr(i + nom.size(), fin - i - nom.size());
}

// One request, up to its blank line; empty when the connection ends or nothing comes in 10 s.
std::string LitRequete(int connexion)
{
    std::string texte;
    char c;
    // Reads one byte at a time so that nothing beyond the blank line is consumed; a request sent
    // right behind this one stays in the socket for the next call.
    while (texte.find("\r\n\r\n") == std::string::npos) {
        pollfd attente{connexion, POLLIN, 0};
        if (::poll(&attente, 1, 10000) <= 0 || ::recv(connexion, &c, 1, 0) != 1)
            return {};
        texte += c;
    }
    return texte;
}

bool EnvoieTout(int connexion, const void* d, std::size_t n)
{
    const char* p = static_cast<const char*>(d);
    while (n > 0) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error return, where SIGPIPE would end the process.
        const ssize_t k = ::send(connexion, p, n, MSG_NOSIGNAL);
        if (k <= 0)
            return false;
        p += k;
        n -= std::size_t(k);
    }
    return true;
}

uint32_t Horodatage(const Octets& paquet)
{
    // Bytes 4 to 7 of the RTP header, highest first: 00 01 5F 90 is 90000. The packet must hold at
    // least 8 bytes.
    return uint32_t(paquet[4]) << 24 | uint32_t(paquet[5]) << 16 | uint32_t(paquet[6]) << 8 | paquet[7];
}

} // namespace

CameraSynthetique::CameraSynthetique(const CaptureBench& capture, double vitesse) : capture_(capture), vitesse_(vitesse)
{
    ecoute_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays zero, so the system picks a free one; getsockname reads it back for Port().
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t taille = sizeof adresse;
    ::bind(ecoute_, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse);
    ::listen(ecoute_, 4);
    ::getsockname(ecoute_, reinterpret_cast<sockaddr*>(&adresse), &taille);
    port_ = ntohs(adresse.sin_port);
    // Started last, when the socket is listening and port_ is set.
    fil_ = std::thread([this] { Sert(); });
}

CameraSynthetique::~CameraSynthetique()
{
    // Set before the join, because the thread leaves its sending and waiting loops only on this
    // flag. The socket is closed after the join, so the thread never uses a closed descriptor.
    arret_ = true;
    ::shutdown(ecoute_, SHUT_RDWR);
    fil_.join();
    ::close(ecoute_);
}

void CameraSynthetique::Sert()
{
    pollfd attente{ecoute_, POLLIN, 0};
    if (::poll(&attente, 1, 30000) <= 0)
        return;
    const int connexion = ::accept(ecoute_, nullptr, nullptr);
    if (connexion < 0)
        return;
    bool udp = false;
    uint16_t portClient = 0;
    for (std::string requete = LitRequete(connexion); !requete.empty(); requete = LitRequete(connexion)) {
        std::string reponse = "RTSP/1.0 200 OK\r\nCSeq: " + Entete(requete, "CSeq: ") + "\r\n";
        if (requete.starts_with("DESCRIBE")) {
            const std::string sdp = "v=0\r\no=- 1 1 IN IP4 127.0.0.1\r\ns=bench\r\nt=0 0\r\nm=video 0 RTP/AVP 96\r\n"
                                    "a=rtpmap:96 H264/90000\r\na=fmtp:96 packetization-mode=1;sprop-parameter-sets=" +
                                    capture_.parametresSdp + "\r\na=control:stream=0\r\n";
            reponse += "Content-Type: application/sdp\r\nContent-Length: " + std::to_string(sdp.size()) + "\r\n\r\n" + sdp;
        } else if (requete.starts_with("SETUP")) {
            const std::string transport = Entete(requete, "Transport: ");
            const std::size_t client = transport.find("client_port=");
            // A client_port in the Transport header selects UDP; otherwise the packets share the
            // RTSP connection.
            udp = client != std::string::npos;
            if (udp) {
                // 12 is the length of "client_port=". stoi stops at the dash, so "5000-5001" gives
                // 5000.
                portClient = uint16_t(std::stoi(transport.substr(client + 12)));
                reponse += "Transport: RTP/AVP;unicast;client_port=" + std::to_string(portClient) + "-" +
                           std::to_string(portClient + 1) + ";server_port=40000-40001\r\n";
            } else {
                reponse += "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n";
            }
            reponse += "Session: 12345678;timeout=60\r\n\r\n";
        } else {
            reponse += "Session: 12345678\r\n\r\n";
        }
        if (!EnvoieTout(connexion, reponse.data(), reponse.size()))
            break;
        // The reply has already gone out, so the client sees it before any packet. No request is
        // read after PLAY.
        if (requete.starts_with("PLAY")) {
            Diffuse(connexion, udp, portClient);
            break;
        }
    }
    // Also reached when the client leaves before PLAY, so it does not prove that packets were
    // sent.
    finie_ = true;
    // Keeps the connection open until the benchmark ends, as a camera does.
    while (!arret_)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ::close(connexion);
}

void CameraSynthetique::Diffuse(int connexion, bool udp, uint16_t portClient)
{
    zr8::UdpSocket datagrammes;
    if (udp)
        datagrammes.open();
    // The first packet leaves right behind the PLAY reply, over UDP too.
    const auto debut = std::chrono::steady_clock::now();
    const uint32_t premier = Horodatage(capture_.paquets.front());
    Octets trame;
    for (std::size_t i = 0; i < capture_.paquets.size() && !arret_; ++i) {
        const Octets& p = capture_.paquets[i];
        // Deadlines count from the start, so delays do not add up. The unsigned difference
        // survives a timestamp wrap: 3600 ticks at speed 2 give 20,000 microseconds. Packets of
        // one picture share a deadline and leave back to back.
        const auto echeance = debut + std::chrono::microseconds(int64_t((Horodatage(p) - premier) / HorlogeRtp / vitesse_ * 1e6));
        std::this_thread::sleep_until(echeance);
        bool envoye;
        if (udp) {
            envoye = datagrammes.sendTo("127.0.0.1", portClient, p.data(), p.size());
        } else {
            // RTSP interleaved framing: a dollar sign, the channel, then the length, high byte
            // first; 1400 bytes give 05 78.
            trame.assign({'$', 0, uint8_t(p.size() >> 8), uint8_t(p.size())});
            trame.insert(trame.end(), p.begin(), p.end());
            // After every 100th packet, an empty RTCP receiver report follows on channel 1 in the
            // same send.
            if ((i + 1) % PeriodeRtcp == 0)
                trame.insert(trame.end(), {'$', 1, 0, 8, 0x80, 201, 0, 1, 0x12, 0x34, 0x56, 0x78});
            envoye = EnvoieTout(connexion, trame.data(), trame.size());
        }
        if (!envoye)
            return;
        ++envoyes_;
        retardFinalMs_ = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - echeance).count();
    }
}

} // namespace zr8::bench
