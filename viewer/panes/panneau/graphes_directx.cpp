/*
 * Builds the panels' graphs in two passes, creating them all before the first is built and played,
 * and keeps their state in one shared object. InitialiseGraphes has to run before
 * CreeGraphesDirectX, since it erases what the start records.
 */
#include "viewer/panes/panneau/graphes_directx.h"

#include <exception>

#include "platform/texte_formate.h"
#include "viewer/panes/panneau/surfaces_voies.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/trace_visu.h"

namespace {

constexpr int32_t ModeConstruit = 2;

void ConstruitAuDepart(SurfacesVoies& surfaces, int s)
{
    try {
        surfaces.MontrePanneau(s, true);
        // A refused build skips Play and leaves the mode at -1, yet the panel is still hidden and
        // tagged 0.
        if (surfaces.ConstruitGraph(s, 0)) {
            surfaces.Play(s);
            Graphes().ModeGraphe[s - 1] = ModeConstruit;
        }
        surfaces.MontrePanneau(s, false);
        surfaces.PoseTag(s, 0);
    } catch (const std::exception& e) {
        EcritLog(zr8::formatText("DX %d : %.100s", s, e.what()), 0);
    }
}

} // namespace

EtatGraphes& Graphes()
{
    // Made at the first call, with modes at 0 until InitialiseGraphes sets -1.
    static EtatGraphes etat;
    return etat;
}

void InitialiseGraphes()
{
    EtatGraphes& g = Graphes();
    g.GrapheCree.fill(0);
    // Atomics cannot be copy-assigned, so fill() is not available here.
    for (auto& mode : g.ModeGraphe)
        mode = -1;
    g.GraphesDirectXCrees = 0;
}

void CreeGraphesDirectX(std::atomic<uint8_t>& directXH264Seul)
{
    if (!Visu().Mots.ModeDirectX)
        return;
    directXH264Seul = 1;
    EtatGraphes& g = Graphes();
    g.GraphesDirectXCrees = 1;
    SurfacesVoies* surfaces = Surfaces();
    if (!surfaces)
        return;
    for (int s = 1; s <= NombreGraphes; ++s)
        if (surfaces->PanneauExiste(s)) {
            surfaces->CreateGraph(s);
            // Marked before the build, so ArreteGraphesDirectX also stops a graph whose build
            // failed.
            g.GrapheCree[s - 1] = 1;
        }
    for (int s = 1; s <= NombreGraphes; ++s)
        if (surfaces->PanneauExiste(s))
            ConstruitAuDepart(*surfaces, s);
}

void ArreteGraphesDirectX()
{
    SurfacesVoies* surfaces = Surfaces();
    if (!Visu().Mots.ModeDirectX || !surfaces)
        return;
    for (int s = 1; s <= NombreGraphes; ++s)
        if (surfaces->PanneauExiste(s) && Graphes().GrapheCree[s - 1])
            surfaces->StopGraph(s);
}
