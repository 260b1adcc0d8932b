#pragma once
// The output of one hand-off, built in a fixed buffer (the acquisition object's TamponLecture):
// every append is bounded by the buffer's capacity, and nothing is written past it.
#include <cstdint>
#include <initializer_list>

// Annex B start code put in front of every NAL unit.
constexpr uint8_t CodeDebut[4] = {0, 0, 0, 1};

class SortieLecture {
public:
    SortieLecture(uint8_t* octets, int32_t capacite, int32_t longueur = 0);

    // Appends n bytes; false (and nothing appended) when they do not fit.
    bool Ajoute(const uint8_t* donnees, int32_t n);
    bool Ajoute(std::initializer_list<uint8_t> octets);
    // Goes back to an earlier length (a packet whose output did not fit whole is taken back).
    void RetourA(int32_t longueur);
    void Vide() { longueur_ = 0; }

    const uint8_t* Donnees() const { return octets_; }
    int32_t Longueur() const { return longueur_; }
    int32_t Capacite() const { return capacite_; }

private:
    uint8_t* octets_;
    int32_t capacite_;
    int32_t longueur_;
};
