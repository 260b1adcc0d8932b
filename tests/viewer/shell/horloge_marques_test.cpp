// The event marks on the real clocks of both sides: the main window's message hook stamps them
// as the dispatcher's notifications come, the pane's overlay thread (running) and the display
// timer let them fade, each on its own clock object, none replaced. Live and in playback, each mark
// goes more than 5 s and less than 7 s after its notification (or after the playback
// re-analysis saw the motion again); the counter keeps its value.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "fenetre_lecteur_test.h"
#include "support/attente_qt.h"
#include "tables_alarmes.h"
#include "platform/clock.h"
#include "viewer/live/decode/th_visu_aff.h"
#include "viewer/panes/horloge_marques.h"
#include "viewer/panes/plan_voie.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/analyse_magneto.h"
#include "viewer/recordings/echantillon_analyse.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/shell/alarmes/crochet_messages.h"
#include "viewer/shell/alarmes/notifications_alarmes.h"

using namespace zr8::test;

namespace {

constexpr int32_t CleCamera = 5;

class MarquesFenetre : public FenetreLecteurTest {
protected:
    explicit MarquesFenetre(bool live)
    {
        VideTablesAlarmes(4);
        Lecteur().ModeLive = live ? 1 : 0;
        OptionsLecteur options;
        options.Bus = bus.get();
        options.AttenteFermetureMs = 0;
        options.Crochet.Alarmes.Bip = [] {};
        options.Crochet.Alarmes.PeripheriqueSon = "null";
        fenetre = std::make_unique<TLecteurPrincipale>(options);
        // Pane 0 shows the camera, pane 1 a plan with the camera's icon.
        MetCamera(0, CleCamera, "CAM1");
        TableVoies[0].EmplacementAffichage = 0;
        TableVoies[1].EmplacementAffichage = 1;
        TableVoies[1].AffichePlan = 1;
        AjoutePlan("Rdc", {CleCamera});
        PlanVoie().NombreIconesAffichees = 1;
        writeFile(racine / "DONNEES" / ("visu" + std::to_string(CleCamera) + ".tmp"), "1;10;20;640;480;");
        writeFile(racine / "DONNEES" / ("visu" + std::to_string(CleCamera | 1 << 16) + ".tmp"), "1;30;40;640;480;");
        FenetrePrete = 1;
    }
    ~MarquesFenetre() override
    {
        visu.reset();
        FenetrePrete = 0;
        fenetre.reset();
        PlanVoie().NombreIconesAffichees = 0;
    }

    void Notifie(GenreAlarme genre, uint32_t lParam)
    {
        fenetre->ApplicationEvents1->ApplicationEvents1Message(Visu().Messages[MessageZr8::DISPATCH_AL], genre, lParam);
    }
    template <class Lecture> auto Lit(Lecture lecture)
    {
        decltype(lecture(TableVoies[0])) valeur{};
        SousVerrouVoie(0, [&](FicheVoie& v) { valeur = lecture(v); });
        return valeur;
    }

    std::unique_ptr<Th_VisuAff> visu;
};

class MarquesHorlogesReelles : public MarquesFenetre, public ::testing::WithParamInterface<bool> {
protected:
    MarquesHorlogesReelles() : MarquesFenetre(GetParam()) {}
};

struct Suivi {
    const char* nom;
    std::function<bool()> presente;
    int64_t finMs = -1;
};

TEST_P(MarquesHorlogesReelles, EachMarkGoesAfterFiveSecondsAndBeforeSeven)
{
    visu = std::make_unique<Th_VisuAff>(false, 0);
    zr8::Clock& horloge = zr8::clock();
    // The start is taken before the first notification: every stamp comes after it.
    const int64_t debut = horloge.nowMs();
    Notifie(AlarmeMouvement, CleCamera);
    Notifie(AlarmeObjet, CleCamera);
    Notifie(AlarmeSens, CleCamera | 1 << 16);
    Notifie(AlarmeExterne, CleCamera | 1 << 16);
    Notifie(AlarmeCompteur, CleCamera | 42 << 16);
    const int64_t fin = horloge.nowMs();
    const int32_t heureCompteur = Lit([](FicheVoie& v) { return v.HeureCompteur; });
    EXPECT_GE(heureCompteur, SecondesMarques(debut)) << "the counter is stamped on the marks' clock";
    EXPECT_LE(heureCompteur, SecondesMarques(fin));

    FichePlan& plan = TablePlans[PlanAffiche];
    std::vector<Suivi> suivis{
        {"motion", [&] { return Lit([](FicheVoie& v) { return v.MarqueMouvement; }) > 0; }},
        {"object", [&] { return Lit([](FicheVoie& v) { return v.NombrePointsObjet; }) > 0; }},
        {"zone", [&] { return Lit([](FicheVoie& v) { return v.MarqueZone; }) > 0; }},
        {"external alarm", [&] { return Lit([](FicheVoie& v) { return v.MarqueAlarme; }) != 0; }},
        {"plan icon", [&] { return plan.AlarmesIcones[0] != 0; }},
    };
    for (const Suivi& s : suivis)
        ASSERT_TRUE(s.presente()) << s.nom;
    const bool toutes = attend(
        [&] {
            const int64_t maintenant = horloge.nowMs();
            bool finies = true;
            for (Suivi& s : suivis) {
                if (s.finMs < 0 && !s.presente())
                    s.finMs = maintenant;
                finies = finies && s.finMs >= 0;
            }
            return finies;
        },
        9000);
    EXPECT_TRUE(toutes);
    for (const Suivi& s : suivis) {
        EXPECT_GT(s.finMs - debut, 5000) << s.nom;
        EXPECT_LT(s.finMs - debut, 7000) << s.nom;
    }
    EXPECT_EQ(Lit([](FicheVoie& v) { return v.ValeurCompteur; }), 42) << "the counter does not fade";
}

INSTANTIATE_TEST_SUITE_P(LiveEtLecture, MarquesHorlogesReelles, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Live" : "Playback"; });

// Each way a plan icon goes into alarm: the dispatcher's motion and external-input notifications
// and the input state message. The display timer draws the icon in alarm, then back at rest
// more than 5 s and less than 7 s after the notification, on the marks' clock.
struct AlarmeIcone {
    const char* nom;
    std::function<void(TLecteurPrincipale&)> notifie;
};

class IconesHorlogesReelles : public MarquesFenetre, public ::testing::WithParamInterface<AlarmeIcone> {
protected:
    IconesHorlogesReelles() : MarquesFenetre(true) {}
};

TEST_P(IconesHorlogesReelles, TheIconIsDrawnInAlarmAndBackAtRestAfterFiveSeconds)
{
    zr8::Clock& horloge = zr8::clock();
    const FichePlan& plan = TablePlans[PlanAffiche];
    const int64_t debut = horloge.nowMs();
    GetParam().notifie(*fenetre);
    int64_t dessinee = -1, repos = -1;
    ASSERT_TRUE(attend(
        [&] {
            const bool alarme = plan.AlarmesIconesAffichees[0] != 0;
            if (alarme && dessinee < 0)
                dessinee = horloge.nowMs();
            if (!alarme && dessinee >= 0)
                repos = horloge.nowMs();
            return repos >= 0;
        },
        9000))
        << "drawn in alarm at " << dessinee << " ms";
    EXPECT_LT(dessinee - debut, 1000) << "drawn at the next display ticks";
    EXPECT_GT(repos - debut, 5000);
    EXPECT_LT(repos - debut, 7000);
}

INSTANTIATE_TEST_SUITE_P(
    MotionInputAndInputState, IconesHorlogesReelles,
    ::testing::Values(
        AlarmeIcone{"Motion",
                    [](TLecteurPrincipale& f) {
                        f.ApplicationEvents1->ApplicationEvents1Message(Visu().Messages[MessageZr8::DISPATCH_AL],
                                                                        AlarmeMouvement, CleCamera);
                    }},
        AlarmeIcone{"ExternalInput",
                    [](TLecteurPrincipale& f) {
                        f.ApplicationEvents1->ApplicationEvents1Message(Visu().Messages[MessageZr8::DISPATCH_AL],
                                                                        AlarmeExterne, CleCamera | 1 << 16);
                    }},
        AlarmeIcone{"InputState",
                    [](TLecteurPrincipale& f) {
                        f.ApplicationEvents1->ApplicationEvents1Message(Visu().Messages[MessageZr8::INFO_ALARME],
                                                                        CleCamera, 1);
                    }}),
    [](const ::testing::TestParamInfo<AlarmeIcone>& p) { return std::string(p.param.nom); });

// A grey picture of pane 0 with a bright square at x.
ImageRvb Image(int x)
{
    constexpr int L = 160, H = 120;
    ImageRvb i{L, H, std::vector<uint8_t>(std::size_t(L) * H * 3, 100)};
    for (int r = 40; r < 60; ++r)
        std::memset(i.pixels.data() + (std::size_t(r) * L + x) * 3, 220, 20 * 3);
    return i;
}

class MarquesReanalyse : public MarquesFenetre {
protected:
    MarquesReanalyse() : MarquesFenetre(false)
    {
        EtatAnalyseMagneto& e = EtatAnalyse();
        e.ModeAnalyseMagneto = e.PermissionEchantillon = 1;
        e.SensibiliteAnalyse = 50;
        e.SeuilAnalyse = 20;
    }
    ~MarquesReanalyse() override { EtatAnalyse().ModeAnalyseMagneto = EtatAnalyse().PermissionEchantillon = 0; }
};

// In playback the motion re-analysis of pane 0 renews the motion time that the hook set: the mark
// then goes 5 to 7 s after the re-analysis saw motion, both stamps on the same clock.
TEST_F(MarquesReanalyse, MotionSeenAgainKeepsTheMarkFiveSecondsFromThen)
{
    visu = std::make_unique<Th_VisuAff>(false, 0);
    EchantillonAnalyse echantillon(zr8::clock());
    const ImageRvb avant = Image(20), apres = Image(100);
    echantillon.ApresImage(0, false, false, {&avant, nullptr, 0});
    Notifie(AlarmeMouvement, CleCamera);
    laisse(2000);
    ASSERT_GT(Lit([](FicheVoie& v) { return v.MarqueMouvement; }), 0);
    const int64_t revue = zr8::clock().nowMs();
    echantillon.ApresImage(0, false, false, {&apres, nullptr, 0});
    ASSERT_GT(Lit([](FicheVoie& v) { return v.NombreBlobsAnalyse; }), 0) << "the re-analysis saw the box move";
    ASSERT_TRUE(attend([&] { return Lit([](FicheVoie& v) { return v.MarqueMouvement; }) == 0; }, 9000));
    const int64_t fin = zr8::clock().nowMs();
    EXPECT_GT(fin - revue, 5000);
    EXPECT_LT(fin - revue, 7000);
}

} // namespace
