// The screen alarm on the real window, on Qt's offscreen platform: the dispatcher's notification
// goes through the window's message handler, from the mosaic, an enlarged pane, a plan layout or
// full screen, in both enlarged views (in place, or through the one-pane mosaic), and each
// alarm ends with its camera enlarged in its pane. Waits run on a clock that does not sleep.
#include <gtest/gtest.h>

#include <QLabel>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fenetre_voies_test.h"
#include "support/fake_clock.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/mosaiques.h"
#include "viewer/panes/table_plans.h"
#include "viewer/panes/voies_mosaique.h"
#include "services/recorder/configuration_demo.h"
#include "support/ports_de_test.h"
#include "viewer/shell/alarmes/crochet_messages.h"
#include "viewer/shell/modes_lecteur.h"
#include "viewer/shell/voies/plans_voies.h"

namespace {

enum class Depart { Mosaique, VoieAgrandie, Plan, PleinEcran, Cycle };

class AlarmeEcran_ : public FenetreVoiesTest {
protected:
    AlarmeEcran_()
    {
        zr8::setClock(&horloge);
        VoiesEtCameras(12);
        Plan();
        OptionsLecteur options;
        options.Crochet.Alarmes.Secondes = [this] { return secondes; };
        options.Crochet.Alarmes.HorlogeMs = [this] { return horloge.nowMs(); };
        f = &FenetreNeufVoies(true, options);
        f->TimerNettoie->stop(); // the idle-pane clean-up would empty the plan pane mid-test
        f->TimerHorloge->stop();
        // No pane thread: nothing asks a recorder, the test watches the panes' records.
        f->Jeux().ThreadsLiveActifs = f->Jeux().ThreadsMagnetoActifs = 1;
    }
    ~AlarmeEcran_() override
    {
        fenetre.reset(); // its threads hold the clock
        zr8::setClock(nullptr);
    }

    // Plan "Hall" with CAM1 on it, as the plan alarm shows it: six panes, the plan in the first.
    void Plan()
    {
        const std::filesystem::path image = racine / "DONNEES" / "PLANS" / "hall.png";
        ::Image(image, {200, 100}, Qt::green);
        NombrePlans = 1;
        FichePlan& p = TablePlans[0];
        p = FichePlan{};
        p.IdPlan = 1;
        std::strcpy(p.NomPlan, "Hall");
        std::snprintf(p.ImagePlan, sizeof p.ImagePlan, "%s", image.c_str());
        p.NombreIcones = 1;
        p.Icones[0] = TableCameras[0];
    }
    void Prepare(Depart d)
    {
        switch (d) {
        case Depart::Mosaique:
            return;
        case Depart::VoieAgrandie:
            f->Vue->BasculeVueUnique(4);
            ASSERT_EQ(Enlarged(), "CAM5");
            return;
        case Depart::Plan:
            f->Plans->TimerPCPlanTimer("Hall");
            ASSERT_EQ(TableVoies[0].AffichePlan, 1);
            ASSERT_EQ(NombreVoiesMosaique.load(), 6);
            return;
        case Depart::PleinEcran:
            f->Vue->OuvrePleinEcran();
            ASSERT_EQ(Mosaique().PleinEcran, 1);
            return;
        case Depart::Cycle:
            f->FlagCycle->setChecked(true); // "Permuter tt": a double-click does nothing then
            return;
        }
    }
    // The dispatcher's screen alarm for the camera of key `cle`, as its notification reaches the
    // window.
    void AlarmeCle(int32_t cle)
    {
        secondes += 6;
        horloge.advance(6000);
        f->ApplicationEvents1->ApplicationEvents1Message(Visu().Messages[MessageZr8::DISPATCH_AL], 11,
                                                         static_cast<uint32_t>(cle));
    }
    void Alarme(int k) { AlarmeCle(100 + k); }
    // The camera names of the panes of the layout.
    static std::vector<std::string> Voies()
    {
        std::vector<std::string> noms;
        for (int i = 0; i < NombreVoiesMosaique.load(); ++i)
            noms.emplace_back(TableVoies[static_cast<std::size_t>(i)].NomCamera);
        return noms;
    }
    // The pane shown enlarged: in place over the mosaic area, or alone in the one-pane mosaic.
    int VoieEnlarged() const
    {
        if (Mosaique().VueUniqueParEcran)
            return NombreVoiesMosaique.load() == 1 ? 0 : -2;
        return Live().VueAgrandie ? Live().VoieAgrandie : -1;
    }
    std::string Enlarged() const
    {
        const int voie = VoieEnlarged();
        return voie < 0 ? "" : TableVoies[static_cast<std::size_t>(voie)].NomCamera;
    }
    QWidget* Boite(int voie) const { return f->ZoneVoies->findChild<QWidget*>(QString("Panel%1").arg(voie + 1)); }
    QString Titre(int voie) const
    {
        auto* titre = f->ZoneVoies->findChild<QLabel*>(QString("Titre%1").arg(voie + 1));
        return titre ? titre->text() : QString();
    }

    zr8::test::FakeClock horloge;
    int64_t secondes = 1700000000;
    TLecteurPrincipale* f = nullptr;
};

// The camera of every alarm ends enlarged in its pane, titled as itself; a pane keeps its camera
// unless the alarm's camera was on no pane, which then takes the first pane without a plan.
TEST_F(AlarmeEcran_, EveryScreenAlarmEndsWithItsCameraEnlargedWhateverWasOnScreen)
{
    struct Cas {
        const char* nom;
        Depart depart;
        std::vector<int> alarmes;
    } cas[] = {
        {"the same camera twice", Depart::Mosaique, {3, 3}},
        {"two cameras", Depart::Mosaique, {3, 7}},
        {"three in a row, the last on no pane", Depart::Mosaique, {3, 7, 11}},
        {"the enlarged camera, then another", Depart::VoieAgrandie, {5, 2}},
        {"another pane enlarged", Depart::VoieAgrandie, {8}},
        {"from a plan", Depart::Plan, {2, 7}},
        {"from a plan, a camera on no pane", Depart::Plan, {9, 9}},
        {"full screen", Depart::PleinEcran, {4, 6}},
        {"the screens cycling", Depart::Cycle, {6}},
    };
    for (const bool parEcran : {false, true})
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(c.nom) + (parEcran ? ", through the one-pane mosaic" : ", in place"));
            VoiesEtCameras(12); // a screen given back reloads the tables: cameras and plan again
            Plan();
            f->FlagAutoRemplissage->setChecked(true);
            f->DebutAutoRemplissage->setText("1");
            Mosaique().VueUniqueParEcran = 0;
            ChoisitMosaique(1, 0, 0);
            Lecteur().Enregistreur.FixeBasculeQualiteDoubleClic(parEcran);
            horloge.advance(1000);
            Prepare(c.depart);
            if (HasFatalFailure())
                return;
            std::vector<std::string> attendues = Voies();
            for (const int k : c.alarmes) {
                const std::string nom = "CAM" + std::to_string(k);
                SCOPED_TRACE(nom);
                Alarme(k);
                ASSERT_EQ(Enlarged(), nom);
                const int voie = VoieEnlarged();
                EXPECT_EQ(TableVoies[static_cast<std::size_t>(voie)].CleCamera, 100 + k);
                EXPECT_EQ(TableVoies[static_cast<std::size_t>(voie)].AffichePlan, 0);
                EXPECT_EQ(Titre(voie).toStdString(), nom);
                EXPECT_TRUE(f->FlagAutoRemplissage->isChecked()) << "restored";
                EXPECT_FALSE(f->FlagCycle->isChecked()) << "the cycle would hide the camera";
                if (parEcran) {
                    EXPECT_EQ(Voies(), std::vector<std::string>{nom}) << "the one-pane mosaic";
                    continue;
                }
                auto place = std::find(attendues.begin(), attendues.end(), nom);
                if (place == attendues.end()) {
                    place = attendues.begin() + (c.depart == Depart::Plan ? 1 : 0);
                    *place = nom;
                }
                EXPECT_EQ(voie, place - attendues.begin());
                EXPECT_EQ(Voies(), attendues);
                EXPECT_EQ(Boite(voie)->geometry(), f->ZoneVoies->rect());
                EXPECT_TRUE(Boite(voie)->isVisible());
                for (int i = 0; i < NombreVoiesMosaique.load(); ++i)
                    if (i != voie)
                        EXPECT_FALSE(Boite(i)->isVisible()) << "pane " << i;
            }
            if (c.depart == Depart::Plan && !parEcran)
                EXPECT_EQ(TableVoies[0].AffichePlan, 1) << "the plan stays in its pane";
            // Back to the mosaic for the next case, as a double-click gives it.
            horloge.advance(1000);
            f->Vue->BasculeVueUnique(VoieEnlarged());
            horloge.advance(1000);
            if (Mosaique().PleinEcran)
                f->Vue->QuittePleinEcran();
        }
}

// From playback the alarm comes back to live, as the "Live" button does, and shows its camera
// enlarged; a viewer started for playback alone stays in playback.
TEST_F(AlarmeEcran_, FromPlaybackTheAlarmComesBackToLiveWithItsCameraEnlarged)
{
    // The camera table the live start reads, its recorder on a port of the test's own.
    ASSERT_TRUE(zr8::test::EcritDemoDeTest(racine.path()));
    InitModeLive(*f, 1, true);
    int32_t cle = -1;
    for (int i = 0; i < NombreCameras; ++i)
        if (std::string(TableCameras[static_cast<std::size_t>(i)].NomCamera) == "CAM7")
            cle = TableCameras[static_cast<std::size_t>(i)].CleCamera;
    ASSERT_GT(cle, 0);
    InitModeMagneto(*f);
    f->Jeux().ThreadsLiveActifs = 1;
    ASSERT_EQ(Lecteur().ModeLive, 0);

    Visu().Mots.DemarrageMagneto = 1;
    AlarmeCle(cle);
    EXPECT_EQ(Lecteur().ModeLive, 0) << "started for playback alone";
    Visu().Mots.DemarrageMagneto = 0;
    AlarmeCle(cle);
    EXPECT_EQ(Lecteur().ModeLive, 1);
    EXPECT_EQ(Enlarged(), "CAM7");
    EXPECT_EQ(Titre(VoieEnlarged()).toStdString(), "CAM7");
}

} // namespace
