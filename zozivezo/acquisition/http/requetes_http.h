#pragma once
// The request bytes of the HTTP camera clients. Every value enters through ChampRequete
// (requete_camera.h): it stops at its first CR or LF and is cut to its width (addresses and
// user names 20, paths 100, session values 80, sid 50), so no value can add a header line.
// `identifiants` is always the clear "user:password" text; it is Base64-encoded here.
#include <cstdint>
#include <string>
#include <string_view>

#include "libs/camera/protocoles/http/digest_http.h"

constexpr std::size_t LargeurSidRequete = 50;
constexpr std::size_t LargeurSessionRequete = 80;
constexpr std::size_t TailleTrameBinaire = 56;

// "GET <path> HTTP/1.1\r\nHost: <address>\r\nConnection: Keep-Alive\r\nAuthorization: Basic <credential>\r\n\r\n".
std::string RequeteKeepAlive(std::string_view chemin, std::string_view adresse, std::string_view identifiants);
// "GET <path>?sid=<sid> HTTP/1.1\r\nHost: <address>\r\nConnection: Keep-Alive\r\n\r\n".
std::string RequeteSid(std::string_view chemin, std::string_view sid, std::string_view adresse);
// "GET <path> HTTP/1.1\r\nHost: <address>\r\n\r\n".
std::string RequeteHote(std::string_view chemin, std::string_view adresse);
// The player-like request of an H.264 camera without credentials, with the port in Host.
std::string RequeteLecteur(std::string_view chemin, std::string_view adresse, int32_t port);
// The Keep-Alive form whose path is the session path followed by the session value.
std::string RequeteSession(std::string_view chemin, std::string_view ligneSession, std::string_view adresse,
                           std::string_view identifiants);
// The model's own request text (the "DIRECT" kinds), at most 100 characters.
std::string RequeteDirecte(std::string_view texte);

// The JSON log-in body {"User":"...","Password":"..."} with both values escaped for JSON.
std::string CorpsLoginJson(std::string_view utilisateur, std::string_view motDePasse);
// The POST of the JSON log-in; Content-Length counts the body's bytes as sent.
std::string RequeteLoginJson(std::string_view adresse, std::string_view utilisateur, std::string_view motDePasse);

// The 56-byte log-in frame of the binary kind: the credential text, then zero bytes.
std::string TrameBinaire(std::string_view identifiant);

class TH_RecupVideo;

// The Digest answer of the camera's credentials to a challenge, for a GET of `uri`: realm and
// nonce taken from the challenge, nc "00000001", a fresh client nonce, qop "auth"; cut to the
// widths they are sent with.
ValeursDigest ValeursDigestCamera(const TH_RecupVideo& objet, std::string_view defi, std::string uri);

// The values of a Digest answer cut to the widths they are sent with (user 20, realm and
// nonce 100, nc 20, cnonce 50, qop 20, uri 100), so that the hash covers exactly those texts.
ValeursDigest ValeursDigestEnvoyees(ValeursDigest v);
// "Authorization: Digest username=..., response=...\r\nConnection: keep-alive\r\n
// Upgrade-Insecure-Requests: 1\r\n\r\n" for values already cut by ValeursDigestEnvoyees.
std::string EnteteDigest(const ValeursDigest& v);
// "GET <path> HTTP/1.1\r\nHost: <address>\r\n" followed by EnteteDigest.
std::string RequeteDigest(std::string_view chemin, std::string_view adresse, const ValeursDigest& v);
