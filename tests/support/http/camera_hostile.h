#pragma once
// A hostile camera: an MJPEG camera on a free loopback port that, while hostile, answers every
// connection with garbage of one kind, and serves its pictures again once put back to normal.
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
    uint16_t Port() const { return camera_.Port(); }
    // From now on every connection, the current one included, gets the kind (or the pictures).
    void RendHostile(bool hostile);

private:
    void sert(ConnexionFactice& connexion);
    void sertImages(ConnexionFactice& connexion);
    void sertHostile(ConnexionFactice& connexion);

    const GenreHostile genre_;
    const std::vector<std::string> jpegs_;
    std::atomic<bool> hostile_{false};
    CameraFactice camera_; // last: its thread starts once the rest is set
};

} // namespace zr8::test
