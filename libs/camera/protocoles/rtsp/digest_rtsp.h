#pragma once
// Digest credentials of the RTSP cameras, in the RFC 2069 form (no qop, client nonce or nonce
// count): MD5 in lowercase hexadecimal.
#include <string>
#include <string_view>

// MD5 of the bytes, 32 lowercase hexadecimal digits.
std::string Md5Hex(std::string_view octets);

struct IdentiteDigest {
    std::string Utilisateur;
    std::string MotDePasse;
    std::string Realm;
    std::string Nonce;
};

// response = MD5(HA1 ":" nonce ":" HA2), HA1 = MD5(user ":" realm ":" password),
// HA2 = MD5(method ":" uri). The user name and password count up to 40 characters; the uri,
// realm and nonce count whole, as they are sent (a peer hashes the uri its request carries).
std::string ReponseDigest(const IdentiteDigest& identite, std::string_view methode, std::string_view uri);
