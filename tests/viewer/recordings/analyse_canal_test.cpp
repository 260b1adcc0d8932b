// The motion re-analysis in the playback channels over an H.264 and an MJPEG fixture minute: pane 0 samples
// its pictures at most every 500 ms of its clock and hands them over to the dialog under its
// lock; pane 1, playing beside it, never samples.
#include "canal_magneto_fixture.h"

#include "viewer/panes/analyse_magneto.h"

using namespace magneto_test;

namespace {

class AnalyseCanal : public CanalMagnetoTest {
protected:
    AnalyseCanal()
    {
        EtatAnalyse().ModeAnalyseMagneto = 1;
        EtatAnalyse().PermissionEchantillon = 1;
        EtatAnalyse().ZoneAnalyseDefinie = 0;
    }
    ~AnalyseCanal() override
    {
        canaux.clear();
        EtatAnalyse().ModeAnalyseMagneto = 0;
        EtatAnalyse().PermissionEchantillon = 0;
    }
};

// An MJPEG minute of the suite's media, decoded by the channel at full size for the analysis.
void MinuteMjpeg(const fs::path& disques)
{
    static zr8::test::TempFolder media;
    ASSERT_TRUE(recorder_test::FaitMedia(media.path(), "MJPEG", ".mjpeg"));
    DescriptionFixture d;
    d.racine = "c:\\rec\\CAMJ";
    d.codec = CodecFlux::Mjpeg;
    d.flux = media.path() / "MJPEG.mjpeg";
    d.date = Date;
    d.heure = Heure;
    d.minutes = *LitMinutesFixture("F");
    std::string erreur;
    ASSERT_TRUE(EcritFixture(d, disques, erreur)) << erreur;
}

struct CodecCas {
    const char* camera;
    int32_t codec;
};

void PrintTo(const CodecCas& c, std::ostream* os)
{
    *os << c.camera;
}

class AnalyseCodecs : public AnalyseCanal, public ::testing::WithParamInterface<CodecCas> {};

TEST_P(AnalyseCodecs, Pane0SamplesEvery500MsAndPane1Never)
{
    const CodecCas c = GetParam();
    if (c.codec == 2)
        Minutes(c.camera, CodecFlux::H264, "F");
    else
        MinuteMjpeg(disques());
    Voie(0, c.camera, c.codec);
    Voie(1, c.camera, c.codec);
    for (int voie : {0, 1})
        Lit(voie, [](FicheVoie& f) { return f.NombreBlobsAnalyse = 5; });
    // The dialog's side: each hand-over taken at the channel's next wait.
    std::vector<int64_t> remises;
    HorlogeCanal& horloge = Horloge(0);
    horloge.crochet_ = [&](int64_t) {
        if (Lit(0, [](FicheVoie& f) { return std::exchange(f.NouvelleDetectionAnalyse, uint8_t{0}) != 0; }))
            remises.push_back(horloge.nowMs());
    };
    Demarre(0);
    Demarre(1);
    ASSERT_TRUE(zr8::test::waitUntil([] { return Terminee(0) && Terminee(1); }, 60000));
    canaux.clear();
    // About two samples a second over the minute.
    ASSERT_GE(remises.size(), 90u);
    ASSERT_LE(remises.size(), 121u);
    for (std::size_t i = 1; i < remises.size(); ++i)
        ASSERT_GT(remises[i] - remises[i - 1], 500) << i;
    EXPECT_EQ(Lit(0, [](FicheVoie& f) { return f.LargeurAnalyse * 1000 + f.HauteurAnalyse; }),
              recorder_test::Largeur * 1000 + recorder_test::Hauteur);
    EXPECT_EQ(Lit(1, [](FicheVoie& f) { return f.NombreBlobsAnalyse + f.HauteurAnalyse + f.NouvelleDetectionAnalyse; }), 0);
}

INSTANTIATE_TEST_SUITE_P(Codecs, AnalyseCodecs, ::testing::Values(CodecCas{"CAM1", 2}, CodecCas{"CAMJ", 1}),
                         [](const auto& info) { return std::string(info.param.codec == 2 ? "H264" : "Mjpeg"); });

} // namespace
