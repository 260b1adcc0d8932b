#pragma once
// The table a settings page edits: the lookup of a record by id, the record's bytes at an index
// and its sort, so that the frame loads, compares and writes any page's record the same way.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>

struct SourceFiche {
    std::function<int32_t(int32_t id)> cherche; // -1: no record has the id
    std::function<uint8_t*(int32_t index)> enregistrement;
    std::size_t taille = 0;
    std::function<void()> trie; // the table's sort by its label (may move the record)
};

// A table of the store's records, e.g. SourceDe(Tables().ParametresCaisses, ChercheCaisse, TrieCaisses).
template <class T, std::size_t N>
SourceFiche SourceDe(std::array<T, N>& table, int32_t (*cherche)(int32_t), void (*trie)() = nullptr)
{
    SourceFiche s;
    s.cherche = cherche;
    s.enregistrement = [&table](int32_t index) {
        if (index < 0 || std::size_t(index) >= N)
            throw std::out_of_range("record index outside its table");
        return table[std::size_t(index)].octets();
    };
    s.taille = T::Taille;
    if (trie)
        s.trie = trie;
    return s;
}
