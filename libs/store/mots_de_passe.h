#pragma once
// Stored passwords of the users file: the 21-byte password field of a user record holds the
// clear text (at most 20 characters, NUL-filled) scrambled byte by byte with a 21-byte table.
// The transform is reversible: it keeps passwords from being read at a glance, it is no
// encryption. Every program that reads or writes the users file must use the same table.
// A scrambled byte may be 0, so the field is always copied and compared as 21 bytes, never as
// a C string. Passwords, clear or scrambled, are never written to a trace or a journal.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

constexpr std::size_t TailleChampMotDePasse = 21;
using TableBrouillage = std::array<uint8_t, TailleChampMotDePasse>;

// The table every program uses unless its settings give another one.
const TableBrouillage& TableBrouillageParDefaut();
// The table of this program: the default until ChoisitTableBrouillage is called at start.
TableBrouillage TableBrouillageCourante();
void ChoisitTableBrouillage(const TableBrouillage& table);
// A table written in a settings file: 21 decimal numbers from 0 to 255 separated by commas
// or blanks. Nothing for any other text.
std::optional<TableBrouillage> LitTableBrouillage(std::string_view texte);
// The program's table from its settings value: an empty text keeps the default; a text that is
// no table also gives the default and false, which the caller reports (without the text).
bool AppliqueTableBrouillage(std::string_view texte);

// stocke[i] = clair[i] + table[i] (modulo 256) for the 21 bytes, then stocke[20] = 0.
// Both point to 21-byte fields, which may be the same field.
void BrouilleMotDePasse(const uint8_t* clair, uint8_t* stocke, const TableBrouillage& table);
void BrouilleMotDePasse(const uint8_t* clair, uint8_t* stocke);
// The inverse: clair[i] = stocke[i] - table[i] (modulo 256), then clair[20] = 0.
void DebrouilleMotDePasse(const uint8_t* stocke, uint8_t* clair, const TableBrouillage& table);
void DebrouilleMotDePasse(const uint8_t* stocke, uint8_t* clair);

// Field helpers on a record's 21-byte password field (current table unless given).
// Stores `clair` (its first 20 characters, up to a NUL) scrambled: all 21 bytes are written.
void EcritMotDePasse(uint8_t* champ, std::string_view clair, const TableBrouillage& table);
void EcritMotDePasse(uint8_t* champ, std::string_view clair);
// The clear text of a stored field.
std::string LitMotDePasse(const uint8_t* champ, const TableBrouillage& table);
std::string LitMotDePasse(const uint8_t* champ);
// True when the stored field holds `clair` (exact comparison of the 21 scrambled bytes); a text
// of more than 20 characters never matches.
bool MotDePasseCorrespond(const uint8_t* champ, std::string_view clair, const TableBrouillage& table);
bool MotDePasseCorrespond(const uint8_t* champ, std::string_view clair);
// True when the clear text of the stored field equals `clair` (both read up to their first
// NUL); the fields are compared after unscrambling, in a time that does not depend on where
// they differ. `brouille` false: the field holds the clear text (records older files left
// unconverted).
bool MotDePasseClairCorrespond(const uint8_t* champ, bool brouille, std::string_view clair);
