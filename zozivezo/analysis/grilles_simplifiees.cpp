/*
 * Turns activity values into a detection grid in two steps. VoteMajorite smooths each cell over
 * time and moves the history on by one grid. FiltreVoisins works on the result of such a vote, so
 * it comes second, and drops the set cells that stand alone.
 */
#include "zozivezo/analysis/grilles_simplifiees.h"

#include <algorithm>

void EffaceGrilles(GrillesVote& g)
{
    g.GrilleMajorite = {};
    g.HistoriqueGrilles = {};
}

void VoteMajorite(GrillesVote& g, uint32_t nbGrilles, uint32_t seuil)
{
    const uint32_t m = std::min<uint32_t>(nbGrilles, NbGrillesHistorique);
    for (int l = 0; l < CotesGrille; ++l) {
        for (int c = 0; c < CotesGrille; ++c) {
            const uint32_t valeur = g.ValeursGrille[l][c];
            uint32_t k = valeur > seuil ? 1 : 0;
            for (uint32_t h = 0; h < m; ++h)
                k += g.HistoriqueGrilles[h][l][c] > seuil ? 1 : 0;
            // With m = 5 the bar is 2: two of the six values counted, the current one included,
            // set the cell.
            g.GrilleMajorite[l][c] = k >= m / 2 ? 1 : 0;
            // Runs from the back so that each value is copied before it is overwritten; stopping
            // at 1 keeps the unsigned h from wrapping.
            for (uint32_t h = m > 0 ? m - 1 : 0; h >= 1; --h)
                g.HistoriqueGrilles[h][l][c] = g.HistoriqueGrilles[h - 1][l][c];
            g.HistoriqueGrilles[0][l][c] = valeur;
        }
    }
}

int32_t CompteVoisinsActifs(const GrilleOctets& majorite, int ligne, int colonne)
{
    int32_t n = 0;
    for (int dl = -1; dl <= 1; ++dl) {
        for (int dc = -1; dc <= 1; ++dc) {
            const int l = ligne + dl;
            const int c = colonne + dc;
            if ((dl != 0 || dc != 0) && l >= 0 && l < CotesGrille && c >= 0 && c < CotesGrille)
                n += majorite[l][c] != 0 ? 1 : 0;
        }
    }
    return n;
}

void FiltreVoisins(const GrilleOctets& majorite, GrilleDetectionPartagee& detection)
{
    for (int l = 0; l < CotesGrille; ++l) {
        for (int c = 0; c < CotesGrille; ++c) {
            const bool actif = majorite[l][c] != 0 && CompteVoisinsActifs(majorite, l, c) >= 1;
            // Cells are atomic one by one, so a reader may see a mix of two grids.
            detection[l * CotesGrille + c].store(actif ? 1 : 0, std::memory_order_relaxed);
        }
    }
}
