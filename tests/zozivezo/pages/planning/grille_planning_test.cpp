// The schedule's byte rules on camera records built byte by byte: the composition of the three
// rows from the seven layers, the decomposition on save, the selection commands, the quarter
// texts and the cell colours.
#include <gtest/gtest.h>

#include "fixture_camera.h"
#include "zozivezo/pages/planning/grille_planning.h"

namespace {

using namespace zr8::test;

// Builds a separate record from the bytes, leaving the shared tables alone. The string must not be
// longer than the record.
ParametresCamera camera(const std::string& octets)
{
    ParametresCamera c;
    std::memcpy(c.octets(), octets.data(), octets.size());
    return c;
}

// One load case: the layer bytes to set and the value expected on each of the three rows.
struct CasChargement {
    const char* nom;
    std::vector<std::pair<std::size_t, uint8_t>> couches; // layer offset, byte at Monday 08H00
    uint8_t permanent, alarme, detection;
};

// The alarm row is 1 as soon as either alarm layer is set, so a stored 7 still reads as 1. The
// detection kind comes from which layer is set, not from its byte: an object stored as 1 gives 2.
// With two detection layers set, the higher kind wins, as motion (1) with plate (4) gives 4.
TEST(GrillePlanning, TheLoadComposesTheThreeRowsFromTheLayers)
{
    const CasChargement cas[] = {
        {"empty", {}, 0, 0, 0},
        {"rate", {{OffPermanent, 8}}, 8, 0, 0},
        {"first alarm layer", {{OffAlarmes, 1}}, 0, 1, 0},
        {"second alarm layer only", {{OffAlarmesBis, 7}}, 0, 1, 0},
        {"motion", {{OffMouvement, 1}}, 0, 0, 1},
        {"object stored as 1", {{OffObjets, 1}}, 0, 0, 2},
        {"motion and plate: the later kind", {{OffMouvement, 1}, {OffPlaques, 4}}, 0, 0, 4},
        {"object and wrong way", {{OffObjets, 2}, {OffSens, 3}}, 0, 0, 3},
        {"layer 5505 is not read", {{OffCouche5505, 9}}, 0, 0, 0},
    };
    for (const CasChargement& c : cas) {
        std::string r = CameraAleatoire(1, 10, "CAM1", 1);
        for (auto [couche, valeur] : c.couches)
            PoseOctet(r, couche + Quart(0, 32), valeur);
        const GrillePlanning g = ChargeGrillePlanning(camera(r));
        EXPECT_EQ(g.at(0, LignePermanent, 32), c.permanent) << c.nom;
        EXPECT_EQ(g.at(0, LigneAlarme, 32), c.alarme) << c.nom;
        EXPECT_EQ(g.at(0, LigneDetection, 32), c.detection) << c.nom;
        EXPECT_EQ(g.at(0, LigneDetection, 33), 0) << c.nom << ": the next quarter is untouched";
    }
}

TEST(GrillePlanning, TheSaveWritesOneDetectionLayerWithItsKindBothAlarmLayersAndNothingElse)
{
    std::string r = CameraAleatoire(2, 10, "CAM1", 2);
    std::mt19937 alea(3);
    // CameraAleatoire leaves these schedule layers empty, except 5505. Filling them with noise
    // makes it visible that a save clears old values instead of merging with them.
    for (std::size_t couche : {OffAlarmesBis, OffMouvement, OffObjets, OffSens, OffCouche5505, OffPlaques})
        for (std::size_t i = 0; i < 672; ++i)
            PoseOctet(r, couche + i, uint8_t(alea()));
    ParametresCamera c = camera(r);
    GrillePlanning g; // all zero: every layer but 5505 is cleared
    g.at(1, LignePermanent, 40) = 8;
    g.at(1, LigneAlarme, 41) = 1;
    // Puts the four kinds on quarters 51 to 54 of day 2, so each must land in its own layer, with
    // the kind as its byte.
    for (int k = 1; k <= 4; ++k)
        g.at(2, LigneDetection, 50 + k) = uint8_t(k);
    EcritGrillePlanning(g, c);

    // Starts from the bytes as loaded, so the final comparison also covers what the save must
    // leave alone.
    std::string attendu = r;
    for (std::size_t couche : {OffPermanent, OffAlarmes, OffAlarmesBis, OffMouvement, OffObjets, OffSens, OffPlaques})
        attendu.replace(couche, 672, 672, '\0');
    PoseOctet(attendu, OffPermanent + Quart(1, 40), 8);
    // One alarm cell is written to both alarm layers. Day 1, quarter 41 is index 96 + 41 = 137,
    // hence bytes 2282 and 2954.
    PoseOctet(attendu, OffAlarmes + Quart(1, 41), 1);
    PoseOctet(attendu, OffAlarmesBis + Quart(1, 41), 1);
    PoseOctet(attendu, OffMouvement + Quart(2, 51), 1);
    PoseOctet(attendu, OffObjets + Quart(2, 52), 2);
    PoseOctet(attendu, OffSens + Quart(2, 53), 3);
    PoseOctet(attendu, OffPlaques + Quart(2, 54), 4);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(c.octets()), TailleCamera), attendu)
        << "layer 5505 and every byte outside the six layers as loaded";
    EXPECT_EQ(ChargeGrillePlanning(c), g) << "what was saved loads again";
}

TEST(GrillePlanning, AddAndRemoveCoverTheSelectedRowsOfOneDayOrOfEveryDay)
{
    GrillePlanning g;
    const ValeursAjout v{8, DetectionObjet};
    // The arguments are the day, first and last row, first and last quarter, the all-days flag,
    // the values and the remove flag. Both ends are included: quarter 12 is set and 13 is not. The
    // alarm row has no value of its own in v and gets 1.
    AppliqueSelectionPlanning(g, 1, 0, 2, 10, 12, true, v, false); // Tuesday, "Tous les jours"
    for (int d = 0; d < NbJoursPlanning; ++d) {
        EXPECT_EQ(g.at(d, LignePermanent, 10), 8) << d;
        EXPECT_EQ(g.at(d, LigneAlarme, 12), 1) << d;
        EXPECT_EQ(g.at(d, LigneDetection, 11), DetectionObjet) << d;
        EXPECT_EQ(g.at(d, LignePermanent, 13), 0) << d;
    }
    AppliqueSelectionPlanning(g, 3, 1, 2, 0, 95, false, v, true); // Thursday's two lower rows cleared
    EXPECT_EQ(g.at(3, LignePermanent, 10), 8);
    EXPECT_EQ(g.at(3, LigneAlarme, 12), 0);
    EXPECT_EQ(g.at(3, LigneDetection, 11), 0);
    EXPECT_EQ(g.at(2, LigneAlarme, 12), 1) << "other days keep theirs";
    const GrillePlanning avant = g;
    // Day 7 is one past the last day, which is 6; the call must ignore it rather than write beyond
    // the week.
    AppliqueSelectionPlanning(g, 7, 0, 2, 0, 95, false, v, true);
    EXPECT_EQ(g, avant) << "a day outside the week changes nothing";
    AppliqueSelectionPlanning(g, 0, 2, 2, 0, 0, false, {8, DetectionPlaque}, false);
    EXPECT_EQ(g.at(0, LigneDetection, 0), DetectionPlaque) << "a new kind replaces the old one";
}

TEST(GrillePlanning, QuarterTextsEndTheDayAtMidnight)
{
    // A column is a quarter hour: 33 is 8 hours and one quarter, so "08H15". Column 96 is the end
    // of the last quarter and wraps to "00H00".
    const std::pair<int, const char*> cas[] = {{0, "00H00"}, {1, "00H15"}, {33, "08H15"}, {95, "23H45"}, {96, "00H00"}};
    for (auto [colonne, texte] : cas)
        EXPECT_EQ(TexteHeureColonne(colonne), texte) << colonne;
}

TEST(GrillePlanning, CellColoursFollowTheRowTheRunAndTheViews)
{
    // Quarters 4 and 5 hold rate 8, quarters 6 and 7 hold 12. A run ends when the rate changes,
    // not just at an empty cell, so runs start at 4 and 6.
    GrillePlanning g;
    for (int q = 4; q < 8; ++q)
        g.at(0, LignePermanent, q) = q < 6 ? 8 : 12;
    g.at(0, LigneAlarme, 4) = 1;
    g.at(0, LigneDetection, 4) = DetectionSens;
    struct Cas {
        const char* nom;
        int ligne, quart;
        int32_t compression;
        bool selection, lacunes;
        int32_t couleur;
    };
    // The case names give the compression codes: 0 for MPEG-4, 1 for MJPEG, 2 for H.264. The gap
    // view comes before the other rules: a set cell is white there even when selected.
    const Cas cas[] = {
        {"empty", 0, 0, 1, false, false, CouleurVidePlanning},
        {"MJPEG run start", 0, 4, 1, false, false, CouleurDebutSerie},
        {"inside the run", 0, 5, 1, false, false, CouleurPermanent},
        {"new rate, new run", 0, 6, 1, false, false, CouleurDebutSerie},
        {"H.264 marks run starts too", 0, 6, 2, false, false, CouleurDebutSerie},
        {"MPEG-4 has no run starts", 0, 4, 0, false, false, CouleurPermanent},
        {"alarm", 1, 4, 0, false, false, CouleurAlarme},
        {"wrong way", 2, 4, 0, false, false, 0xFF00FF},
        {"selected", 0, 0, 1, true, false, CouleurSelectionPlanning},
        {"gap view, set", 2, 4, 1, true, true, CouleurBlanche},
        {"gap view, empty", 2, 5, 1, false, true, CouleurLacunePlanning},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(CouleurCellule(g, 0, c.ligne, c.quart, c.compression, c.selection, c.lacunes), c.couleur) << c.nom;
    EXPECT_TRUE(NumeroSerieVisible(g, 0, 0, 4, 1));
    EXPECT_FALSE(NumeroSerieVisible(g, 0, 0, 5, 1));
    EXPECT_TRUE(NumeroSerieVisible(g, 0, 0, 6, 1));
    EXPECT_FALSE(NumeroSerieVisible(g, 0, 0, 4, 2)) << "numbers on MJPEG only";
    // Quarter 8 differs from its left neighbour, as a run start does, but it is empty and so gets
    // no number.
    EXPECT_FALSE(NumeroSerieVisible(g, 0, 0, 8, 1)) << "the end of a run is no run";
}

} // namespace
