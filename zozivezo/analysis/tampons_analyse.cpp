#include "zozivezo/analysis/tampons_analyse.h"

#include <cstring>

#include "zozivezo/acquisition/moteur_acquisition.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/analysis/th_analyse.h"

namespace {

// Under the camera lock.
void prendEntree(TH_analyse& o, TH_RecupVideo* objet)
{
    const int32_t longueur = objet ? objet->LongueurAnalyse.load() : 0;
    if (objet && objet->TamponAnalyse.Existe() && longueur > 0) {
        o.DonneesEntree = objet->TamponAnalyse.Donnees();
        o.TailleEntree = longueur;
    } else {
        o.TailleEntree = 0;
    }
}

} // namespace

void PrendEntree(TH_analyse& o)
{
    VerrouCamera verrou(o.IndexCamera);
    prendEntree(o, ObjetDeVoie(o.IndexCamera));
}

void RetireDebut(TH_analyse& o, int32_t n)
{
    VerrouCamera verrou(o.IndexCamera);
    TH_RecupVideo* objet = ObjetDeVoie(o.IndexCamera);
    if (objet && n > 0) {
        const int32_t longueur = objet->LongueurAnalyse;
        if (longueur <= n) {
            objet->LongueurAnalyse = 0;
        } else {
            uint8_t* d = objet->TamponAnalyse.Donnees();
            std::memmove(d, d + n, static_cast<std::size_t>(longueur - n));
            objet->LongueurAnalyse = longueur - n;
        }
    }
    prendEntree(o, objet);
}

void VideTamponAnalyse(TH_analyse& o)
{
    VerrouCamera verrou(o.IndexCamera);
    if (TH_RecupVideo* objet = ObjetDeVoie(o.IndexCamera))
        objet->LongueurAnalyse = 0;
    o.TailleEntree = 0;
}

void ConsommeEntree(TH_analyse& o, int32_t n, bool motionJpeg)
{
    if (motionJpeg)
        VideTamponAnalyse(o);
    else
        RetireDebut(o, n);
}

bool CopieImage(TamponOctets& cible, std::atomic<int32_t>& longueur, const uint8_t* source, int32_t n)
{
    if (n < 0 || n > cible.Taille() || (n > 0 && !source))
        return false;
    if (n > 0)
        std::memcpy(cible.Donnees(), source, static_cast<std::size_t>(n));
    longueur = n;
    return true;
}
