/*
 * Plays an RTSP server for a single client on its own thread. execute answers each complete
 * request with the next scripted reply, then either streams through diffuse or just goes on
 * recording requests. The waiting loops poll in short slices so that they notice arret_ and keep
 * collecting RTCP datagrams. The mutex guards the requests, the reports and the early-request
 * count, which tests read while the thread fills them.
 */
#include "tests/support/rtsp/serveur_scripte.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace zr8::test {

namespace {

constexpr int PauseMorceauxMs = 300;
constexpr int PeriodeFluxMs = 20;
constexpr int TrancheMs = 20;

// Binding with port 0 lets the kernel pick a free port, which getsockname then reads back. A
// failure aborts the program, so callers get a valid descriptor.
int socketLocale(int type, uint16_t& port)
{
    const int fd = ::socket(AF_INET, type | SOCK_CLOEXEC, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t taille = sizeof adresse;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&adresse), &taille) != 0)
        std::abort();
    port = ntohs(adresse.sin_port);
    return fd;
}

bool lisible(int fd, int ms)
{
    // poll also returns above 0 on a hangup or an error, so a departed client counts as readable
    // and the recv that follows reveals it.
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, ms) > 0;
}

// The client port a SETUP names ("client_port=P-"), 0 without one.
uint16_t portClient(const std::string& requete)
{
    const std::size_t p = requete.find("client_port=");
    // 12 is the length of "client_port="; atoi stops at the dash, so "client_port=5000-5001" gives
    // 5000.
    return p == std::string::npos ? 0 : uint16_t(std::atoi(requete.c_str() + p + 12));
}

} // namespace

std::string PaquetRtp(const std::string& charge, uint16_t numero)
{
    // Version 2, payload type 96, marker clear. The sequence number is big-endian and also fills
    // the low half of the timestamp: 258 gives 01 02, then 00 00 01 02. The last four bytes are a
    // fixed SSRC.
    std::string rtp = {char(0x80), char(0x60), char(numero >> 8), char(numero & 0xFF), 0, 0, char(numero >> 8),
                       char(numero & 0xFF), 0x12, 0x34, 0x56, 0x78};
    return rtp + charge;
}

std::string PaquetEntrelace(uint8_t canal, const std::string& charge, uint16_t numero)
{
    const std::string rtp = PaquetRtp(charge, numero);
    // The big-endian length covers the RTP header as well: a 100-byte payload gives 112, written
    // 00 70.
    return std::string{'$', char(canal), char(rtp.size() >> 8), char(rtp.size() & 0xFF)} + rtp;
}

ServeurRtspScripte::ServeurRtspScripte(ScriptRtsp script) : script_(std::move(script))
{
    ecoute_ = socketLocale(SOCK_STREAM, port_);
    ::listen(ecoute_, 4);
    rtcp_ = socketLocale(SOCK_DGRAM, portRtcp_);
    udp_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    // The thread starts last because execute uses the sockets and ports set above. The socket
    // already listens, so a client may connect before the thread accepts it.
    thread_ = std::thread([this] { execute(); });
}

ServeurRtspScripte::~ServeurRtspScripte()
{
    // The flag must be set before the join, or the thread could run on; the sockets are closed
    // only once it no longer uses them.
    arret_ = true;
    thread_.join();
    ::close(ecoute_);
    ::close(rtcp_);
    ::close(udp_);
}

std::vector<std::string> ServeurRtspScripte::requetes() const
{
    std::lock_guard verrou(mutex_);
    return requetes_;
}

int ServeurRtspScripte::requetesPrematurees() const
{
    std::lock_guard verrou(mutex_);
    return prematurees_;
}

std::vector<std::string> ServeurRtspScripte::rapportsRtcp() const
{
    std::lock_guard verrou(mutex_);
    return rapports_;
}

bool ServeurRtspScripte::attendRequetes(std::size_t n, int timeoutMs) const
{
    std::unique_lock verrou(mutex_);
    // The predicate is tested before waiting, so requests already received count; a timeout
    // returns false.
    return signal_.wait_for(verrou, std::chrono::milliseconds(timeoutMs), [&] { return requetes_.size() >= n; });
}

std::string ServeurRtspScripte::remplace(std::string texte) const
{
    // Replaces only the first marker, and only when it lies whole within one piece.
    const std::size_t p = texte.find("{rtcp}");
    if (p != std::string::npos)
        texte.replace(p, 6, std::to_string(portRtcp_));
    return texte;
}

// Reads until a whole request (up to its blank line) is held; false when the client left or
// the server stops.
bool ServeurRtspScripte::litRequete(int client, std::string& tampon)
{
    for (;;) {
        // The buffer may hold several requests. Only the first is taken, and the rest stays for
        // the next call, which can then return without reading the socket.
        const std::size_t fin = tampon.find("\r\n\r\n");
        if (fin != std::string::npos) {
            const std::string requete = tampon.substr(0, fin + 4);
            tampon.erase(0, fin + 4);
            // Only a request that names a port updates the remembered one, so a PLAY after SETUP
            // does not erase it.
            if (portClient(requete) != 0)
                portClientUdp_ = portClient(requete);
            std::lock_guard verrou(mutex_);
            requetes_.push_back(requete);
            signal_.notify_all();
            return true;
        }
        if (arret_)
            return false;
        recoitRtcp();
        if (!lisible(client, TrancheMs))
            continue;
        char octets[4096];
        const ssize_t n = ::recv(client, octets, sizeof octets, 0);
        if (n <= 0)
            return false;
        tampon.append(octets, std::size_t(n));
    }
}

// MSG_NOSIGNAL keeps a departed client from ending the test program with SIGPIPE; the departure is
// noticed by a later read instead.
void ServeurRtspScripte::ecrit(int client, const std::string& octets)
{
    ::send(client, octets.data(), octets.size(), MSG_NOSIGNAL);
}

void ServeurRtspScripte::recoitRtcp()
{
    char octets[2048];
    // With a zero wait this takes what is already queued and returns, so it can be called inside
    // the other loops without slowing them.
    while (lisible(rtcp_, 0)) {
        const ssize_t n = ::recv(rtcp_, octets, sizeof octets, 0);
        if (n > 0) {
            std::lock_guard verrou(mutex_);
            rapports_.emplace_back(octets, std::size_t(n));
        }
    }
}

// One RTP datagram to the client port the SETUP named, if it named one.
void ServeurRtspScripte::envoieUdp(const std::string& charge)
{
    if (portClientUdp_ == 0)
        return;
    const std::string rtp = PaquetRtp(charge, numero_++);
    sockaddr_in vers{};
    vers.sin_family = AF_INET;
    vers.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    vers.sin_port = htons(portClientUdp_);
    ::sendto(udp_, rtp.data(), rtp.size(), 0, reinterpret_cast<sockaddr*>(&vers), sizeof vers);
}

// Streams the payloads until the client leaves or the server stops; later requests are kept.
void ServeurRtspScripte::diffuse(int client, std::string& tampon)
{
    std::size_t suivante = 0;
    std::size_t reponse = 0;
    while (!arret_) {
        recoitRtcp();
        // This wait also paces the stream: about one packet every 20 ms, sooner when the client
        // sends something.
        if (lisible(client, PeriodeFluxMs)) {
            char octets[4096];
            const ssize_t n = ::recv(client, octets, sizeof octets, 0);
            if (n <= 0)
                break;
            tampon.append(octets, std::size_t(n));
            // litRequete is called only when a whole request is buffered, so it cannot hold up the
            // stream. Once reponsesFlux is used up, requests are still recorded but get no answer.
            while (tampon.find("\r\n\r\n") != std::string::npos) {
                litRequete(client, tampon);
                if (reponse < script_.reponsesFlux.size())
                    ecrit(client, script_.reponsesFlux[reponse++]);
            }
        }
        // SalveUdp payloads have already gone out in execute, and an empty list must not reach the
        // modulo below. Reading requests continues in both cases.
        if (script_.charges.empty() || script_.flux == FluxScripte::SalveUdp)
            continue;
        // Payloads go round in turn: three of them are sent as 0, 1, 2, 0.
        const std::string& charge = script_.charges[suivante++ % script_.charges.size()];
        if (script_.flux == FluxScripte::Entrelace)
            ecrit(client, PaquetEntrelace(0, charge, numero_++));
        else if (script_.flux == FluxScripte::Udp)
            envoieUdp(charge);
    }
}

void ServeurRtspScripte::execute()
{
    while (!arret_ && !lisible(ecoute_, TrancheMs))
        recoitRtcp();
    if (arret_)
        return;
    const int client = ::accept4(ecoute_, nullptr, nullptr, SOCK_CLOEXEC);
    std::string tampon;
    bool present = true;
    for (std::size_t i = 0; present && i < script_.reponses.size(); ++i) {
        present = litRequete(client, tampon);
        const auto& morceaux = script_.reponses[i];
        for (std::size_t m = 0; present && m < morceaux.size(); ++m) {
            const bool dernier = m + 1 == morceaux.size();
            std::string octets = remplace(morceaux[m]);
            // True only for the last piece of the last reply. The extra bytes join that piece so
            // both leave in one send, and the UDP burst follows directly.
            const bool fin = dernier && i + 1 == script_.reponses.size();
            if (fin)
                octets += script_.apresDerniere;
            ecrit(client, octets);
            if (fin && script_.flux == FluxScripte::SalveUdp)
                for (const std::string& charge : script_.charges)
                    envoieUdp(charge);
            // Whatever arrives during the pause is left unread for the next litRequete. It counts
            // once per pause, however many requests it holds, and a hangup counts too.
            if (!dernier) {
                std::this_thread::sleep_for(std::chrono::milliseconds(PauseMorceauxMs));
                if (lisible(client, 0)) {
                    std::lock_guard verrou(mutex_);
                    ++prematurees_;
                }
            }
        }
    }
    if (present && script_.flux != FluxScripte::Aucun)
        diffuse(client, tampon);
    else
        while (present && !arret_ && litRequete(client, tampon)) {
        }
    ::close(client);
}

} // namespace zr8::test
