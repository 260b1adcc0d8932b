/*
 * Checks two steps on square grids: a vote that turns numeric grids into 0 or 1 per cell, and a
 * filter that keeps an active cell only when another active cell touches it. The vote tests feed
 * one GrillesVote round after round, so the last result depends on the earlier grids. The last
 * test chains the two steps.
 */
#include <gtest/gtest.h>
#include <vector>

#include "zozivezo/analysis/grilles_simplifiees.h"

namespace {

GrilleOctets detection(const GrilleOctets& majorite)
{
    GrilleDetectionPartagee d{};
    FiltreVoisins(majorite, d);
    GrilleOctets g{};
    for (int l = 0; l < CotesGrille; ++l)
        for (int c = 0; c < CotesGrille; ++c)
            g[l][c] = d[l * CotesGrille + c].load();
    return g;
}

// Votes n grids whose cell (0, 0) holds the given values in turn; the last vote's result.
uint8_t voteSuccessif(const std::vector<uint32_t>& valeurs, uint32_t nbGrilles, uint32_t seuil)
{
    GrillesVote g;
    for (uint32_t v : valeurs) {
        g.ValeursGrille = {};
        g.ValeursGrille[0][0] = v;
        VoteMajorite(g, nbGrilles, seuil);
    }
    return g.GrilleMajorite[0][0];
}

} // namespace

TEST(GrillesSimplifiees, TheVoteCountsTheCurrentValueAndMinOfTheGridsAndTwenty)
{
    struct Cas {
        const char* nom;
        std::vector<uint32_t> valeurs;
        uint32_t nbGrilles;
        uint8_t attendu;
    };
    std::vector<uint32_t> neufSurVingtEtUn(21, 0), dixSurVingtEtUn(21, 0);
    // The 500s go to even positions, 0 to 16 here and 0 to 18 for ten, so the last value voted is
    // 0 in both.
    for (int i = 0; i < 9; ++i)
        neufSurVingtEtUn[std::size_t(i * 2)] = 500;
    for (int i = 0; i < 10; ++i)
        dixSurVingtEtUn[std::size_t(i * 2)] = 500;
    // The results fit a need of m / 2 values above 100, in integer division: none for m of 1, one
    // for 2, two for 4, ten for 20.
    const std::vector<Cas> cas = {
        {"m of 0: every cell", {0}, 0, 1},
        {"m of 1: every cell", {0, 0}, 1, 1},
        {"m of 2: one value of three above", {0, 0, 500}, 2, 1},
        {"m of 4: one value of five above", {0, 0, 0, 0, 500}, 4, 0},
        {"m of 20: 9 of 21 values", neufSurVingtEtUn, 20, 0},
        {"m of 20: 10 of 21 values", dixSurVingtEtUn, 20, 1},
        {"m above 20 votes as 20", dixSurVingtEtUn, 35, 1},
        {"a value equal to the threshold is not above", {100, 100, 100}, 2, 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(voteSuccessif(c.valeurs, c.nbGrilles, 100), c.attendu) << c.nom;
}

TEST(GrillesSimplifiees, ComparisonsAreUnsigned)
{
    EXPECT_EQ(voteSuccessif({0x80000000u, 0x80000000u, 0x80000000u}, 2, 100), 1)
        << "a value above 2^31 is large, not negative";
}

TEST(GrillesSimplifiees, OnlyCellsWithAnActiveNeighbourAreReported)
{
    GrilleOctets m{};
    m[5][5] = 1;     // isolated
    m[0][0] = 1;     // corner with one neighbour
    m[1][1] = 1;
    // In the flat output these two cells are adjacent, at 3 * 16 + 15 = 63 and 4 * 16 = 64, so a
    // filter comparing flat indices alone would join them.
    m[3][15] = 1;    // last column ...
    m[4][0] = 1;     // ... beside the first column of the next row: no neighbours
    const GrilleOctets d = detection(m);
    EXPECT_EQ(d[5][5], 0);
    EXPECT_EQ(d[0][0], 1);
    EXPECT_EQ(d[1][1], 1);
    EXPECT_EQ(d[3][15], 0);
    EXPECT_EQ(d[4][0], 0);
    EXPECT_EQ(CompteVoisinsActifs(m, 0, 0), 1);
    // The count leaves out the cell itself: (0, 1) is inactive and sees (0, 0) and (1, 1), while
    // (0, 0) sees only the diagonal (1, 1).
    EXPECT_EQ(CompteVoisinsActifs(m, 0, 1), 2);
}

TEST(GrillesSimplifiees, EveryCellIsReportedWhenTheVoteTakesNoGrid)
{
    GrillesVote g;
    VoteMajorite(g, 0, 1000);
    const GrilleOctets d = detection(g.GrilleMajorite);
    for (const auto& ligne : d)
        for (uint8_t c : ligne)
            EXPECT_EQ(c, 1);
}
