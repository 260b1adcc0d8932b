#pragma once
// Base64 of the cameras' "Authorization: Basic" headers and of the SDP parameter sets.
#include <string>
#include <string_view>

// Longest encoded text, as the fixed 4,096-byte output text of the cameras' encoder held it.
constexpr int LongueurMaxEncode64 = 4092;

// Standard Base64 with "=" fill (RFC 4648) of any bytes. An input whose 4 x length / 3
// reaches 4,092 (3,069 bytes or more) gives an empty text.
std::string Encode64(const void* donnees, int longueur);
// Encode64 of a text's bytes.
std::string Encode64Texte(std::string_view texte);

// Decodes the Base64 text in place, up to its first "=", blank, line end or NUL; returns the
// number of bytes, which it also ends with a NUL. A character outside the alphabet inside a
// group takes the value the same position had in the previous group.
int Decode64(char* texte);
