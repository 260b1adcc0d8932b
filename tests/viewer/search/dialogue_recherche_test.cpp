// The event search dialog on the offscreen platform over a recorded fixture day read in place:
// the day's events listed and drawn, the thumbnail and event second of a clicked hit, a double
// click playing that minute in pane 0, the question before a new search, the counting tab, and
// the camera copy into pane 0 under the pane's lock.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QLineSeries>
#include <QListWidget>
#include <QComboBox>
#include <QRadioButton>
#include <QDateEdit>
#include <QLabel>
#include <QTabWidget>
#include <atomic>
#include <cstring>
#include <thread>

#include "environnement_recherche.h"
#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/folders.h"
#include "jour_cam1.h"
#include "support/gui_app.h"
#include "support/scripted_messages.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_voies.h"
#include "viewer/recordings/controle_magneto.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/search/onglets/cadre_recherche.h"
#include "viewer/search/d_recherche_magneto.h"
#include "viewer/search/onglets/onglet_comptage.h"
#include "viewer/search/onglets/onglet_evenements.h"
#include "viewer/search/onglets/onglet_zone.h"
#include "viewer/search/onglets/vue_courbes.h"
#include "viewer/search/ouverture_resultat.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"

namespace fs = std::filesystem;
using namespace std::chrono;
using namespace recherche_test;

namespace {

const QDate Jour(2026, 12, 14);

class DialogueRecherche : public EnvironnementRecherche {
protected:
    DialogueRecherche()
    {
        EcritJour();
        dialogue = std::make_unique<TDRechercheMagneto>();
        g().DateDebG->setDate(Jour);
        g().DateFinG->setDate(Jour);
    }
    ~DialogueRecherche() override { dialogue.reset(); }
    // CAM1, 10:05 and 10:06: MJPEG minutes with motion, first picture and event second (01, 20).
    void EcritJour()
    {
        EcritJourCam1(dossier.path(), "P2000,P40000", {"mvt", "cdp", "jpg", "dct"});
    }
    OngletEvenements& g() { return *dialogue->PageGlobale; }
    void Cherche(std::initializer_list<int> lignes)
    {
        g().ListeCameraG->clearSelection();
        for (int i : lignes)
            g().ListeCameraG->item(i)->setSelected(true);
        g().BoutonOKGClick();
    }
    std::string Ligne(int i) { return Cp1252(g().ListeRes->item(i)->text()); }
    void DoubleClic(int i)
    {
        g().ListeRes->setCurrentRow(i);
        emit g().ListeRes->itemDoubleClicked(g().ListeRes->item(i));
    }
    void Clic(int i)
    {
        g().ListeRes->setCurrentRow(i);
        emit g().ListeRes->itemClicked(g().ListeRes->item(i));
    }

    std::unique_ptr<TDRechercheMagneto> dialogue;
};

TEST_F(DialogueRecherche, FrameTabsAndCameraLists)
{
    EXPECT_EQ(dialogue->windowTitle(), QString::fromUtf8("Recherche d'événements"));
    ASSERT_EQ(dialogue->Onglet->count(), 9);
    EXPECT_EQ(dialogue->Onglet->widget(0)->objectName(), "PageGlobale");
    EXPECT_EQ(dialogue->Onglet->widget(5)->objectName(), "PageComptage");
    EXPECT_EQ(dialogue->Onglet->widget(8)->objectName(), "PageRecoFace");
    EXPECT_EQ(dialogue->Onglet->currentWidget(), dialogue->PageGlobale);
    EXPECT_EQ(g().ListeCameraG->count(), 10);
    EXPECT_EQ(dialogue->PageComptage->ListeCameraComptage->count(), 10);
    EXPECT_EQ(g().ListeCameraG->item(9)->text(), "CAM10");
}

TEST_F(DialogueRecherche, DayEventsListedAndADoubleClickPlaysThatMinuteInPaneZero)
{
    dialogue->show();
    Cherche({0, 1});
    ASSERT_EQ(g().ListeRes->count(), 2);
    EXPECT_EQ(Ligne(0), zr8::ansi("Le 14/12/2026 à 10H05 : CAM1->Mouvement détecté"));
    EXPECT_EQ(Ligne(1), zr8::ansi("Le 14/12/2026 à 10H06 : CAM1->Mouvement détecté"));
    EXPECT_TRUE(g().Series[0]->isVisible());
    EXPECT_TRUE(g().Series[1]->isVisible());
    EXPECT_FALSE(g().Series[2]->isVisible());
    EXPECT_EQ(g().Series[0]->count(), 1440);
    EXPECT_EQ(g().Series[0]->name(), "CAM1");
    EXPECT_EQ(g().Series[1]->color(), QColor(Qt::blue));

    Clic(1);
    EXPECT_FALSE(g().LabelPasImage->isVisible());
    EXPECT_TRUE(g().ImageEvt->isVisible());
    EXPECT_EQ(PositionMagneto().Seconde, 20);

    std::vector<int> voiesDonnees;
    LiensOuvertureResultat().FenetresDonnees = [&voiesDonnees](int voie) { voiesDonnees.push_back(voie); };
    DoubleClic(1);
    EXPECT_FALSE(dialogue->isVisible());
    EXPECT_EQ(std::string(TableVoies[0].NomCamera), "CAM1");
    EXPECT_EQ(voiesDonnees, std::vector<int>{0}) << "pane 0's event windows are opened once";
    EXPECT_EQ(Live().MosaiqueCourante.load(), 5);
    const PositionLecture p = PositionMagneto();
    EXPECT_EQ(p.DateMagneto, "14-12-2026");
    EXPECT_EQ(p.Heure, 10);
    EXPECT_EQ(p.Minute, 6);
    EXPECT_EQ(p.Seconde, 0);
    EXPECT_EQ(vue.date, year_month_day(2026y / December / 14));
    EXPECT_TRUE(controle->EnLecture());
    EXPECT_EQ(TableVoies[0].LectureActive, 1);
    EXPECT_EQ(g().ListeRes->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(g().ListeRes->item(0)->checkState(), Qt::Unchecked);

    // Shown again, the dialog keeps its results and ticks.
    dialogue->show();
    ASSERT_EQ(g().ListeRes->count(), 2);
    EXPECT_EQ(g().ListeRes->item(1)->checkState(), Qt::Checked);
}

TEST_F(DialogueRecherche, StepButtonsOpenTheNextAndPreviousHit)
{
    Cherche({0});
    ASSERT_EQ(g().ListeRes->count(), 2);
    dialogue->PasResultat(-1); // no line before the first
    EXPECT_EQ(g().IndexResultatG, -1);
    dialogue->PasResultat(1);
    EXPECT_EQ(g().IndexResultatG, 0);
    EXPECT_EQ(PositionMagneto().Minute, 5);
    EXPECT_EQ(g().ListeRes->currentRow(), 0);
    dialogue->PasResultat(1);
    dialogue->PasResultat(1); // no line after the last
    EXPECT_EQ(g().IndexResultatG, 1);
    EXPECT_EQ(PositionMagneto().Minute, 6);
    EXPECT_EQ(g().ListeRes->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(g().ListeRes->item(1)->checkState(), Qt::Checked);
    // The counting tab has no hits to step through.
    dialogue->Onglet->setCurrentWidget(dialogue->PageComptage);
    dialogue->PasResultat(-1);
    EXPECT_EQ(g().IndexResultatG, 1);
}

TEST_F(DialogueRecherche, LinesThatOpenNothing)
{
    const PositionLecture avant = PositionMagneto();
    for (const char* texte : {"Le 14/12/2026 à 10H05 : INCONNUE->Mouvement détecté", "Le 14/12/2026 à 10H05 CAM1"}) {
        g().ListeRes->clear();
        auto* item = new QListWidgetItem(QString::fromUtf8(texte), g().ListeRes);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        DoubleClic(0);
        EXPECT_EQ(item->checkState(), Qt::Unchecked) << texte;
        EXPECT_EQ(TableVoies[0].NomCamera[0], '\0');
        EXPECT_EQ(PositionMagneto().Minute, avant.Minute);
        EXPECT_FALSE(controle->EnLecture());
    }
}

TEST_F(DialogueRecherche, ThumbnailMissingAndEventSecond)
{
    g().ListeRes->addItem(QString::fromUtf8("Le 14/12/2026 à 11H00 : CAM1->Mouvement détecté"));
    g().ListeRes->addItem(QString::fromUtf8("Le 14-12-2026 à 10H05 : CAM1->Mouvement détecté"));
    dialogue->show();
    Clic(1);
    EXPECT_TRUE(g().ImageEvt->isVisible());
    EXPECT_EQ(PositionMagneto().Seconde, 1);
    Clic(0);
    EXPECT_TRUE(g().LabelPasImage->isVisible());
    EXPECT_FALSE(g().ImageEvt->isVisible());
    EXPECT_EQ(PositionMagneto().Seconde, 0);
}

TEST_F(DialogueRecherche, TenCamerasSelectedDrawEightAndTheQuestionAppendsOrClears)
{
    Cherche({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    for (std::size_t k = 0; k < 8; ++k)
        EXPECT_TRUE(g().Series[k]->isVisible()) << k;
    EXPECT_EQ(g().Series[7]->name(), "CAM8");
    EXPECT_EQ(g().ListeRes->count(), 2);

    messages.answers = {zr8::ReponseNon};
    Cherche({0});
    EXPECT_EQ(g().ListeRes->count(), 4);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].texte, zr8::ansi("Effacer la recherche précédente ?"));
    EXPECT_EQ(messages.shown[0].titre, "quelvoZR8");
    messages.answers = {zr8::ReponseOui};
    Cherche({0});
    EXPECT_EQ(g().ListeRes->count(), 2);
    EXPECT_FALSE(g().Series[1]->isVisible());
}

TEST_F(DialogueRecherche, CountingTabTotalsAndAppendsOnNo)
{
    OngletComptage& c = *dialogue->PageComptage;
    c.DateDebComptage->setDate(Jour);
    c.DateFinComptage->setDate(Jour);
    c.ListeCameraComptage->setCurrentIndex(0);
    c.BoutonOKComptageClick();
    // The fixture counts 10 + minute % 50 at 10:05 and 10:06.
    const QStringList attendues{"Le 14/12/2026 : 31 passages de personnes", "", "Total : 31 passages de personnes"};
    ASSERT_EQ(c.ListeComptage->count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(c.ListeComptage->item(i)->text(), attendues[i]);
    ASSERT_EQ(c.LineSeries1->count(), 1);
    EXPECT_EQ(c.LineSeries1->at(0).y(), 31);

    messages.answers = {zr8::ReponseNon};
    c.FlagComptageHeure->setChecked(true);
    c.BoutonOKComptageClick();
    EXPECT_EQ(c.ListeComptage->count(), 6);
    EXPECT_EQ(c.LineSeries1->count(), 24);
    EXPECT_EQ(c.LineSeries1->at(10).y(), 31);
}

// A chart of one point, as it shows on screen: the point's place (mapped by the chart) holds a
// marker of the series' colour, and the value's text stands above it. The counting tab gets its
// point from a search over one day counted by the day; the density charts of the events and zone
// tabs are given one point as their tabs give theirs.
class GraphiqueUnPoint : public DialogueRecherche {
protected:
    // Pixels of the series' colour around the point, and dark pixels (text on the white chart) in
    // the band above it where the value is written.
    void Verifie(QWidget& page, VueCourbes& vue, QXYSeries& serie, const char* quoi)
    {
        SCOPED_TRACE(quoi);
        dialogue->Onglet->setCurrentWidget(&page);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        ASSERT_EQ(serie.count(), 1);
        const QPointF point = vue.mapFromScene(vue.chart()->mapToPosition(serie.at(0), &serie));
        const QImage image = vue.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_GT(point.x(), image.width() / 3) << "the point stands in the chart, not on its edge";
        EXPECT_LT(point.x(), image.width() * 2 / 3);
        const QColor couleur = serie.color();
        const auto proche = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 60;
        };
        int marque = 0, texte = 0;
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx)
                marque += proche(image.pixelColor(point.toPoint() + QPoint(dx, dy)), couleur);
        for (int dy = -28; dy <= -8; ++dy)
            for (int dx = -20; dx <= 20; ++dx)
                texte += image.pixelColor(point.toPoint() + QPoint(dx, dy)).lightness() < 110; // on the white chart
        EXPECT_GT(marque, 30) << "a marker of the series' colour on the point";
        EXPECT_GT(texte, 10) << "the value written above the point";
        EXPECT_TRUE(serie.pointLabelsVisible());
        EXPECT_EQ(serie.pointLabelsFormat(), "@yPoint");
    }
    static void UnPoint(VueCourbes& vue, QLineSeries& serie, int64_t valeur)
    {
        serie.clear();
        serie.setVisible(true);
        const std::vector<PointCourbe> points{{"14/12", valeur}};
        AjoutePoints(serie, points);
        PoseAxes(*vue.chart(), points, valeur);
    }
};

TEST_F(GraphiqueUnPoint, EveryChartShowsItsLonePointWithItsValue)
{
    dialogue->resize(990, 607);
    dialogue->show();
    OngletComptage& c = *dialogue->PageComptage;
    c.DateDebComptage->setDate(Jour);
    c.DateFinComptage->setDate(Jour);
    c.ListeCameraComptage->setCurrentIndex(0);
    c.BoutonOKComptageClick();
    Verifie(c, *c.CourbesComptage, *c.LineSeries1, "counting, one day by the day");

    UnPoint(*g().Courbes, *g().Series[0], 1711);
    Verifie(g(), *g().Courbes, *g().Series[0], "motion density of the events tab");
    OngletZone& z = *dialogue->PageZone;
    UnPoint(*z.CourbesZone, *z.Series1, 7);
    Verifie(z, *z.CourbesZone, *z.Series1, "motion density of the zone tab");

    // Points again: a line, no marker, no value.
    messages.answers = {zr8::ReponseOui};
    c.FlagComptageHeure->setChecked(true);
    c.BoutonOKComptageClick();
    EXPECT_TRUE(c.LineSeries1->pointsConfiguration().isEmpty());
    EXPECT_FALSE(c.LineSeries1->pointLabelsVisible());
}

// The counting tab open on screen, then a search over one day by the day: what the screen shows of
// the chart right after (the window's pixels) is the chart drawn whole, its point and value once,
// with nothing left of the empty chart it replaced.
TEST_F(GraphiqueUnPoint, TheFirstDrawOfTheLonePointIsTheWholeChart)
{
    dialogue->resize(990, 607);
    dialogue->show();
    OngletComptage& c = *dialogue->PageComptage;
    dialogue->Onglet->setCurrentWidget(&c);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    c.DateDebComptage->setDate(Jour);
    c.DateFinComptage->setDate(Jour);
    c.ListeCameraComptage->setCurrentIndex(0);
    c.BoutonOKComptageClick();
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    VueCourbes& vue = *c.CourbesComptage;
    const QRect place(vue.mapTo(dialogue.get(), QPoint(0, 0)), vue.size());
    const QImage ecran = dialogue->screen()->grabWindow(dialogue->winId()).toImage().copy(place).convertToFormat(QImage::Format_RGB32);
    const QImage entier = vue.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(ecran.size(), entier.size());
    int differents = 0;
    for (int y = 0; y < ecran.height(); ++y)
        for (int x = 0; x < ecran.width(); ++x)
            differents += ecran.pixel(x, y) != entier.pixel(x, y);
    EXPECT_EQ(differents, 0) << "pixels on screen that a whole drawing of the chart does not have";
}

TEST_F(DialogueRecherche, TheCameraGoesIntoPaneZeroUnderItsLock)
{
    std::atomic<int> etape{0};
    std::thread tenant([&] {
        EntreSectionCritiqueUnitaire(0);
        etape = 1;
        while (etape.load() < 2)
            std::this_thread::yield();
        zr8::clock().sleepMs(50);
        // The copy waits for the lock: pane 0 is still untouched.
        EXPECT_EQ(TableVoies[0].NomCamera[0], '\0');
        QuitteSectionCritiqueUnitaire(0);
    });
    while (etape.load() < 1)
        std::this_thread::yield();
    std::thread copie([&] {
        etape = 2;
        EXPECT_TRUE(CopieCameraVoieZero(0));
    });
    tenant.join();
    copie.join();
    EXPECT_EQ(std::string(TableVoies[0].NomCamera), "CAM1");
}

} // namespace

