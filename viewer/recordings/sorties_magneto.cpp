/*
 * Gives inert default callbacks for the picture outputs and the windows, and decides where a
 * channel's next picture goes. LieAffichage either routes it to the detection search or looks up
 * the channel's pane slot, and leaves the choice in the AffichageMagneto for the drawing step.
 */
#include "viewer/recordings/sorties_magneto.h"

#include "viewer/live/table_voies.h"
#include "viewer/shell/sections_critiques.h"

namespace {
constexpr int NombreEmplacements = 16;
}

SortiesImagesMagneto SortiesImagesMagneto::Defaut()
{
    SortiesImagesMagneto s;
    s.AfficheImageGDI = [](AffichageMagneto&) {};
    s.ExtraitImageMJPEG = [](AffichageMagneto&, const uint8_t*, int32_t, int32_t* consomme, int32_t*, int32_t*,
                             bool) {
        *consomme = 0;
        return -1;
    };
    s.EnvoieImageDX = [](AffichageMagneto&, const uint8_t*, int32_t, int32_t* consomme, int) {
        *consomme = 0;
        return -1;
    };
    return s;
}

FenetresMagneto FenetresMagneto::Defaut()
{
    return {[](int) -> SortiePanneau* { return nullptr; }, [] { return false; }};
}

int LieAffichage(AffichageMagneto& a, const FenetresMagneto& fenetres)
{
    FicheVoie& fiche = TableVoies[static_cast<std::size_t>(a.Voie)];
    // The exchange takes the request for one picture once, even if the search window is hidden.
    // The second flag is only read, so it holds for picture after picture.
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
        // Only the slot is read under the channel's lock; the panel lookup runs after its release.
        slot = fiche.EmplacementAffichage;
    }
    if (slot < 0 || slot >= NombreEmplacements) {
        // Both targets are cleared, so that no panel from an earlier picture stays bound.
        a.ImageCible = -1;
        a.PanneauCible = nullptr;
        return -1;
    }
    a.ImageCible = slot;
    a.PanneauCible = fenetres.Panneau(slot);
    return 0;
}
