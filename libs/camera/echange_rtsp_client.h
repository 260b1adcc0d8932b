#pragma once
// The request/reply exchange of our RTSP client on one TCP connection: each request carries its
// CSeq, the session and the credentials computed for its own method and uri; a 401 with a
// Digest challenge is answered once more with Digest. Interleaved packets that arrive between
// replies are handed to the stream handler, so a keep-alive reply can come amid the stream.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "libs/camera/authentification.h"
#include "platform/tcp_client.h"

// An interleaved packet: its channel and bytes.
using ReceveurPaquet = std::function<void(uint8_t canal, const uint8_t* paquet, int32_t n)>;

class EchangeRtspClient {
public:
    EchangeRtspClient(zr8::TcpClient& socket, Authentification& auth, const std::atomic<bool>& arret)
        : socket_(socket), auth_(auth), arret_(arret) {}

    // Sends the request and waits for its reply (at most delaiMs); the reply's status code, or
    // 0 when no reply came (time-out, stop, closed connection).
    int Requete(std::string_view methode, const std::string& uri, const std::string& entetes, int64_t delaiMs);
    // Sends a request without waiting for its reply (keep-alive, TEARDOWN).
    bool Envoie(std::string_view methode, const std::string& uri, const std::string& entetes);
    // Reads what the connection holds (waiting at most attenteMs) and hands on whole packets;
    // replies are set aside. -1 when the connection closed or failed, else the bytes read.
    long Lit(int attenteMs, const ReceveurPaquet& receveur);

    const std::string& DerniereReponse() const { return reponse_; }
    // True once when a reply came since the last look (the reply to a request sent without
    // waiting, such as the keep-alive).
    bool ReponseArrivee() { return std::exchange(reponseRecue_, false); }
    void ChoisitSession(std::string session) { session_ = std::move(session); }

private:
    void Consomme(const ReceveurPaquet& receveur);

    zr8::TcpClient& socket_;
    Authentification& auth_;
    const std::atomic<bool>& arret_;
    std::string recu_;
    std::string reponse_;
    std::string session_;
    bool reponseRecue_ = false;
    int cseq_ = 1;
};
