// The zone search of a pane on the offscreen platform over the real pane tables and playback
// controls, with ".crd" minutes read in place: the frame's zoom values, the search over a period
// or the whole retention, old lines kept on "No", and a double-clicked hit played in one pane.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

#include "environnement_recherche.h"
#include "platform/cp1252.h"
#include "viewer/panes/verrou_voie.h"
#include "viewer/search/d_recherche_mag_zone.h"

using namespace recherche_test;
namespace fs = std::filesystem;

namespace {

const QDate JourRechercheZoneVoie(2026, 12, 14);

TEST(ZoomDeLaZone, PercentOfTheAreaWhateverTheDragsDirection)
{
    // Dragged from (120, 90) to (40, 30) on a 200 x 150 area.
    const auto zoom = ZoomDeLaZone({0, 120, 90, 40, 30, 200, 150, true});
    ASSERT_TRUE(zoom);
    EXPECT_EQ(std::vector<int32_t>({zoom->X, zoom->Y, zoom->Largeur, zoom->Hauteur}),
              std::vector<int32_t>({20, 20, 40, 40}));
    EXPECT_FALSE(ZoomDeLaZone({0, 0, 0, 10, 10, 0, 150, true}));
}

class RechercheZoneVoieTest : public EnvironnementRecherche {
protected:
    RechercheZoneVoieTest()
    {
        Minute(10, 5, "12;1;480;640;320;240;\n40;1;480;640;330;250;\n50;1;480;640;0;0;\n");
        Minute(23, 59, "59;1;0;640;320;240;\n"); // a picture without height never matches
        // Pane 2 shows CAM3; its frame is the middle of a 200 x 150 area, dragged upwards.
        SousVerrouVoie(2, [](FicheVoie& f) {
            std::snprintf(f.NomCamera, sizeof f.NomCamera, "CAM3");
            std::snprintf(f.RacineEnregistrement, sizeof f.RacineEnregistrement, "c:\\rec\\CAM3");
            f.DureeConservation = 3;
        });
        dialogue.Zone = [this] { return zone; };
        dialogue.DateDebZone->setDate(JourRechercheZoneVoie);
        dialogue.DateFinZone->setDate(JourRechercheZoneVoie);
    }
    void Minute(int h, int m, const std::string& lignes)
    {
        char nom[64];
        std::snprintf(nom, sizeof nom, "%02d/14-12-2026-%02d-%02d.crd", h, h, m);
        const fs::path f = dossier / "drives/c/rec/CAM3/14-12-2026" / nom;
        fs::create_directories(f.parent_path());
        zr8::test::writeFile(f, lignes);
    }
    QStringList Lignes() const
    {
        QStringList l;
        for (int i = 0; i < dialogue.ListeResZone->count(); ++i)
            l << dialogue.ListeResZone->item(i)->text();
        return l;
    }
    ZoneVoie zone{2, 150, 112, 50, 37, 200, 150, true};
    TDRechercheMagZone dialogue;
};

TEST_F(RechercheZoneVoieTest, OneLineAMinuteOrOnePerMatchingSecond)
{
    dialogue.BoutonOKZoneClick();
    EXPECT_EQ(Lignes(), QStringList{QString::fromUtf8("Le 14/12/2026 à 10H05M12 : CAM3->Mouvement détecté")});
    // "No" keeps the old lines before the new ones.
    messages.answers.push_back(zr8::ReponseNon);
    dialogue.FlagDetailSeconde->setChecked(true);
    dialogue.BoutonOKZoneClick();
    EXPECT_EQ(Lignes(), (QStringList{QString::fromUtf8("Le 14/12/2026 à 10H05M12 : CAM3->Mouvement détecté"),
                                     QString::fromUtf8("Le 14/12/2026 à 10H05M12 : CAM3->Mouvement détecté"),
                                     QString::fromUtf8("Le 14/12/2026 à 10H05M40 : CAM3->Mouvement détecté")}));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].texte, zr8::ansi("Effacer la recherche précédente ?"));
}

TEST_F(RechercheZoneVoieTest, NothingWithoutAFrameOrWithAnEmptyPeriod)
{
    zone.Tracee = false;
    dialogue.BoutonOKZoneClick();
    zone.Tracee = true;
    zone.Voie = -1;
    dialogue.BoutonOKZoneClick();
    zone.Voie = 2;
    dialogue.DateDebZone->setDate(JourRechercheZoneVoie.addDays(1));
    dialogue.BoutonOKZoneClick();
    EXPECT_EQ(dialogue.ListeResZone->count(), 0);
}

TEST_F(RechercheZoneVoieTest, TheWholeRetentionEndsToday)
{
    dialogue.cbTout->setChecked(true);
    const auto [debut, fin] = dialogue.Periode(2);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(fin, std::chrono::sys_days(std::chrono::year{today.year()} / static_cast<unsigned>(today.month()) /
                                         static_cast<unsigned>(today.day())));
    EXPECT_EQ(fin - debut, std::chrono::days{3});
}

TEST_F(RechercheZoneVoieTest, ADoubleClickedHitPlaysInPaneZeroAndHidesTheDialog)
{
    dialogue.show();
    dialogue.BoutonOKZoneClick();
    ASSERT_EQ(dialogue.ListeResZone->count(), 1);
    dialogue.ListeResZone->setCurrentRow(0);
    dialogue.ListeResZoneDblClick();
    EXPECT_FALSE(dialogue.isVisible());
    EXPECT_EQ(dialogue.IndexResultat, 0);
    EXPECT_EQ(dialogue.ListeResZone->item(0)->checkState(), Qt::Checked);
    SousVerrouVoie(0, [](FicheVoie& f) { EXPECT_STREQ(f.NomCamera, "CAM3"); });
    const PositionLecture p = PositionMagneto();
    EXPECT_EQ(p.DateMagneto, "14-12-2026");
    EXPECT_EQ(p.Heure, 10);
    EXPECT_EQ(p.Minute, 5);
    EXPECT_EQ(p.Seconde, 12);
    EXPECT_TRUE(dialogue.LabelPasImageZone->isVisibleTo(&dialogue)); // no stored picture
}

} // namespace
