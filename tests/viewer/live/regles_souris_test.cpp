// The pane mouse rules without a window: camera rights, the one-second rule, the frame clamp,
// the zoom drag, the dispatcher zoom over the pane table and the placing of marks.
#include <gtest/gtest.h>

#include <new>

#include "viewer/live/regles_souris.h"
#include "viewer/panes/table_voies.h"
#include "viewer/live/voies_alarmes.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/base/sections_critiques.h"

namespace {

// A user whose rows are (key, PTZ byte, recording byte, preset byte).
struct Ligne {
    int32_t cle;
    uint8_t ptz, enregistrement, preset;
};
// Fills one row per entry, in the order given, with the key as the integer in column 0 and each
// right at its own byte offset. Order matters to the tests, since the first row with a matching
// key decides. The writes go through the object DroitsCameras() returns and must land in u, which
// is what the caller gets.
ParametresUtilisateur Utilisateur(std::initializer_list<Ligne> lignes)
{
    ParametresUtilisateur u{};
    auto droits = u.DroitsCameras();
    std::size_t i = 0;
    for (const Ligne& l : lignes) {
        droits.fixeEntier(i, 0, l.cle);
        droits.fixeOctet(i, OctetDroitPtz, l.ptz);
        droits.fixeOctet(i, OctetDroitEnregistrement, l.enregistrement);
        droits.fixeOctet(i, OctetDroitPreset, l.preset);
        ++i;
    }
    return u;
}

TEST(DroitCamera, TheScheduleOpenAccessAndTheFirstMatchingRowDecide)
{
    // Camera key 7, global key 1007. Rows: key 7 PTZ only, a second key-7 row granting all,
    // global key 1007 with recording and preset.
    const ParametresUtilisateur u = Utilisateur({{7, 1, 0, 0}, {7, 1, 1, 1}, {1007, 0, 1, 1}});
    const ParametresUtilisateur vide = Utilisateur({});
    // plage is the schedule, libre open access, and globale chooses which key is looked up. octet
    // is the offset of the right asked for in the row.
    struct Cas {
        const char* nom;
        bool plage, libre, globale;
        const ParametresUtilisateur* utilisateur;
        int octet;
        bool attendu;
    } cas[] = {
        {"outside the schedule, even in open access", false, true, false, &u, OctetDroitPtz, false},
        {"open access without any row", true, true, false, &vide, OctetDroitPreset, true},
        {"first row grants PTZ", true, false, false, &u, OctetDroitPtz, true},
        {"first row refuses recording; the second is never read", true, false, false, &u, OctetDroitEnregistrement, false},
        {"first row refuses presets", true, false, false, &u, OctetDroitPreset, false},
        {"global key: the 1007 row grants recording", true, false, true, &u, OctetDroitEnregistrement, true},
        {"global key: the 1007 row refuses PTZ", true, false, true, &u, OctetDroitPtz, false},
        {"no row for the camera", true, false, false, &vide, OctetDroitPtz, false},
    };
    for (const Cas& c : cas) {
        // Both keys are passed in every case, 7 and 1007; the globale flag alone decides which of
        // them the rows are compared with.
        const ContexteDroitCamera contexte{c.plage, c.libre, c.globale, c.utilisateur};
        EXPECT_EQ(DroitCamera(contexte, 7, 1007, c.octet), c.attendu) << c.nom;
    }
}

TEST(DoubleClic, OneSecondRuleAcceptsAClockBelowTheStoredValue)
{
    // The rule is a gap of at least 1000: 10999 - 10000 = 999 is refused and leaves the stored
    // time as it was, 11000 - 10000 = 1000 is accepted and becomes the new stored time. A refused
    // click must not move the stored time, or steady clicking would never be accepted.
    int64_t dernier = 10000;
    EXPECT_FALSE(DoubleClicAccepte(dernier, 10999));
    EXPECT_EQ(dernier, 10000);
    EXPECT_TRUE(DoubleClicAccepte(dernier, 11000));
    EXPECT_EQ(dernier, 11000);
    // 500 is far below the stored 11000. Were this refused, each click would be too until the
    // clock had caught up again.
    EXPECT_TRUE(DoubleClicAccepte(dernier, 500)); // the clock went back
    EXPECT_EQ(dernier, 500);
    // A release is ignored for less than 500 after the stored time: 999 - 500 = 499 is ignored,
    // 1000 - 500 = 500 is not. A clock below the stored value does not ignore it either.
    EXPECT_TRUE(RelacheIgnoree(500, 999));
    EXPECT_FALSE(RelacheIgnoree(500, 1000));
    EXPECT_FALSE(RelacheIgnoree(500, 100));
}

TEST(Cadre, ReleasePastTheRightOrBottomEdgeIsClampedAndSmallFramesShowNothing)
{
    // x and y are measured from the box's corner. The result holds the end point with that corner
    // added, then the width and height: x = 350 is cut to 300, which gives 10 + 300 = 310 and a
    // width of 300.
    struct Cas {
        int x, y;
        FinCadre attendu;
    } cas[] = {
        {100, 50, {110, 70, 100, 50}},  // inside the 300 x 200 box at (10, 20)
        {350, 50, {310, 70, 300, 50}},  // past the right edge
        {100, 260, {110, 220, 100, 200}}, // past the bottom edge
        {400, 400, {310, 220, 300, 200}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(BorneCadre(c.x, c.y, 10, 20, 300, 200), c.attendu) << c.x << "," << c.y;
    // Both sides must be above 10, so one long side does not make up for a short one.
    EXPECT_FALSE(CadreAffichable(10, 50));
    EXPECT_FALSE(CadreAffichable(50, 10));
    EXPECT_TRUE(CadreAffichable(11, 11));
}

TEST(GlisserZoom, StepsOnePercentAgainstThePointerAndStopsAtTheEdges)
{
    // A window is its left, top, width and height in percent. A drag moves it by 1 whatever its
    // length, so -6 and -20 both add 1, and a drag of 5 pixels or less adds nothing.
    struct Cas {
        const char* nom;
        FenetreZoom depart;
        int dx, dy;
        FenetreZoom attendu;
    } cas[] = {
        {"left drag moves the window right", {10, 10, 50, 50}, -6, 0, {11, 10, 50, 50}},
        {"right drag moves it left", {10, 10, 50, 50}, 6, 0, {9, 10, 50, 50}},
        {"up drag moves it down", {10, 10, 50, 50}, 0, -9, {10, 11, 50, 50}},
        {"5 pixels never pan", {10, 10, 50, 50}, 5, -5, {10, 10, 50, 50}},
        {"right edge: ZoomX = 100 - width", {49, 10, 50, 50}, -20, 0, {50, 10, 50, 50}},
        {"stays at the right edge", {50, 10, 50, 50}, -20, 0, {50, 10, 50, 50}},
        {"left edge: 0", {1, 1, 50, 50}, 20, 20, {0, 0, 50, 50}},
    };
    for (const Cas& c : cas) {
        // PasGlisserZoom changes the window in place, so it works on a copy of the row. At the
        // right edge 49 + 1 = 50 is the limit, as 50 + 50 = 100.
        FenetreZoom z = c.depart;
        PasGlisserZoom(z, c.dx, c.dy);
        EXPECT_EQ(z, c.attendu) << c.nom;
    }
}

TEST(Repere, TheDiagonalFollowsTheDirectionFromTheLastPoint)
{
    // The result is the left, top, width and height of the box around both points, then true when
    // the line runs from top left to bottom right. Points (50, 20) and (10, 40) give left 10, top
    // 20, 40 by 20 and false. Swapping the two points must not change anything.
    struct Cas {
        int x, y, x0, y0;
        PlacementRepere attendu;
    } cas[] = {
        {50, 40, 10, 20, {10, 20, 40, 20, true}},  // down-right
        {10, 20, 50, 40, {10, 20, 40, 20, true}},  // up-left
        {50, 20, 10, 40, {10, 20, 40, 20, false}}, // up-right
        {10, 40, 50, 20, {10, 20, 40, 20, false}}, // down-left
        {30, 30, 30, 30, {30, 30, 2, 2, true}},    // one point: at least 2 x 2
        {30, 80, 30, 20, {30, 20, 2, 60, true}},   // vertical
    };
    for (const Cas& c : cas)
        EXPECT_EQ(PlaceRepere(c.x, c.y, c.x0, c.y0), c.attendu) << c.x << "," << c.y;
}

class ZoomDispatcheur : public ::testing::Test {
protected:
    // The pane table is global, so each record is destroyed and built again in place; otherwise
    // the zoom one test leaves behind would reach the next. The mosaic has four panes, which puts
    // panes 4 and above outside it even when they are filled in.
    ZoomDispatcheur()
    {
        CreeSemaphores();
        for (FicheVoie& v : TableVoies) {
            v.~FicheVoie();
            new (&v) FicheVoie();
        }
        NombreVoiesMosaique = 4;
    }
    ~ZoomDispatcheur() override
    {
        FermeSemaphores();
        NombreVoiesMosaique = 0;
    }
    // Starts the zoom fields at values a request would change: position 7 and ZoomApplique 1. A
    // pane still at 7 after the request was passed over. ZoomManuel starts at 1 so that a reset of
    // it would show.
    static void Voie(int i, int32_t cle, int32_t codec, uint8_t jpeg, uint8_t zoom = 0)
    {
        FicheVoie& v = TableVoies[i];
        v.CleCamera = cle;
        v.CodecDirect = codec;
        v.FluxJpeg = jpeg;
        v.ZoomActif = zoom;
        v.ZoomX = v.ZoomY = 7;
        v.ZoomApplique = 1;
        v.ZoomManuel = 1;
    }
};

TEST_F(ZoomDispatcheur, ZoomsEveryH264PaneOfTheCameraButNotJpegZoomedOrHiddenOnes)
{
    Voie(0, 5, 2, 0);
    Voie(1, 5, 2, 1);    // JPEG pictures
    Voie(2, 5, 2, 0);
    Voie(3, 5, 2, 0, 1); // already zoomed
    Voie(4, 5, 2, 0);    // outside the mosaic
    Voie(5, 6, 2, 0);
    // The position is packed in one word, ZoomX = 30 in the upper 16 bits and ZoomY = 40 in the
    // lower ones; 5 is the camera key and 1234 the time expected in DebutZoom.
    DemandeZoomNumerique((30u << 16) | 40u, 5, 1234);
    for (int i : {0, 2}) {
        EXPECT_EQ(TableVoies[i].ZoomActif, 1) << i;
        EXPECT_EQ(TableVoies[i].ZoomApplique, 0) << i;
        EXPECT_EQ(TableVoies[i].ZoomX, 30) << i;
        EXPECT_EQ(TableVoies[i].ZoomY, 40) << i;
        EXPECT_EQ(TableVoies[i].DebutZoom, 1234) << i;
        EXPECT_EQ(TableVoies[i].ZoomManuel, 1) << i; // left alone
    }
    // Pane 5 shows camera 6. Pane 3 had ZoomActif at 1 from the start, so only its unchanged
    // position tells that it was skipped.
    for (int i : {1, 3, 4, 5})
        EXPECT_EQ(TableVoies[i].ZoomX, 7) << i;
    EXPECT_EQ(TableVoies[1].ZoomActif, 0);
}

} // namespace
