/*
 * Scrambles, unscrambles and compares password fields by adding or subtracting a table byte at
 * each position. The table in use is shared by the whole program behind a mutex, and the overloads
 * without a table take a copy of it and call the explicit form. Clear text passes through
 * champClair before it is stored or compared, so equal passwords give equal 21-byte fields. The
 * table should be chosen before any field is written, since a field can be read back only with the
 * table that scrambled it.
 */
#include "libs/store/mots_de_passe.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "platform/numbers.h"

namespace {

// Guards tableChoisie for both reading and replacing.
std::mutex tableMutex;
TableBrouillage tableChoisie = TableBrouillageParDefaut();

// A 21-byte clear field: the first 20 characters of `clair` up to a NUL, then NUL bytes.
std::array<uint8_t, TailleChampMotDePasse> champClair(std::string_view clair)
{
    std::array<uint8_t, TailleChampMotDePasse> champ{};
    // Without a NUL, find gives npos and the minimum becomes 20; "abc" copies 3 bytes and leaves
    // 18 zeros. Byte 20 stays 0 in every case.
    clair = clair.substr(0, std::min(clair.find('\0'), TailleChampMotDePasse - 1));
    std::memcpy(champ.data(), clair.data(), clair.size());
    return champ;
}

} // namespace

const TableBrouillage& TableBrouillageParDefaut()
{
    static const TableBrouillage table = {0x5A, 0x1D, 0x93, 0x47, 0xC2, 0x28, 0x6E, 0xB1, 0x0F, 0x84, 0x3B,
                                          0xD6, 0x72, 0x19, 0xAF, 0x54, 0xE8, 0x36, 0x9C, 0x61, 0x00};
    return table;
}

// Returns a copy made under the lock, so a caller keeps one consistent table even if another
// thread chooses a new one meanwhile.
TableBrouillage TableBrouillageCourante()
{
    std::lock_guard<std::mutex> garde(tableMutex);
    return tableChoisie;
}

void ChoisitTableBrouillage(const TableBrouillage& table)
{
    std::lock_guard<std::mutex> garde(tableMutex);
    tableChoisie = table;
}

std::optional<TableBrouillage> LitTableBrouillage(std::string_view texte)
{
    TableBrouillage table{};
    std::size_t n = 0;
    while (!texte.empty()) {
        // A run of separators counts as one, so "1, 2,,3" holds three numbers.
        std::size_t debut = texte.find_first_not_of(", \t");
        if (debut == std::string_view::npos)
            break;
        texte.remove_prefix(debut);
        // The last number has no separator after it; npos is then brought back to the text's
        // length.
        std::size_t fin = std::min(texte.find_first_of(", \t"), texte.size());
        std::optional<int32_t> valeur = zr8::parseInt32(texte.substr(0, fin));
        // The count is tested before the store below, so a 22nd number is refused instead of
        // written past the array.
        if (!valeur || *valeur < 0 || *valeur > 255 || n == table.size())
            return std::nullopt;
        table[n++] = uint8_t(*valeur);
        texte.remove_prefix(fin);
    }
    // A text with too few numbers is refused as a whole; no partly filled table gets out.
    if (n != table.size())
        return std::nullopt;
    return table;
}

bool AppliqueTableBrouillage(std::string_view texte)
{
    std::optional<TableBrouillage> table = LitTableBrouillage(texte);
    ChoisitTableBrouillage(table ? *table : TableBrouillageParDefaut());
    // Only spaces and tabs count as an empty setting: "," holds no number either, but gives the
    // default table and false.
    return table.has_value() || texte.find_first_not_of(" \t") == std::string_view::npos;
}

void BrouilleMotDePasse(const uint8_t* clair, uint8_t* stocke, const TableBrouillage& table)
{
    // The cast keeps the low 8 bits: 0xF0 + 0x20 = 0x110 is stored as 0x10, and 0x10 - 0x20 gives
    // 0xF0 back.
    for (std::size_t i = 0; i < TailleChampMotDePasse; ++i)
        stocke[i] = uint8_t(clair[i] + table[i]);
    // The last byte is 0 whatever the table holds there, so table[20] has no effect on the result.
    stocke[TailleChampMotDePasse - 1] = 0;
}

void BrouilleMotDePasse(const uint8_t* clair, uint8_t* stocke)
{
    BrouilleMotDePasse(clair, stocke, TableBrouillageCourante());
}

void DebrouilleMotDePasse(const uint8_t* stocke, uint8_t* clair, const TableBrouillage& table)
{
    for (std::size_t i = 0; i < TailleChampMotDePasse; ++i)
        clair[i] = uint8_t(stocke[i] - table[i]);
    clair[TailleChampMotDePasse - 1] = 0;
}

void DebrouilleMotDePasse(const uint8_t* stocke, uint8_t* clair)
{
    DebrouilleMotDePasse(stocke, clair, TableBrouillageCourante());
}

void EcritMotDePasse(uint8_t* champ, std::string_view clair, const TableBrouillage& table)
{
    BrouilleMotDePasse(champClair(clair).data(), champ, table);
}

void EcritMotDePasse(uint8_t* champ, std::string_view clair)
{
    EcritMotDePasse(champ, clair, TableBrouillageCourante());
}

std::string LitMotDePasse(const uint8_t* champ, const TableBrouillage& table)
{
    std::array<uint8_t, TailleChampMotDePasse> clair{};
    DebrouilleMotDePasse(champ, clair.data(), table);
    // The string ends at the first NUL, which byte 20 guarantees within the field.
    return std::string(reinterpret_cast<const char*>(clair.data()));
}

std::string LitMotDePasse(const uint8_t* champ)
{
    return LitMotDePasse(champ, TableBrouillageCourante());
}

bool MotDePasseCorrespond(const uint8_t* champ, std::string_view clair, const TableBrouillage& table)
{
    // Must come before EcritMotDePasse, which cuts at 20 characters: a longer text would otherwise
    // match a password equal to its beginning.
    if (clair.substr(0, clair.find('\0')).size() >= TailleChampMotDePasse)
        return false; // longer than any stored password
    std::array<uint8_t, TailleChampMotDePasse> attendu{};
    EcritMotDePasse(attendu.data(), clair, table);
    return std::memcmp(attendu.data(), champ, TailleChampMotDePasse) == 0;
}

bool MotDePasseCorrespond(const uint8_t* champ, std::string_view clair)
{
    return MotDePasseCorrespond(champ, clair, TableBrouillageCourante());
}

bool MotDePasseClairCorrespond(const uint8_t* champ, bool brouille, std::string_view clair)
{
    std::array<uint8_t, TailleChampMotDePasse> stocke{};
    // The clear branch copies 20 bytes only, so byte 20 stays 0 and the search for a NUL below
    // succeeds in both branches.
    if (brouille)
        DebrouilleMotDePasse(champ, stocke.data());
    else
        std::memcpy(stocke.data(), champ, TailleChampMotDePasse - 1);
    const auto fin = std::find(stocke.begin(), stocke.end(), uint8_t{0});
    // Bytes left after the first NUL would differ from the zero filling of champClair, so they are
    // cleared before the comparison.
    std::fill(fin, stocke.end(), uint8_t{0});
    const bool tropLong = clair.substr(0, clair.find('\0')).size() >= TailleChampMotDePasse;
    const std::array<uint8_t, TailleChampMotDePasse> saisi = champClair(clair);
    // A text that is too long starts with a difference that OR can never remove, so the loop still
    // runs over all 21 bytes before the refusal.
    uint8_t difference = tropLong ? 1 : 0;
    for (std::size_t i = 0; i < TailleChampMotDePasse; ++i)
        difference |= uint8_t(stocke[i] ^ saisi[i]);
    std::fill(stocke.begin(), stocke.end(), uint8_t{0});
    return difference == 0;
}
