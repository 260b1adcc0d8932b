/*
 * Plays cameras on loopback for the discovery to find. RepondeursMarques and RepondeursHuatu pair
 * each expected probe with a canned answer, Repondeurs opens the sockets of each peer and gives it
 * a thread, and Sert answers there until the destructor raises the shared stop flag. The sockets
 * are bound in the constructor, not in the threads, so prets() has its final value as soon as the
 * object exists.
 */
#include "services/decouverte/repondeurs.h"

#include <cstring>

#include "platform/udp_socket.h"

namespace zr8::repondeurs {
namespace {

// The caller must have sized d to hold debut plus the text's length; no NUL is added after the
// text.
void Ecrit(std::vector<uint8_t>& d, std::size_t debut, std::string_view texte)
{
    std::memcpy(d.data() + debut, texte.data(), texte.size());
}

void Octets(std::vector<uint8_t>& d, std::size_t debut, std::initializer_list<uint8_t> octets)
{
    for (uint8_t o : octets)
        d[debut++] = o;
}

bool EstGroupe(const std::string& adresse)
{
    const int premier = std::atoi(adresse.c_str());
    return premier >= 224 && premier <= 239;
}

void Sert(const Repondeur& r, std::atomic<bool>& arret, std::atomic<int>& compte, UdpSocket ecoute, UdpSocket envoi)
{
    std::vector<uint8_t> tampon(65536);
    std::string de;
    uint16_t portDe = 0;
    // The flag is looked at between two receives, so a stop takes effect once the current receive
    // returns.
    while (!arret.load()) {
        const long lu = ecoute.receive(tampon.data(), tampon.size(), 20, &de, &portDe);
        // The lengths are compared first, so that memcmp never looks at bytes left in the buffer
        // by an earlier, longer datagram.
        if (lu <= 0 || std::size_t(lu) != r.attendu.size()
            || std::memcmp(tampon.data(), r.attendu.data(), r.attendu.size()) != 0)
            continue;
        envoi.sendTo(de, r.portRetour ? r.portRetour : portDe, r.reponse.data(), r.reponse.size());
        ++compte;
    }
}

} // namespace

std::vector<uint8_t> ReponseKelvaro()
{
    std::vector<uint8_t> d(60, 0);
    Octets(d, 14, {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x01});
    Ecrit(d, 32, "ZEL-K41IR");
    Ecrit(d, 50, "8080");
    return d;
}

std::vector<uint8_t> ReponseAxis()
{
    std::vector<uint8_t> d(12, 0);
    d[3] = 0x84;
    // The literal is split because A is a hexadecimal digit: joined, it would be read as part of
    // the \x1d escape.
    const std::string nom = "\x1d" "AXIS M1065-L - 00408C123456";
    d.insert(d.end(), nom.begin(), nom.end());
    const uint8_t srv[] = {0x00, 0x21, 0x80, 0x01, 0, 0, 0, 120, 0, 8, 0, 0, 0, 0, 0x1F, 0x90};
    d.insert(d.end(), std::begin(srv), std::end(srv));
    return d;
}

std::vector<uint8_t> ReponseSony()
{
    std::string t = "\x02" "MODEL:SNC-EP520\xff" "MAC:08-00-46-AA-BB-CC\xff" "WEBPORT:81\xff\x03";
    return {t.begin(), t.end()};
}

std::vector<uint8_t> ReponseDynlan()
{
    std::vector<uint8_t> d(80, 0);
    Ecrit(d, 0, "TCAM");
    Octets(d, 24, {0x00, 0x0E, 0x53, 0x11, 0x22, 0x33});
    // Low byte first: 0x58, 0x1B is 0x1B58.
    Octets(d, 52, {0x58, 0x1B}); // 7000
    return d;
}

std::vector<uint8_t> ReponseGanz()
{
    std::vector<uint8_t> d(100, 0);
    Octets(d, 16, {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x02});
    Octets(d, 52, {0x00, 0x50});
    Ecrit(d, 67, "-K5501");
    return d;
}

std::vector<uint8_t> ReponseDahua()
{
    std::vector<uint8_t> d(320, 0);
    Octets(d, 94, {0x50, 0x00});
    Ecrit(d, 120, "00:1A:2B:3C:4D:03");
    Ecrit(d, 137, "Version:1\r\nName:ZEL-K5808\r\n");
    return d;
}

std::vector<uint8_t> ReponseQihan()
{
    std::vector<uint8_t> d(210, 0);
    Octets(d, 20, {0x90, 0x1F}); // 8080
    Ecrit(d, 52, "00:22:33:44:55:66");
    Ecrit(d, 76, "192.168.1.77");
    return d;
}

std::vector<uint8_t> ReponseHuatu(const std::string& mac17, std::size_t taille)
{
    std::vector<uint8_t> d(taille, 0);
    // The text is cut to the room left after offset 12: a size of 92 takes all 17 characters, a
    // size of 20 only 8. The test on taille keeps the unsigned subtraction from wrapping round.
    Ecrit(d, 12, mac17.substr(0, std::min<std::size_t>(17, taille > 12 ? taille - 12 : 0)));
    return d;
}

std::vector<uint8_t> ReponseCanonique(Sonde s)
{
    switch (s) {
    case Sonde::WS: return ReponseAxis();
    case Sonde::IPCAMSock: return ReponseKelvaro();
    case Sonde::IPSony: return ReponseSony();
    case Sonde::DynlanSock: return ReponseDynlan();
    case Sonde::IPGanz: return ReponseGanz();
    case Sonde::IPDahua: return ReponseDahua();
    case Sonde::IPQihan: return ReponseQihan();
    }
    return {};
}

void ArreteThreadsHuatu()
{
    for (WorkerThread* t : LesThreadsHuatu().Threads()) {
        t->Terminate();
        t->WaitFor(10000); // a stopped thread ends within a read's 10 ms
    }
}

Repondeurs::Repondeurs(std::vector<Repondeur> peers)
{
    for (Repondeur& r : peers) {
        // Two sockets, because the listening one is bound to a broadcast or group address while
        // the answer must leave from the peer's own address, on a port the system picks.
        UdpSocket ecoute, envoi;
        bool ok = ecoute.open() && ecoute.setReuseAddress(true) && ecoute.bind(r.ecoute, r.port)
            && envoi.open() && envoi.bind(r.adresse, 0);
        if (ok && EstGroupe(r.ecoute))
            ok = ecoute.joinMulticast(r.ecoute, "127.0.0.1");
        // One failed peer is enough to keep prets() false; the peers after it are still set up.
        prets_ = prets_ && ok;
        // The thread owns its peer and both sockets by move, but uses the stop flag and the
        // counter of this object, which is why the destructor must join before they disappear.
        threads_.emplace_back([this, r = std::move(r), e = std::move(ecoute), s = std::move(envoi)]() mutable {
            Sert(r, arret_, reponses_, std::move(e), std::move(s));
        });
    }
}

Repondeurs::~Repondeurs()
{
    arret_ = true;
    for (auto& t : threads_)
        t.join();
}

std::vector<Repondeur> RepondeursMarques(const ParametresDecouverte& p)
{
    std::vector<Repondeur> peers;
    int hote = 2;
    for (Sonde s : ToutesSondes) {
        Repondeur r;
        r.ecoute = s == Sonde::WS ? p.groupeDns : "127.255.255.255";
        r.port = p.Ports(s).distant;
        r.adresse = "127.0.0." + std::to_string(hote++);
        r.attendu = ChargeSonde(s);
        r.reponse = ReponseCanonique(s);
        peers.push_back(std::move(r));
    }
    return peers;
}

std::vector<Repondeur> RepondeursHuatu(const ParametresHuatu& p, const std::vector<std::string>& macs,
                                       std::size_t taille)
{
    std::vector<Repondeur> peers;
    // Counting from 20 keeps these peers apart from those RepondeursMarques numbers from 2, so
    // both lists can run together.
    int hote = 20;
    for (const std::string& mac : macs)
        peers.push_back({p.groupe, p.portSonde, "127.0.0." + std::to_string(hote++), SondeHuatu1(),
                         ReponseHuatu(mac, taille), p.portEcoute});
    return peers;
}

} // namespace zr8::repondeurs
