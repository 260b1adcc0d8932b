/*
 * Answers the mouse handling's questions about rights, timing and geometry. DroitCameraVoie
 * gathers the logged-on user's context and leaves the decision to DroitCamera, which can be called
 * with any context. The two click rules share a time stamp that the caller owns: DoubleClicAccepte
 * advances it and RelacheIgnoree only reads it. The remaining functions compute from their
 * arguments alone.
 */
#include "viewer/live/regles_souris.h"

#include <algorithm>
#include <cstdlib>

#include "libs/recordings/fichier_minute.h"
#include "viewer/panes/table_voies.h"
#include "viewer/base/droits_visu.h"
#include "viewer/base/etat_visualisateur.h"

namespace {

constexpr int64_t IntervalleDoubleClicMs = 1000, IntervalleRelacheMs = 500;
constexpr int32_t TailleMinCadre = 10, SeuilGlisser = 5;

// One axis of a zoom drag.
void PasAxe(int32_t& position, int32_t taille, int32_t delta)
{
    // The size of the move beyond the threshold does not matter, since a step is always 1 at most.
    if (std::abs(delta) <= SeuilGlisser)
        return;
    // The window stays within 0 to 100: with size 30, position 69 goes to 70 and stays there.
    if (delta < 0)
        position = position + taille + 1 < 100 ? position + 1 : 100 - taille;
    else
        position = position - 1 > 0 ? position - 1 : 0;
}

} // namespace

bool DroitCamera(const ContexteDroitCamera& c, int32_t cleCamera, int32_t cleGlobale, int octet)
{
    // The schedule comes first, so free access does not help outside the allowed hours.
    if (!c.DansPlage)
        return false;
    if (c.AccesLibre)
        return true;
    // Bytes 0 to 3 hold the row's key, so a right can only be at offsets 4 to 27.
    if (!c.Utilisateur || octet < 4 || octet >= 28)
        return false;
    const int32_t cle = c.CleGlobale ? cleGlobale : cleCamera;
    const auto droits = c.Utilisateur->DroitsCameras();
    // The search ends at the first matching row, even if it refuses; no matching row means no
    // right.
    for (std::size_t i = 0; i < droits.capacite(); ++i)
        if (droits.entier(i) == cle)
            return droits.octet(i, static_cast<std::size_t>(octet)) != 0;
    return false;
}

bool DroitCameraVoie(int voie, int octet)
{
    if (voie < 0 || voie >= NombreVoies)
        return false;
    const DroitsVisu& d = Droits();
    const EtatVisualisateur& visu = Visu();
    ContexteDroitCamera c;
    c.DansPlage = DansPlageHoraire();
    c.AccesLibre = d.AccesLibre != 0;
    c.CleGlobale = visu.Mots.ModeMultiSites != 0 && visu.Sites.ServeurGeneralActif;
    c.Utilisateur = &d.FicheUtilisateur;
    const FicheVoie& v = TableVoies[static_cast<std::size_t>(voie)];
    return DroitCamera(c, v.CleCamera, v.CleGlobale, octet);
}

bool DoubleClicAccepte(int64_t& dernier, int64_t t)
{
    if (t >= dernier && t - dernier < IntervalleDoubleClicMs)
        return false;
    // A refused click leaves the stamp alone: after one accepted at 0 ms, 900 is refused and 1100
    // accepted.
    dernier = t;
    return true;
}

bool RelacheIgnoree(int64_t dernier, int64_t t)
{
    return t >= dernier && t - dernier < IntervalleRelacheMs;
}

FinCadre BorneCadre(int32_t x, int32_t y, int32_t gauche, int32_t haut, int32_t largeur, int32_t hauteur)
{
    // With gauche 100 and largeur 320, a release at x = 330 gives FinX 430 - 10 = 420 and RelacheX
    // 320. Negative positions pass unchanged.
    FinCadre f{x + gauche, y + haut, x, y};
    if (x > largeur) {
        f.FinX -= x - largeur;
        f.RelacheX = largeur;
    }
    if (y > hauteur) {
        f.FinY -= y - hauteur;
        f.RelacheY = hauteur;
    }
    return f;
}

bool CadreAffichable(int32_t largeur, int32_t hauteur)
{
    return largeur > TailleMinCadre && hauteur > TailleMinCadre;
}

void PasGlisserZoom(FenetreZoom& z, int32_t dx, int32_t dy)
{
    PasAxe(z.X, z.Largeur, dx);
    PasAxe(z.Y, z.Hauteur, dy);
}

bool ZoomDispatcherApplicable(const FicheVoie& v, int32_t cle)
{
    return v.CodecDirect == CodecH264 && !v.FluxJpeg && v.CleCamera == cle && !v.ZoomActif;
}

PlacementRepere PlaceRepere(int32_t x, int32_t y, int32_t x0, int32_t y0)
{
    PlacementRepere p;
    // A purely horizontal or vertical mark meets this test too and counts as descending.
    p.Descendante = (x >= x0 && y >= y0) || (x <= x0 && y <= y0);
    p.Gauche = std::min(x, x0);
    p.Haut = std::min(y, y0);
    // The minimum of 2 keeps a flat mark's box from having no width or height.
    p.Largeur = std::max(std::abs(x - x0), 2);
    p.Hauteur = std::max(std::abs(y - y0), 2);
    return p;
}
