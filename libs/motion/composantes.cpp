#include "libs/motion/composantes.h"

#include <algorithm>
#include <bit>

namespace zr8::motion {

void Composantes::Dimensionne(int hauteur, int largeur)
{
    // After the opening a run holds at least 3 pixels (2 against the picture's sides) and runs
    // are 1 pixel apart: at most largeur / 4 + 2 runs a row. Regions are at least 4 pixels
    // apart in both directions, so at most one for each 4 x 4 square.
    const std::size_t parLigne = static_cast<std::size_t>(largeur / 4 + 2);
    const std::size_t capacite = parLigne * static_cast<std::size_t>(hauteur);
    segments_.resize(capacite);
    parents_.resize(capacite);
    debutsLignes_.resize(static_cast<std::size_t>(hauteur) + 1);
    composantes_.resize(static_cast<std::size_t>((largeur + 3) / 4) * static_cast<std::size_t>((hauteur + 3) / 4));
}

int Composantes::Etiquette(const MasqueBits& masque)
{
    Decoupe(masque);
    for (int r = 1; r < masque.hauteur(); ++r)
        Relie(r);
    return Somme(masque.hauteur());
}

void Composantes::AjouteSegment(int32_t debut, int32_t fin)
{
    // The capacity follows from the opening; a mask that breaks it loses its extra runs
    // rather than the memory around them.
    if (static_cast<std::size_t>(nbSegments_) == segments_.size())
        return;
    segments_[nbSegments_] = {debut, fin};
    parents_[nbSegments_] = nbSegments_;
    ++nbSegments_;
}

void Composantes::Decoupe(const MasqueBits& masque)
{
    nbSegments_ = 0;
    for (int r = 0; r < masque.hauteur(); ++r) {
        debutsLignes_[r] = nbSegments_;
        const uint64_t* ligne = masque.ligne(r);
        bool dedans = false;
        int32_t debut = 0;
        for (int k = 0; k < masque.mots(); ++k) {
            const uint64_t mot = ligne[k];
            int pos = 0;
            while (pos < 64) {
                const uint64_t reste = (dedans ? ~mot : mot) >> pos;
                if (reste == 0)
                    break;
                pos += std::countr_zero(reste);
                if (dedans)
                    AjouteSegment(debut, k * 64 + pos - 1);
                else
                    debut = k * 64 + pos;
                dedans = !dedans;
            }
        }
        if (dedans)
            AjouteSegment(debut, masque.largeur() - 1);
    }
    debutsLignes_[static_cast<std::size_t>(masque.hauteur())] = nbSegments_;
}

// Joins every run of row r with the runs of row r - 1 it touches, diagonals included.
void Composantes::Relie(int r)
{
    int32_t i = debutsLignes_[r - 1];
    const int32_t finPrecedente = debutsLignes_[r];
    const int32_t finLigne = debutsLignes_[r + 1];
    for (int32_t j = finPrecedente; j < finLigne; ++j) {
        const Segment& s = segments_[j];
        while (i < finPrecedente && segments_[i].fin + 1 < s.debut)
            ++i;
        for (int32_t k = i; k < finPrecedente && segments_[k].debut <= s.fin + 1; ++k)
            Unit(k, j);
    }
}

int32_t Composantes::Racine(int32_t i)
{
    while (parents_[i] != i) {
        int32_t& p = parents_[i];
        p = parents_[p]; // path halving
        i = p;
    }
    return i;
}

void Composantes::Unit(int32_t a, int32_t b)
{
    const int32_t ra = Racine(a);
    const int32_t rb = Racine(b);
    if (ra < rb)
        parents_[rb] = ra;
    else if (rb < ra)
        parents_[ra] = rb;
}

// Numbers the regions and sums their runs. Every parent has a smaller index than its child,
// so one forward pass turns the parent array into region numbers (-1 past the capacity, which
// follows from the opening as the runs' does).
int Composantes::Somme(int hauteur)
{
    int nombre = 0;
    for (int32_t i = 0; i < nbSegments_; ++i) {
        int32_t& p = parents_[i];
        if (p != i) {
            p = parents_[p];
        } else if (static_cast<std::size_t>(nombre) < composantes_.size()) {
            composantes_[nombre] = {0, 0, 0, INT32_MAX, -1, INT32_MAX, -1};
            p = nombre++;
        } else {
            p = -1;
        }
    }
    for (int r = 0; r < hauteur; ++r) {
        const int32_t y = hauteur - 1 - r;
        for (int32_t i = debutsLignes_[r]; i < debutsLignes_[r + 1];
             ++i) {
            const int32_t numero = parents_[i];
            if (numero < 0)
                continue;
            const Segment& s = segments_[i];
            Composante& c = composantes_[numero];
            const int64_t longueur = s.fin - s.debut + 1;
            c.aire += longueur;
            c.sommeX += (static_cast<int64_t>(s.debut) + s.fin) * longueur / 2;
            c.sommeY += static_cast<int64_t>(y) * longueur;
            c.xMin = std::min(c.xMin, s.debut);
            c.xMax = std::max(c.xMax, s.fin);
            c.yMin = std::min(c.yMin, y);
            c.yMax = std::max(c.yMax, y);
        }
    }
    return nombre;
}

} // namespace zr8::motion
