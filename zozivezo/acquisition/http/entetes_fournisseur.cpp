#include "zozivezo/acquisition/http/entetes_fournisseur.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

constexpr uint8_t MarqueurMjpg[] = {'M', 'J', 'P', 'G'};
constexpr uint8_t MarqueurH264[] = {'3', '2', '9', '7'};
constexpr uint8_t CodeDebutH264[] = {0, 0, 0, 1};
constexpr int PositionTailleH264 = 4;

int Retire(uint8_t* octets, int longueur, int position, int taille)
{
    std::memmove(octets + position, octets + position + taille, std::size_t(longueur - position - taille));
    return longueur - taille;
}

// First position from debut where the marker lies whole in the bytes, or -1.
int Cherche(const uint8_t* octets, int longueur, int debut, const uint8_t (&marqueur)[4])
{
    if (debut + int(sizeof marqueur) > longueur)
        return -1;
    const uint8_t* fin = octets + longueur;
    const uint8_t* trouve = std::search(octets + debut, fin, std::begin(marqueur), std::end(marqueur));
    return trouve == fin ? -1 : int(trouve - octets);
}

bool EnteteH264(const uint8_t* p)
{
    return std::memcmp(p, MarqueurH264, sizeof MarqueurH264) == 0 && p[PositionTailleH264] == TailleEnteteH264 &&
           std::memcmp(p + TailleEnteteH264, CodeDebutH264, sizeof CodeDebutH264) == 0;
}

} // namespace

int RetireEntetesMjpg(uint8_t* octets, int longueur)
{
    // After a removal the search goes on 3 bytes back: a marker can only be new there.
    for (int debut = 0;;) {
        const int position = Cherche(octets, longueur, debut, MarqueurMjpg);
        if (position < 0 || longueur - position < TailleEnteteMjpg)
            return longueur;
        longueur = Retire(octets, longueur, position, TailleEnteteMjpg);
        debut = std::max(position - int(sizeof MarqueurMjpg) + 1, 0);
    }
}

int RetireEntetesH264(uint8_t* octets, int longueur)
{
    // A candidate must leave room for the whole header and its start code.
    for (int position = 0;;) {
        position = Cherche(octets, longueur - TailleEnteteH264, position, MarqueurH264);
        if (position < 0)
            return longueur;
        if (EnteteH264(octets + position))
            longueur = Retire(octets, longueur, position, TailleEnteteH264);
        else
            ++position;
    }
}

namespace {

// Hands over all but the last `reserve` held bytes and moves those to the start.
int GardeReserve(uint8_t* octets, int tenus, int reserve, const RemiseOctets& remet)
{
    if (tenus <= reserve)
        return tenus;
    remet(octets, tenus - reserve);
    std::memmove(octets, octets + tenus - reserve, std::size_t(reserve));
    return reserve;
}

} // namespace

int TraiteMorceauMjpg(uint8_t* travail, int capacite, int tenus, const uint8_t* morceau, int longueur,
                      const RemiseOctets& remet)
{
    if (longueur > capacite)
        return tenus;
    if (tenus < 0 || tenus + longueur > capacite)
        tenus = 0;
    std::memcpy(travail + tenus, morceau, std::size_t(longueur));
    tenus = RetireEntetesMjpg(travail, tenus + longueur);
    return GardeReserve(travail, tenus, ReserveEnteteMjpg, remet);
}

int TraiteMorceauH264(uint8_t* tampon, int tenus, const RemiseOctets& remet)
{
    if (tenus >= ReserveEnteteH264)
        tenus = RetireEntetesH264(tampon, tenus);
    return GardeReserve(tampon, tenus, ReserveEnteteH264, remet);
}
