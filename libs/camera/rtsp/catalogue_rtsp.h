#pragma once
// The fixed request texts of the RTSP camera kinds: for every kind and request, the exact
// text with its values. Pure functions: the session decides when each one is sent.
#include <cstdint>
#include <string>

#include "libs/camera/rtsp/variante_rtsp.h"

enum class RequeteRtsp {
    Premiere,     // first request of a session (OPTIONS or DESCRIBE)
    Seconde,      // the DESCRIBE that follows OPTIONS, or answers a challenge
    Setup,
    Play,
    GetParameter, // keep-alive
    Teardown
};

// The values a request is filled with. Texts are cut by each request's own format, and any
// text stops at its first CR, LF or NUL, so no value can end a header line.
struct ChampsRequete {
    std::string Adresse;      // camera address
    int32_t PortRtsp = 0;
    int32_t Sequence = 0;     // CSeq
    int32_t NumeroSession = 0;
    int32_t CanalFamille = 0; // channel of the stream family
    int32_t Canal = 0;        // camera channel, 1-based
    std::string Basic;        // the credential text in Base64
    std::string LigneSession; // "Session: ..." line of the SETUP reply
    int32_t PortRtp = 0;      // local RTP port (RTCP: the next one)
    std::string Chemin;       // model path
    std::string Parametres;   // model parameters
    std::string Suivi;        // track
    bool SuiviEntier = false; // the track is a whole path (from an absolute control): never cut
    std::string Utilisateur;
    std::string Realm;
    std::string Nonce;
    std::string Uri;
    std::string Reponse;      // Digest response
    bool Mjpeg = false;       // the MJPEG texts where a kind has two
    bool LoginRtsp = false;   // the model asks for requests without credentials
    bool Udp = false;         // transport over UDP ("H264_DAHUA")
    bool Digest = false;      // Digest credentials ("H264_DAHUA", after a challenge)
};

// The request text; empty when the kind has no such request.
std::string TexteRequeteRtsp(VarianteRtsp variante, RequeteRtsp requete, const ChampsRequete& champs);
