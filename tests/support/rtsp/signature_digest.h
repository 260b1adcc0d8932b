#pragma once
// What a camera checks of a Digest request, computed apart from the code under test (MD5 from
// libmd): user "admin", password "secret", realm "Zr8Cam".
#include <string>

namespace zr8::test {

// The MD5 of a text, 32 lowercase hexadecimal digits.
std::string Md5Texte(const std::string& texte);

// Checks that the request's Digest header carries the uri of its request line, whole, and the
// response computed for its method, that uri and `nonce`.
void SigneePourSaRequete(const std::string& requete, const std::string& nonce);

} // namespace zr8::test
