/*
 * Brings the title bars of panes 0 to 15 into line with the pane table. AfficheIconesTitres
 * gathers what a title needs under the pane's lock, then drives the installed surface after
 * leaving it. The label and automatic opening are decided by functions that only read the record
 * and the site's flags. Records count from 0, but the surface's controls count from 1.
 */
#include "viewer/panes/titres_voies.h"

#include <algorithm>

#include "viewer/panes/panneau/surfaces_voies.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/base/apparence.h"
#include "viewer/base/etat_lecteur.h"

namespace {

// Leaves out record 16, the tree preview, which has no place in the mosaic.
constexpr int VoiesTitres = 16;
constexpr int32_t ModeleLeo = 0, ModeleStrator = 2;

SurfaceTitres* surface = nullptr;
CaissesSite caisses;

bool CaisseConnue(const CaissesSite& c)
{
    return c.PresenceLeo || c.PresenceStrator;
}

} // namespace

SurfaceTitres* SurfaceTitresInstallee()
{
    return surface;
}

// Only the pointer is kept and nothing here deletes it, so the surface must outlive its
// installation; nullptr withdraws it.
void InstalleSurfaceTitres(SurfaceTitres* nouvelle)
{
    surface = nouvelle;
}

CaissesSite& TypesCaisses()
{
    return caisses;
}

// Each flag stays set once its model is met, and other models set neither: {0, 5} gives
// PresenceLeo alone.
CaissesSite TypesCaissesDe(const std::vector<int32_t>& modeles)
{
    CaissesSite c;
    for (int32_t modele : modeles) {
        c.PresenceLeo = c.PresenceLeo || modele == ModeleLeo;
        c.PresenceStrator = c.PresenceStrator || modele == ModeleStrator;
    }
    return c;
}

// The first source that matches wins, so the order of the tests is the priority: a record with
// both CodeCaisseOmc and LecturePlaques set is labelled OMC.
LibelleSource LibelleSourceVoie(const FicheVoie& v, const CaissesSite& c)
{
    // With neither flag set, the label is still visible but its text is empty, and the later
    // sources are not tried.
    if (v.CleCamera != -1 && v.LiensCaisses.NombreCaisses > 0 && v.NomCamera[0] != '\0')
        return {true, c.PresenceLeo ? "LEO" : c.PresenceStrator ? "STR" : ""};
    if (v.CodeCaisseOmc > 0)
        return {true, "OMC"};
    if (v.LiensAcces.NombreAcces > 0)
        return {true, "AXC"};
    if (v.LecturePlaques)
        return {true, "PLQ"};
    if (v.RecoFacesLiees > 0)
        return {true, "R.F"};
    if (v.MesuresLiees > 0)
        return {true, "MES"};
    return {};
}

// Gives the index of the first link that opens by itself, or -1. Links with codes 0, 17 and 5, all
// with OuvertureAuto, give 2, as codes outside 1..16 are passed over.
int LienOuvertureAuto(const FicheVoie& v, const CaissesSite& c)
{
    if (v.CleCamera == -1 || v.LiensCaisses.NombreCaisses <= 0 || v.NomCamera[0] == '\0' || !CaisseConnue(c))
        return -1;
    // Bounds the scan by MaxLiensCamera, even if the record's count is larger.
    const int nombre = std::min(v.LiensCaisses.NombreCaisses, MaxLiensCamera);
    for (int k = 0; k < nombre; ++k) {
        const LienCaisse& lien = v.LiensCaisses.Caisses[k];
        if (lien.CodeCaisse >= 1 && lien.CodeCaisse <= 16 && lien.OuvertureAuto)
            return k;
    }
    return -1;
}

// The request for all sound never overrides a pane's missing permission.
bool SonVoie(const FicheVoie& v, bool toutSon)
{
    return v.SonAutorise && (v.SonActif || toutSon);
}

void EffaceAlarmesTitres()
{
    if (!surface)
        return;
    surface->VideListeAlarmes();
    for (int s = 1; s <= VoiesTitres; ++s) {
        for (const char* racine : {"Alarme", "NoAlarme", "Zoom"})
            surface->MontreControle(s, racine, false);
        surface->CouleurTitre(s, LookVisu().CouleurBandeau);
    }
}

void AfficheIconesTitres()
{
    if (surface)
        surface->VideListeAlarmes();
    const bool live = Lecteur().ModeLive != 0;
    const bool toutSon = surface && surface->ToutSon();
    // One copy for the whole pass, so all titles are judged on the same flags.
    const CaissesSite types = caisses;
    for (int i = 0; i < VoiesTitres; ++i) {
        bool son = false, sonAutorise = false, ptz = false;
        LibelleSource libelle;
        int lienAuto = -1;
        SousVerrouVoie(i, [&](FicheVoie& v) {
            son = SonVoie(v, toutSon);
            // The result is written back, so sound turned on by ToutSon stays on after that box is
            // cleared, and a pane without permission loses its SonActif.
            v.SonActif = son;
            sonAutorise = v.SonAutorise;
            ptz = v.PtzAutorise;
            libelle = LibelleSourceVoie(v, types);
            lienAuto = LienOuvertureAuto(v, types);
        });
        const int s = i + 1;
        // The titles name the cameras now shown: no picture of a camera before stays under them.
        if (SurfacesVoies* surfaces = Surfaces())
            surfaces->OublieImagesPerimees(s);
        // Tested only here, so outdated pictures are dropped even when no title surface is
        // installed.
        if (!surface)
            continue;
        surface->MontreControle(s, "Rec", false);
        surface->MontreControle(s, "NoRec", live);
        surface->MontreControle(s, "Photo", true);
        surface->MontreControle(s, "Son", son);
        // A pane without sound permission shows neither of the two sound icons.
        surface->MontreControle(s, "NoSon", sonAutorise && !son);
        surface->MontreControle(s, "P", ptz);
        surface->MontreControle(s, "CPU", false);
        if (!libelle.Texte.empty())
            surface->LibelleDonnees(s, libelle.Texte);
        surface->MontreControle(s, "L", libelle.Visible);
        // Only the existence of a link counts here; the pane goes by its 0-based number, unlike
        // the controls above.
        if (lienAuto >= 0)
            surface->AfficheFenetresDonnees(i);
    }
}
