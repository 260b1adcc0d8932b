#include "viewer/panes/peinture_voie.h"

#include "viewer/panes/afficheur_voies.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/marques_voie.h"
#include "viewer/panes/source_voie.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"

bool VoiePanneauDirectX(int32_t codecDirect, bool fluxJpeg)
{
    return Visu().Mots.ModeDirectX != 0 && codecDirect == 2 && !fluxJpeg;
}

bool PeintVoie(int voie, ImageVoie image)
{
    AfficheurVoies* afficheur = AfficheurInstalle();
    if (FenetrePrete.load() == 0 || afficheur == nullptr || !image.Valide() || voie < 0 || voie >= NombreVoies)
        return false;
    if (EntreSectionCritiqueUnitaire(voie) != 0)
        return false;
    const FicheVoie& f = TableVoies[voie];
    // A picture of the camera the pane showed before is dropped: the title is the new camera's.
    const bool perimee = image.Origine.Source != 0 && image.Origine.Source != SourceVoie(f);
    const bool panneau = VoiePanneauDirectX(f.CodecDirect, f.FluxJpeg != 0);
    const int emplacement = f.EmplacementAffichage;
    const bool montre = afficheur->MontreMarques();
    const MarquesVoie marques = montre ? LitMarques(f) : MarquesVoie{};
    QuitteSectionCritiqueUnitaire(voie);
    if (perimee || panneau || emplacement < 0 || emplacement >= NombreEmplacements)
        return false;
    if (montre)
        DessineMarques(image.Montree, image.Propre, marques);
    afficheur->PeintImage(emplacement, image);
    return true;
}
