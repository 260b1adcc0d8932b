// TFormListeCams over cameras and recorder channels built byte by byte: the two lists it fills,
// its width for the lists shown, the list "Ok" takes from, the 16 entries of SelectionCameras,
// the ways it ends without a choice, its place on the desktop and its dragging inside the page.
#include <gtest/gtest.h>

#include "platform/cp1252.h"
#include "selecteurs_test.h"
#include "zozivezo/pages/form_liste_cams.h"
#include "controls/shell/listes.h"

namespace {

using namespace zr8;
using namespace zr8::test;

class FormListeCamsTest : public SelecteurTest {
protected:
    void SetUp() override
    {
        SelecteurTest::SetUp();
        PoseCamera(0, 5, "Parking");
        PoseCamera(1, 2, "entree");
        PoseCamera(2, 9, "Caisse");
        PoseCamera(3, 0, "Effacee"); // no id: never listed
        // The count takes in the slot with id 0, so that camera is missing from the lists because
        // of its id and not because the scan stopped before it.
        Tables().NbCameras = 4;
        // Channels: Caisse, a camera id no record has, a free channel, Parking.
        PoseEnregistreur(0, 7, {9, 44, 0, 5});
        Tables().NbEnregistreurs = 1;
    }
    // Flags and position are set between construction and show, since the show uses them for the
    // width and the place. EXPECT_TRUE is needed here: gtest's fatal ASSERT_TRUE does not compile
    // in a function that returns a value.
    std::unique_ptr<TFormListeCams> Montre(bool voies, bool cameras, bool multiple = false)
    {
        auto f = std::make_unique<TFormListeCams>(nullptr);
        f->AfficheVoies = voies;
        f->AfficheCameras = cameras;
        f->SelectionMultiple = multiple;
        f->PositionGauche = 10;
        f->PositionHaut = 10;
        EXPECT_TRUE(montre(*f));
        return f;
    }
};

// The picker is never shown here, so both lists must already be filled by its constructor. Of the
// channels {9, 44, 0, 5}, 44 matches no camera and 0 is free, which leaves Caisse and Parking.
TEST_F(FormListeCamsTest, CameraListInTableOrderChannelListSortedWithOnlyChannelsThatNameACamera)
{
    TFormListeCams f(nullptr);
    EXPECT_EQ(Lignes(*f.ListBoxCams), (QStringList{"Parking", "entree", "Caisse"}));
    EXPECT_EQ(Lignes(*f.ListBoxVoies), (QStringList{"Caisse", "Parking"})); // "entree" sits on no channel
    // Field 2 of a line is the recorder id, 0 for a line of the camera list, and field 3 is the
    // camera id. Row 0 of the channel list is Caisse, hence 7 and 9.
    const struct {
        const ListeLignes* liste;
        int ligne;
        int32_t champ2, champ3;
    } champs[] = {{f.ListBoxCams, 1, 0, 2}, {f.ListBoxVoies, 0, 7, 9}, {f.ListBoxVoies, 1, 7, 5}};
    for (const auto& c : champs) {
        EXPECT_EQ(LitEntierLigneListe(c.liste, c.ligne, 2, -1), c.champ2);
        EXPECT_EQ(LitEntierLigneListe(c.liste, c.ligne, 3, -1), c.champ3);
    }
}

TEST_F(FormListeCamsTest, AChannelCountBeyondTheTableReadsOnlyTheTable)
{
    // Camera 2 sits in the last of 120 channels and the others are free. Finding "entree" shows
    // that the scan reaches the end of the table, and finding nothing more shows that it stops
    // there despite a count of 100000.
    std::vector<int32_t> voies(120, 0);
    voies[119] = 2;
    PoseEnregistreur(0, 7, voies);
    std::string compte(4, '\0');
    PoseEntier(compte, 0, 100000);
    std::memcpy(Tables().ParametresEnregistreurs[0].octets() + 79, compte.data(), 4);
    TFormListeCams f(nullptr);
    EXPECT_EQ(Lignes(*f.ListBoxVoies), QStringList{"entree"});
}

// One list alone takes 230 and both take 2 x 230 = 460. With neither shown the width is 240, a
// value of its own and not a sum.
TEST_F(FormListeCamsTest, WidthFollowsTheListsShown)
{
    const struct {
        bool voies, cameras;
        int largeur;
    } cas[] = {{true, false, 230}, {false, true, 230}, {true, true, 460}, {false, false, 240}};
    for (const auto& c : cas) {
        auto f = Montre(c.voies, c.cameras);
        EXPECT_EQ(f->width(), c.largeur) << c.voies << c.cameras;
        EXPECT_EQ(f->PanelEnregs->isVisible(), c.voies);
        EXPECT_EQ(f->PanelCams->isVisible(), c.cameras);
    }
}

// An entry reads as (recorder id, camera id, plan id). Clicking a line in one list clears the
// current line of the other, so Ok finds a single candidate: (7, 9, 0) from the channel list, (0,
// 2, 0) from the camera list.
TEST_F(FormListeCamsTest, OkTakesFromTheListClickedLast)
{
    {
        // The inner scope destroys the first picker before the second one is created.
        auto f = Montre(true, true);
        CliqueLigne(*f->ListBoxCams, 0);  // Parking
        CliqueLigne(*f->ListBoxVoies, 0); // Caisse on recorder 7
        EXPECT_FALSE(f->ListBoxCams->AUneLigneCourante());
        cliqueCentre(*f->ButtonOk);
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(f->NbSelection, 1);
        EXPECT_EQ(EntreeCameras(0), std::make_tuple(7, 9, 0));
        EXPECT_EQ(EntreeCameras(1), std::make_tuple(0, 0, 0));
    }
    EffaceSelectionCameras();
    auto f = Montre(true, true);
    CliqueLigne(*f->ListBoxVoies, 1);
    CliqueLigne(*f->ListBoxCams, 1); // entree, from the camera list: no recorder
    cliqueCentre(*f->ButtonOk);
    EXPECT_EQ(EntreeCameras(0), std::make_tuple(0, 2, 0));
}

// The block is 512 bytes, 16 entries of 32. Of the ids 100 to 119, the first sixteen in list
// order, 100 to 115, are taken and the last four are dropped without a message check here.
TEST_F(FormListeCamsTest, TwentySelectedCamerasGiveSixteenEntriesAndNothingElseIsWritten)
{
    for (int i = 0; i < 20; ++i)
        PoseCamera(i, 100 + i, "CAM " + std::to_string(i));
    Tables().NbCameras = 20;
    auto f = Montre(false, true, true);
    // Bytes no picker writes: the last 20 of each entry.
    for (int e = 0; e < 16; ++e)
        std::memset(SelectionCameras().octets() + 32 * e + 12, 0xEE, 20);
    // The pattern is written once the picker is on screen and the snapshot follows it, so the
    // comparison covers what Ok writes and not what creation or showing did to the block.
    const std::string avant = OctetsSelectionCameras();
    f->ListBoxCams->selectAll();
    // The Select flag makes row 19 current while keeping the rows that selectAll chose.
    f->ListBoxCams->setCurrentRow(19, QItemSelectionModel::Select);
    cliqueCentre(*f->ButtonOk);
    ASSERT_EQ(f->NbSelection, 16);
    const std::string apres = OctetsSelectionCameras();
    for (int e = 0; e < 16; ++e) {
        EXPECT_EQ(EntreeCameras(e), std::make_tuple(0, 100 + e, 0)) << e;
        EXPECT_EQ(apres.substr(32 * std::size_t(e) + 12, 20), avant.substr(32 * std::size_t(e) + 12, 20)) << e;
    }
}

// A camera is chosen before each of the four endings, so a block of zeros means that the choice
// was dropped and not that there was none.
TEST_F(FormListeCamsTest, EndingWithoutAChoiceLeavesTheBlockAsCleared)
{
    for (int facon = 0; facon < 4; ++facon) {
        auto f = Montre(true, true);
        CliqueLigne(*f->ListBoxCams, 0);
        if (facon == 0)
            QTest::keyClick(f->ListBoxCams, Qt::Key_Escape);
        else if (facon == 1)
            QTest::keyClick(f.get(), Qt::Key_Escape);
        else if (facon == 2)
            cliqueCentre(*f->ButtonCancel);
        else {
            QEvent desactivation(QEvent::WindowDeactivate);
            QCoreApplication::sendEvent(f.get(), &desactivation);
        }
        EXPECT_FALSE(f->isVisible()) << facon;
        EXPECT_EQ(f->result(), QDialog::Rejected) << facon;
        EXPECT_EQ(OctetsSelectionCameras(), std::string(512, '\0')) << facon;
        // The picker object still exists at this point, so the open mark is cleared by the closing
        // and not by the destructor.
        EXPECT_FALSE(FicheDeClasse(ClasseFiche::TFormListeCams).Ouverte) << facon;
    }
}

// After the message the same picker must still work: row 2 is Caisse, and Enter takes it as (0, 9,
// 0).
TEST_F(FormListeCamsTest, OkWithNoLineChosenSaysSoAndStaysOpen)
{
    auto f = Montre(true, true);
    cliqueCentre(*f->ButtonOk);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].texte, ansi("Aucun élément sélectionné"));
    EXPECT_EQ(messages.shown[0].titre, "Erreur");
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(FicheDeClasse(ClasseFiche::TFormListeCams).Ouverte);
    EXPECT_EQ(OctetsSelectionCameras(), std::string(512, '\0'));
    CliqueLigne(*f->ListBoxCams, 2);
    QTest::keyClick(f->ListBoxCams, Qt::Key_Enter);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(EntreeCameras(0), std::make_tuple(0, 9, 0));
}

// The right-hand limit is worked out with 460, the width for two lists, although the picker ends
// up 230 wide. Asked for 100 short of the desktop's right edge, it lands 460 short of it; -5
// becomes 0 and 50 is kept.
TEST_F(FormListeCamsTest, PlacedWithTheWidthItHadBeforeItsListsWereChosen)
{
    const struct {
        int gauche, attendu;
    } cas[] = {{LargeurBureau() - 100, LargeurBureau() - 460}, {-5, 0}, {50, 50}};
    for (const auto& c : cas) {
        TFormListeCams f(nullptr);
        f.AfficheVoies = 1;
        f.PositionGauche = c.gauche;
        f.PositionHaut = 12;
        ASSERT_TRUE(montre(f));
        EXPECT_EQ(f.pos(), QPoint(c.attendu, 12)) << c.gauche;
        EXPECT_EQ(f.width(), 230);
    }
}

TEST_F(FormListeCamsTest, DraggedByItsMarginOnlyInsideTheCallingPage)
{
    QWidget appelante;
    appelante.setGeometry(0, 0, LargeurBureau(), 500);
    ASSERT_TRUE(montre(appelante));
    TFormListeCams f(&appelante);
    f.FicheAppelante = &appelante;
    f.AfficheCameras = 1;
    f.PositionGauche = 100;
    f.PositionHaut = 50;
    ASSERT_TRUE(montre(f));
    const QPoint depart = f.pos();
    appuie(f, QPoint(0, 5)); // on the margin (a null point would be the centre)
    // The press was at (0, 5), so moving to (30, 25) shifts the picker by (30, 20).
    QTest::mouseMove(fenetreDe(f), QPoint(30, 25));
    EXPECT_EQ(f.pos(), depart + QPoint(30, 20));
    // The picker has already moved, so this point asks for 245 more downwards. A move that would
    // leave the page is refused whole: the picker stays where it was instead of stopping at the
    // edge.
    QTest::mouseMove(fenetreDe(f), QPoint(0, 250)); // its bottom would leave the page
    EXPECT_EQ(f.pos(), depart + QPoint(30, 20));
    relache(f, QPoint(0, 250));
    QTest::mouseMove(fenetreDe(f), QPoint(10, 10)); // released: no more dragging
    EXPECT_EQ(f.pos(), depart + QPoint(30, 20));
}

} // namespace
