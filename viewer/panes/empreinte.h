#pragma once
// FNV-1a, 64 bits, over the bytes of values and the characters of fixed-width texts: a short
// signature of a pane record's fields, compared to tell whether they changed.
#include <cstddef>
#include <cstdint>
#include <cstring>

class Empreinte {
public:
    // The value's bytes, all of them (a fixed-width text counts whole, bytes after its end too).
    template <class T> Empreinte& operator<<(const T& valeur)
    {
        unsigned char octets[sizeof valeur];
        std::memcpy(octets, &valeur, sizeof valeur);
        return Ajoute(octets, sizeof valeur);
    }
    // A fixed-width text up to its end, with its length.
    template <std::size_t N> Empreinte& Texte(const char (&texte)[N])
    {
        const std::size_t n = ::strnlen(texte, N);
        *this << n;
        return Ajoute(texte, n);
    }
    uint64_t Valeur() const { return valeur_; }

private:
    Empreinte& Ajoute(const void* donnees, std::size_t taille)
    {
        const auto* octets = static_cast<const unsigned char*>(donnees);
        for (std::size_t i = 0; i < taille; ++i)
            valeur_ = (valeur_ ^ octets[i]) * 1099511628211ULL;
        return *this;
    }

    uint64_t valeur_ = 14695981039346656037ULL;
};
