/*
 * Emptying and consuming share VidageAnalyseDiffere: the first records what must go while input is
 * held, the second works it off.
 */
#include "zozivezo/acquisition/vidage_analyse.h"

#include <algorithm>
#include <cstring>

#include "zozivezo/acquisition/th_recupvideo.h"

void VideTamponAnalyseObjet(TH_RecupVideo& o)
{
    if (o.LongueurAnalyseTenue > 0)
        o.VidageAnalyseDiffere = o.LongueurAnalyse.load();
    else
        o.LongueurAnalyse = 0;
}

void RetireDebutAnalyse(TH_RecupVideo& o, int32_t n)
{
    if (n <= 0)
        return;
    const int32_t longueur = o.LongueurAnalyse;
    if (longueur <= n) {
        o.LongueurAnalyse = 0;
    } else {
        uint8_t* d = o.TamponAnalyse.Donnees();
        std::memmove(d, d + n, static_cast<std::size_t>(longueur - n));
        o.LongueurAnalyse = longueur - n;
    }
    // With 1000 bytes waiting to be dropped and 300 removed here, 700 at the start remain to drop.
    o.VidageAnalyseDiffere = std::max(0, o.VidageAnalyseDiffere - n);
}
