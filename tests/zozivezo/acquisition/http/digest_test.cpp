// Digest answers of the HTTP clients (RFC 2617, qop "auth") and the challenge's values.
#include <gtest/gtest.h>

#include "libs/camera/protocoles/http/digest_http.h"
#include "zozivezo/acquisition/http/requetes_http.h"

namespace {

// Checks the hash against a published result, independent of how the clients build their requests.
TEST(DigestHttp, Rfc2617ExampleResponse)
{
    ValeursDigest v;
    v.utilisateur = "Mufasa";
    v.realm = "testrealm@host.com";
    v.motDePasse = "Circle Of Life";
    v.methode = "GET";
    v.uri = "/dir/index.html";
    v.nonce = "dcd98b7102dd2f0e8b11d0f600bfb0c093";
    v.nc = "00000001";
    v.cnonce = "0a4f113b";
    v.qop = "auth";
    EXPECT_EQ(ReponseDigestHttp(v), "6629fae49393a05397450978507c4ef1");
}

// The same values as in the client's digest test, so both expect the same response hash. The Host
// address differs between the two but takes no part in the hash.
ValeursDigest CameraDigest(std::string nonce)
{
    ValeursDigest v;
    v.utilisateur = "admin";
    v.realm = "camera";
    v.motDePasse = "secret";
    v.methode = "GET";
    v.uri = "/video.mjpg";
    v.nonce = std::move(nonce);
    v.nc = "00000001";
    v.cnonce = "0123456789abcdef";
    v.qop = "auth";
    return v;
}

TEST(DigestHttp, LongNonceIsHashedWholeAsItIsSent)
{
    const std::string nonce = "7d1a7d1a7d1a7d1a7d1a7d1a7d1a7d1a7d1a7d1a7d1a7d1a7d1a7d1a7d1a7d1a";
    // The request is built from the values as they are sent, so the nonce in the header and the
    // nonce in the hash are the same text.
    const ValeursDigest v = ValeursDigestEnvoyees(CameraDigest(nonce));
    EXPECT_EQ(v.nonce, nonce);
    // The hash of the whole 64-digit nonce; the first 60 digits would give 9726e973...
    EXPECT_EQ(RequeteDigest("/video.mjpg", "127.0.0.9", v),
              "GET /video.mjpg HTTP/1.1\r\nHost: 127.0.0.9\r\nAuthorization: Digest username=\"admin\", "
              "realm=\"camera\", nc=00000001, cnonce=\"0123456789abcdef\", qop=auth, nonce=\"" +
                  nonce +
                  "\", uri=\"/video.mjpg\", response=\"bd13afe219e36e5c65fe2ced5bc20f92\"\r\n"
                  "Connection: keep-alive\r\nUpgrade-Insecure-Requests: 1\r\n\r\n");
}

// Nonce and realm are cut to 100 characters and the user name to 20. The camera can compute its
// hash only from what it receives, so hashing the uncut values would make it refuse the answer.
TEST(DigestHttp, ValuesBeyondTheirWidthsAreCutBeforeHashing)
{
    ValeursDigest longues = CameraDigest(std::string(130, 'n'));
    longues.realm = std::string(120, 'r');
    longues.utilisateur = std::string(30, 'u');
    // Holds by hand what the cut should leave: 130 becomes 100, 120 becomes 100 and 30 becomes 20.
    ValeursDigest coupees = CameraDigest(std::string(100, 'n'));
    coupees.realm = std::string(100, 'r');
    coupees.utilisateur = std::string(20, 'u');
    const ValeursDigest envoyees = ValeursDigestEnvoyees(longues);
    EXPECT_EQ(envoyees.nonce, coupees.nonce);
    EXPECT_EQ(envoyees.realm, coupees.realm);
    EXPECT_EQ(envoyees.utilisateur, coupees.utilisateur);
    EXPECT_EQ(ReponseDigestHttp(envoyees), ReponseDigestHttp(coupees));
}

// A value counts only if it is quoted and closed on its own line; otherwise the result is empty.
// Values longer than 100 characters are cut, not refused.
TEST(DigestHttp, ChallengeValues)
{
    struct Cas {
        const char* nom;
        std::string defi;
        std::string realm;
        std::string nonce;
    };
    const std::string entete = "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Digest ";
    const Cas cas[] = {
        {"both given", entete + "realm=\"camera\", nonce=\"abc123\", qop=\"auth\"\r\n\r\n", "camera", "abc123"},
        {"no realm", entete + "nonce=\"abc123\"\r\n\r\n", "", "abc123"},
        {"neither", "HTTP/1.1 401 Unauthorized\r\n\r\n", "", ""},
        {"nonce without closing quote", entete + "realm=\"camera\", nonce=\"abc", "camera", ""},
        {"value not closed on its line", entete + "realm=\"cam\r\nX: \"era\", nonce=\"n\"", "", "n"},
        {"marker without quote", entete + "realm=camera, nonce=\"n\"", "", "n"},
        {"value longer than 100", entete + "realm=\"" + std::string(140, 'r') + "\", nonce=\"n\"",
         std::string(100, 'r'), "n"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Both names are looked up in the same challenge, so a missing or broken realm must not
        // spoil the nonce: "realm=camera" gives an empty realm and still nonce "n".
        EXPECT_EQ(ParametreDefi(c.defi, "realm="), c.realm);
        EXPECT_EQ(ParametreDefi(c.defi, "nonce="), c.nonce);
    }
}

} // namespace
