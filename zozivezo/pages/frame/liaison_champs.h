#pragma once
// The widget-free half of the binding of record fields to page controls: a page lists its
// plain fields (text, int32, int16, byte) once, and the frame loads, compares and writes them on the
// record's bytes from that list. Values travel as Windows-1252 texts or 64-bit numbers; the
// record keeps the field's width: texts by a capped copy that keeps the NUL, numbers truncated
// to int32 or int16, bytes to their low 8 bits. Bytes that no binding names are never touched.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "libs/store/enregistrements/champs.h"

namespace zr8 {

enum class GenreChamp { Texte, Entier, Entier16, Octet };

// Where a bound field lives, made from the record library's descriptors.
struct ChampLie {
    std::size_t offset = 0;
    std::size_t largeur = 0;
    GenreChamp genre = GenreChamp::Entier;
};

template <std::size_t O, std::size_t W> constexpr ChampLie champLie(ChampTexte<O, W>) { return {O, W, GenreChamp::Texte}; }
template <std::size_t O> constexpr ChampLie champLie(ChampEntier<O>) { return {O, 4, GenreChamp::Entier}; }
template <std::size_t O> constexpr ChampLie champLie(ChampEntier16<O>) { return {O, 2, GenreChamp::Entier16}; }
template <std::size_t O> constexpr ChampLie champLie(ChampOctet<O>) { return {O, 1, GenreChamp::Octet}; }

enum class Comparaison { Exacte, SansCasse };
enum class Chargement { TelQuel, Minuscules };

// A value of a control or of a field: the text for a text field, the number otherwise.
struct ValeurChamp {
    std::string texte;
    int64_t nombre = 0;
    bool operator==(const ValeurChamp&) const = default;
};

// Read, write and compare over one record's bytes (taille: its size; a field that would pass it
// throws std::out_of_range, so a wrong table never writes outside the record). A text is written
// with at most `longueurMax` characters when that is above 0 ("%.200s" into a wider field: the
// bytes after its NUL stay as they are). The comparison is with the stored value as the load
// shows it (`chargement`), so that a control is unchanged right after its load.
ValeurChamp lisChamp(const uint8_t* enregistrement, std::size_t taille, const ChampLie& champ,
                     Chargement chargement = Chargement::TelQuel);
void ecritChamp(uint8_t* enregistrement, std::size_t taille, const ChampLie& champ, const ValeurChamp& valeur,
                std::size_t longueurMax = 0);
bool egalChamp(const uint8_t* enregistrement, std::size_t taille, const ChampLie& champ, const ValeurChamp& valeur,
               Comparaison comparaison = Comparaison::Exacte, Chargement chargement = Chargement::TelQuel);

// One line of a page's table, without its control.
struct LiaisonChamp {
    ChampLie champ;
    Comparaison comparaison = Comparaison::Exacte;
    Chargement chargement = Chargement::TelQuel;
    std::size_t longueurMax = 0; // texts: characters written at most; 0: the field's width less its NUL
};

// The positions, in `liaisons`, of the fields whose value differs from the record.
std::vector<std::size_t> champsDifferents(const uint8_t* enregistrement, std::size_t taille,
                                          const std::vector<LiaisonChamp>& liaisons,
                                          const std::vector<ValeurChamp>& valeurs);

} // namespace zr8
