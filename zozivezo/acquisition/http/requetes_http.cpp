/*
 * Builds the texts that the HTTP clients write to a camera, from plain GET requests to the JSON
 * log-in, the binary frame and the Digest answer. The builders hold no state: each cuts its values
 * through ChampRequete and joins them with fixed header text. For Digest the order matters:
 * ValeursDigestCamera fills the values and has them cut, and only then may EnteteDigest hash and
 * print them, with RequeteDigest putting the request line in front.
 */
#include "zozivezo/acquisition/http/requetes_http.h"

#include <cstdio>

#include "libs/camera/protocoles/base64.h"
#include "libs/camera/protocoles/nonce_client.h"
#include "zozivezo/acquisition/requete_camera.h"
#include "zozivezo/acquisition/th_recupvideo.h"

namespace {

std::string Chemin(std::string_view chemin)
{
    return ChampRequete(chemin, LargeurCheminRequete);
}

std::string Adresse(std::string_view adresse)
{
    return ChampRequete(adresse, LargeurAdresseRequete);
}

std::string Basic(std::string_view identifiants)
{
    // Encoding comes before the cut, so the width counts Base64 characters, four for every three
    // bytes of credentials.
    return ChampRequete(Encode64Texte(identifiants), LargeurEncodageRequete);
}

// A value inside a JSON string: quote, backslash and control characters escaped.
std::string ChaineJson(std::string_view valeur)
{
    std::string json;
    for (const char c : valeur) {
        // Where char is signed, a byte from 0x80 up would be negative and pass the test for
        // control characters. The unsigned copy lets the bytes of UTF-8 letters through unchanged.
        const auto octet = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (octet < 0x20) {
            char echappe[8];
            std::snprintf(echappe, sizeof echappe, "\\u%04x", octet);
            json += echappe;
        } else {
            json += c;
        }
    }
    return json;
}

} // namespace

std::string RequeteKeepAlive(std::string_view chemin, std::string_view adresse, std::string_view identifiants)
{
    return "GET " + Chemin(chemin) + " HTTP/1.1\r\nHost: " + Adresse(adresse) +
           "\r\nConnection: Keep-Alive\r\nAuthorization: Basic " + Basic(identifiants) + "\r\n\r\n";
}

std::string RequeteSid(std::string_view chemin, std::string_view sid, std::string_view adresse)
{
    return "GET " + Chemin(chemin) + "?sid=" + ChampRequete(sid, LargeurSidRequete) + " HTTP/1.1\r\nHost: " +
           Adresse(adresse) + "\r\nConnection: Keep-Alive\r\n\r\n";
}

std::string RequeteHote(std::string_view chemin, std::string_view adresse)
{
    return "GET " + Chemin(chemin) + " HTTP/1.1\r\nHost: " + Adresse(adresse) + "\r\n\r\n";
}

std::string RequeteLecteur(std::string_view chemin, std::string_view adresse, int32_t port)
{
    return "GET " + Chemin(chemin) + " HTTP/1.1\r\nHost: " + Adresse(adresse) + ":" + std::to_string(port) +
           "\r\nUser-Agent: VLC/2.0.7 LibVLC/2.0.7\r\nRange: bytes=0-\r\nConnection: close\r\nIcy-MetaData: 1\r\n\r\n";
}

// Nothing is put between path and session value, so any separator has to be part of the path.
std::string RequeteSession(std::string_view chemin, std::string_view ligneSession, std::string_view adresse,
                           std::string_view identifiants)
{
    return "GET " + Chemin(chemin) + ChampRequete(ligneSession, LargeurSessionRequete) + " HTTP/1.1\r\nHost: " +
           Adresse(adresse) + "\r\nConnection: Keep-Alive\r\nAuthorization: Basic " + Basic(identifiants) +
           "\r\n\r\n";
}

// Adds no method, host or credential: the model's text is the whole request.
std::string RequeteDirecte(std::string_view texte)
{
    return Chemin(texte);
}

std::string CorpsLoginJson(std::string_view utilisateur, std::string_view motDePasse)
{
    // Each value is cut before it is escaped, so the cut can never split an escape sequence. The
    // escaped text may then exceed the width: 20 quotes become 40 characters.
    return "{\"User\":\"" + ChaineJson(ChampRequete(utilisateur, LargeurIdentifiant)) + "\",\"Password\":\"" +
           ChaineJson(ChampRequete(motDePasse, LargeurIdentifiant)) + "\"}";
}

std::string RequeteLoginJson(std::string_view adresse, std::string_view utilisateur, std::string_view motDePasse)
{
    // The body is built first because Content-Length needs its size after escaping; user a and
    // password b give 27 bytes.
    const std::string corps = CorpsLoginJson(utilisateur, motDePasse);
    return "POST /login HTTP/1.1\r\nHost: " + Adresse(adresse) +
           "\r\nAccept: application/json, text/javascript, */*; q=0.01\r\nContent-Type: application/json\r\n"
           "X-Requested-With: XMLHttpRequest\r\nContent-Length:" +
           std::to_string(corps.size()) + "\r\nCookie: user=" + ChampRequete(utilisateur, LargeurIdentifiant) +
           "; password=" + ChampRequete(motDePasse, LargeurIdentifiant) + "\r\nConnection: keep-alive\r\n\r\n" +
           corps;
}

std::string TrameBinaire(std::string_view identifiant)
{
    // substr shortens a long text and resize pads a short one, so the frame has 56 bytes in either
    // case; a text of 20 bytes is followed by 36 zeros.
    std::string trame(identifiant.substr(0, TailleTrameBinaire));
    trame.resize(TailleTrameBinaire, '\0');
    return trame;
}

// The camera computes its own hash from the fields it receives, so a value cut after hashing would
// make the log-in fail. Cutting values that are already cut changes nothing.
ValeursDigest ValeursDigestEnvoyees(ValeursDigest v)
{
    v.utilisateur = ChampRequete(v.utilisateur, LargeurIdentifiant);
    v.motDePasse = ChampRequete(v.motDePasse, LargeurIdentifiant);
    v.realm = ChampRequete(v.realm, LargeurParametreDefi);
    v.nonce = ChampRequete(v.nonce, LargeurParametreDefi);
    v.uri = Chemin(v.uri);
    v.nc = ChampRequete(v.nc, 20);
    v.cnonce = ChampRequete(v.cnonce, 50);
    v.qop = ChampRequete(v.qop, 20);
    return v;
}

ValeursDigest ValeursDigestCamera(const TH_RecupVideo& o, std::string_view defi, std::string uri)
{
    ValeursDigest v;
    v.utilisateur = TexteCamera(o, o.Utilisateur);
    v.motDePasse = TexteCamera(o, o.MotDePasse);
    v.realm = ParametreDefi(defi, "realm=");
    v.nonce = ParametreDefi(defi, "nonce=");
    v.methode = "GET";
    v.uri = std::move(uri);
    // In Digest, nc counts the requests made with one nonce, so this fixed value fits the first
    // answer to a challenge.
    v.nc = "00000001";
    v.cnonce = NonceClient();
    v.qop = "auth";
    return ValeursDigestEnvoyees(std::move(v));
}

// The text ends with the blank line that closes the headers, so nothing but a body may follow it.
std::string EnteteDigest(const ValeursDigest& v)
{
    return "Authorization: Digest username=\"" + v.utilisateur + "\", realm=\"" + v.realm + "\", nc=" + v.nc +
           ", cnonce=\"" + v.cnonce + "\", qop=" + v.qop + ", nonce=\"" + v.nonce + "\", uri=\"" + v.uri +
           "\", response=\"" + ReponseDigestHttp(v) + "\"\r\nConnection: keep-alive\r\nUpgrade-Insecure-Requests: 1\r\n\r\n";
}

// The path is cut here exactly as ValeursDigestEnvoyees cuts v.uri. Give the same path for both,
// or the hash will not match the request line.
std::string RequeteDigest(std::string_view chemin, std::string_view adresse, const ValeursDigest& v)
{
    return "GET " + Chemin(chemin) + " HTTP/1.1\r\nHost: " + Adresse(adresse) + "\r\n" + EnteteDigest(v);
}
