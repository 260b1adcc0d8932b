/*
 * Gives the analysis loop its input directly in the shared acquisition buffer, as a pointer and a
 * length, and removes what was used. LongueurAnalyseTenue records on the acquisition object how
 * many bytes are held. The functions that touch that object look it up afresh under the camera
 * lock, while CopieImage takes no lock.
 */
#include "zozivezo/analysis/tampons_analyse.h"

#include <cstring>

#include "zozivezo/acquisition/moteur_acquisition.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/vidage_analyse.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/analysis/th_analyse.h"

namespace {

// Under the camera lock. The bytes taken are held: nobody else shortens the buffer below them.
void prendEntree(TH_analyse& o, TH_RecupVideo* objet)
{
    const int32_t longueur = objet ? objet->LongueurAnalyse.load() : 0;
    if (objet && objet->TamponAnalyse.Existe() && longueur > 0) {
        o.DonneesEntree = objet->TamponAnalyse.Donnees();
        o.TailleEntree = longueur;
    } else {
        // DonneesEntree keeps its former value here, so TailleEntree must be checked before it is
        // used.
        o.TailleEntree = 0;
    }
    if (objet)
        objet->LongueurAnalyseTenue = o.TailleEntree;
}

} // namespace

void PrendEntree(TH_analyse& o)
{
    VerrouCamera verrou(o.IndexCamera);
    prendEntree(o, ObjetDeVoie(o.IndexCamera));
}

void LacheEntree(TH_analyse& o)
{
    VerrouCamera verrou(o.IndexCamera);
    o.TailleEntree = 0;
    if (TH_RecupVideo* objet = ObjetDeVoie(o.IndexCamera)) {
        RetireDebutAnalyse(*objet, objet->VidageAnalyseDiffere);
        objet->LongueurAnalyseTenue = 0;
    }
}

void RetireDebut(TH_analyse& o, int32_t n)
{
    VerrouCamera verrou(o.IndexCamera);
    TH_RecupVideo* objet = ObjetDeVoie(o.IndexCamera);
    if (objet)
        RetireDebutAnalyse(*objet, n);
    // The lock is already held, so pointer and length are renewed before anyone else can change
    // the shifted buffer.
    prendEntree(o, objet);
}

void VideTamponAnalyse(TH_analyse& o)
{
    VerrouCamera verrou(o.IndexCamera);
    if (TH_RecupVideo* objet = ObjetDeVoie(o.IndexCamera)) {
        objet->LongueurAnalyse = 0;
        // A postponed emptying counts bytes that are now gone; left in place, it would make
        // LacheEntree drop newer ones.
        objet->VidageAnalyseDiffere = 0;
        objet->LongueurAnalyseTenue = 0;
    }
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
    // A refusal leaves the former length in place; n = 0 is accepted without a source.
    if (n < 0 || n > cible.Taille() || (n > 0 && !source))
        return false;
    if (n > 0)
        std::memcpy(cible.Donnees(), source, static_cast<std::size_t>(n));
    longueur = n;
    return true;
}
