#pragma once
// Little-endian numbers and fixed-width NUL-terminated texts at any byte position of a record.
// Every program reads and writes record fields through these functions only.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zr8 {

int32_t lisEntier32(const uint8_t* p);
void ecritEntier32(uint8_t* p, int32_t valeur);
int16_t lisEntier16(const uint8_t* p);
void ecritEntier16(uint8_t* p, int16_t valeur);

// OLE date: IEEE double, days since 30 December 1899, little-endian.
double lisDateOle(const uint8_t* p);
void ecritDateOle(uint8_t* p, double valeur);

// The text up to its NUL, never past the field's width (a field without NUL is read whole).
std::string_view vueTexte(const uint8_t* p, std::size_t largeur);
// Capped copy as "%.<largeur - 1>s" writes it: at most largeur - 1 bytes of the text, stopping at
// a NUL inside the text, then one NUL; the bytes after that NUL are left as they were.
void ecritTexte(uint8_t* p, std::size_t largeur, std::string_view texte);

} // namespace zr8
