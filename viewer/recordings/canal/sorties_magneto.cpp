/*
 * Supplies the default output routines and window hooks of a playback channel, and binds its
 * pictures to a target. LieAffichage chooses again at each call, so a pane moved to another slot
 * is followed from the next binding on. Its choice stays in the AffichageMagneto, where the
 * drawing and panel routines read it.
 */
#include "viewer/recordings/canal/sorties_magneto.h"

#include "viewer/panes/afficheur_voies.h"
#include "viewer/panes/analyse_magneto.h"
#include "viewer/panes/image_voie.h"
#include "viewer/panes/panneau/surfaces_voies.h"
#include "viewer/panes/table_voies.h"
#include "viewer/recordings/canal/envoi_panneau_magneto.h"
#include "viewer/recordings/canal/image_jpeg_magneto.h"
#include "viewer/base/sections_critiques.h"

SortiesImagesMagneto SortiesImagesMagneto::Defaut()
{
    return {::AfficheImageGDI, ::ExtraitImageMJPEG, ::EnvoieImageDX};
}

FenetresMagneto FenetresMagneto::Defaut()
{
    FenetresMagneto f;
    f.Panneau = [](int voie, int) { return SortieVoie(voie); };
    f.RechercheDetectionVisible = [] { return EtatAnalyse().RechercheDetectionVisible.load() != 0; };
    f.PeintRecherche = [](const ImageRvb& image) {
        RemetImageRecherche(ImageDepuisRvb(image.pixels.data(), image.largeur, image.hauteur, QSize()).Montree);
    };
    f.AnalyseMagneto = [] { return EtatAnalyse().ModeAnalyseMagneto.load() != 0; };
    f.EchantillonAnalyse = [](const ImageRvb&) {};
    return f;
}

int LieAffichage(AffichageMagneto& a, const FenetresMagneto& fenetres)
{
    FicheVoie& fiche = TableVoies[static_cast<std::size_t>(a.Voie)];
    // The exchange reads and clears in one step, so a request serves one binding and one set just
    // afterwards is kept for the next.
    const bool suivante = fiche.ImageSuivanteRecherche.exchange(0) != 0;
    const bool toutes = fiche.ImagesAnalyseRecherche.load() != 0;
    if ((suivante || toutes) && fenetres.RechercheDetectionVisible()) {
        a.ImageRecherche = true;
        return 0;
    }
    a.ImageRecherche = false;
    int32_t slot = -1;
    {
        GardeSectionUnitaire garde(a.Voie);
        slot = fiche.EmplacementAffichage;
    }
    if (slot < 0 || slot >= NombreEmplacements) {
        // Both targets are cleared so that no later step draws on the slot or panel bound before.
        a.ImageCible = -1;
        a.PanneauCible = nullptr;
        return -1;
    }
    a.ImageCible = slot;
    a.PanneauCible = fenetres.Panneau(a.Voie, slot);
    return 0;
}
