#pragma once
// Digest access authentication of HTTP cameras (RFC 2617 with qop "auth"), on the MD5 of
// rtsp/digest_rtsp.h. Every value is hashed exactly as it is sent, so a long realm or nonce
// still gives the answer the camera expects.
#include <string>
#include <string_view>

// Longest realm and nonce taken from a challenge.
constexpr std::size_t LargeurParametreDefi = 100;

// The values of one Digest answer.
struct ValeursDigest {
    std::string utilisateur;
    std::string realm;
    std::string motDePasse;
    std::string methode; // "GET"
    std::string uri;
    std::string nonce;
    std::string nc;     // nonce count, "00000001"
    std::string cnonce; // client nonce
    std::string qop;    // "auth"
};

// MD5(HA1:nonce:nc:cnonce:qop:HA2) with HA1 = MD5(user:realm:password) and
// HA2 = MD5(method:uri), in lowercase hexadecimal.
std::string ReponseDigestHttp(const ValeursDigest& v);

// The value of a challenge parameter written name="value", nom given with its "=" ("realm=",
// "nonce="): the text between the double quote that follows the first occurrence of nom and
// the next double quote on the same line, at most 100 characters. Empty when the marker is
// missing or the value is not closed before a CR, LF or the end of the text.
std::string ParametreDefi(std::string_view defi, std::string_view nom);
