/*
 * Computes where a pane's picture and its video panel go, from a snapshot of the pane's state. For
 * both, the real size is tested before any fitting, and the title height is subtracted from the
 * box first. The results are only returned, so the caller has to apply them.
 */
#include "viewer/panes/taille_voie.h"

namespace {

constexpr int TitreVisible = 20;

bool MontreCamera(const EtatTailleVoie& e)
{
    return !e.AffichePlan && e.NumeroCamera != -1;
}

// Fitted panes keep the picture's aspect in the mosaics of unequal panes, the side-by-side one
// and the small panes of the three-pane one.
bool GardeAspect(const EtatTailleVoie& e)
{
    return e.CodeMosaique < 8 || e.CodeMosaique == 14 || (e.CodeMosaique == 9 && e.Voie != 0);
}

// Fits the picture by the side that limits it and centres it below the title. With a 400x300 box
// and t 20, a 640x480 picture gets height 278, width 370, left 15, top 22; a 1600x900 one gets
// width 400, height 225, left 0, top 48.
void Centre(const EtatTailleVoie& e, int t, TailleImage& r)
{
    // Keeps both ratios below from dividing by zero.
    if (e.ImageHauteur == 0 || e.BoiteHauteur == 0) {
        r.Width = r.Height;
        return;
    }
    const double rP = static_cast<double>(e.BoiteLargeur) / e.BoiteHauteur;
    const double rI = static_cast<double>(e.ImageLargeur) / e.ImageHauteur;
    int largeur = 0, hauteur = 0;
    if (rP >= rI) {
        hauteur = e.BoiteHauteur - t - 2;
        largeur = static_cast<int>(hauteur * rI);
    } else {
        largeur = e.BoiteLargeur;
        // A picture of zero width has ratio 0; the height the caller already set is then kept.
        hauteur = rI != 0 ? static_cast<int>(largeur / rI) : *r.Height;
    }
    r.Width = largeur;
    r.Height = hauteur;
    r.Left = (e.BoiteLargeur - largeur) / 2;
    r.Top = (e.BoiteHauteur + t + 2 - hauteur) / 2;
}

} // namespace

int HauteurTitre(const EtatTailleVoie& e)
{
    return e.MasquerBandeaux ? 0 : TitreVisible;
}

TailleImage CalculeTailleImage(const EtatTailleVoie& e)
{
    const int t = HauteurTitre(e);
    TailleImage r;
    if (e.TailleReelle && MontreCamera(e)) {
        r.BarresDefilement = true;
        r.Stretch = false;
        r.AutoSize = true;
        r.Top = t + 2;
        r.Left = 0;
    } else if ((e.Ajuster || e.ZoomActif) && e.ImageHauteur != 0 && e.VoieActive && MontreCamera(e)) {
        // When the aspect is not kept, only the height is set: Left, Top and Width stay empty, so
        // the control keeps its own.
        r.Height = e.BoiteHauteur - t - 2;
        if (GardeAspect(e))
            Centre(e, t, r);
    } else {
        r.Width = e.BoiteLargeur - 2;
        r.Height = e.BoiteHauteur - t - 2;
        r.Top = t;
        r.Left = 1;
    }
    return r;
}

TaillePanneauVideo CalculeTaillePanneauVideo(const EtatTailleVoie& e)
{
    TaillePanneauVideo r;
    if (!MontreCamera(e))
        return r;
    r.Top = HauteurTitre(e);
    if (e.TailleReelle) {
        r.Genre = TaillePanneauVideo::TailleVideo;
        r.BarresDefilement = true;
        return r;
    }
    r.Genre = TaillePanneauVideo::Ajuste;
    r.Width = e.BoiteLargeur - 2;
    r.Height = e.BoiteHauteur - r.Top - 2;
    r.AspectRatio = !(e.ZoomActif || e.Ajuster);
    return r;
}
