#pragma once
// The command tables of the PTZ kinds whose command is one request on a CGI path. Each family
// turns an action into a path (and a body for the envelope E3), or nothing.
#include <cstdint>
#include <optional>
#include <string>

#include "zozivezo/acquisition/ptz/direction_ptz.h"

class TH_RecupVideo;

// Envelopes of the PTZ requests.
enum class EnveloppePtz {
    E1, // GET, HTTP/1.0, Basic
    E2, // POST without body, HTTP/1.0, Basic
    E3, // POST with a body, HTTP/1.0, Basic
    E4, // GET, HTTP/1.1, Host, Basic and the cookie line
    E5, // GET, HTTP/1.0, credentials in the path
    E6, // GET, HTTP/1.1, Basic (PTZ_DAHUU)
    Complete, // the kind wrote the whole request into `corps`
};

struct CommandePtz {
    EnveloppePtz enveloppe = EnveloppePtz::E1;
    std::string chemin;
    std::string corps; // E3 and Complete only
};

// What one composition works on.
struct ContextePtz {
    TH_RecupVideo& objet;
    int32_t genre; // the kind used: TypePtz, or 1 for the PTZ server
    int32_t action;
    int32_t x, y, largeur, hauteur;
    int32_t preset; // preset number on the wire (index + 1)
    std::string basic;   // the Base64 of the credentials, cut to its field
    std::string adresse; // AdresseCamera, cut to its field

    bool tailleValide() const { return largeur >= 1 && hauteur >= 1; }
    bool preset1a16() const { return preset >= 1 && preset <= 16; }
    // The slow speed of the SDK, HTTP API and text channel kinds: |x| < 30 and |y| < 30.
    bool petite() const { return x > -30 && x < 30 && y > -30 && y < 30; }
    // Pulse move: the intake sends action 7 later.
    void pulse() const;
    // Zoom pulse: the intake sends action 8 later, unless the zoom is continuous.
    void pulseZoom() const;
    // Zoom pulse of the SDK, HTTP API and text channel kinds, timed from HorlogeArretZoom.
    void debutZoom() const;
};

using ResultatPtz = std::optional<CommandePtz>;

// A path in the kind's envelope (E1 unless given).
ResultatPtz Chemin(std::string chemin, EnveloppePtz enveloppe = EnveloppePtz::E1);

// A whole request written by the kind itself.
ResultatPtz Complete(std::string requete);

// Kinds 1 PTZ_AXIS and 2 PTZ_241Q_AXIS (and the PTZ server).
ResultatPtz CommandeAxis(const ContextePtz& c);
// Kinds 3 PTZ_SONY_RZ25, 4 PTZ_SONY_RZ30, 5 PTZ_SONY_RX550.
ResultatPtz CommandeSony(const ContextePtz& c);
// Kind 6 PTZ_JVC.
ResultatPtz CommandeJvc(const ContextePtz& c);
// Kind 7 PTZ_SANYO.
ResultatPtz CommandeSanyo(const ContextePtz& c);
// Kinds 8 PTZ_PANA_WV and 9 PTZ_PANA_NW.
ResultatPtz CommandePanasonic(const ContextePtz& c);
// Kinds 10 PTZ_VIVOTEK, 15 PTZ_VIVOTEK_PZ7121, 16 PTZ_VIVOTEK_IP7361.
ResultatPtz CommandeVivotek(const ContextePtz& c);
// Kind 12 PTZ_ZZZZ.
ResultatPtz CommandeZzzz(const ContextePtz& c);
// Kind 14 PTZ_TRENDNET.
ResultatPtz CommandeTrendnet(const ContextePtz& c);
// Kinds 17 to 20 PTZ_DYNSERV_1 to _4 and 21 PTZ_DYNLAN690.
ResultatPtz CommandeDyn(const ContextePtz& c);
// Kind 23 PTZ_DLINK.
ResultatPtz CommandeDlink(const ContextePtz& c);
// Kind 26 PTZ_GANZ.
ResultatPtz CommandeGanz(const ContextePtz& c);
// Kind 27 PTZ_F9821.
ResultatPtz CommandeF9821(const ContextePtz& c);
// Kind 11 PTZ_DIGITUS: form posts and serial frames.
ResultatPtz CommandeDigitus(const ContextePtz& c);
// Kind 13 PTZ_HIKVISION: XML documents sent with PUT.
ResultatPtz CommandeHikvision(const ContextePtz& c);
// Kind 22 PTZ_IVS: form posts.
ResultatPtz CommandeIvs(const ContextePtz& c);
// Kind 24 PTZ_DAHUA: the command goes through the PTZ SDK; never a request.
ResultatPtz CommandeDahuaSdk(const ContextePtz& c);
// Kind 25 PTZ_DAHUU: the camera's HTTP API (the path is kept in UriPtz for the Digest retry).
ResultatPtz CommandeDahuaHttp(const ContextePtz& c);
// Kind 28 PTZ_UNIVIEW: the text is written on the object's own channel; never a request.
ResultatPtz CommandeUniview(const ContextePtz& c);
// Kind 29 PTZ_ZEL.
ResultatPtz CommandeZel(const ContextePtz& c);

// The entry of a table of paths for a direction, nullptr for none. Four directions: left,
// right, up, down. Eight: left-up, left, left-down, right-up, right, right-down, up, down.
const char* Parmi(Direction4 d, const char* const (&chemins)[4]);
const char* Parmi(Direction8 d, const char* const (&chemins)[8]);

// Actions 0 and 1 of the four-direction kinds whose move is signed: the direction of the point,
// or that of the move's signs (a move needs a size); the path is filled with `valeur` where it
// has a number.
ResultatPtz CheminDirection(const ContextePtz& c, const char* const (&chemins)[4], int32_t valeur = 0,
                            EnveloppePtz enveloppe = EnveloppePtz::E1);
