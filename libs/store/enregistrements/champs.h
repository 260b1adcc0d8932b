#pragma once
// Byte-exact records: a fixed-size byte buffer with typed accessors at fixed offsets.
// A record type lists its fields with the ZR8_* macros below; every byte that no field names is
// kept exactly as loaded. The same field list serves an owned record (Octets<N>) and a view on
// bytes that live elsewhere (VueOctets<N>, VueOctetsConst<N>), e.g. a screen inside a
// monitoring record.
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "libs/store/enregistrements/octets.h"

namespace zr8 {

// Field descriptors: where a field lives and how wide it is. Generic code (sorts, list
// removals) takes them as arguments.
template <std::size_t O> struct ChampEntier { static constexpr std::size_t offset = O, largeur = 4; };
template <std::size_t O> struct ChampEntier16 { static constexpr std::size_t offset = O, largeur = 2; };
template <std::size_t O> struct ChampOctet { static constexpr std::size_t offset = O, largeur = 1; };
template <std::size_t O> struct ChampDate { static constexpr std::size_t offset = O, largeur = 8; };
template <std::size_t O, std::size_t W> struct ChampTexte {
    static_assert(W > 0);
    static constexpr std::size_t offset = O, largeur = W;
};
template <std::size_t O, std::size_t N> struct ChampEntiers {
    static constexpr std::size_t offset = O, nombre = N, largeur = 4 * N;
};
template <std::size_t O, std::size_t N> struct ChampOctets {
    static constexpr std::size_t offset = O, nombre = N, largeur = N;
};
template <std::size_t O, std::size_t W> struct ChampBloc { static constexpr std::size_t offset = O, largeur = W; };

// Owned bytes, zero when created.
template <std::size_t N> class Octets {
public:
    static constexpr std::size_t Taille = N;
    uint8_t* octets() { return octets_.data(); }
    const uint8_t* octets() const { return octets_.data(); }
    bool operator==(const Octets&) const = default;

private:
    std::array<uint8_t, N> octets_{};
};

// Bytes of another buffer, read and written in place.
template <std::size_t N> class VueOctets {
public:
    static constexpr std::size_t Taille = N;
    explicit VueOctets(uint8_t* p) : p_(p) {}
    uint8_t* octets() const { return p_; }

private:
    uint8_t* p_;
};

// Bytes of another buffer, read only.
template <std::size_t N> class VueOctetsConst {
public:
    static constexpr std::size_t Taille = N;
    explicit VueOctetsConst(const uint8_t* p) : p_(p) {}
    const uint8_t* octets() const { return p_; }

private:
    const uint8_t* p_;
};

[[noreturn]] void horsLimitesEnregistrement(std::size_t offset, std::size_t largeur, std::size_t taille);

// Typed access over a storage S (one of the three above).
template <class S> class Champs : public S {
public:
    using S::S;
    using S::Taille;

    template <std::size_t O> int32_t lit(ChampEntier<O>) const
    {
        static_assert(O + 4 <= Taille);
        return lisEntier32(this->octets() + O);
    }
    template <std::size_t O> void ecrit(ChampEntier<O>, int32_t v)
    {
        static_assert(O + 4 <= Taille);
        ecritEntier32(this->octets() + O, v);
    }
    template <std::size_t O> int16_t lit(ChampEntier16<O>) const
    {
        static_assert(O + 2 <= Taille);
        return lisEntier16(this->octets() + O);
    }
    template <std::size_t O> void ecrit(ChampEntier16<O>, int16_t v)
    {
        static_assert(O + 2 <= Taille);
        ecritEntier16(this->octets() + O, v);
    }
    template <std::size_t O> uint8_t lit(ChampOctet<O>) const
    {
        static_assert(O < Taille);
        return this->octets()[O];
    }
    template <std::size_t O> void ecrit(ChampOctet<O>, uint8_t v)
    {
        static_assert(O < Taille);
        this->octets()[O] = v;
    }
    template <std::size_t O> double lit(ChampDate<O>) const
    {
        static_assert(O + 8 <= Taille);
        return lisDateOle(this->octets() + O);
    }
    template <std::size_t O> void ecrit(ChampDate<O>, double v)
    {
        static_assert(O + 8 <= Taille);
        ecritDateOle(this->octets() + O, v);
    }
    // The text as stored, valid while the record's bytes live.
    template <std::size_t O, std::size_t W> std::string_view vue(ChampTexte<O, W>) const
    {
        static_assert(O + W <= Taille);
        return vueTexte(this->octets() + O, W);
    }
    template <std::size_t O, std::size_t W> void ecrit(ChampTexte<O, W>, std::string_view v)
    {
        static_assert(O + W <= Taille);
        ecritTexte(this->octets() + O, W, v);
    }
    template <std::size_t O, std::size_t N> int32_t lit(ChampEntiers<O, N>, std::size_t i) const
    {
        static_assert(O + 4 * N <= Taille);
        return entierA(O + 4 * verifieIndex(i, N));
    }
    template <std::size_t O, std::size_t N> void ecrit(ChampEntiers<O, N>, std::size_t i, int32_t v)
    {
        static_assert(O + 4 * N <= Taille);
        fixeEntierA(O + 4 * verifieIndex(i, N), v);
    }
    template <std::size_t O, std::size_t N> uint8_t lit(ChampOctets<O, N>, std::size_t i) const
    {
        static_assert(O + N <= Taille);
        return this->octets()[O + verifieIndex(i, N)];
    }
    template <std::size_t O, std::size_t N> void ecrit(ChampOctets<O, N>, std::size_t i, uint8_t v)
    {
        static_assert(O + N <= Taille);
        this->octets()[O + verifieIndex(i, N)] = v;
    }

    // The first byte of a block, read and written in place (its width is the descriptor's).
    template <std::size_t O, std::size_t W> auto* debut(ChampBloc<O, W>)
    {
        static_assert(O + W <= Taille);
        return this->octets() + O;
    }
    template <std::size_t O, std::size_t W> const uint8_t* debut(ChampBloc<O, W>) const
    {
        static_assert(O + W <= Taille);
        return this->octets() + O;
    }

    // Fields at offsets computed at run time (entries of lists inside a record); an offset
    // outside the record throws std::out_of_range.
    int32_t entierA(std::size_t offset) const { return lisEntier32(this->octets() + verifie(offset, 4)); }
    void fixeEntierA(std::size_t offset, int32_t v) { ecritEntier32(this->octets() + verifie(offset, 4), v); }
    uint8_t octetA(std::size_t offset) const { return this->octets()[verifie(offset, 1)]; }
    void fixeOctetA(std::size_t offset, uint8_t v) { this->octets()[verifie(offset, 1)] = v; }
    std::string_view texteA(std::size_t offset, std::size_t largeur) const
    {
        return vueTexte(this->octets() + verifie(offset, largeur), largeur);
    }
    void fixeTexteA(std::size_t offset, std::size_t largeur, std::string_view v)
    {
        ecritTexte(this->octets() + verifie(offset, largeur), largeur, v);
    }

private:
    static std::size_t verifie(std::size_t offset, std::size_t largeur)
    {
        if (offset > Taille || largeur > Taille - offset)
            horsLimitesEnregistrement(offset, largeur, Taille);
        return offset;
    }
    static std::size_t verifieIndex(std::size_t i, std::size_t n)
    {
        if (i >= n)
            horsLimitesEnregistrement(i, 1, n);
        return i;
    }
};

// An owned record of N bytes.
template <std::size_t N> using Enregistrement = Champs<Octets<N>>;

} // namespace zr8

// Field lists. Each line gives the field's descriptor Champ<Nom>, the reader Nom() and the
// writer Fixe<Nom>(). Texts are read up to their NUL and written with a capped copy.
#define ZR8_ENTIER(Nom, Offset)                                                                    \
    static constexpr ::zr8::ChampEntier<Offset> Champ##Nom{};                                      \
    int32_t Nom() const { return this->lit(Champ##Nom); }                                          \
    void Fixe##Nom(int32_t v) { this->ecrit(Champ##Nom, v); }

#define ZR8_ENTIER16(Nom, Offset)                                                                  \
    static constexpr ::zr8::ChampEntier16<Offset> Champ##Nom{};                                    \
    int16_t Nom() const { return this->lit(Champ##Nom); }                                          \
    void Fixe##Nom(int16_t v) { this->ecrit(Champ##Nom, v); }

#define ZR8_OCTET(Nom, Offset)                                                                     \
    static constexpr ::zr8::ChampOctet<Offset> Champ##Nom{};                                       \
    uint8_t Nom() const { return this->lit(Champ##Nom); }                                          \
    void Fixe##Nom(uint8_t v) { this->ecrit(Champ##Nom, v); }

#define ZR8_DATE(Nom, Offset)                                                                      \
    static constexpr ::zr8::ChampDate<Offset> Champ##Nom{};                                        \
    double Nom() const { return this->lit(Champ##Nom); }                                           \
    void Fixe##Nom(double v) { this->ecrit(Champ##Nom, v); }

#define ZR8_TEXTE(Nom, Offset, Largeur)                                                            \
    static constexpr ::zr8::ChampTexte<Offset, Largeur> Champ##Nom{};                              \
    std::string Nom() const { return std::string(this->vue(Champ##Nom)); }                         \
    void Fixe##Nom(std::string_view v) { this->ecrit(Champ##Nom, v); }

#define ZR8_ENTIERS(Nom, Offset, Nombre)                                                           \
    static constexpr ::zr8::ChampEntiers<Offset, Nombre> Champ##Nom{};                             \
    int32_t Nom(std::size_t i) const { return this->lit(Champ##Nom, i); }                          \
    void Fixe##Nom(std::size_t i, int32_t v) { this->ecrit(Champ##Nom, i, v); }

#define ZR8_OCTETS(Nom, Offset, Nombre)                                                            \
    static constexpr ::zr8::ChampOctets<Offset, Nombre> Champ##Nom{};                              \
    uint8_t Nom(std::size_t i) const { return this->lit(Champ##Nom, i); }                          \
    void Fixe##Nom(std::size_t i, uint8_t v) { this->ecrit(Champ##Nom, i, v); }

// Bytes that are no text nor number, handled as one block of fixed width: Nom() gives the
// block's first byte.
#define ZR8_BLOC(Nom, Offset, Largeur)                                                             \
    static constexpr ::zr8::ChampBloc<Offset, Largeur> Champ##Nom{};                               \
    auto* Nom() { return this->debut(Champ##Nom); }                                                \
    const uint8_t* Nom() const { return this->debut(Champ##Nom); }

// Checks that a record type is exactly its file size and can be moved as plain bytes.
#define ZR8_TAILLE_ENREGISTREMENT(Type, Octets)                                                    \
    static_assert(sizeof(Type) == (Octets) && alignof(Type) == 1 &&                                \
                  std::is_trivially_copyable_v<Type> && std::is_standard_layout_v<Type>)
