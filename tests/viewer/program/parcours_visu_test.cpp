// The viewer's main tasks done with the mouse on the real window (parcours_visu.h): each journey
// finds its controls by what a user reads, clicks them with the X server's pointer and checks
// after each step what the user would see.
#include <gtest/gtest.h>

#include <QScreen>

#include <chrono>

#include <unistd.h>

#include "support/attente.h"
#include "support/parcours/controles_lus.h"
#include "support/process/enfants.h"
#include "tools/viewer/pilote_visu.h"
#include "viewer/shell/arbre/arbre_lecteur.h"
#include "viewer/shell/lecteur_principale.h"
#include "parcours_visu.h"

using parcours_visu::CameraVoie;
using parcours_visu::Visu;
using parcours_visu::OuvrePanneau;
using parcours_visu::Ouvert;
using parcours_visu::Panneau;
using parcours_visu::PanneauOuvert;
using parcours_visu::Texte;

namespace {

bool CouvreEcran()
{
    QWidget* f = FenetreVisible();
    return f && zr8::test::MaximiseeSurEcran(*f);
}

// Live on 16 panes; each roll-up panel opens at a click on its caption and is still open 5 s
// later; the 4-pane mosaic of "Mosaïques" shows 4 panes with pictures; that panel rolls up 10 s
// after the choice.
TEST(ParcoursVisu, RollUpPanelsOpenAndTheFourPaneMosaicPlays)
{
    Visu visu;
    ASSERT_TRUE(visu.Pret());
    zr8::test::Parcours& p = visu.P();
    visu.Lance([&] {
        EXPECT_TRUE(p.Attend(CouvreEcran, "the main window maximised, its title bar on the screen", 5000));
        ASSERT_TRUE(Visu::ModeLive());
        ASSERT_EQ(Visu::VoiesMosaique(), 16);
        ASSERT_TRUE(visu.VoiesAnimees(16, "pictures in the 16 live panes"));
        for (const char* panneau : {"Mosaïques", "Apparence", "Audio"}) {
            SCOPED_TRACE(panneau);
            ASSERT_FALSE(PanneauOuvert(p, panneau));
            ASSERT_TRUE(OuvrePanneau(p, panneau));
            zr8::test::Parcours::Patiente(5000);
            EXPECT_TRUE(PanneauOuvert(p, panneau)) << "still open 5 s later";
            // "Mosaïques" rolls up 10 s after the click; the panels below it move up then.
            if (panneau == std::string("Mosaïques")) {
                ASSERT_TRUE(p.Attend([&] { return !Ouvert(Panneau(p, "Mosaïques")); }, "\"Mosaïques\" rolled up", 10000));
            }
        }
        ASSERT_TRUE(OuvrePanneau(p, "Mosaïques"));
        ASSERT_TRUE(p.Clique("4", "Mosaïques"));
        ASSERT_TRUE(p.Attend([] { return Visu::VoiesMosaique() == 4; }, "the 4-pane mosaic", 10000));
        ASSERT_TRUE(visu.VoiesAnimees(4, "pictures in the 4 panes"));
        EXPECT_TRUE(p.Attend([&] { return !Ouvert(Panneau(p, "Mosaïques")); }, "\"Mosaïques\" rolled up 10 s after the choice", 15000));
    });
}

// The thumbnail of the visible top-level window captioned "Vignette"; none when it is hidden.
QWidget* Vignette()
{
    for (QWidget* f : QApplication::topLevelWidgets())
        if (f->isVisible() && f->windowTitle() == "Vignette")
            return f;
    return nullptr;
}

// Live, CAM5 clicked in the tree: its thumbnail shows; held by its lower right corner and dragged
// with the pointer to just inside pane 3's upper left corner, it lands in pane 3 (its centre lies
// over pane 2), and once the tree has picked CAM5 again no thumbnail is left on the screen.
TEST(ParcoursVisu, AThumbnailDraggedLandsUnderThePointerAndLeavesNothing)
{
    Visu visu;
    ASSERT_TRUE(visu.Pret());
    zr8::test::Parcours& p = visu.P();
    visu.Lance([&] {
        ASSERT_TRUE(p.Attend([] { return Visu::ModeLive() && Visu::VoiesMosaique() == 16; }, "16 live panes"));
        ASSERT_TRUE(p.CliqueElement("Caméras > CAM5"));
        // Shown by Qt is not yet on the screen: the drag waits for the window manager to map it.
        ASSERT_TRUE(p.Attend([] { return Vignette() && zr8::test::Parcours::Obstacle(*Vignette()).empty(); },
                             "CAM5's thumbnail on the screen", 10000));
        std::string avant;
        p.SurProgramme([&] { avant = CameraVoie(2); });
        ASSERT_NE(avant, "CAM5");
        ASSERT_TRUE(p.GlisseDe("the thumbnail", [] { return Vignette(); }, QPoint(112, 82), [&] {
            for (QWidget* f : QApplication::topLevelWidgets())
                if (auto* cible = f->findChild<QWidget*>("Panel3"); cible && cible->isVisible())
                    return cible->mapToGlobal(QPoint(8, 8));
            return QPoint();
        }));
        EXPECT_TRUE(p.Attend([] { return CameraVoie(2) == "CAM5"; }, "CAM5 in pane 3", 10000));
        std::string ailleurs;
        p.SurProgramme([&] {
            for (int v : {0, 1, 3, 4, 5, 6})
                if (CameraVoie(v) == "CAM5")
                    ailleurs += " pane " + std::to_string(v + 1);
        });
        EXPECT_EQ(ailleurs, " pane 5") << "CAM5 only where it was and where it was dropped";
        // The tree has picked CAM5 again and activated it: a thumbnail would have come by then.
        EXPECT_TRUE(p.Attend([] {
            auto* f = dynamic_cast<TLecteurPrincipale*>(FenetreVisible());
            ArbreLecteur* a = f ? f->ArbreCameras : nullptr;
            return a && a->Tree->currentItem() && a->Tree->currentItem()->text(0) == "CAM5"
                && !a->TimerTree->isActive() && !a->TimerVignette->isActive();
        }, "the tree on CAM5 again, its timers run", 10000));
        bool vignette = true;
        p.SurProgramme([&] { vignette = Vignette() != nullptr; });
        EXPECT_FALSE(vignette) << "a thumbnail left on the screen";
    });
}

// Playback of the recorded hour on four panes, faster, paused, stepped picture by picture forward
// and back, stopped, then back to live.
TEST(ParcoursVisu, PlaybackOfAnHourThenBackToLive)
{
    Visu visu;
    ASSERT_TRUE(visu.Pret());
    zr8::test::Parcours& p = visu.P();
    visu.Lance([&] {
        ASSERT_TRUE(visu.LectureQuatreVoies());
        ASSERT_TRUE(p.Glisse("x 1", 6));
        EXPECT_EQ(Texte(p, "LabelVitesse"), "x 2");
        ASSERT_TRUE(p.Glisse("x 2", 20));
        EXPECT_EQ(Texte(p, "LabelVitesse"), "x 16");
        ASSERT_TRUE(visu.VoiesAnimees(4, "the recordings playing at x 16"));
        ASSERT_TRUE(p.Clique("Pause"));
        EXPECT_TRUE(p.Attend([&] { return Texte(p, "LabelEtatPlay") == "PAUSE"; }, "PAUSE shown", 10000));
        // Each press of "Image suivante" shows the next picture, each press of "Image précédente"
        // the picture before (Next then shows the same picture again): the minute's progress moves
        // by one picture (a fifth of a second here), never by a jump. The MJPEG pane keeps the
        // speed of its minute's start (x 1) in a mosaic, so the forward steps, as long as the
        // fastest pane's picture, move it by one picture only once their time reaches its own
        // interval; back, it holds at its pass's first picture.
        zr8::test::Parcours::Patiente(1000);
        const char* const boutons[] = {"Image suivante", "Image suivante", "Image suivante",
                                       "Image précédente", "Image précédente", "Image suivante"};
        for (const char* bouton : boutons) {
            SCOPED_TRACE(bouton);
            const double sens = bouton == std::string("Image suivante") ? 1 : -1;
            const std::vector<double> avant = visu.Avancements(4);
            ASSERT_TRUE(p.Clique(bouton));
            std::vector<double> apres;
            EXPECT_TRUE(p.Attend([&] {
                apres = Visu::AvancementsSurPlace(4);
                for (size_t v = 0; v < apres.size(); ++v)
                    if (v != parcours_visu::VoieMjpeg && apres[v] == avant[v])
                        return false;
                return true;
            }, "a picture further on every pane", 10000));
            zr8::test::Parcours::Patiente(500);
            apres = visu.Avancements(4);
            for (size_t v = 0; v < apres.size(); ++v) {
                const double pas = sens * (apres[v] - avant[v]);
                if (v == parcours_visu::VoieMjpeg) {
                    EXPECT_GE(pas, 0) << "pane " << v;
                    EXPECT_LE(pas, parcours_visu::UneImage * 1.5) << "pane " << v << ": at most one picture";
                } else {
                    EXPECT_NEAR(pas, parcours_visu::UneImage, parcours_visu::UneImage / 2) << "pane " << v;
                }
            }
        }
        // Stopped, the window still covers the screen exactly: the playback row, Play back in
        // Stop's place, has not widened it.
        ASSERT_TRUE(p.Clique("Stop"));
        ASSERT_TRUE(p.Attend([&] { return Texte(p, "LabelEtatPlay") == "STOP"; }, "STOP shown", 10000));
        EXPECT_TRUE(p.Attend(CouvreEcran, "the main window maximised after Stop, its title bar on the screen", 5000));
        ASSERT_TRUE(p.Clique("Monitoring"));
        ASSERT_TRUE(p.Attend([] { return Visu::ModeLive(); }, "live mode"));
        ASSERT_TRUE(visu.VoiesAnimees(Visu::VoiesMosaique(), "pictures in the live panes"));
    });
}

// The time "hh:mm:ss" of the playback label in seconds of the day; -1 when it reads otherwise.
int SecondesDuJour(const QString& texte)
{
    const QStringList parties = texte.split(':');
    if (parties.size() != 3)
        return -1;
    return parties[0].toInt() * 3600 + parties[1].toInt() * 60 + parties[2].toInt();
}

// At x 4 on four panes the MJPEG pane keeps the speed of its minute's start (x 1): the other panes
// finish their minute a long while before it. The time the user reads while the recordings play
// forward never runs back, through that wait and over the minute change that ends it.
TEST(ParcoursVisu, AtX4WithAnMjpegPaneTheTimeShownNeverRunsBack)
{
    Visu visu;
    ASSERT_TRUE(visu.Pret());
    zr8::test::Parcours& p = visu.P();
    visu.Lance([&] {
        ASSERT_TRUE(visu.LectureQuatreVoies());
        ASSERT_TRUE(p.Glisse("x 1", 8));
        ASSERT_EQ(Texte(p, "LabelVitesse"), "x 4");
        const int premiere = SecondesDuJour(Texte(p, "LabelHeure"));
        ASSERT_GE(premiere, 0) << Texte(p, "LabelHeure").toStdString();
        const int minuteSuivante = (premiere / 60 + 1) * 60;
        // Read every 100 ms until 5 s into the next minute (the slow pane's minute lasts 60 s).
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(150);
        QString avant = Texte(p, "LabelHeure");
        bool seulMjpegJoue = false;
        for (int lu = premiere; lu < minuteSuivante + 5;) {
            ASSERT_FALSE(p.Fini()) << "the viewer ended";
            ASSERT_LT(std::chrono::steady_clock::now(), limite) << "still " << avant.toStdString();
            zr8::test::Parcours::Patiente(100);
            const std::vector<double> avancements = visu.Avancements(4);
            const QString texte = Texte(p, "LabelHeure");
            const int maintenant = SecondesDuJour(texte);
            ASSERT_GE(maintenant, lu) << avant.toStdString() << " then " << texte.toStdString();
            lu = maintenant;
            avant = texte;
            bool autresFinies = true;
            for (size_t v = 0; v < avancements.size(); ++v)
                if (v != parcours_visu::VoieMjpeg && avancements[v] < 99)
                    autresFinies = false;
            seulMjpegJoue = seulMjpegJoue || (autresFinies && avancements[parcours_visu::VoieMjpeg] < 80);
        }
        EXPECT_TRUE(seulMjpegJoue) << "the other panes had finished their minute while the MJPEG pane played on";
    });
}

} // namespace

namespace {

// The live dispatchers this process's viewer started.
std::vector<zr8::test::ProcessusEnfant> Dispatcheurs() { return zr8::test::enfantsNommes(::getpid(), "zr8_dis"); }

bool BoiteOuverte() { return zr8::test::BoiteOuverte() != nullptr; }

// Closing the window asks first: "Non" keeps the viewer, "Oui" ends it and its dispatcher, and
// nothing of the viewer's is left running.
TEST(ParcoursVisu, ClosingAsksThenEndsTheViewerAndItsDispatcher)
{
    Visu visu;
    ASSERT_TRUE(visu.Pret());
    visu.AvecDispatcheur();
    zr8::test::Parcours& p = visu.P();
    std::vector<zr8::test::ProcessusEnfant> dispatcheurs;
    const int code = visu.Lance([&] {
        ASSERT_TRUE(zr8::test::waitUntil([&] { return !(dispatcheurs = Dispatcheurs()).empty(); }, 30000))
            << "the viewer started its dispatcher";
        ASSERT_TRUE(p.FermeFenetre("Monitoring"));
        ASSERT_TRUE(p.Attend(BoiteOuverte, "the question before closing", 10000));
        ASSERT_TRUE(p.Clique("Non"));
        ASSERT_TRUE(p.Attend([] { return !BoiteOuverte(); }, "the question gone", 10000));
        zr8::test::Parcours::Patiente(1000);
        ASSERT_FALSE(p.Fini()) << "\"Non\" keeps the viewer";
        ASSERT_TRUE(p.Attend([] { return Visu::ModeLive() && FenetreVisible(); }, "the main window still shown", 5000));
        ASSERT_TRUE(p.FermeFenetre("Monitoring"));
        ASSERT_TRUE(p.Attend(BoiteOuverte, "the question before closing", 10000));
        ASSERT_TRUE(p.Clique("Oui"));
        EXPECT_TRUE(zr8::test::waitUntil([&] { return p.Fini(); }, 30000)) << "\"Oui\" ends the viewer";
    });
    EXPECT_EQ(code, 0);
    ASSERT_FALSE(dispatcheurs.empty());
    EXPECT_TRUE(zr8::test::waitUntil([&] { return !zr8::test::processusVivant(dispatcheurs[0].pid); }, 10000))
        << "the dispatcher ended with the viewer";
    EXPECT_TRUE(Dispatcheurs().empty());
}

} // namespace
