// The motion-point searches over small ".crd" trees read in place: the line reader, the minute
// walk, the zone rule in thousandths, the zone tab's curve and lines, the pane search and the
// activity map.
#include <gtest/gtest.h>

#include <limits>

#include "platform/cp1252.h"
#include "platform/folders.h"
#include "support/temp_folder.h"
#include "viewer/search/recherche_zone.h"

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

constexpr sys_days Jour = sys_days{2026y / December / 14};

TEST(LigneCrd, FieldsPairsAndSkips)
{
    const auto l = AnalyseLigneCrd("12;2;480;640;10;20;30;40;");
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Seconde, 12);
    EXPECT_EQ(l->Hauteur, 480);
    EXPECT_EQ(l->Largeur, 640);
    ASSERT_EQ(l->Points.size(), 2u);
    EXPECT_EQ(l->Points[1].x, 30);
    EXPECT_EQ(l->Points[1].y, 40);

    for (const char* sansTete : {"", "12;2;480;640", "12;2;480", "texte"})
        EXPECT_FALSE(AnalyseLigneCrd(sansTete)) << sansTete;

    // Three pairs announced, the second lacks its y ";": one pair kept.
    const auto courte = AnalyseLigneCrd("5;3;480;640;1;2;3;4");
    ASSERT_TRUE(courte);
    EXPECT_EQ(courte->Points.size(), 1u);
    // More pairs than announced: only the announced ones.
    EXPECT_EQ(AnalyseLigneCrd("5;1;480;640;1;2;3;4;")->Points.size(), 1u);

    // A 25-digit field saturates; fields are read on their first 20 characters.
    const auto grande = AnalyseLigneCrd("1;1;9999999999999999999999999;-9999999999999999999999999;7;8;");
    ASSERT_TRUE(grande);
    EXPECT_EQ(grande->Hauteur, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(grande->Largeur, std::numeric_limits<int32_t>::min());
    // A line longer than 299 characters is cut: its pairs past the cut are gone.
    std::string longue = "1;100;480;640;";
    for (int i = 0; i < 100; ++i)
        longue += "100;100;";
    EXPECT_EQ(AnalyseLigneCrd(longue)->Points.size(), (TailleLigneCrd - 14) / 8);
}

TEST(PointDansZone, ThousandthsSortedCornersEdgesAndEmptyPictures)
{
    // A zone on a 352 x 288 picture, points of a 640 x 480 analysis.
    const ZonePoints zone = ZoneEntre(88, 72, 176, 144, 352, 288); // a quarter from (1/4, 1/4)
    struct Cas {
        int64_t x, y, h, w;
        bool dedans;
    } cas[] = {
        {240, 180, 480, 640, true},  // the centre of the zone
        {160, 120, 480, 640, true},  // its top-left corner, on the edge
        {320, 240, 480, 640, true},  // its bottom-right corner
        {321, 240, 480, 640, false}, // just right of it
        {159, 120, 480, 640, false},
        {240, 180, 0, 640, false},   // a picture without height
        {240, 180, 480, 0, false},
        {240, 180, -480, 640, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(PointDansZone(zone, c.x, c.y, c.h, c.w), c.dedans) << c.x << "," << c.y << " " << c.w << "x" << c.h;
    // Dragged from bottom-right to top-left: the same zone.
    const ZonePoints inverse = ZoneEntre(176, 144, 88, 72, 352, 288);
    EXPECT_TRUE(PointDansZone(inverse, 240, 180, 480, 640));
    // A zone drawn on no picture matches nothing.
    EXPECT_FALSE(PointDansZone(ZoneEntre(0, 0, 10, 10, 0, 288), 1, 1, 480, 640));
    // Coordinates beyond 32 bits once multiplied by 1,000 do not wrap into the zone.
    const int64_t grand = std::numeric_limits<int32_t>::max();
    EXPECT_FALSE(PointDansZone(zone, grand, grand, 480, 640));
    EXPECT_TRUE(PointDansZone(ZoneEntre(0, 0, 352, 288, 352, 288), grand / 2, grand / 2, grand, grand));
}

class PointsMouvement : public ::testing::Test {
protected:
    PointsMouvement()
    {
        local.modeLocal = true;
        local.disques = dossier / "drives";
    }
    void Minute(int h, int m, const std::string& lignes, const std::string& date = "14-12-2026")
    {
        char nom[64];
        std::snprintf(nom, sizeof nom, "%02d/%s-%02d-%02d.crd", h, date.c_str(), h, m);
        const fs::path f = dossier / "drives/c/rec/CAM1" / date / nom;
        fs::create_directories(f.parent_path());
        zr8::test::writeFile(f, lignes);
    }
    zr8::test::TempFolder dossier;
    ReglagesControle local;
    SourceCrd source{"c:\\rec\\CAM1", "CAM1"};
};

TEST_F(PointsMouvement, WalkVisitsEveryMinuteAndMissingOnesHaveNoLines)
{
    Minute(10, 5, "1;1;480;640;1;1;\r\n");
    fs::create_directories(dossier / "drives/c/rec/CAM1/14-12-2026/11"); // an hour folder without files
    ConnexionControle c(local);
    int visites = 0, avecLignes = 0;
    ParcourtMinutesCrd(c, source, Jour, Jour, [&](sys_days j, int h, int m, const auto& lignes) {
        EXPECT_EQ(j, Jour);
        EXPECT_EQ(h * 60 + m, visites);
        ++visites;
        if (lignes) {
            ++avecLignes;
            EXPECT_EQ(h * 60 + m, 605);
            EXPECT_EQ(lignes->size(), 1u);
        }
    });
    EXPECT_EQ(visites, 1440);
    EXPECT_EQ(avecLignes, 1);
    visites = 0;
    ParcourtMinutesCrd(c, source, Jour + days{1}, Jour, [&](auto...) { ++visites; });
    EXPECT_EQ(visites, 0);
}

TEST_F(PointsMouvement, ZoneTabCurveAndLinesWithAndWithoutDetail)
{
    // Three points inside at second 12, one inside at 40, one outside at 50.
    Minute(10, 5, "12;3;480;640;100;100;110;110;120;120;\n40;1;480;640;150;150;\n50;1;480;640;600;400;\n");
    Minute(10, 7, "3;1;480;640;600;400;\n"); // motion outside only
    const ZonePoints zone = ZoneEntre(0, 0, 176, 144, 352, 288);
    ConnexionControle c(local);

    const ResultatZone minute = RechercheZoneOnglet(c, source, Jour, Jour, zone, false);
    ASSERT_EQ(minute.Points.size(), 1440u); // a day always gives 1,440 points
    EXPECT_EQ(minute.Points[605].Libelle, "10:05");
    EXPECT_EQ(minute.Points[605].Valeur, 4);
    EXPECT_EQ(minute.Points[607].Valeur, 0);
    EXPECT_EQ(minute.Lignes, std::vector<std::string>{zr8::ansi("Le 14/12/2026 à 10H05M40 : CAM1->Mouvement détecté")});

    const ResultatZone detail = RechercheZoneOnglet(c, source, Jour, Jour, zone, true);
    ASSERT_EQ(detail.Lignes.size(), 4u);
    EXPECT_EQ(detail.Lignes[0], zr8::ansi("Le 14/12/2026 à 10H05M12 : CAM1->Mouvement détecté"));
    EXPECT_EQ(detail.Lignes[2], detail.Lignes[0]);
    EXPECT_EQ(detail.Lignes[3], zr8::ansi("Le 14/12/2026 à 10H05M40 : CAM1->Mouvement détecté"));

    // The same zone dragged the other way finds the same.
    EXPECT_EQ(RechercheZoneOnglet(c, source, Jour, Jour, ZoneEntre(176, 144, 0, 0, 352, 288), false).Lignes,
              minute.Lignes);
}

TEST_F(PointsMouvement, PaneSearchOneLineAMinuteOrOnePerMatchingSecond)
{
    Minute(10, 5, "12;3;480;640;100;100;110;110;120;120;\n40;1;480;640;150;150;\n41;1;0;640;10;10;\n");
    const ZonePoints zone = ZoneEntre(0, 0, 160, 120, 320, 240);
    ConnexionControle c(local);
    EXPECT_EQ(RechercheZoneVoie(c, source, Jour, Jour, zone, false),
              std::vector<std::string>{zr8::ansi("Le 14/12/2026 à 10H05M12 : CAM1->Mouvement détecté")});
    const auto detail = RechercheZoneVoie(c, source, Jour, Jour, zone, true);
    ASSERT_EQ(detail.size(), 2u); // second 41's picture has no height
    EXPECT_EQ(detail[1], zr8::ansi("Le 14/12/2026 à 10H05M40 : CAM1->Mouvement détecté"));
    EXPECT_TRUE(RechercheZoneVoie(c, source, Jour + days{1}, Jour, zone, true).empty());
}

TEST(CarteActivite, CellsClippingAndSkippedLines)
{
    CarteActivite carte{};
    AjouteCarte(carte, {*AnalyseLigneCrd("1;4;480;640;639;0;640;479;0;0;-5;-5;"), *AnalyseLigneCrd("2;1;0;640;1;1;"),
                        *AnalyseLigneCrd("3;1;2147483647;2147483647;2147483646;1;")});
    EXPECT_EQ(carte[15 * 16 + 0], 2);  // x = 639 of 640: column 15; the huge picture's point too
    EXPECT_EQ(carte[15 * 16 + 15], 1); // (640, 480) clipped to column and row 15
    EXPECT_EQ(carte[0], 2);            // (0, 0), and a negative point clipped to 0
    int64_t total = 0;
    for (int32_t v : carte)
        total += v;
    EXPECT_EQ(total, 5); // the line without height adds nothing
}

TEST(CarteActivite, ScalesAndGreyLevels)
{
    CarteActivite carte{};
    carte[3] = 4000;
    carte[4] = 500;
    // Automatic: the busiest cell white, empty ones black.
    CarteActivite automatique = carte;
    const auto gris = NiveauxCarte(automatique, EchelleCarte(automatique, true, 1000));
    ASSERT_TRUE(gris);
    EXPECT_EQ((*gris)[3], 255);
    EXPECT_EQ((*gris)[4], 500 * 255 / 4000);
    EXPECT_EQ((*gris)[0], 0);
    EXPECT_EQ(automatique[3], 4000);
    // Manual 1,000: the cell of 4,000 white and lowered.
    const auto manuel = NiveauxCarte(carte, EchelleCarte(carte, false, 1000));
    ASSERT_TRUE(manuel);
    EXPECT_EQ((*manuel)[3], 255);
    EXPECT_EQ(carte[3], 1000);
    EXPECT_EQ((*manuel)[4], 127);
    // No motion: scale 0, nothing painted, nothing changed.
    CarteActivite vide{};
    EXPECT_FALSE(NiveauxCarte(vide, EchelleCarte(vide, true, 1000)));
    EXPECT_FALSE(NiveauxCarte(carte, 0));
}

} // namespace

TEST(OuvertureZone, ThreeSecondsBeforeWithinTheHour)
{
    struct Cas {
        int minute, seconde, minuteOuverte, secondeOuverte;
    } cas[] = {{5, 1, 4, 57}, {0, 1, 0, 1}, {5, 12, 5, 9}, {5, 3, 5, 0}, {0, 2, 0, 2}};
    for (const Cas& c : cas) {
        const MomentZone m = OuvertureZone(c.minute, c.seconde);
        EXPECT_EQ(m.Minute, c.minuteOuverte) << c.minute << ":" << c.seconde;
        EXPECT_EQ(m.Seconde, c.secondeOuverte) << c.minute << ":" << c.seconde;
    }
}
