#pragma once
// A hostile camera on a free loopback port: while hostile it answers every connection with
// garbage of one kind; put back to normal it is an MJPEG camera serving its pictures, or an RTSP
// camera relaying every connection to a real RTSP server.
#include <atomic>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/http/camera_factice.h"

namespace zr8::test {

enum class GenreHostile {
    Aleatoire, // random bytes without end
    Coupure,   // a stream that stops in the middle of its first picture, the connection open
    Geante,    // a first picture announced and sent 100 MB long
    Goutte,    // the answer trickled one byte a second
    Fermeture, // every connection closed at once
};
std::string_view NomGenreHostile(GenreHostile genre);

class CameraHostile {
public:
    // The camera starts normal: a multipart stream of the JPEG pictures, in turn, ten a second.
    CameraHostile(GenreHostile genre, std::vector<std::string> jpegs);
    // The RTSP camera: normal, it relays to the RTSP server on 127.0.0.1:portRtsp.
    CameraHostile(GenreHostile genre, uint16_t portRtsp);
    uint16_t Port() const { return camera_.Port(); }
    // From now on every connection, the current one included, gets the kind (or the pictures).
    void RendHostile(bool hostile);

private:
    void sert(ConnexionFactice& connexion);
    void sertImages(ConnexionFactice& connexion);
    void sertHostile(ConnexionFactice& connexion);
    // The head of an answer whose body is announced `longueur` bytes long.
    std::string entete(std::size_t longueur) const;

    const GenreHostile genre_;
    const std::vector<std::string> jpegs_;
    const uint16_t portRtsp_ = 0; // 0: the MJPEG camera
    std::atomic<bool> hostile_{false};
    CameraFactice camera_; // last: its thread starts once the rest is set
};

} // namespace zr8::test
