#include "viewer/panes/panneau/bascule_directx.h"

#include <exception>

#include "platform/texte_formate.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/panneau/graphes_directx.h"
#include "viewer/panes/panneau/sortie_panneau.h"
#include "viewer/panes/panneau/surfaces_voies.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"
#include "viewer/base/trace_visu.h"

uint8_t BasculeDirectXEnCours = 0;

namespace {
// Sets the byte when it was clear; true when this caller may switch.
bool PrendBascule()
{
    const bool tenu = EntreSectionCritiqueDX() == 0;
    const bool libre = BasculeDirectXEnCours == 0;
    if (libre)
        BasculeDirectXEnCours = 1;
    if (tenu)
        QuitteSectionCritiqueDX();
    return libre;
}

void RendBascule()
{
    const bool tenu = EntreSectionCritiqueDX() == 0;
    BasculeDirectXEnCours = 0;
    if (tenu)
        QuitteSectionCritiqueDX();
}
} // namespace

bool BasculeVersPanneau(SortiePanneau& sortie, int32_t codec, zr8::Clock& horloge,
                        const std::function<bool()>& arret, const std::function<void(int32_t)>& etape)
{
    while (!PrendBascule()) {
        if (arret())
            return false;
        horloge.sleepMs(100);
        etape(10);
        horloge.sleepMs(10);
    }
    sortie.BasculePanneau(codec);
    horloge.sleepMs(250);
    RendBascule();
    return true;
}

namespace {

// The aspect a pane gets on its panel: stretched when it is the pane enlarged over the mosaic
// or "Ajuster" is ticked, else its own.
int32_t AspectPanneau(SurfacesVoies& surfaces, int voie)
{
    const EtatLive& live = Live();
    if (live.VueAgrandie && live.VoieAgrandie == voie)
        return 0;
    return surfaces.AjusterCoche() ? 0 : 1;
}

// Stops the graph and builds it again for `mode`; false when the build fails. A failure thrown
// on the way is passed over, as if the graph had been built.
bool Reconstruit(SurfacesVoies& surfaces, int voie, int32_t mode)
{
    const int s = voie + 1;
    try {
        surfaces.StopGraph(s);
        EcritLog(zr8::formatText("DX %d : Graph stopp\xE9", s), 0);
        zr8::clock().sleepMs(100);
        if (!surfaces.ConstruitGraph(s, mode))
            return false;
        EcritLog(zr8::formatText("DX %d : Graph construit", s), 0);
        surfaces.Play(s);
        Graphes().ModeGraphe[voie] = mode;
    } catch (...) {
    }
    return true;
}

void Allume(SurfacesVoies& surfaces, int voie, int32_t codec)
{
    const int s = voie + 1;
    if (!Reconstruit(surfaces, voie, ModeGrapheCodec(codec)) || surfaces.Tag(s) != 0)
        return;
    surfaces.AspectRatio(s, AspectPanneau(surfaces, voie));
    surfaces.PoseTag(s, 1);
    surfaces.MontrePanneau(s, true);
    surfaces.MontreImage(s, false);
    surfaces.AjusteTaille(voie);
}

void Eteint(SurfacesVoies& surfaces, int s)
{
    surfaces.StopGraph(s);
    surfaces.MontrePanneau(s, false);
    surfaces.MontreImage(s, true);
    surfaces.PoseTag(s, 0);
}

} // namespace

int32_t ModeGrapheCodec(int32_t)
{
    return 0;
}

void BasculeAffichageDirectX(int voie, bool allumer, int32_t codec)
{
    SurfacesVoies* surfaces = Surfaces();
    if (!Visu().Mots.ModeDirectX || voie < 0 || voie >= NombreGraphes || !Graphes().GrapheCree[voie] || !surfaces)
        return;
    const int s = voie + 1;
    if (!surfaces->ImageExiste(s) || !surfaces->PanneauExiste(s))
        return;
    try {
        if (allumer)
            Allume(*surfaces, voie, codec);
        else
            Eteint(*surfaces, s);
    } catch (const std::exception& e) {
        EcritLog(zr8::formatText("DX %d : %.100s", s, e.what()), 0);
    }
}
