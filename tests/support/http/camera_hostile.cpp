/*
 * Serves each connection according to one shared flag, hostile_. When a connection starts, sert
 * chooses between garbage, a relay to an RTSP server and a stream of JPEG pictures. The chosen
 * path then passes a test of the flag to the connection's sending and waiting calls, so a change
 * made by RendHostile ends it and the client's next connection gets the other behaviour.
 */
#include "tests/support/http/camera_hostile.h"

#include <chrono>
#include <random>

namespace zr8::test {

namespace {

constexpr std::string_view EnteteFlux = "HTTP/1.1 200 OK\r\nContent-Type: multipart/x-mixed-replace;boundary=ffmpeg\r\n"
                                        "Cache-Control: no-cache\r\n\r\n";
constexpr std::size_t TailleMorceau = 65536;
// 100 × 2^20 = 104857600 bytes.
constexpr std::size_t TailleGeante = std::size_t(100) << 20;
constexpr int PeriodeImagesMs = 100;
constexpr int PasGoutteMs = 1000;

// The boundary after the two dashes must match the one that EnteteFlux announces, or a client
// cannot find the parts.
std::string EntetePartie(std::size_t longueur)
{
    return "--ffmpeg\r\nContent-Type: image/jpeg\r\nContent-Length: " + std::to_string(longueur) + "\r\n\r\n";
}

// The generator comes by reference so that successive blocks differ. Its fixed seed in sertHostile
// gives every connection the same sequence.
std::string Aleatoires(std::minstd_rand& generateur)
{
    std::string octets(TailleMorceau, '\0');
    for (char& c : octets)
        c = char(generateur());
    return octets;
}

} // namespace

std::string_view NomGenreHostile(GenreHostile genre)
{
    switch (genre) {
    case GenreHostile::Aleatoire:
        return "random";
    case GenreHostile::Coupure:
        return "cut";
    case GenreHostile::Geante:
        return "huge";
    case GenreHostile::Goutte:
        return "trickle";
    case GenreHostile::Fermeture:
        return "close";
    }
    return "none";
}

CameraHostile::CameraHostile(GenreHostile genre, std::vector<std::string> jpegs)
    : genre_(genre), jpegs_(std::move(jpegs)),
      camera_(CameraFactice::ChaqueConnexion([this](ConnexionFactice& c) { sert(c); }))
{
}

CameraHostile::CameraHostile(GenreHostile genre, uint16_t portRtsp)
    : genre_(genre), portRtsp_(portRtsp),
      camera_(CameraFactice::ChaqueConnexion([this](ConnexionFactice& c) { sert(c); }))
{
}

void CameraHostile::RendHostile(bool hostile) { hostile_ = hostile; }

// The flag is read once here to choose the path; after that, only the tests passed as continuer
// watch it.
void CameraHostile::sert(ConnexionFactice& connexion)
{
    if (hostile_)
        sertHostile(connexion);
    else if (portRtsp_ != 0)
        connexion.Relaie(portRtsp_, [this] { return !hostile_; });
    else
        sertImages(connexion);
}

// portRtsp_ decides which protocol the garbage imitates, so the client gets as far as reading a
// body before the fault shows.
std::string CameraHostile::entete(std::size_t longueur) const
{
    if (portRtsp_ != 0)
        return "RTSP/1.0 200 OK\r\nCSeq: 1\r\nContent-Type: application/sdp\r\nContent-Length: " +
               std::to_string(longueur) + "\r\n\r\n";
    return std::string(EnteteFlux) + EntetePartie(longueur);
}

// Needs at least one picture in jpegs_. The request is read but not examined: whatever the path,
// the same stream is sent.
void CameraHostile::sertImages(ConnexionFactice& connexion)
{
    const auto normale = [this] { return !hostile_; };
    connexion.LitRequete();
    if (!connexion.EnvoieTant(EnteteFlux, normale))
        return;
    for (std::size_t i = 0;; i = (i + 1) % jpegs_.size()) {
        if (!connexion.EnvoieTant(EntetePartie(jpegs_[i].size()) + jpegs_[i] + "\r\n", normale))
            return;
        // Paces the pictures while watching for the client's close.
        const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(PeriodeImagesMs);
        // The wait returns false when the client has closed, but true both when the 100 ms are
        // over and when the camera turned hostile, hence the second test of the flag.
        if (!connexion.AttendFermeture([&] { return normale() && std::chrono::steady_clock::now() < fin; }) ||
            !normale())
            return;
    }
}

void CameraHostile::sertHostile(ConnexionFactice& connexion)
{
    const auto hostile = [this] { return hostile_.load(); };
    // Returning without reading anything is enough: CameraFactice closes the socket when the
    // scenario ends.
    if (genre_ == GenreHostile::Fermeture)
        return;
    connexion.LitRequete();
    std::minstd_rand generateur{42};
    // Each kind ends its connection as soon as the camera is back to normal.
    switch (genre_) {
    case GenreHostile::Aleatoire:
        while (connexion.EnvoieTant(Aleatoires(generateur), hostile)) {
        }
        return;
    case GenreHostile::Coupure: {
        // The RTSP camera has no pictures, so filler takes their place: 2000 bytes are announced,
        // 1000 are sent, and the connection stays open without the rest.
        const std::string corps = jpegs_.empty() ? std::string(2000, 'v') : jpegs_.front();
        if (connexion.EnvoieTant(entete(corps.size()) + corps.substr(0, corps.size() / 2), hostile))
            connexion.AttendFermeture(hostile);
        return;
    }
    case GenreHostile::Geante: {
        // FF D8 is the JPEG start marker, so the body begins like a real picture. Those two bytes
        // are why envoyes starts at 2; 1600 blocks of 65536 bytes follow.
        if (!connexion.EnvoieTant(entete(TailleGeante) + "\xFF\xD8", hostile))
            return;
        const std::string corps(TailleMorceau, '\x5a');
        for (std::size_t envoyes = 2; envoyes < TailleGeante; envoyes += TailleMorceau)
            if (!connexion.EnvoieTant(corps, hostile))
                return;
        connexion.AttendFermeture(hostile);
        return;
    }
    case GenreHostile::Goutte: {
        // Announces an empty body and starts the head again after its last byte, so the connection
        // never falls silent for much more than a second. The wait between two bytes also notices
        // the client's close.
        const std::string tete = entete(0);
        for (std::size_t i = 0;; i = (i + 1) % tete.size()) {
            const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(PasGoutteMs);
            if (!connexion.EnvoieTant(tete.substr(i, 1), hostile) ||
                !connexion.AttendFermeture([&] { return hostile() && std::chrono::steady_clock::now() < fin; }) ||
                !hostile())
                return;
        }
    }
    default:
        return;
    }
}

} // namespace zr8::test
