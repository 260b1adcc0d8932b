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
#include "support/souris.h"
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

// The operator's whole drag with the mouse: a button held on a camera node and carried over the
// panes, released there; the thumbnail appears beside the tree, not under that pointer. Held by
// its lower right corner, it is carried to just inside pane 4's upper left corner and released:
// the camera lands in pane 4 (the thumbnail's centre lies over pane 1), and once the tree has
// selected the camera again no thumbnail is left on screen.
TEST_F(ArbreLecteur_, ADragLandsUnderThePointerAndLeavesNothingFloating)
{
    TLecteurPrincipale& f = Fenetre();
    vignette = std::make_unique<TVignette>(bus.get(), &horloge);
    zr8::bus::BusQt busQt(*bus);
    f.ApplicationEvents1->Ecoute(busQt);
    QObject::connect(&busQt, &zr8::bus::BusQt::messageRecu, vignette.get(),
                     [v = vignette.get()](quint32 id, quint32 w, quint32 l) { v->ApplicationEvents1Message(id, w, l); });
    vignette->FormCreate();
    f.resize(1200, 760);
    ASSERT_TRUE(montre(f));
    Live().MosaiqueMemorisee = 2; // four panes, two by two
    InitModeLive(f, 2, true);
    ASSERT_EQ(NombreVoiesMosaique.load(), 4);
    ASSERT_TRUE(attend([&] { return !vignette->isVisible(); }));
    ArbreLecteur& a = *f.ArbreCameras;
    QWidget* vue = a.Tree->viewport();
    auto* panneau2 = f.findChild<QWidget*>("Panel2");
    auto* panneau4 = f.findChild<QWidget*>("Panel4");
    ASSERT_TRUE(panneau2 && panneau4);
    const QPoint noeud = a.Tree->visualItemRect(Noeud(1, 0)).center();
    appuie(*vue, noeud);
    for (int pas = 1; pas <= 4; ++pas) // carried over pane 2, the button held
        survole(*vue, vue->mapFromGlobal(panneau2->mapToGlobal(panneau2->rect().center())) * pas / 4 + noeud * (4 - pas) / 4);
    relache(*vue, vue->mapFromGlobal(panneau2->mapToGlobal(panneau2->rect().center())));
    ASSERT_TRUE(attend([&] { return vignette->isVisible(); }));
    const QRect arbre(a.Tree->mapToGlobal(QPoint()), a.Tree->size());
    EXPECT_TRUE(arbre.contains(vignette->pos()))
        << "thumbnail at " << vignette->pos().x() << "," << vignette->pos().y();
    for (int v = 0; v < 4; ++v)
        EXPECT_STRNE(TableVoies[v].NomCamera, "C1") << "pane " << v + 1 << " before the drop";

    QWidget& prise = *vignette->Image1;
    const QPoint coin = prise.rect().bottomRight() - QPoint(2, 2);
    appuie(prise, coin);
    const QPoint cible = panneau4->mapToGlobal(QPoint(8, 8));
    for (int pas = 1; pas <= 5; ++pas) {
        const QPoint pointeur = prise.mapToGlobal(coin) + (cible - prise.mapToGlobal(coin)) / (6 - pas);
        survole(prise, prise.mapFromGlobal(pointeur));
    }
    EXPECT_EQ(prise.mapToGlobal(coin), cible) << "the thumbnail follows the pointer";
    relache(prise, prise.mapFromGlobal(cible));
    EXPECT_FALSE(vignette->isVisible());
    ASSERT_TRUE(attend([] { return std::string(TableVoies[3].NomCamera) == "C1"; })) << TableVoies[3].NomCamera;
    for (int v = 0; v < 3; ++v)
        EXPECT_STRNE(TableVoies[v].NomCamera, "C1") << "pane " << v + 1;
    // The tree selects the camera again and activates it; no thumbnail comes back.
    ASSERT_TRUE(attend([&] {
        return a.Tree->currentItem() == Noeud(1, 0) && !a.TimerTree->isActive() && !a.TimerVignette->isActive();
    }));
    EXPECT_FALSE(vignette->isVisible());
    EXPECT_EQ(Live().VignetteActive, 0);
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
