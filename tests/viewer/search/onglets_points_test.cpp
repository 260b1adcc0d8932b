// The zone and activity tabs on the offscreen platform over the real pane tables, playback
// controls and mosaic choice, with ".crd" minutes read in place: the camera choice, the zone
// drawn with the mouse on a reference picture of another size than the analysed one, the search's
// lines and curve, the opening three seconds before a hit, and the activity squares.
#include <gtest/gtest.h>

#include <QCategoryAxis>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>

#include "controls/qjv_bouton.h"
#include "environnement_recherche.h"
#include "platform/cp1252.h"
#include "support/fake_clock.h"
#include "support/souris.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/search/d_recherche_magneto.h"
#include "viewer/panes/analyse_magneto.h"
#include "viewer/search/onglets/image_analyse.h"
#include "viewer/search/onglets/onglet_detection.h"
#include "viewer/search/onglets/onglet_activite.h"
#include "viewer/search/onglets/onglet_zone.h"
#include "viewer/search/onglets/vue_courbes.h"

using namespace recherche_test;
namespace fs = std::filesystem;

namespace {

const QDate JourOngletsPoints(2026, 12, 14);

class OngletsPoints : public EnvironnementRecherche {
protected:
    OngletsPoints()
    {
        zr8::setClock(&horloge); // the activity tab's one-second wait does not sleep
        // The analysis is 640 x 480; the reference picture 352 x 288.
        Minute(10, 5, "1;2;480;640;100;100;110;110;\n30;1;480;640;600;400;\n");
        Minute(10, 0, "1;1;480;640;50;50;\n");
        Minute(11, 0, "0;3;480;640;0;0;639;479;639;470;\n");
        QImage reference(352, 288, QImage::Format_RGB32);
        reference.fill(Qt::darkGreen);
        reference.save(QString::fromStdString((dossier / "DONNEES" / "CAM1.bmp").string()));
        dialogue = std::make_unique<TDRechercheMagneto>();
        dialogue->Onglet->setCurrentWidget(dialogue->PageZone);
        for (QDateEdit* d : {z().DateDebZone, z().DateFinZone, a().DateDebActivite, a().DateFinActivite})
            d->setDate(JourOngletsPoints);
    }
    void Minute(int h, int m, const std::string& lignes)
    {
        char nom[64];
        std::snprintf(nom, sizeof nom, "%02d/14-12-2026-%02d-%02d.crd", h, h, m);
        const fs::path f = dossier / "drives/c/rec/CAM1/14-12-2026" / nom;
        fs::create_directories(f.parent_path());
        zr8::test::writeFile(f, lignes);
    }
    OngletZone& z() { return *dialogue->PageZone; }
    OngletActivite& a() { return *dialogue->PageActivite; }
    // A drag on the picture from one control point to another.
    void Glisse(QWidget& image, QPoint debut, QPoint fin)
    {
        zr8::test::appuie(image, debut);
        QTest::mouseMove(zr8::test::fenetreDe(image), zr8::test::dansFenetre(image, fin));
        zr8::test::relache(image, fin);
    }
    QStringList Lignes() const
    {
        QStringList l;
        for (int i = 0; i < dialogue->PageZone->ListeResZone->count(); ++i)
            l << dialogue->PageZone->ListeResZone->item(i)->text();
        return l;
    }
    ~OngletsPoints() override
    {
        dialogue.reset();
        zr8::setClock(nullptr);
    }
    zr8::test::FakeClock horloge;
    std::unique_ptr<TDRechercheMagneto> dialogue;
};

TEST_F(OngletsPoints, CameraChoiceFillsPaneZeroWithItsTreeAndLoadsTheReferencePicture)
{
    z().ListeCameraZone->setCurrentIndex(0); // CAM1
    EXPECT_EQ(z().ImageZone->Image().size(), QSize(352, 288));
    SousVerrouVoie(0, [](FicheVoie& f) {
        EXPECT_STREQ(f.NomCamera, "CAM1");
        EXPECT_STREQ(f.RacineEnregistrement, "c:\\rec\\CAM1");
        EXPECT_EQ(f.ImageSuivanteRecherche.load(), 1);
    });
    // A camera without a picture keeps the previous one.
    z().ListeCameraZone->setCurrentIndex(1);
    EXPECT_EQ(z().ImageZone->Image().size(), QSize(352, 288));
}

TEST_F(OngletsPoints, ThePanesNextPictureGoesToTheShownTabOnly)
{
    ASSERT_TRUE(zr8::test::montre(*z().ImageZone));
    const auto envoie = [](int largeur) {
        RemetImageRecherche(QImage(largeur, 10, QImage::Format_RGB32));
        QCoreApplication::processEvents();
    };
    for (int tour = 0; tour < 2; ++tour) {
        dialogue->Onglet->setCurrentWidget(dialogue->PageDetection);
        EXPECT_EQ(EtatAnalyse().RechercheDetectionVisible.load(), 1);
        envoie(20 + tour);
        EXPECT_EQ(dialogue->PageDetection->ImageD->Image().width(), 20 + tour);
        dialogue->Onglet->setCurrentWidget(dialogue->PageZone);
        EXPECT_EQ(EtatAnalyse().RechercheDetectionVisible.load(), 1);
        envoie(30 + tour);
        EXPECT_EQ(z().ImageZone->Image().width(), 30 + tour);
        EXPECT_EQ(dialogue->PageDetection->ImageD->Image().width(), 20 + tour);
    }
    dialogue->Onglet->setCurrentWidget(dialogue->PageActivite);
    EXPECT_EQ(EtatAnalyse().RechercheDetectionVisible.load(), 0);
}

TEST_F(OngletsPoints, ZoneDraggedEitherWayFindsTheMinutesInside)
{
    z().ListeCameraZone->setCurrentIndex(0);
    ASSERT_TRUE(zr8::test::montre(*z().ImageZone));
    // The left half and top half of the control: a quarter of each picture.
    for (const auto& [debut, fin] : {std::pair{QPoint(160, 120), QPoint(0, 0)}, std::pair{QPoint(0, 0), QPoint(160, 120)}}) {
        Glisse(*z().ImageZone, debut, fin);
        ASSERT_TRUE(z().RectangleZone->isVisible());
        EXPECT_EQ(z().RectangleZone->geometry(), QRect(z().ImageZone->pos(), QSize(160, 120)));
        z().ListeResZone->clear();
        z().BoutonOKZoneClick();
        EXPECT_EQ(Lignes(), (QStringList{QString::fromUtf8("Le 14/12/2026 à 10H00M01 : CAM1->Mouvement détecté"),
                                         QString::fromUtf8("Le 14/12/2026 à 10H05M01 : CAM1->Mouvement détecté"),
                                         QString::fromUtf8("Le 14/12/2026 à 11H00M00 : CAM1->Mouvement détecté")}));
        ASSERT_EQ(z().Series1->count(), 1440);
        EXPECT_EQ(z().Series1->at(605).y(), 2);
        EXPECT_EQ(z().Series1->at(660).y(), 1);
        EXPECT_EQ(z().Series1->name(), "CAM1");
        // The hour labels under the curve show whole: each has room for "00:00".
        QChart& courbes = *z().CourbesZone->chart();
        const auto* heures = static_cast<QCategoryAxis*>(courbes.axes(Qt::Horizontal).front());
        EXPECT_LE(heures->count() * (QFontMetrics(heures->labelsFont()).horizontalAdvance("00:00") + 8),
                  courbes.plotArea().width());
        // A click on the rectangle hides it.
        zr8::test::clique(*z().RectangleZone, {10, 10});
        EXPECT_FALSE(z().RectangleZone->isVisible());
    }
    EXPECT_TRUE(messages.shown.empty());
    // Without a zone the search asks for one.
    z().ListeResZone->clear();
    z().BoutonOKZoneClick();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].texte, "Dessinez une zone de recherche");
    EXPECT_EQ(z().ListeResZone->count(), 0);
}

TEST_F(OngletsPoints, DetailBoxListsEveryPointAndTurnsTheExportOff)
{
    z().ListeCameraZone->setCurrentIndex(0);
    ASSERT_TRUE(zr8::test::montre(*z().ImageZone));
    Glisse(*z().ImageZone, {0, 0}, {160, 120});
    zr8::test::clique(*z().FlagDetailSeconde, {5, 5});
    EXPECT_FALSE(z().BoutonExportZone->isEnabled());
    z().BoutonOKZoneClick();
    EXPECT_EQ(z().ListeResZone->count(), 4); // 10:00 one point, 10:05 two, 11:00 one
    z().BoutonTous->OnClick(nullptr);
    for (int i = 0; i < z().ListeResZone->count(); ++i)
        EXPECT_EQ(z().ListeResZone->item(i)->checkState(), Qt::Checked);
    z().BoutonAucun->OnClick(nullptr);
    EXPECT_EQ(z().ListeResZone->item(0)->checkState(), Qt::Unchecked);
    zr8::test::clique(*z().FlagDetailSeconde, {5, 5});
    EXPECT_TRUE(z().BoutonExportZone->isEnabled());
}

TEST_F(OngletsPoints, NoPaneShowingTheCameraSearchesNothing)
{
    z().ListeCameraZone->setCurrentIndex(0);
    ASSERT_TRUE(zr8::test::montre(*z().ImageZone));
    Glisse(*z().ImageZone, {0, 0}, {160, 120});
    SousVerrouVoie(0, [](FicheVoie& f) { f.NomCamera[0] = '\0'; });
    z().BoutonOKZoneClick();
    EXPECT_EQ(z().ListeResZone->count(), 0);
    EXPECT_EQ(z().Series1->count(), 0);
}

TEST_F(OngletsPoints, AHitOpensThreeSecondsBeforeWithinItsHour)
{
    z().ListeCameraZone->setCurrentIndex(0);
    ASSERT_TRUE(zr8::test::montre(*z().ImageZone));
    Glisse(*z().ImageZone, {0, 0}, {160, 120});
    z().BoutonOKZoneClick();
    ASSERT_EQ(z().ListeResZone->count(), 3);
    struct Cas {
        int ligne, heure, minute, seconde;
    } cas[] = {{1, 10, 4, 57}, {0, 10, 0, 1}, {2, 11, 0, 0}};
    for (const Cas& c : cas) {
        z().IndexResultatZone = c.ligne;
        z().AfficheResultatMagneto();
        const PositionLecture p = PositionMagneto();
        EXPECT_EQ(p.Heure, c.heure);
        EXPECT_EQ(p.Minute, c.minute);
        EXPECT_EQ(p.Seconde, c.seconde);
        EXPECT_EQ(p.DateMagneto, "14-12-2026");
        EXPECT_EQ(z().ListeResZone->item(c.ligne)->checkState(), Qt::Checked);
    }
}

TEST_F(OngletsPoints, ActivitySquaresByNameScaleAndLoweredCounters)
{
    const QPoint origine = a().Carre(0, 0)->pos();
    EXPECT_EQ(a().Carre(0, 0)->objectName(), "Shape1");
    EXPECT_EQ(a().Carre(0, 15)->objectName(), "Shape16");
    EXPECT_EQ(a().Carre(15, 0)->objectName(), "Shape241");
    EXPECT_EQ(origine, QPoint(58, 240));
    EXPECT_EQ(a().Carre(0, 15)->geometry(), QRect(58 + 15 * 20, 240, 20, 15));
    EXPECT_EQ(a().Carre(15, 0)->geometry(), QRect(58, 240 + 15 * 15, 20, 15));

    dialogue->Onglet->setCurrentWidget(dialogue->PageActivite);
    a().ListeCameraActivite->setCurrentIndex(0);
    ASSERT_TRUE(zr8::test::montre(*a().Carre(0, 0)));
    a().BoutonOKActiviteClick();
    // Cell (column 15, row 15) received two points, the busiest: white; (0, 0) one.
    EXPECT_EQ(a().Carte[15 * 16 + 15], 2);
    EXPECT_EQ(zr8::test::pixel(*a().Carre(15, 15), 10, 7), 0xFFFFFFu);
    EXPECT_EQ(zr8::test::pixel(*a().Carre(0, 0), 10, 7), 0x7F7F7Fu);
    EXPECT_EQ(zr8::test::pixel(*a().Carre(7, 7), 10, 7), 0u);
    // Manual scale 1: every cell with points white and its counter lowered.
    a().FlageEchelleManuelle->setChecked(true);
    a().PotarActivite->setValue(1);
    EXPECT_EQ(a().LabelPotar->text(), "1");
    a().BoutonOKActiviteClick();
    EXPECT_EQ(a().Carte[15 * 16 + 15], 1);
    EXPECT_EQ(zr8::test::pixel(*a().Carre(0, 0), 10, 7), 0xFFFFFFu);
    // A day without motion leaves the squares as they are.
    a().DateDebActivite->setDate(JourOngletsPoints.addDays(1));
    a().DateFinActivite->setDate(JourOngletsPoints.addDays(1));
    a().FlagEchelleAutomatique->setChecked(true);
    a().BoutonOKActiviteClick();
    EXPECT_EQ(zr8::test::pixel(*a().Carre(0, 0), 10, 7), 0xFFFFFFu);
}

TEST_F(OngletsPoints, DraggingOnTheActivityPictureDrawsTheZoneTabsZone)
{
    z().ListeCameraZone->setCurrentIndex(0);
    dialogue->Onglet->setCurrentWidget(dialogue->PageActivite);
    ASSERT_TRUE(zr8::test::montre(*a().ImageActivite));
    Glisse(*a().ImageActivite, {160, 120}, {0, 0});
    const ZonePoints zone = z().Zone();
    EXPECT_EQ(std::vector<int64_t>({zone.x1, zone.y1, zone.x2, zone.y2}), std::vector<int64_t>({0, 0, 176, 144}));
    EXPECT_FALSE(z().RectangleZone->isHidden());
}

} // namespace
