/*
 * Matches recorded motion points against a drawn rectangle and accumulates them into an activity
 * grid. The searches and the map builder share one pattern: ParcourtMinutesCrd calls a lambda for
 * each minute, and the lambda adds to a local result. A minute may come without lines, which each
 * lambda has to handle. For display, the map goes through EchelleCarte and then NiveauxCarte,
 * which also modifies the counters.
 */
#include "viewer/search/recherche_zone.h"

#include <algorithm>
#include <limits>

#include "platform/cp1252.h"
#include "platform/texte_formate.h"

namespace {

// Integer thousandths, rounded toward zero. The caller must rule out a zero size first, as
// PointDansZone does.
int64_t Millieme(int64_t valeur, int64_t taille) { return valeur * 1000 / taille; }

bool LigneTouche(const ZonePoints& zone, const LigneCrd& l)
{
    return std::any_of(l.Points.begin(), l.Points.end(),
                       [&](const PointCrd& p) { return PointDansZone(zone, p.x, p.y, l.Hauteur, l.Largeur); });
}

// Grid index of a coordinate. With a size of 352, 176 gives 8 and 351 gives 15; 352 would give 16,
// so the clamp keeps it in the last cell.
int Case(int64_t valeur, int64_t taille)
{
    return static_cast<int>(std::clamp<int64_t>(valeur * CotesCarte / taille, 0, CotesCarte - 1));
}

} // namespace

ZonePoints ZoneEntre(int64_t xa, int64_t ya, int64_t xb, int64_t yb, int64_t largeur, int64_t hauteur)
{
    return {std::min(xa, xb), std::min(ya, yb), std::max(xa, xb), std::max(ya, yb), largeur, hauteur};
}

// The height comes before the width here, the reverse of ZoneEntre. A zone from x 160 to 320 on a
// 640-wide picture spans 250 to 500 thousandths, so x 176 of a 352-wide picture, at 500, is still
// inside.
bool PointDansZone(const ZonePoints& z, int64_t x, int64_t y, int64_t hauteur, int64_t largeur)
{
    if (hauteur <= 0 || largeur <= 0 || z.Largeur <= 0 || z.Hauteur <= 0)
        return false;
    const int64_t px = Millieme(x, largeur), py = Millieme(y, hauteur);
    return Millieme(z.x1, z.Largeur) <= px && px <= Millieme(z.x2, z.Largeur) && Millieme(z.y1, z.Hauteur) <= py &&
           py <= Millieme(z.y2, z.Hauteur);
}

std::string LigneMouvementZone(std::chrono::sys_days jour, int heure, int minute, int seconde,
                               const std::string& camera)
{
    static const std::string format = zr8::ansi("Le %.20s à %02dH%02dM%02d : %.20s->Mouvement détecté");
    return zr8::formatText(format.c_str(), DateBarres(jour).c_str(), heure, minute, seconde, camera.c_str());
}

// 12:10 opens at 12:07 and 12:01 at 11:57, while 0:02 stays at 0:02.
MomentZone OuvertureZone(int minute, int seconde)
{
    if (seconde >= 3)
        return {minute, seconde - 3};
    if (minute > 0)
        return {minute - 1, 57};
    return {minute, seconde};
}

ResultatZone RechercheZoneOnglet(ConnexionControle& c, const SourceCrd& source, std::chrono::sys_days debut,
                                 std::chrono::sys_days fin, const ZonePoints& zone, bool detailSeconde)
{
    ResultatZone r;
    ParcourtMinutesCrd(c, source, debut, fin, [&](auto jour, int h, int m, const auto& lignes) {
        int64_t compte = 0;
        std::optional<int32_t> derniere;
        for (const LigneCrd& l : lignes ? *lignes : std::vector<LigneCrd>{})
            for (const PointCrd& p : l.Points) {
                if (!PointDansZone(zone, p.x, p.y, l.Hauteur, l.Largeur))
                    continue;
                ++compte;
                derniere = l.Seconde;
                if (detailSeconde)
                    r.Lignes.push_back(LigneMouvementZone(jour, h, m, l.Seconde, source.Camera));
            }
        // Added even for a minute without lines, with a count of 0, so the curve keeps its time
        // axis unbroken.
        r.Points.push_back({zr8::formatText("%02d:%02d", h, m), compte});
        if (derniere && !detailSeconde)
            r.Lignes.push_back(LigneMouvementZone(jour, h, m, *derniere, source.Camera));
    });
    return r;
}

std::vector<std::string> RechercheZoneVoie(ConnexionControle& c, const SourceCrd& source, std::chrono::sys_days debut,
                                           std::chrono::sys_days fin, const ZonePoints& zone, bool detailSeconde)
{
    std::vector<std::string> r;
    ParcourtMinutesCrd(c, source, debut, fin, [&](auto jour, int h, int m, const auto& lignes) {
        if (!lignes)
            return;
        for (const LigneCrd& l : *lignes) {
            if (!LigneTouche(zone, l))
                continue;
            r.push_back(LigneMouvementZone(jour, h, m, l.Seconde, source.Camera));
            // Leaves only the lambda: the search goes on with the next minute.
            if (!detailSeconde)
                return;
        }
    });
    return r;
}

void AjouteCarte(CarteActivite& carte, const std::vector<LigneCrd>& lignes)
{
    for (const LigneCrd& l : lignes) {
        if (l.Hauteur < 1 || l.Largeur < 1)
            continue;
        for (const PointCrd& p : l.Points) {
            // Column first: x 176 of 352 with y 0 lands in counter 8 x 16 + 0 = 128.
            int32_t& compteur = carte[static_cast<std::size_t>(Case(p.x, l.Largeur) * CotesCarte + Case(p.y, l.Hauteur))];
            if (compteur < std::numeric_limits<int32_t>::max())
                ++compteur;
        }
    }
}

CarteActivite CarteMinutes(ConnexionControle& c, const SourceCrd& source, std::chrono::sys_days debut,
                           std::chrono::sys_days fin)
{
    CarteActivite carte{};
    ParcourtMinutesCrd(c, source, debut, fin, [&](auto, int, int, const auto& lignes) {
        if (lignes)
            AjouteCarte(carte, *lignes);
    });
    return carte;
}

int32_t EchelleCarte(const CarteActivite& carte, bool automatique, int32_t manuelle)
{
    // A map without points gives an automatic scale of 0, which NiveauxCarte turns into no levels.
    return automatique ? *std::max_element(carte.begin(), carte.end()) : manuelle;
}

std::optional<std::array<int, CotesCarte * CotesCarte>> NiveauxCarte(CarteActivite& carte, int32_t echelle)
{
    if (echelle <= 0)
        return std::nullopt;
    std::array<int, CotesCarte * CotesCarte> niveaux{};
    for (std::size_t i = 0; i < carte.size(); ++i) {
        carte[i] = std::min(carte[i], echelle);
        // Multiplied in 64 bits because a large counter times 255 overflows 32. With a scale of
        // 20, a counter of 5 gives 63, and one of 30 is first lowered to 20 and gives 255.
        niveaux[i] = static_cast<int>(int64_t{carte[i]} * 255 / echelle);
    }
    return niveaux;
}
