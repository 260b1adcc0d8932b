// The mask steps under the detector: the opening and the labelling of regions, on masks drawn
// bit by bit, including the densest masks the opening lets through.
#include <gtest/gtest.h>

#include "libs/motion/composantes.h"
#include "libs/motion/masque_bits.h"

namespace zr8::motion {
namespace {

// Sets the pixels of a rectangle (row r counted in mask order), clipped to the mask.
void Remplit(MasqueBits& m, int x0, int r0, int l, int h)
{
    for (int r = std::max(r0, 0); r < std::min(r0 + h, m.hauteur()); ++r)
        for (int x = std::max(x0, 0); x < std::min(x0 + l, m.largeur()); ++x)
            m.ligne(r)[x / 64] |= 1ull << (x % 64);
}

int Compte(const MasqueBits& m)
{
    int n = 0;
    for (int r = 0; r < m.hauteur(); ++r)
        for (int k = 0; k < m.mots(); ++k)
            n += __builtin_popcountll(m.ligne(r)[k]);
    return n;
}

// 3 x 3 squares one pixel apart: as many regions as the opening lets exist, with the squares
// along the sides cut to 2 pixels; every one is counted, none is lost.
TEST(ZelvideoComposantes, GrilleLaPlusDenseEntierementComptee)
{
    struct Cas {
        int largeur, hauteur, decalage, parLigne, parColonne, bord;
    };
    for (const Cas c : {Cas{101, 77, -1, 26, 20, 2}, Cas{128, 64, 0, 32, 16, 3}, Cas{64, 3, -1, 16, 1, 2}}) {
        SCOPED_TRACE(testing::Message() << c.largeur << "x" << c.hauteur << " " << c.decalage);
        MasqueBits masque, travail;
        masque.Dimensionne(c.hauteur, c.largeur);
        travail.Dimensionne(c.hauteur, c.largeur);
        for (int r = c.decalage; r < c.hauteur; r += 4)
            for (int x = c.decalage; x < c.largeur; x += 4)
                Remplit(masque, x, r, 3, 3);
        const int avant = Compte(masque);
        Ouvre(masque, travail);
        Composantes composantes;
        composantes.Dimensionne(c.hauteur, c.largeur);
        const int n = composantes.Etiquette(masque);
        ASSERT_EQ(n, c.parLigne * c.parColonne);
        EXPECT_EQ(composantes[0].xMax - composantes[0].xMin + 1, c.bord);
        int64_t aire = 0;
        for (int i = 0; i < n; ++i)
            aire += composantes[i].aire;
        EXPECT_EQ(aire, Compte(masque));
        EXPECT_LE(Compte(masque), avant);
    }
}

TEST(ZelvideoComposantes, OuvertureGardeCeQuiTientUnCarreDeTrois)
{
    MasqueBits masque, travail;
    masque.Dimensionne(20, 130);
    travail.Dimensionne(20, 130);
    Remplit(masque, 60, 5, 10, 3); // across the first word limit, 3 rows: stays
    Remplit(masque, 126, 2, 4, 4); // against the right side, past the second word limit: stays
    Remplit(masque, 0, 18, 30, 2); // 2 rows along the top side: stays, as outside counts changed
    Remplit(masque, 20, 10, 30, 2); // 2 rows inside: goes
    Ouvre(masque, travail);
    EXPECT_EQ(Compte(masque), 30 + 16 + 60);
    Composantes composantes;
    composantes.Dimensionne(20, 130);
    ASSERT_EQ(composantes.Etiquette(masque), 3);
    // Regions are numbered from the first row of the mask, the bottom of the picture.
    EXPECT_EQ(composantes[0].xMin, 126);
    EXPECT_EQ(composantes[0].yMax, 17);
    EXPECT_EQ(composantes[1].xMin, 60);
    EXPECT_EQ(composantes[1].xMax, 69);
    EXPECT_EQ(composantes[2].yMin, 0);
}

} // namespace
} // namespace zr8::motion
