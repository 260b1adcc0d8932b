#pragma once
// A byte buffer that knows the size it was given. Appends are bounded by that real size
// as well as by the capacity the caller announces: a chunk that does not fit is dropped whole.
#include <atomic>
#include <cstdint>
#include <memory>

class TamponOctets {
public:
    // Allocates taille zeroed bytes (replacing any earlier allocation); 0 or less frees.
    void Alloue(int32_t taille);
    void Libere();

    bool Existe() const { return octets_ != nullptr; }
    int32_t Taille() const { return taille_; }
    uint8_t* Donnees() { return octets_.get(); }
    const uint8_t* Donnees() const { return octets_.get(); }

    // Appends n bytes behind longueur when longueur + n stays strictly below both the real
    // size and capaciteAnnoncee; true when appended. A negative length or count appends nothing.
    bool Ajoute(std::atomic<int32_t>& longueur, const uint8_t* donnees, int32_t n, int64_t capaciteAnnoncee);

private:
    std::unique_ptr<uint8_t[]> octets_;
    int32_t taille_ = 0;
};
