/*
 * Builds the Authorization line of each request and reads the challenge and status of replies.
 * Entete answers with Basic until LitDefi has accepted a Digest challenge; from then on it hashes
 * each request with the stored realm and nonce. The request counter belongs to the current nonce,
 * so the two methods must work on the same object for the whole connection.
 */
#include "libs/camera/authentification.h"

#include <cstdio>

#include "libs/camera/protocoles/base64.h"
#include "libs/camera/protocoles/http/digest_http.h"
#include "libs/camera/protocoles/nonce_client.h"
#include "libs/camera/protocoles/rtsp/digest_rtsp.h"

Authentification::Authentification(std::string utilisateur, std::string motDePasse)
    : utilisateur_(std::move(utilisateur)), motDePasse_(std::move(motDePasse))
{
}

std::string Authentification::Entete(std::string_view methode, std::string_view uri)
{
    if (utilisateur_.empty())
        return {};
    if (!EnDigest())
        return "Authorization: Basic " + Encode64Texte(utilisateur_ + ":" + motDePasse_) + "\r\n";
    std::string champs = "username=\"" + utilisateur_ + "\", realm=\"" + realm_ + "\", nonce=\"" + nonce_ +
                         "\", uri=\"" + std::string(uri) + "\"";
    if (qop_) {
        char nc[16];
        // Incremented before use: the first request after a challenge carries 00000001, and no
        // count repeats under one nonce.
        std::snprintf(nc, sizeof nc, "%08x", ++compteur_);
        // The same values feed the hash and the header text, so the nc and cnonce sent are those
        // the response was computed from.
        const ValeursDigest v{utilisateur_, realm_, motDePasse_, std::string(methode), std::string(uri),
                              nonce_, nc, NonceClient(), "auth"};
        champs += ", qop=auth, nc=" + v.nc + ", cnonce=\"" + v.cnonce + "\", response=\"" + ReponseDigestHttp(v) + "\"";
    } else {
        champs += ", response=\"" + ReponseDigest({utilisateur_, motDePasse_, realm_, nonce_}, methode, uri) + "\"";
    }
    return "Authorization: Digest " + champs + "\r\n";
}

bool Authentification::LitDefi(std::string_view reponse)
{
    const std::size_t digest = reponse.find("Digest ");
    if (digest == std::string_view::npos)
        return false;
    const std::string_view defi = reponse.substr(digest);
    const std::string realm = ParametreDefi(defi, "realm=");
    const std::string nonce = ParametreDefi(defi, "nonce=");
    // Checked before any member changes, so a challenge without a nonce leaves the earlier state
    // intact.
    if (nonce.empty())
        return false;
    realm_ = realm;
    digest_ = true;
    nonce_ = nonce;
    const std::size_t finLigne = defi.find('\n');
    // Only the rest of the challenge's own line counts; a "qop=" in a later header or body must
    // not select the counted form.
    qop_ = defi.substr(0, finLigne).find("qop=") != std::string_view::npos;
    compteur_ = 0;
    return true;
}

int CodeStatut(std::string_view reponse)
{
    int code = 0;
    const std::size_t blanc = reponse.find(' ');
    // The code follows the first space, at index 8 in "RTSP/1.0 200 OK"; a space beyond index 10
    // means this is no status line.
    if (blanc == std::string_view::npos || blanc > 10)
        return 0;
    for (std::size_t i = blanc + 1; i < reponse.size() && i < blanc + 4; ++i) {
        if (reponse[i] < '0' || reponse[i] > '9')
            return 0;
        code = code * 10 + (reponse[i] - '0');
    }
    return code;
}
