// The displayed-rate list ("Affichage") on the real window, on Qt's offscreen platform: it
// follows the layout changes, reads a steady rate for a steady camera whatever the bursts of its
// pictures and the refreshes of the list, and its first list after the live start is real. The
// test plays the panes' pictures itself on a clock that does not sleep.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QListWidget>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "fenetre_voies_test.h"
#include "support/fake_clock.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/mosaiques.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/shell/alarmes/alarmes_lecteur.h"
#include "viewer/shell/alarmes/crochet_messages.h"
#include "viewer/shell/modes_lecteur.h"

namespace {

class EtatsAffichage_ : public FenetreVoiesTest {
protected:
    EtatsAffichage_()
    {
        zr8::setClock(&horloge);
        horloge.advance(3'600'000); // an hour after the machine's start
        VoiesEtCameras(12);
        f = &FenetreNeufVoies();
        f->TimerNettoie->stop();
        f->TimerHorloge->stop();
        // No live thread set: the test plays the panes' pictures itself (a decode thread with no
        // recorder would restart its pane's count).
        f->Jeux().ThreadsLiveActifs = 1;
        f->BoutonAffichage->OnClick(f->BoutonAffichage);
    }
    ~EtatsAffichage_() override
    {
        fenetre.reset(); // its threads hold the clock
        zr8::setClock(nullptr);
    }

    ReactionsAlarmes& Alarmes() { return *f->ApplicationEvents1->Alarmes; }
    // `images` pictures on every pane of the layout that shows a camera.
    static void Images(int images)
    {
        for (int i = 0; i < NombreVoiesMosaique.load(); ++i)
            SousVerrouVoie(i, [&](FicheVoie& v) {
                if (v.CleCamera > 0)
                    v.CompteurImages += images;
            });
    }
    // A second of the display timer (five ticks, a list), `images` pictures a second on each pane.
    std::vector<std::string> Seconde(int images)
    {
        for (int t = 0; t < 5; ++t) {
            horloge.advance(200);
            Images(images / 5);
            Alarmes().TimerAffichageTimer();
        }
        return Lignes();
    }
    std::vector<std::string> Lignes() const
    {
        std::vector<std::string> lignes;
        for (int r = 0; r < f->ListeEtats->count(); ++r)
            lignes.push_back(f->ListeEtats->item(r)->text().toStdString());
        return lignes;
    }
    // The list of the panes 1 .. n of the layout, CAM1.., each at `debit`.
    static std::vector<std::string> Attendues(int n, int debit)
    {
        std::vector<std::string> lignes;
        for (int k = 1; k <= n; ++k)
            lignes.push_back("CAM" + std::to_string(k) + " : " + std::to_string(debit) + " fps");
        lignes.insert(lignes.end(), {"", "TOTAL : " + std::to_string(n * debit) + " fps"});
        return lignes;
    }
    bool AffichageChoisi() const
    {
        return f->BoutonAffichage->ColorFrom() == LookVisu().CouleurSurvolDe && !f->ListeEtats->isHidden() &&
               f->ListeAlarmes->isHidden();
    }

    zr8::test::FakeClock horloge;
    TLecteurPrincipale* f = nullptr;
};

TEST_F(EtatsAffichage_, TheListFollowsEveryLayoutChangeAndComesBackWithTheMosaic)
{
    struct Cas {
        const char* nom;
        bool parEcran;
        std::function<void()> aller, retour;
        bool uneVoie; // the one-pane mosaic is on screen between the two
    } cas[] = {
        {"full screen and Escape", false, [this] { f->BoutonMasquer->OnClick(f->BoutonMasquer); },
         [this] {
             QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QCoreApplication::sendEvent(f, &echap);
         },
         false},
        {"one pane alone in place", false, [this] { f->Vue->BasculeVueUnique(2); },
         [this] { f->Vue->BasculeVueUnique(2); }, false},
        {"one pane alone through the one-pane mosaic", true, [this] { f->Vue->BasculeVueUnique(2); },
         [this] { f->Vue->BasculeVueUnique(0); }, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Lecteur().Enregistreur.FixeBasculeQualiteDoubleClic(c.parEcran);
        horloge.advance(1000);
        c.aller();
        if (c.uneVoie) {
            Seconde(25);
            EXPECT_EQ(Seconde(25), (std::vector<std::string>{"CAM3 : 25 fps", "", "TOTAL : 25 fps"}));
        }
        horloge.advance(1000);
        c.retour();
        if (c.parEcran) {
            // The screen given back reloads the camera table, empty here: the cameras and the
            // panes again, as the screen had them.
            Cameras(12);
            ChoisitMosaique(1, 0, 0);
        }
        ASSERT_EQ(NombreVoiesMosaique.load(), 9);
        EXPECT_TRUE(AffichageChoisi());
        for (int s = 0; s < 6; ++s)
            Seconde(25);
        EXPECT_EQ(Seconde(25), Attendues(9, 25));
    }
}

// Pictures come five at a time every 200 ms (25 a second), each pane at its own moment, and the
// list is rebuilt by the display timer and again 30 ms after each of its ticks (the recorder's
// rate notices): every row reads 23 to 27 and the total is the sum of the rows.
TEST_F(EtatsAffichage_, ASteadyCameraReadsSteadyUnderBurstsAndCloseRefreshes)
{
    const uint32_t notice = Visu().Messages[MessageZr8::INFO_ENREG];
    int listes = 0;
    const auto verifie = [&](int ms) {
        const std::vector<std::string> lignes = Lignes();
        ASSERT_EQ(lignes.size(), 11u) << ms;
        int somme = 0;
        for (std::size_t r = 0; r < 9; ++r) {
            int k = 0, debit = -1;
            ASSERT_EQ(std::sscanf(lignes[r].c_str(), "CAM%d : %d fps", &k, &debit), 2) << lignes[r];
            EXPECT_GE(debit, 23) << lignes[r] << " at " << ms << " ms";
            EXPECT_LE(debit, 27) << lignes[r] << " at " << ms << " ms";
            somme += debit;
        }
        EXPECT_EQ(lignes[10], "TOTAL : " + std::to_string(somme) + " fps") << ms;
        ++listes;
    };
    for (int ms = 10; ms <= 15000; ms += 10) {
        horloge.advance(10);
        for (int i = 0; i < NombreVoiesMosaique.load(); ++i)
            if ((ms + 20 * i) % 200 == 0)
                SousVerrouVoie(i, [](FicheVoie& v) { v.CompteurImages += 5; });
        if (ms % 200 == 100)
            Alarmes().TimerAffichageTimer();
        if (ms % 200 == 130)
            f->ApplicationEvents1->ApplicationEvents1Message(notice, 101, 0x10000 | 25);
        if (ms >= 7000 && (ms % 1000 == 100 || ms % 200 == 130))
            verifie(ms);
        if (HasFatalFailure())
            return;
    }
    EXPECT_GE(listes, 40);
}

// The first list after the live start shows what the panes showed since the start, whatever
// the machine's uptime.
TEST_F(EtatsAffichage_, TheFirstListAfterTheLiveStartIsReal)
{
    Lecteur().ModeLive = 0;
    const int64_t avant = horloge.nowMs();
    InitModeLive(*f, 1, false);
    ChoisitMosaique(1, 0, 0); // the panes CAM1 .. CAM9 (no remembered screen here)
    for (int i = 0; i < 9; ++i)
        EXPECT_GE(TableVoies[static_cast<std::size_t>(i)].DebutComptage, avant) << "pane " << i;
    EXPECT_TRUE(AffichageChoisi());
    // 25 pictures on each pane over the start's own waits and a second: the list reads them
    // over that time, not over the machine's uptime.
    const int64_t depuis = horloge.nowMs() + 1000 - TableVoies[0].DebutComptage;
    ASSERT_LT(depuis, 5000);
    EXPECT_EQ(Seconde(25), Attendues(9, static_cast<int>((25'000 + depuis / 2) / depuis)));
}

} // namespace
