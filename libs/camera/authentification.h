#pragma once
// Credentials of our connection layer: Basic until the peer challenges with Digest, then a
// Digest answer computed for each request's own method and uri (RFC 2617 with qop "auth" when
// the challenge offers it, RFC 2069 otherwise).
#include <string>
#include <string_view>

class Authentification {
public:
    Authentification(std::string utilisateur, std::string motDePasse);

    // The "Authorization: ...\r\n" line of a request; empty without a user name.
    std::string Entete(std::string_view methode, std::string_view uri);
    // Takes the Digest challenge of a 401 reply; false when there is none (a retry is useless).
    bool LitDefi(std::string_view reponse);
    bool EnDigest() const { return digest_; }

private:
    std::string utilisateur_;
    std::string motDePasse_;
    std::string realm_;
    std::string nonce_;
    bool digest_ = false;
    bool qop_ = false;
    int compteur_ = 0;
};

// The status code of a reply's first line ("RTSP/1.0 200 OK", "HTTP/1.1 401 ..."); 0 when unreadable.
int CodeStatut(std::string_view reponse);
