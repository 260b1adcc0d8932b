/*
 * Recomputes the Digest response from the request line and the nonce, then looks for the complete
 * header text in the request.
 */
#include "tests/support/rtsp/signature_digest.h"

#include <gtest/gtest.h>
#include <md5.h>

namespace zr8::test {

std::string Md5Texte(const std::string& texte)
{
    char hex[MD5_DIGEST_STRING_LENGTH];
    MD5Data(reinterpret_cast<const uint8_t*>(texte.data()), texte.size(), hex);
    return hex;
}

void SigneePourSaRequete(const std::string& requete, const std::string& nonce)
{
    SCOPED_TRACE(requete);
    const std::size_t espace = requete.find(' ');
    const std::size_t version = requete.find(" RTSP/1.0");
    // ASSERT_TRUE leaves the function on failure, so the substr calls below have valid positions.
    ASSERT_TRUE(espace != std::string::npos && version != std::string::npos);
    const std::string methode = requete.substr(0, espace);
    const std::string uri = requete.substr(espace + 1, version - espace - 1);
    const std::string reponse =
        Md5Texte(Md5Texte("admin:Zr8Cam:secret") + ":" + nonce + ":" + Md5Texte(methode + ":" + uri));
    // The match is literal, including field order and spacing.
    const std::string attendu = "Authorization: Digest username=\"admin\", realm=\"Zr8Cam\", nonce=\"" + nonce +
                                "\", uri=\"" + uri + "\", response=\"" + reponse + "\"";
    EXPECT_NE(requete.find(attendu), std::string::npos);
}

} // namespace zr8::test
