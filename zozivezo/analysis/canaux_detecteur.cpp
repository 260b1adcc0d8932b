/*
 * Keeps a pair of detector channels matched to the analysed picture's size. DetecteurInitialise
 * covers both channels together: LibereCanaux clears it after resetting them, which makes
 * PrepareCanaux initialise them again.
 */
#include "zozivezo/analysis/canaux_detecteur.h"

#include "libs/motion/zelvideo.h"
#include "zozivezo/acquisition/attente_thread.h"
#include "zozivezo/analysis/th_analyse.h"

// IndexDecodeur 3 gives channels 6 and 7, so objects with different indexes never share one.
int32_t CanalMouvement(const TH_analyse& o) { return 2 * o.IndexDecodeur; }
int32_t CanalReference(const TH_analyse& o) { return 2 * o.IndexDecodeur + 1; }

void LibereCanaux(TH_analyse& o, int64_t attenteMs)
{
    if (!o.DetecteurInitialise)
        return;
    ZELVIDEO_ResetVideo(CanalMouvement(o));
    DortSaufArret(o, attenteMs);
    ZELVIDEO_ResetVideo(CanalReference(o));
    DortSaufArret(o, attenteMs);
    o.DetecteurInitialise = 0;
}

void PrepareCanaux(TH_analyse& o, int32_t hauteur, int32_t largeur)
{
    if (hauteur != o.HauteurDetecteur || largeur != o.LargeurDetecteur) {
        LibereCanaux(o, o.Reglages.AttenteResetCanal);
        // Objects seen in another picture (another size, or another camera) are not in this one.
        o.NbCandidats = 0;
        o.NbObjets = 0;
    }
    o.HauteurDetecteur = hauteur;
    o.LargeurDetecteur = largeur;
    // Same size and already initialised: the channels keep their state from one picture to the
    // next.
    if (o.DetecteurInitialise)
        return;
    ZELVIDEO_InitVideo(CanalMouvement(o), hauteur, largeur);
    ZELVIDEO_InitVideo(CanalReference(o), hauteur, largeur);
    o.DetecteurInitialise = 1;
}
