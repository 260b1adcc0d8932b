#pragma once
// The hidden sorted list box of the camera database: lines kept in the order of their text
// without regard to case (Windows-1252 folding), lines of equal text in the order they came.
#include <cstdint>
#include <string>
#include <vector>

class ListeTri {
public:
    void Vide() { lignes_.clear(); }
    void Ajoute(std::string ligne);
    // The lines in sorted order.
    const std::vector<std::string>& Lignes();

private:
    std::vector<std::string> lignes_;
    bool trie_ = true;
};

// The last `nombre` ";"-ended fields of `ligne` read as numbers, counted from the line's end so
// that a label holding ";" does not shift them; fewer when the line has fewer.
std::vector<int32_t> NombresFinLigne(const std::string& ligne, std::size_t nombre);
