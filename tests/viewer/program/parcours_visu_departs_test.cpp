// Playback started again and again on the real window, as the demo's hour has it: CAM3's first
// recorded minute starts 15 s late (recorded from second 15), so its pane reads 15 s ahead of
// the others until the next minute, wherever playback starts in that minute: after Stop, the
// 4-pane mosaic clicked again and Play, round after round.
#include <gtest/gtest.h>

#include <cmath>

#include "services/recorder/fixtures_minutes.h"
#include "parcours_visu.h"

using parcours_visu::Aujourdhui;
using parcours_visu::OuvrePanneau;
using parcours_visu::Texte;
using parcours_visu::Visu;

namespace {

constexpr int VoieCam1 = 0, VoieCam3 = 2;
constexpr double AvanceCam3 = 15; // seconds

// CAM3's first recorded minute written again as the demo's: its last 45 s only.
bool Cam3Partielle(const std::filesystem::path& racine)
{
    DescriptionFixture d;
    d.racine = "c:\\zr8\\enregistrements\\CAM3";
    d.codec = CodecFlux::Mpeg4;
    d.flux = racine / "media" / "CAM3.m4v";
    d.date = Aujourdhui();
    d.heure = parcours_visu::HeureEnregistree;
    d.premiereMinute = parcours_visu::PremiereMinute;
    d.imagesSeconde = parcours_visu::ImagesSeconde;
    d.annexes = {"mvt"};
    d.minutes = *LitMinutesFixture("P45000,F,F");
    std::string erreur;
    const bool ecrit = EcritFixture(d, racine / "drives", erreur);
    EXPECT_TRUE(ecrit) << erreur;
    return ecrit;
}

// How far CAM3's pane reads ahead of CAM1's, in seconds of their minute's progress.
double AvanceLue(Visu& visu)
{
    const std::vector<double> a = visu.Avancements(4);
    return (a[VoieCam3] - a[VoieCam1]) * 60 / 100;
}

} // namespace

TEST(ParcoursVisu, AfterStopAMosaicAndPlayTheFirstMinuteReadsAsPlayedThrough)
{
    Visu visu;
    ASSERT_TRUE(visu.Pret());
    zr8::test::Parcours& p = visu.P();
    ASSERT_TRUE(Cam3Partielle(p.Racine()));
    visu.Lance([&] {
        ASSERT_TRUE(visu.LectureQuatreVoies());
        const std::string minute = "10:0" + std::to_string(parcours_visu::PremiereMinute);
        ASSERT_TRUE(p.Attend([&] { return Texte(p, "LabelHeure").toStdString().rfind(minute, 0) == 0; },
                             "the first recorded minute", 30000));
        for (int tour = 0; tour < 3; ++tour) {
            SCOPED_TRACE(tour);
            // Some seconds into the minute, then Stop, the 4-pane mosaic again, Play.
            const double jusqua = 100.0 * (4 + 4 * tour) / 60;
            ASSERT_TRUE(p.Attend([&] { return visu.Avancements(4)[VoieCam1] >= jusqua; }, "seconds played", 30000));
            EXPECT_TRUE(p.Attend([&] { return std::abs(AvanceLue(visu) - AvanceCam3) <= 1.0; },
                                 "CAM3 15 s ahead of CAM1, played through", 5000));
            ASSERT_TRUE(p.Clique("Stop"));
            ASSERT_TRUE(p.Attend([&] { return Texte(p, "LabelEtatPlay") == "STOP"; }, "STOP shown", 10000));
            ASSERT_TRUE(OuvrePanneau(p, "Mosaïques"));
            ASSERT_TRUE(p.Clique("4", "Mosaïques"));
            zr8::test::Parcours::Patiente(1000);
            ASSERT_TRUE(p.Clique("Lecture"));
            ASSERT_TRUE(visu.VoiesAnimees(4, "the recordings playing again in 4 panes"));
            // Once past the panes' first pictures, for the rest of the minute.
            EXPECT_TRUE(p.Attend([&] { return std::abs(AvanceLue(visu) - AvanceCam3) <= 1.0; },
                                 "CAM3 15 s ahead of CAM1 again", 5000))
                << AvanceLue(visu) << " s ahead, started again at " << Texte(p, "LabelHeure").toStdString();
        }
    });
}
