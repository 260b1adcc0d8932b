/*
 * Accepts connections on one thread and hands each to a scenario, which talks to the client
 * through a ConnexionFactice. Normally that same thread plays the scenario, so the next client is
 * accepted once it returns; a repeating camera gives each connection its own thread. Bytes read
 * through lit go both to the camera's record, guarded by verrou_, and to the connection's buffer,
 * from which LitRequete and LitOctets take them. The reading loops wait in short slices so that
 * they notice arret_, which the destructor sets before joining the threads.
 */
#include "camera_factice.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <random>
#include <utility>

namespace zr8::test {

namespace {

constexpr int AttenteMaxMs = 10000;
// The longest single poll or sleep in the loops below; it bounds how late they notice a stop or a
// failed continuer().
constexpr int TrancheMs = 20;

// Returns the listening socket, or -1 when bind or listen fails, with portReel then left
// untouched. Port 0 lets the kernel choose, so the port is read back from the socket.
int OuvreEcoute(const std::string& adresse, uint16_t port, uint16_t* portReel)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int un = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &un, sizeof un);
    // Shared with the reserve socket that keeps the port once the camera stops listening.
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEPORT, &un, sizeof un);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    ::inet_pton(AF_INET, adresse.c_str(), &a.sin_addr);
    socklen_t taille = sizeof a;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return -1;
    }
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &taille);
    *portReel = ntohs(a.sin_port);
    return fd;
}

// Also true on a hang-up or an error, which poll reports unasked; the recv or accept that follows
// then tells what happened.
bool Pret(int fd, int attenteMs)
{
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, attenteMs) > 0;
}

} // namespace

// A wait that passes without data returns true as well, so callers keep looping and check their
// own limits; only an end or an error of the connection gives false.
bool ConnexionFactice::lit(int attenteMs)
{
    if (!Pret(fd_, attenteMs))
        return true;
    char tampon[65536];
    const ssize_t n = ::recv(fd_, tampon, sizeof tampon, 0);
    if (n <= 0)
        return false;
    camera_.enregistre(index_, std::string_view(tampon, std::size_t(n)));
    nonLus_.append(tampon, std::size_t(n));
    return true;
}

// Works on the buffer, so a request may arrive in pieces, or together with the next one. With 40
// bytes before the empty line and "Content-Length: 5", the request is 40 + 4 + 5 = 49 bytes long;
// whatever follows stays in nonLus_ for the next call.
std::string ConnexionFactice::LitRequete()
{
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(AttenteMaxMs);
    while (std::chrono::steady_clock::now() < fin && !camera_.Arret()) {
        const std::size_t tete = nonLus_.find("\r\n\r\n");
        if (tete != std::string::npos) {
            std::size_t longueur = tete + 4;
            const std::size_t champ = nonLus_.find("Content-Length:");
            // A match past the head belongs to the body or to a later request and must not count.
            // The 15 below is the length of "Content-Length:", and stoul skips the space after it.
            if (champ != std::string::npos && champ < tete)
                longueur += std::stoul(nonLus_.substr(champ + 15));
            if (nonLus_.size() >= longueur) {
                std::string requete = nonLus_.substr(0, longueur);
                nonLus_.erase(0, longueur);
                return requete;
            }
        }
        if (!lit(TrancheMs))
            break;
    }
    // On a time-out, a stop or a close, the caller gets what had come so far, possibly a partial
    // request or nothing, and the buffer is left empty.
    return std::exchange(nonLus_, {});
}

// Serves bytes left over from an earlier read first. Gives fewer than n after a close, and also
// after 10 s or when the camera stops, since substr takes only what is there.
std::string ConnexionFactice::LitOctets(std::size_t n)
{
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(AttenteMaxMs);
    while (nonLus_.size() < n && std::chrono::steady_clock::now() < fin && !camera_.Arret() && lit(TrancheMs)) {
    }
    std::string octets = nonLus_.substr(0, n);
    nonLus_.erase(0, octets.size());
    return octets;
}

void ConnexionFactice::Envoie(std::string_view octets)
{
    ::send(fd_, octets.data(), octets.size(), MSG_NOSIGNAL);
}

// Polls for room before each send, so a client that stops reading cannot hold the thread: the loop
// comes back every 20 ms to ask continuer() and Arret(). False may therefore mean that part of the
// bytes went out.
bool ConnexionFactice::EnvoieTant(std::string_view octets, const std::function<bool()>& continuer)
{
    while (!octets.empty()) {
        if (camera_.Arret() || !continuer())
            return false;
        pollfd p{fd_, POLLOUT, 0};
        if (::poll(&p, 1, TrancheMs) <= 0)
            continue;
        // Without blocking, send takes only what fits. A full buffer gives -1 with EAGAIN, which
        // counts as 0 bytes below, so the same bytes are tried again.
        const ssize_t n = ::send(fd_, octets.data(), octets.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && errno != EAGAIN)
            return false;
        octets.remove_prefix(std::size_t(std::max<ssize_t>(n, 0)));
    }
    return true;
}

namespace {

int ConnecteAmontFactice(uint16_t port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Moves what one end has ready to the other; false once either end is closed.
bool TransfereFactice(int de, int vers)
{
    char tampon[65536];
    const ssize_t n = ::recv(de, tampon, sizeof tampon, 0);
    return n > 0 && ::send(vers, tampon, std::size_t(n), MSG_NOSIGNAL) == n;
}

} // namespace

// Once the buffered bytes are passed on, data moves directly between the two sockets without going
// through lit, so relayed bytes are not added to the camera's record. The client's socket is left
// open here; joue closes it.
void ConnexionFactice::Relaie(uint16_t port, const std::function<bool()>& continuer)
{
    const int amont = ConnecteAmontFactice(port);
    if (amont < 0)
        return;
    ::send(amont, nonLus_.data(), nonLus_.size(), MSG_NOSIGNAL);
    nonLus_.clear();
    for (bool ouvert = true; ouvert && !camera_.Arret() && continuer();) {
        pollfd p[2] = {{fd_, POLLIN, 0}, {amont, POLLIN, 0}};
        if (::poll(p, 2, TrancheMs) <= 0)
            continue;
        // Tests for any event, not just POLLIN: a hang-up must reach recv too, whose 0 then ends
        // the relay.
        if (p[0].revents != 0)
            ouvert = TransfereFactice(fd_, amont);
        if (ouvert && p[1].revents != 0)
            ouvert = TransfereFactice(amont, fd_);
    }
    ::close(amont);
}

// What the client sends meanwhile is still read and recorded, as the close can only be seen after
// the bytes before it. True means that the camera stopped or continuer() failed first.
bool ConnexionFactice::AttendFermeture(const std::function<bool()>& continuer)
{
    while (!camera_.Arret() && (!continuer || continuer()))
        if (!lit(TrancheMs))
            return false;
    return true;
}

CameraFactice::CameraFactice(std::vector<Scenario> scenarios, const std::string& adresse, uint16_t port)
    : CameraFactice(std::move(scenarios), adresse, port, false)
{
}

CameraFactice::CameraFactice(std::vector<Scenario> scenarios, const std::string& adresse, uint16_t port, bool repete)
    : scenarios_(std::move(scenarios)), repete_(repete)
{
    // If listening fails, ecoute_ is -1, no thread starts and port_ stays 0; a test can see it
    // through Ecoute().
    ecoute_ = OuvreEcoute(adresse, port, &port_);
    if (ecoute_ >= 0)
        fil_ = std::thread([this] { tourne(); });
}

CameraFactice CameraFactice::ChaqueConnexion(Scenario scenario)
{
    // The object is built directly in the caller's variable, which matters because its thread has
    // already captured this.
    return CameraFactice({std::move(scenario)}, "127.0.0.1", 0, true);
}

CameraFactice::~CameraFactice()
{
    // The order counts: the accepting thread is joined first because it alone changes paralleles_,
    // then the connection threads, and the sockets are closed once no thread uses them.
    arret_ = true;
    if (fil_.joinable())
        fil_.join();
    for (ConnexionParallele& c : paralleles_)
        c.fil.join();
    FermeEcoute();
    if (reserve_ >= 0)
        ::close(reserve_);
}

void CameraFactice::FermeEcoute()
{
    // The exchange lets one caller alone take the socket, so a second call, such as the
    // destructor's after a scenario's, does nothing.
    const int fd = ecoute_.exchange(-1);
    if (fd < 0)
        return;
    // The port stays bound without listening, so connections are refused and no other test
    // can take it while this camera lives: the reserve socket is bound before the listening
    // one closes, so the port is never free in between.
    sockaddr_in a{};
    socklen_t taille = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &taille);
    reserve_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int un = 1;
    ::setsockopt(reserve_, SOL_SOCKET, SO_REUSEADDR, &un, sizeof un);
    ::setsockopt(reserve_, SOL_SOCKET, SO_REUSEPORT, &un, sizeof un);
    ::bind(reserve_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    // The camera's thread may be polling the listening socket, which keeps it alive past a
    // plain close: shutting it down stops the listening at once.
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
}

void CameraFactice::tourne()
{
    for (std::size_t index = 0; !arret_;) {
        // Read once into a local, since FermeEcoute may set ecoute_ to -1 from another thread
        // between the test and the accept.
        const int ecoute = ecoute_;
        if (ecoute < 0 || !Pret(ecoute, TrancheMs))
            continue;
        const int fd = ::accept4(ecoute, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        {
            // The record is added before the scenario starts, so recus_[index] exists when its
            // first bytes come; this entry is also what Connexions counts.
            std::lock_guard<std::mutex> v(verrou_);
            recus_.emplace_back();
        }
        if (repete_)
            joueEnParallele(fd, index);
        else
            joue(fd, index, index < scenarios_.size() ? scenarios_[index] : Scenario{});
        ++index;
    }
}

// Owns fd for the length of the scenario and closes it afterwards, so a scenario ends its
// connection simply by returning.
void CameraFactice::joue(int fd, std::size_t index, const Scenario& scenario)
{
    ConnexionFactice connexion(*this, fd, index);
    if (scenario)
        scenario(connexion);
    else
        connexion.AttendFermeture();
    ::close(fd);
}

// Like a real camera, every client is served at once; the threads of ended connections are
// joined as new ones come.
void CameraFactice::joueEnParallele(int fd, std::size_t index)
{
    // finie is set as the thread's last step, so this join hardly waits, while threads still
    // serving a client are kept.
    std::erase_if(paralleles_, [](ConnexionParallele& c) {
        if (!c.finie->load())
            return false;
        c.fil.join();
        return true;
    });
    auto finie = std::make_shared<std::atomic<bool>>(false);
    // All connections call the same scenario object, possibly at the same time, so what it
    // captures must bear concurrent use. The flag is shared because both the thread and the list
    // entry hold it.
    std::thread fil([this, fd, index, finie] {
        joue(fd, index, scenarios_.back());
        *finie = true;
    });
    paralleles_.push_back({std::move(fil), std::move(finie)});
}

void CameraFactice::enregistre(std::size_t index, std::string_view octets)
{
    // Needed even though each connection writes to its own string: accepting another client may
    // move the whole vector.
    std::lock_guard<std::mutex> v(verrou_);
    recus_[index].append(octets);
}

int CameraFactice::Connexions() const
{
    std::lock_guard<std::mutex> v(verrou_);
    return int(recus_.size());
}

std::vector<std::string> CameraFactice::Recus() const
{
    std::lock_guard<std::mutex> v(verrou_);
    return recus_;
}

// Counts slices rather than reading a clock: 10000 / 20 gives 500 sleeps, then one last look.
bool CameraFactice::AttendConnexions(int n) const
{
    for (int attente = 0; attente < AttenteMaxMs; attente += TrancheMs) {
        if (Connexions() >= n)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(TrancheMs));
    }
    return Connexions() >= n;
}

// Draws each of the last three octets from 1 to 254, about 16 million addresses, and keeps the
// first on which listening works. Gives up after 50 tries.
std::string AdresseLibre(uint16_t port)
{
    std::random_device aleas;
    std::uniform_int_distribution<int> octet(1, 254);
    for (int essai = 0; essai < 50; ++essai) {
        const std::string adresse =
            "127." + std::to_string(octet(aleas)) + "." + std::to_string(octet(aleas)) + "." + std::to_string(octet(aleas));
        uint16_t reel = 0;
        const int fd = OuvreEcoute(adresse, port, &reel);
        if (fd >= 0) {
            ::close(fd);
            return adresse;
        }
    }
    return {};
}

} // namespace zr8::test
