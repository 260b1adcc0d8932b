// The camera tree of the main window on Qt's offscreen platform: filled by the live switch from
// records written byte by byte; a camera picked starts the preview pane and shows the thumbnail
// window with its still picture; a screen picked loads the panes; "Permuter tt" starts the cycle.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QBuffer>
#include <QImage>

#include "fenetre_lecteur_test.h"
#include "platform/bus/qt/bus_qt.h"
#include "support/attente_qt.h"
#include "support/fake_clock.h"
#include "viewer/live/fichiers_bdd.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/liens_arbre.h"
#include "viewer/panes/table_voies.h"
#include "viewer/live/vignette.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/recordings/barre_heures.h"
#include "viewer/shell/arbre/arbre_lecteur.h"
#include "viewer/shell/alarmes/crochet_messages.h"
#include "viewer/shell/modes_lecteur.h"

using namespace zr8::test;

namespace {

std::string Bmp()
{
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "BMP");
    return octets.toStdString();
}

class ArbreLecteur_ : public FenetreLecteurTest {
protected:
    ArbreLecteur_()
    {
        const auto donnees = racine / "DONNEES";
        EcritRecords(donnees / "enregistreurs_v1.dat",
                     {RecordEnregistreur({.Id = 7, .Adresse = "127.0.0.1", .Port = 6100, .Voies = {1, 2}})});
        EcritRecords(donnees / "cameras_v1.dat", {RecordCamera({.Id = 1, .Libelle = "C1"}),
                                                  RecordCamera({.Id = 2, .Libelle = "C2"})});
        EcritRecords(donnees / "monitorings_v1.dat",
                     {RecordMonitoring({{.Libelle = "Duo", .Mosaique = 14,
                                         .Volets = {{.Enregistreur = 7, .Camera = 2},
                                                    {.Enregistreur = 7, .Camera = 1}}},
                                        {.Libelle = "Seule", .Mosaique = 5,
                                         .Volets = {{.Enregistreur = 7, .Camera = 1}}}})});
        writeFile(donnees / "C1.bmp", Bmp());
        Droits().AccesLibre = 1;
        zr8::setClock(&horloge);
    }
    ~ArbreLecteur_() override
    {
        vignette.reset();
        fenetre.reset(); // its threads hold the clock
        zr8::setClock(nullptr);
    }
    QTreeWidgetItem* Noeud(int branche, int enfant) const
    {
        return fenetre->ArbreCameras->Tree->topLevelItem(branche)->child(enfant);
    }

    FakeClock horloge;
    std::unique_ptr<TVignette> vignette;
};

TEST_F(ArbreLecteur_, CameraPickedShowsThumbnailAndStartsThePreview)
{
    TLecteurPrincipale& f = Fenetre();
    vignette = std::make_unique<TVignette>(bus.get(), &horloge);
    zr8::bus::BusQt busQt(*bus);
    QObject::connect(&busQt, &zr8::bus::BusQt::messageRecu, vignette.get(),
                     [v = vignette.get()](quint32 id, quint32 w, quint32 l) {
                         v->ApplicationEvents1Message(id, w, l);
                     });
    vignette->FormCreate();
    InitModeLive(f, 5, true);
    QTreeWidget* arbre = f.ArbreCameras->Tree;
    ASSERT_EQ(arbre, f.findChild<QTreeWidget*>("Tree"));
    ASSERT_EQ(arbre->topLevelItemCount(), 3);
    ASSERT_EQ(arbre->topLevelItem(1)->childCount(), 2);
    EXPECT_EQ(Noeud(1, 0)->text(0), "C1");
    ASSERT_TRUE(attend([&] { return !vignette->isVisible(); }));
    // The hour bar and the minute markers of the previous camera are asked again.
    CachesJourneeMagneto() = {.BarreHeuresChargee = 1, .HeureMarqueursChargee = 9};

    arbre->setCurrentItem(Noeud(1, 0));
    ASSERT_TRUE(attend([&] { return CachesJourneeMagneto().BarreHeuresChargee == 0; }));
    EXPECT_EQ(CachesJourneeMagneto().HeureMarqueursChargee, -1);
    ASSERT_TRUE(attend([&] { return vignette->isVisible(); }));
    EXPECT_STREQ(TableVoies[VoieApercu].NomCamera, "C1");
    EXPECT_EQ(TableVoies[VoieApercu].VoieActive, 1);
    EXPECT_EQ(TableVoies[VoieApercu].PortEnregistreur, 6100);
    ASSERT_TRUE(attend([&] { return vignette->Image1->isVisibleTo(vignette.get()); }));
    EXPECT_EQ(vignette->Image1->pixmap().toImage().pixelColor(2, 2), QColor(Qt::blue));

    // The camera root selected by an assignment hides the thumbnail again.
    Liens().SelectionneRacineCameras();
    EXPECT_TRUE(attend([&] { return !vignette->isVisible(); }));
    EXPECT_EQ(Live().VignetteActive, 0);
}

// A thumbnail dropped on a pane puts its camera there; the assignment selects the camera root,
// then the window selects the camera's node again.
TEST_F(ArbreLecteur_, AThumbnailDropSelectsTheCamerasNodeAgain)
{
    TLecteurPrincipale& f = Fenetre();
    zr8::bus::BusQt busQt(*bus);
    f.ApplicationEvents1->Ecoute(busQt);
    f.resize(1200, 760);
    f.show();
    InitModeLive(f, 5, true);
    QTreeWidget* arbre = f.ArbreCameras->Tree;
    arbre->setCurrentItem(Noeud(1, 0));
    ASSERT_TRUE(attend([&] { return TableVoies[VoieApercu].VoieActive == 1; }));
    auto* toutSon = f.findChild<QAbstractButton*>("BoutonToutSon");
    ASSERT_TRUE(toutSon);
    toutSon->setChecked(true); // the camera placed hears its sound when allowed
    EXPECT_TRUE(Liens().BoutonToutSon());
    auto* panneau = f.findChild<QWidget*>("Panel1");
    ASSERT_TRUE(panneau);
    const QPoint centre = panneau->mapToGlobal(panneau->rect().center());
    bus->post(Visu().Messages[MessageZr8::LACHE_VIGNETTE], static_cast<uint32_t>(centre.x()),
              static_cast<uint32_t>(centre.y()));
    ASSERT_TRUE(attend([] { return std::string(TableVoies[0].NomCamera) == "C1"; })) << TableVoies[0].NomCamera;
    EXPECT_TRUE(attend([&] { return arbre->currentItem() == Noeud(1, 0); }));
    EXPECT_EQ(TableVoies[0].SonActif, TableVoies[0].SonAutorise);
}

TEST_F(ArbreLecteur_, ScreenPickedLoadsThePanesAndTheCycleSteps)
{
    TLecteurPrincipale& f = Fenetre();
    InitModeLive(f, 5, true);
    f.ArbreCameras->Tree->setCurrentItem(Noeud(0, 0));
    ASSERT_TRUE(attend([&] { return TableVoies[1].VoieActive == 1 && NombreVoiesMosaique == 2; }))
        << NombreVoiesMosaique << " " << TableVoies[0].NomCamera;
    EXPECT_STREQ(TableVoies[0].NomCamera, "C2");
    EXPECT_STREQ(TableVoies[1].NomCamera, "C1");

    f.ArbreCameras->DureeCycle->setText("2");
    f.FlagCycle->click();
    CycleEcrans& cycle = *f.ArbreCameras->Cycle;
    EXPECT_TRUE(cycle.TimerCycle.isActive());
    EXPECT_EQ(cycle.TimerCycle.interval(), 2000);
    cycle.TimerCycleTimer();
    EXPECT_EQ(Arbre().EcranCycle, 1);
    ASSERT_TRUE(attend([&] { return TableVoies[0].VoieActive == 1; }));
    EXPECT_EQ(NombreVoiesMosaique.load(), 1);
    f.FlagCycle->click();
    EXPECT_FALSE(cycle.TimerCycle.isActive());
}

} // namespace
