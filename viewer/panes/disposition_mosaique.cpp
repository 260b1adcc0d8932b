/*
 * Computes where each pane of a mosaic goes, in whole pixels relative to the zone. DisposeMosaique
 * picks a layout by its code, and the layout calls pose with a slot number from 1 and the
 * rectangle wanted. The callback answers the rectangle the pane really took, which the two-monitor
 * and side-by-side layouts use to place what follows. GeometrieMosaique runs the same layouts with
 * a callback that only records.
 */
#include "viewer/panes/disposition_mosaique.h"

#include "viewer/panes/voies_mosaique.h"

namespace {

using R = RectanglePanneau;

// A regular grid of `colonnes` x `lignes` panes, filled row by row.
void Grille(int colonnes, int lignes, const ZoneMosaique& z, const PoseurPanneau& pose)
{
    // Edges are multiplied before dividing, so rounding does not add up across the grid: a width
    // of 101 in 3 columns gives lefts 0, 33 and 67 with panes 33 wide, which leaves one pixel
    // between the last two.
    for (int r = 0; r < lignes; ++r)
        for (int c = 0; c < colonnes; ++c)
            pose(r * colonnes + c + 1, {c * z.W / colonnes, r * z.H / lignes, z.W / colonnes, z.H / lignes});
}

void Sept(const ZoneMosaique& z, const PoseurPanneau& pose)
{
    const int W = z.W, H = z.H;
    // Three panes of half the width and height; the lower right quarter is split again into panes
    // 4 to 7, row by row.
    pose(1, {0, 0, W / 2, H / 2});
    pose(2, {W / 2, 0, W / 2, H / 2});
    pose(3, {0, H / 2, W / 2, H / 2});
    pose(4, {W / 2, H / 2, W / 4, H / 4});
    pose(5, {3 * W / 4, H / 2, W / 4, H / 4});
    pose(6, {W / 2, 3 * H / 4, W / 4, H / 4});
    pose(7, {3 * W / 4, 3 * H / 4, W / 4, H / 4});
}

void Six(const ZoneMosaique& z, const PoseurPanneau& pose)
{
    const int W = z.W, H = z.H;
    // The large pane takes two thirds each way. Slots 2 to 4 run left to right along the bottom,
    // then 5 and 6 climb the right side.
    pose(1, {0, 0, 2 * W / 3, 2 * H / 3});
    pose(2, {0, 2 * H / 3, W / 3, H / 3});
    pose(3, {W / 3, 2 * H / 3, W / 3, H / 3});
    pose(4, {2 * W / 3, 2 * H / 3, W / 3, H / 3});
    pose(5, {2 * W / 3, H / 3, W / 3, H / 3});
    pose(6, {2 * W / 3, 0, W / 3, H / 3});
}

void Treize(const ZoneMosaique& z, const PoseurPanneau& pose)
{
    const int W = z.W, H = z.H;
    pose(1, {0, 0, W / 2, H / 2});
    // Only the corners are given here; the loop supplies the size. Slots 2 to 5 fill the upper
    // right quarter, and 6 to 13 the two rows of four below.
    const R petits[] = {{W / 2, 0}, {3 * W / 4, 0}, {W / 2, H / 4}, {3 * W / 4, H / 4}};
    int emplacement = 2;
    for (R r : petits)
        pose(emplacement++, {r.Left, r.Top, W / 4, H / 4});
    for (int top : {H / 2, 3 * H / 4})
        for (int c = 0; c < 4; ++c)
            pose(emplacement++, {c * W / 4, top, W / 4, H / 4});
}

void Huit(const ZoneMosaique& z, const PoseurPanneau& pose)
{
    const int W = z.W, H = z.H;
    // Same pattern as the six-pane layout but in quarters: slots 2 to 5 along the bottom, then 6
    // to 8 up the right side.
    pose(1, {0, 0, 3 * W / 4, 3 * H / 4});
    for (int c = 0; c < 4; ++c)
        pose(2 + c, {c * W / 4, 3 * H / 4, W / 4, H / 4});
    pose(6, {3 * W / 4, H / 2, W / 4, H / 4});
    pose(7, {3 * W / 4, H / 4, W / 4, H / 4});
    pose(8, {3 * W / 4, 0, W / 4, H / 4});
}

void Trois(const ZoneMosaique& z, const PoseurPanneau& pose)
{
    pose(1, {0, 0, z.W, z.H / 2});
    pose(2, {0, z.H / 2, z.W / 2, z.H / 2});
    pose(3, {z.W / 2, z.H / 2, z.W / 2, z.H / 2});
}

// Pane 1 of the two-monitor mosaics covers the first monitor; answers the width it took.
int PremierEcran(const ZoneMosaique& z, const PoseurPanneau& pose)
{
    // The two-monitor layouts index screens 0 and 1 directly, so both entries must exist before
    // they are chosen.
    const RectangleEcran& e = z.Ecrans.Ecrans[0];
    return pose(1, {e.Gauche, e.Haut, e.Largeur - e.Gauche - z.GaucheZone, z.H}).Width;
}

void DeuxEcrans(const ZoneMosaique& z, const PoseurPanneau& pose)
{
    // The second pane starts at the width the first one really took, so the two meet even if pose
    // changed the width asked for.
    const int largeur = PremierEcran(z, pose);
    pose(2, {largeur, 0, z.Ecrans.Ecrans[1].Largeur, z.H});
}

void DeuxEcransCinq(const ZoneMosaique& z, const PoseurPanneau& pose)
{
    const int L = PremierEcran(z, pose);
    const int w = z.Ecrans.Ecrans[1].Largeur / 2, h = z.H / 2;
    // Pane 2 sets the pitch for the other three: if it asked for 500 wide and took 480, pane 3
    // starts at L + 480.
    const R deux = pose(2, {L, 0, w, h});
    pose(3, {L + deux.Width, 0, w, h});
    pose(4, {L, deux.Height, w, h});
    pose(5, {L + deux.Width, deux.Height, w, h});
}

// Two 4:3 panes side by side: the height from the width pane 1 really took, each top from the
// height its own pane really took.
void DeuxCoteACote(const ZoneMosaique& z, const PoseurPanneau& pose)
{
    int largeurUn = z.W / 2;
    for (int s = 1; s <= 2; ++s) {
        // For a width of 1000, pane 1 asks for 500 by 375. If it takes only 480, it is placed
        // again at 480 by 360, and pane 2 then asks for that height too.
        R pris = pose(s, {(s - 1) * z.W / 2, 0, z.W / 2, 3 * largeurUn / 4});
        if (s == 1 && pris.Width != largeurUn) {
            largeurUn = pris.Width;
            pris = pose(s, {pris.Left, 0, pris.Width, 3 * largeurUn / 4});
        }
        // A last placement centres the pane vertically, since its height is known only now: 360 in
        // a zone 600 high gives top 120. A slot can thus be posed up to three times, and pose must
        // accept that.
        pose(s, {pris.Left, (z.H - pris.Height) / 2, pris.Width, pris.Height});
    }
}

} // namespace

void DisposeMosaique(int code, const ZoneMosaique& z, const PoseurPanneau& pose)
{
    // A code for which NombreVoiesCodeMosaique answers 0 is shown as the 4 by 4 grid.
    switch (NombreVoiesCodeMosaique(code) == 0 ? 0 : code) {
    case 0: Grille(4, 4, z, pose); break;
    case 1: Grille(3, 3, z, pose); break;
    case 2: Grille(2, 2, z, pose); break;
    case 3: Sept(z, pose); break;
    case 4: Six(z, pose); break;
    case 5:
    case 11: pose(1, {0, 0, z.W, z.H}); break;
    case 6: Treize(z, pose); break;
    case 7: Huit(z, pose); break;
    case 8: Grille(1, 2, z, pose); break;
    case 9: Trois(z, pose); break;
    case 10: Grille(2, 4, z, pose); break;
    case 12: DeuxEcrans(z, pose); break;
    case 13: DeuxEcransCinq(z, pose); break;
    case 14: DeuxCoteACote(z, pose); break;
    case 15: Grille(3, 4, z, pose); break;
    case 16: Grille(4, 3, z, pose); break;
    case 17: Grille(3, 2, z, pose); break;
    }
}

std::vector<PlacePanneau> GeometrieMosaique(int code, const ZoneMosaique& zone)
{
    std::vector<PlacePanneau> places;
    DisposeMosaique(code, zone, [&](int emplacement, const RectanglePanneau& r) {
        // Comparing with the last entry is enough, because a layout that places a slot again does
        // so before going on to the next.
        if (!places.empty() && places.back().Emplacement == emplacement)
            places.back().Rectangle = r; // a slot placed again keeps its last rectangle
        else
            places.push_back({emplacement, r});
        // Answering the request unchanged means each pane takes exactly what was asked, so the
        // result is the ideal geometry without a window's own adjustments.
        return r;
    });
    return places;
}
