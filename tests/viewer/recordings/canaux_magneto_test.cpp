// Channels together: four panes over four cameras' minutes, one minute missing for one camera,
// driven by the minute advance; two panes at speed 16 ending their minutes together; and minutes
// fetched from the recorder stand-in on loopback.
#include "canal_magneto_fixture.h"

#include <regex>


using namespace magneto_test;

namespace {

constexpr int AttenteMsCanauxMagneto = 30000;

std::map<int, std::size_t> ImagesParMinute(HorlogeCanal& h)
{
    std::map<int, std::size_t> n;
    for (const auto& i : h.Images())
        ++n[i.minute];
    return n;
}

} // namespace

TEST_F(CanalMagnetoTest, FourPanesPlayTheirMinutesInStepAndAMissingMinuteHoldsNoOneBack)
{
    Minutes("CAM1", CodecFlux::H264, "P4000,P4000,P4000");
    Minutes("CAM2", CodecFlux::Mpeg4, "P4000,P4000,P4000");
    Minutes("CAM3", CodecFlux::H264, "F,P4000,P4000");
    Minutes("CAM4", CodecFlux::Mpeg4, "P4000,-,P4000");
    const std::vector<int> voies{0, 1, 2, 3};
    Voie(0, "CAM1", 2);
    Voie(1, "CAM2", 0);
    Voie(2, "CAM3", 2);
    Voie(3, "CAM4", 0);
    for (int v : voies)
        Demarre(v);
    ASSERT_TRUE(AvanceMinute(voies));
    ASSERT_TRUE(AvanceMinute(voies));
    ASSERT_TRUE(zr8::test::waitUntil(
        [&] {
            for (int v : voies)
                if (!Terminee(v))
                    return false;
            return true;
        },
        AttenteMsCanauxMagneto));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    canaux.clear();

    for (int v : voies) {
        SCOPED_TRACE(v);
        const auto n = ImagesParMinute(Horloge(v));
        EXPECT_GE(n.at(0), v == 2 ? 1490u : 95u);
        EXPECT_GE(n.at(2), 95u);
        if (v == 3)
            EXPECT_EQ(n.count(1), 0u);
        else
            EXPECT_GE(n.at(1), 95u);
        // Every channel opened each minute it had; the one without minute 1 had nothing to wait for.
        const std::string trace = Trace(v);
        EXPECT_EQ(Occurrences(trace, "Film OK"), v == 3 ? 2u : 3u);
        EXPECT_EQ(Occurrences(trace, "Synchro Etape 2"), v == 3 ? 1u : 2u);
        EXPECT_NE(trace.find("14-12-2026-10-02."), std::string::npos);
    }
    // The missing minute is looked for again every 50 ms of the channel's clock, which each
    // trace line carries after its date: "dd/mm/yyyy hh:nn:ss(<ms>) Vide".
    const std::string trace = Trace(3);
    const std::regex vide(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d\((\d+)\) Vide\r\n)");
    std::vector<int64_t> heures;
    for (auto i = std::sregex_iterator(trace.begin(), trace.end(), vide); i != std::sregex_iterator(); ++i)
        heures.push_back(std::stoll((*i)[1]));
    ASSERT_GE(heures.size(), 2u);
    for (std::size_t i = 1; i < heures.size(); ++i)
        EXPECT_EQ(heures[i] - heures[i - 1], 50);
    EXPECT_EQ(logos[3].load(), 1) << "the logo once for the missing minute, however often it is looked for";
    EXPECT_EQ(logos[0].load(), 0);
}

// An H.264 and an MPEG-4 pane at speed 16, each held up 300 ms early in its minute (a slow
// decode): both show key pictures only, none of them late, and end their minute 3.75 s after
// their start, together.
TEST_F(CanalMagnetoTest, TwoPanesAtSpeedSixteenEndTheirMinuteTogether)
{
    Minutes("CAM1", CodecFlux::H264, "F,F");
    Minutes("CAM2", CodecFlux::Mpeg4, "F,F");
    FixePositionMagneto({.DateMagneto = Date, .Heure = Heure, .Minute = 0, .Seconde = 0, .VitesseLecture = 16.0});
    const std::vector<int> voies{0, 1};
    Voie(0, "CAM1", 2);
    Voie(1, "CAM2", 0);
    std::array<std::atomic<bool>, 2> retardees{};
    for (int v : voies) {
        HorlogeCanal& h = Horloge(v);
        h.crochet_ = [&h, &retardee = retardees[static_cast<std::size_t>(v)]](int64_t) {
            if (!retardee && h.NombreImages() == 10) {
                retardee = true;
                h.Retarde(300);
            }
        };
        Demarre(v);
    }
    // Each clock notes the end at the channel's first sleep after it, before any minute advance.
    ASSERT_TRUE(zr8::test::waitUntil([&] { return Horloge(0).PremiereFin() != 0 && Horloge(1).PremiereFin() != 0; },
                                     AttenteMsCanauxMagneto));
    canaux.clear();

    for (int v : voies) {
        SCOPED_TRACE(v);
        ASSERT_TRUE(retardees[static_cast<std::size_t>(v)]);
        const auto images = Horloge(v).Images();
        ASSERT_GE(images.size(), 50u);
        for (const auto& i : images) {
            if (i.minute != 0)
                continue;
            ASSERT_EQ(images.front().numero % 25, i.numero % 25) << "key pictures only";
            // The key pictures due while the channel was held up are passed over, not shown late
            // (a few ms over the bound: the picture is taken at the channel's next sleep).
            const int64_t du = EcheanceImage(60000, 1500, 16.0, i.numero - images.front().numero);
            EXPECT_LE(i.ms - images.front().ms - du, RetardMaxMs + 5) << i.numero;
        }
        EXPECT_NEAR(Horloge(v).PremiereFin() - images.front().ms, 3750, 5);
    }
    EXPECT_NEAR(Horloge(0).PremiereFin(), Horloge(1).PremiereFin(), 5);
}

TEST_F(CanalMagnetoTest, MinutesFetchedFromTheRecorderPlayLikeLocalOnes)
{
    Minutes("CAM1", CodecFlux::H264, "P4000,-");
    const auto serveur = EnregistreurCam1();
    ASSERT_TRUE(serveur);

    Visu().Mots.EnregistreurLocal = 0;
    Voie(0, "CAM1", 2);
    Lit(0, [&](FicheVoie& f) { return f.PortEnregistreur = serveur->Port(); });
    HorlogeCanal& h = Horloge(0);
    Demarre(0);
    ASSERT_TRUE(AvanceMinute({0}));
    ASSERT_TRUE(zr8::test::waitUntil([] { return Terminee(0); }, AttenteMsCanauxMagneto));
    ASSERT_TRUE(zr8::test::waitUntil([&] { return logos[0].load() >= 1; }, AttenteMsCanauxMagneto));
    canaux.clear();

    EXPECT_GE(h.NombreImages(), 99u);
    const std::string trace = Trace(0);
    EXPECT_EQ(Occurrences(trace, "TRF FIC VIDEO"), 2u) << "each minute fetched once";
    EXPECT_GE(Occurrences(trace, ") Vide\r\n"), 1u);
    std::size_t restants = 0;
    for (const auto& e : fs::recursive_directory_iterator(dossier / "run"))
        restants += e.path().filename().string().rfind("magneto_video", 0) == 0 ? 1 : 0;
    EXPECT_EQ(restants, 0u) << "the work files go with the channel";
}

TEST_F(CanalMagnetoTest, APaneHandedToTheReducedRateThreadIsLeftAlone)
{
    Minutes("CAM1", CodecFlux::H264, "P4000");
    Voie(0, "CAM1", 2);
    Lit(0, [](FicheVoie& f) { return f.Attente = 1; });
    HorlogeCanal& h = Horloge(0);
    ThMagnetoVoie& canal = Demarre(0);
    ASSERT_TRUE(zr8::test::waitUntil([&] { return h.Attentes().size() > 200; }, AttenteMsCanauxMagneto));
    EXPECT_EQ(h.NombreImages(), 0u);
    EXPECT_FALSE(canal.DecodeurPris);
    EXPECT_EQ(TableVoies[0].DecodeurLectureOuvert.load(), 0) << "the owner byte stays free for the other thread";

    Lit(0, [](FicheVoie& f) { return f.Attente = 0; });
    ASSERT_TRUE(zr8::test::waitUntil([] { return Terminee(0); }, AttenteMsCanauxMagneto));
    EXPECT_GE(h.NombreImages(), 99u);
}
