#include "platform/ping.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <utility>

namespace zr8 {

namespace {

constexpr std::size_t OctetsDonnees = 56;
constexpr int Ttl = 64;

struct SocketIcmp {
    int fd = -1;
    bool brut = false; // raw socket: replies carry the IP header, the id is ours to check
    ~SocketIcmp()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// The errors of socket(2) by which the system says it offers no such socket to this account.
bool socketRefusee(int erreur)
{
    return erreur == EPERM || erreur == EACCES || erreur == EPROTONOSUPPORT || erreur == ESOCKTNOSUPPORT ||
           erreur == EAFNOSUPPORT;
}

// The datagram socket where allowed, else the raw one; the reason when neither opened, and
// whether both were refused (rather than failing for want of descriptors or memory).
bool ouvre(const PingeurIcmp::OuvreSocket& ouvreSocket, SocketIcmp& s, ResultatPing& r)
{
    s.fd = ouvreSocket(SOCK_DGRAM);
    if (s.fd >= 0)
        return true;
    const int errDatagramme = errno;
    s.fd = ouvreSocket(SOCK_RAW);
    if (s.fd >= 0) {
        s.brut = true;
        return true;
    }
    const int errBrut = errno;
    r.Refuse = socketRefusee(errDatagramme) && socketRefusee(errBrut);
    r.Erreur = std::string("ICMP datagram socket refused (") + std::strerror(errDatagramme) +
               "), raw ICMP socket refused (" + std::strerror(errBrut) + ")";
    return false;
}

uint16_t sommeControle(const uint8_t* p, std::size_t n)
{
    uint32_t somme = 0;
    for (std::size_t i = 0; i + 1 < n; i += 2)
        somme += uint32_t(p[i] << 8 | p[i + 1]);
    if (n % 2)
        somme += uint32_t(p[n - 1] << 8);
    while (somme >> 16)
        somme = (somme & 0xFFFF) + (somme >> 16);
    return htons(uint16_t(~somme));
}

std::array<uint8_t, sizeof(icmphdr) + OctetsDonnees> requete(uint16_t id, uint16_t sequence)
{
    std::array<uint8_t, sizeof(icmphdr) + OctetsDonnees> paquet{};
    icmphdr h{};
    h.type = ICMP_ECHO;
    h.un.echo.id = htons(id);
    h.un.echo.sequence = htons(sequence);
    std::memcpy(paquet.data(), &h, sizeof h);
    for (std::size_t i = 0; i < OctetsDonnees; ++i)
        paquet[sizeof h + i] = uint8_t(i);
    const uint16_t somme = sommeControle(paquet.data(), paquet.size());
    std::memcpy(paquet.data() + offsetof(icmphdr, checksum), &somme, sizeof somme);
    return paquet;
}

// True when the datagram is the echo reply to our request. The datagram socket gets the ICMP
// message alone, its id rewritten by the kernel (which already filters by it).
bool estReponse(const uint8_t* p, long n, const SocketIcmp& s, uint16_t id, uint16_t sequence)
{
    if (s.brut) {
        if (n < long(sizeof(iphdr)))
            return false;
        const long entete = long(p[0] & 0x0F) * 4;
        p += entete;
        n -= entete;
    }
    if (n < long(sizeof(icmphdr)))
        return false;
    icmphdr h;
    std::memcpy(&h, p, sizeof h);
    return h.type == ICMP_ECHOREPLY && ntohs(h.un.echo.sequence) == sequence &&
           (!s.brut || ntohs(h.un.echo.id) == id);
}

int64_t maintenantMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool attendReponse(const SocketIcmp& s, const in_addr& cible, uint16_t id, uint16_t sequence, int delaiMs)
{
    const int64_t fin = maintenantMs() + delaiMs;
    std::array<uint8_t, 1500> tampon{};
    for (int64_t reste = delaiMs; reste > 0; reste = fin - maintenantMs()) {
        pollfd pf{s.fd, POLLIN, 0};
        if (::poll(&pf, 1, int(reste)) <= 0)
            return false;
        sockaddr_in de{};
        socklen_t lg = sizeof de;
        const long n = ::recvfrom(s.fd, tampon.data(), tampon.size(), 0, reinterpret_cast<sockaddr*>(&de), &lg);
        if (n > 0 && de.sin_addr.s_addr == cible.s_addr && estReponse(tampon.data(), n, s, id, sequence))
            return true;
    }
    return false;
}

} // namespace

PingeurIcmp::PingeurIcmp()
    : ouvre_([](int type) { return ::socket(AF_INET, type | SOCK_CLOEXEC, IPPROTO_ICMP); })
{
}

PingeurIcmp::PingeurIcmp(OuvreSocket ouvre) : ouvre_(std::move(ouvre)) {}

ResultatPing PingeurIcmp::Ping(const std::string& adresse, int delaiMs)
{
    ResultatPing r;
    sockaddr_in cible{};
    cible.sin_family = AF_INET;
    if (::inet_pton(AF_INET, adresse.c_str(), &cible.sin_addr) != 1) {
        r.Erreur = "not a dotted IPv4 address: " + adresse;
        return r;
    }
    SocketIcmp s;
    if (!ouvre(ouvre_, s, r))
        return r;
    const int ttl = Ttl;
    ::setsockopt(s.fd, IPPROTO_IP, IP_TTL, &ttl, sizeof ttl);
    static std::atomic<uint16_t> suivante{1};
    const uint16_t sequence = suivante++;
    const uint16_t id = uint16_t(::getpid());
    const auto paquet = requete(id, sequence);
    if (::sendto(s.fd, paquet.data(), paquet.size(), 0, reinterpret_cast<const sockaddr*>(&cible), sizeof cible) !=
        long(paquet.size())) {
        // No route to the address (network or host unreachable, ...): no answer.
        r.Erreur = std::string("echo request not sent: ") + std::strerror(errno);
        return r;
    }
    r.Repondu = attendReponse(s, cible.sin_addr, id, sequence, delaiMs);
    return r;
}

namespace {
std::atomic<Pingeur*> remplacant{nullptr};
} // namespace

Pingeur& pingeur()
{
    static PingeurIcmp systeme;
    Pingeur* p = remplacant.load();
    return p ? *p : systeme;
}

void setPingeur(Pingeur* r) { remplacant = r; }

} // namespace zr8
