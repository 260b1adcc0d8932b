// The schedule page's grids and its save: run numbers and colours painted, a selection applied
// to every day, the hover texts, the checks before a save and the save to every camera.
#include <QPainter>
#include <gtest/gtest.h>

#include "fixture_page.h"

namespace {

using namespace zr8;
using namespace zr8::test;

// True when the cell's rectangle holds a dark (text) pixel.
bool TexteDans(const QImage& image, const QRect& r)
{
    // The bounds are inclusive because QRect's bottom() and right() name the last pixel inside.
    // The limit of 100 separates glyphs from the run backgrounds: qGray gives 211 for 0xFFFF80 and
    // 147 for 0xFF8080 (red in the low byte), so neither background counts as text.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                return true;
    return false;
}

// Packs a pixel with red in the low byte and blue in the third, so the constants in these tests
// read as BBGGRR: 0x0000FF is red, 0xFFFF00 cyan, 0x800000 navy.
uint32_t Couleur(const QImage& image, QPoint p)
{
    const QColor c = image.pixelColor(p);
    return uint32_t(c.red() | (c.green() << 8) | (c.blue() << 16));
}

TEST_F(PagePlanning, AnMjpegRunShowsItsRateInItsFirstCellOnlyAndMpeg4PaintsNoRunStarts)
{
    for (int32_t compression : {1, 0}) {
        std::string r = CameraAleatoire(1, 10, "CAM1", compression);
        // Two runs side by side: quarters 32 to 35 at 8 images and 36 to 39 at 12. Cells 32 and 36
        // therefore start a run, while 34 and 38 lie inside one.
        for (int q = 32; q < 40; ++q)
            PoseOctet(r, OffPermanent + Quart(0, q), q < 36 ? 8 : 12);
        // The record goes into the table before the page opens on 10, the same number
        // CameraAleatoire was given, so the grids show these bytes.
        PoseCamera(0, r);
        Ouvre(10);
        GrilleJour& g = *page->Grille[0];
        const QImage image = g.grab().toImage();
        // The background is read at the cell's last pixel, and the equalities below hold only
        // while no digit of the rate reaches that corner.
        const auto coin = [&](int q) { return g.RectangleCellule(q, 0).bottomRight(); };
        const bool mjpeg = compression == 1;
        SCOPED_TRACE(compression);
        EXPECT_EQ(Couleur(image, coin(32)), mjpeg ? 0xFFFF80u : 0xFF8080u);
        EXPECT_EQ(Couleur(image, coin(34)), 0xFF8080u);
        EXPECT_EQ(Couleur(image, coin(36)), mjpeg ? 0xFFFF80u : 0xFF8080u) << "a new rate starts a new run";
        EXPECT_EQ(TexteDans(image, g.RectangleCellule(32, 0)), mjpeg);
        EXPECT_EQ(TexteDans(image, g.RectangleCellule(36, 0)), mjpeg);
        EXPECT_FALSE(TexteDans(image, g.RectangleCellule(34, 0))) << "inside a run: no number";
        EXPECT_FALSE(TexteDans(image, g.RectangleCellule(38, 0)));
    }
}

TEST_F(PagePlanning, TheGapViewHeldPaintsSetQuartersWhiteAndEmptyOnesBlueOnEveryRow)
{
    std::string r = CameraAleatoire(1, 10, "CAM1", 1);
    // One set quarter per row: 10 on row 0 (permanent), 11 on row 1 (alarms), 12 on row 2
    // (plates). The other cells stay empty for the blue checks.
    PoseOctet(r, OffPermanent + Quart(0, 10), 5);
    PoseOctet(r, OffAlarmesBis + Quart(0, 11), 1);
    PoseOctet(r, OffPlaques + Quart(0, 12), 4);
    PoseCamera(0, r);
    Ouvre(10);
    ASSERT_TRUE(montre(*page));
    GrilleJour& g = *page->Grille[0];
    // Grabs the grid anew at each call, so a check sees the painting as it stands after the latest
    // mouse event and not an older image.
    const auto couleur = [&](int q, int l) { return Couleur(g.grab().toImage(), g.RectangleCellule(q, l).center()); };
    EXPECT_EQ(couleur(11, 1), 0x0000FFu) << "alarm red";
    EXPECT_EQ(couleur(12, 2), 0xFFFF00u) << "plate cyan";
    // A press alone already selects one cell, so navy is read before the release. The selection
    // outlives the release and is what the first gap view below has to clear.
    appuie(g, Cellule(g, 20, 0));
    EXPECT_EQ(couleur(20, 0), 0x800000u) << "the selection is navy";
    relache(g, Cellule(g, 20, 0));
    // Both buttons must act the same way. The checks sit between the down and up handlers because
    // the gap view lasts only while the button is held.
    for (TQJBouton* b : {page->BtnCheck, page->ButtonLacunes}) {
        b->OnMouseDown(b, mbLeft, {}, 0, 0);
        // A Top of -1 is how a grid says that it has no selection.
        EXPECT_EQ(g.SelectionCourante().Top, -1) << "the gap view clears the selection";
        EXPECT_EQ(couleur(10, 0), 0xFFFFFFu);
        EXPECT_EQ(couleur(11, 1), 0xFFFFFFu);
        EXPECT_EQ(couleur(12, 2), 0xFFFFFFu);
        EXPECT_EQ(couleur(10, 1), 0xFF0000u);
        EXPECT_EQ(couleur(40, 2), 0xFF0000u);
        b->OnMouseUp(b, mbLeft, {}, 0, 0);
        EXPECT_EQ(couleur(10, 1), 0xFFE8E8u) << "released: the grid's colour again";
    }
}

TEST_F(PagePlanning, ATuesdaySelectionWithEveryDayTickedFillsTheSevenDays)
{
    PoseCamera(0, CameraAleatoire(1, 10, "CAM1", 1));
    Ouvre(10);
    ASSERT_TRUE(montre(*page));
    GrilleJour& mardi = *page->Grille[1];
    // The grid's tag counts days from one while the array counts from zero: Tuesday is Grille[1]
    // with tag 2.
    EXPECT_EQ(mardi.Tag(), 2);
    page->SpinNbImages->setValue(8);
    page->LstTraitement->setCurrentIndex(1);
    // The drag covers quarters 32 to 35 on the three rows at once, so a single command must write
    // a different value per row: the rate 8 on row 0, 1 on row 1, and on row 2 the value of the
    // processing list, where index 1 is stored as 2.
    Glisse(mardi, 32, 0, 35, 2);
    page->cbTousJours->setChecked(true);
    EXPECT_TRUE(page->BtnPaint->Enabled());
    page->BtnPaintClick();
    // Quarters 31 and 36 are read too, just outside the selection, to show that both ends are
    // inclusive and nothing spills over on any of the seven days.
    for (int d = 0; d < 7; ++d)
        for (int q = 31; q <= 36; ++q) {
            const bool dedans = q >= 32 && q <= 35;
            EXPECT_EQ(page->Edition().at(d, 0, q), dedans ? 8 : 0) << d << " " << q;
            EXPECT_EQ(page->Edition().at(d, 1, q), dedans ? 1 : 0) << d << " " << q;
            EXPECT_EQ(page->Edition().at(d, 2, q), dedans ? 2 : 0) << d << " " << q;
        }
    EXPECT_EQ(mardi.SelectionCourante().Top, -1) << "the command clears the selection";
    EXPECT_FALSE(page->BtnPaint->Enabled());
    EXPECT_TRUE(page->DonneesModifiees);
    EXPECT_TRUE(page->ButtonOk->isVisible());
    EXPECT_TRUE(page->cbToutesCams->isVisible());
}

TEST_F(PagePlanning, HoverTextsEndTheDayAtMidnight)
{
    std::string r = CameraAleatoire(1, 10, "CAM1", 1);
    PoseOctet(r, OffPermanent + Quart(0, 95), 6);
    PoseOctet(r, OffObjets + Quart(0, 94), 2);
    PoseCamera(0, r);
    Ouvre(10);
    ASSERT_TRUE(montre(*page));
    GrilleJour& lundi = *page->Grille[0];
    // A column takes the cell's width plus one pixel of grid line, so column n starts at n * pas.
    const int pas = page->LargeurCellule + 1;
    // Column 96 is one past the last quarter, 95, and its time wraps to midnight instead of
    // reading 24H00. The y of 2 falls on row 0.
    page->AfficheInfoCellulePlanning(lundi, 96 * pas + 1, 2);
    EXPECT_EQ(page->Status->text(), "00H00") << "past the last quarter";
    page->AfficheInfoCellulePlanning(lundi, 95 * pas + 1, 2);
    EXPECT_EQ(page->Status->text(), "23H45");
    EXPECT_EQ(page->BulleInfoVitesse->text(), "Permanent 6 im./sec");
    page->AfficheInfoCellulePlanning(lundi, 94 * pas + 1, lundi.RectangleCellule(94, 2).center().y());
    EXPECT_EQ(page->BulleInfoVitesse->text(), "Objets suspects");
    // The button stays down from quarter 92 to 95 while the texts are read. The end shown is the
    // end of the last quarter: 92 / 4 gives 23H00 and (95 + 1) / 4 gives 24, written 00H00. The
    // speed bubble is hidden during the drag.
    appuie(lundi, Cellule(lundi, 92, 0));
    survole(lundi, Cellule(lundi, 95, 0));
    EXPECT_EQ(page->Status->text(), "23H00 00H00") << "a selection ending at the last quarter";
    EXPECT_TRUE(page->BulleInfoVitesse->isHidden());
    relache(lundi, Cellule(lundi, 95, 0));
}

TEST_F(PagePlanning, AlarmQuartersOnExternalAlarmsWithoutADeviceAreRefusedWithMessage57)
{
    PoseCamera(0, CameraAleatoire(1, 10, "CAM1", 1));
    // The whole record is kept before the page opens, so that the later comparison catches a
    // refused save that wrote even one byte.
    const std::string avant = OctetsCamera(0);
    Ouvre(10);
    ASSERT_TRUE(montre(*page));
    // Row 1 holds the alarm quarters. Without one, external alarms need no device and the save
    // would not be refused.
    Glisse(*page->Grille[0], 40, 1, 43, 1);
    page->BtnPaintClick();
    page->cbExterne->setChecked(true);
    page->ButtonOkClick();
    // One box is shown, number 39. The text of message 57 is a line inside it, not a box of its
    // own.
    ASSERT_EQ(Boites(), std::vector<int>{39});
    EXPECT_NE(messages.shown[0].texte.find(ansi("choisissez le périphérique")), std::string::npos) << "message 57";
    // rfind with position 0 can match only at the start, so a result of 0 means that the text
    // begins with this heading.
    EXPECT_EQ(messages.shown[0].texte.rfind("Champs obligatoires manquants\r\n\r\n", 0), 0u);
    EXPECT_EQ(messages.shown[0].titre, "Erreur");
    EXPECT_EQ(OctetsCamera(0), avant) << "nothing written";
    EXPECT_TRUE(page->DonneesModifiees);
    EXPECT_EQ(ficheValidee, 0);
}

TEST_F(PagePlanning, APrefixEqualButForCaseToAnotherFtpCamerasNamesTheFirstSuch)
{
    PoseCamera(0, CameraAleatoire(1, 10, "CAM1", 1));
    std::string deux = CameraAleatoire(2, 11, "CAM2", 1);
    PoseTexte(deux, OffPrefixe, ansi("Entrée"));
    PoseOctet(deux, OffAlarmeFtp, 1);
    PoseCamera(1, deux);
    // replace() changes deux in place, after slot 1 has received it as CAM2. The explicit length
    // of 5 keeps the terminating zero, which a plain string literal would lose. Slots 1 and 2 now
    // share prefix and FTP alarm, so the name reported shows which is found first.
    PoseCamera(2, deux.replace(8, 5, std::string("CAM3\0", 5)));
    const std::string avant = OctetsCamera(0);
    Ouvre(10);
    page->cbFtp->setChecked(true);
    // Differs from the stored prefix by case, an accented capital and outer spaces; the check has
    // to see through all three.
    page->EditPrefixeFtp->setText(QString::fromUtf8("  ENTRÉE "));
    EXPECT_FALSE(page->ValideDonneesPlanning(true));
    ASSERT_EQ(Boites(), std::vector<int>{46});
    EXPECT_EQ(cp1252ToUtf8(messages.shown[0].texte), "Saisie refusée\r\n\r\nPréfixe déjà utilisé par: CAM2\r\n");
    EXPECT_EQ(page->EditPrefixeFtp->text(), QString::fromUtf8("ENTRÉE")) << "trimmed by the check";
    EXPECT_EQ(OctetsCamera(0), avant);
    EXPECT_TRUE(page->DonneesModifiees);
}

TEST_F(PagePlanning, EveryCameraGetsTheScheduleAndOptionsButOnlyTheEditedOneThePrefix)
{
    std::vector<std::string> avant{CameraAleatoire(1, 10, "CAM1", 2), CameraAleatoire(2, 11, "CAM2", 1),
                                   CameraAleatoire(3, 12, "CAM3", 0)};
    // A prefix of its own on the second camera, which must survive the save to every camera.
    PoseTexte(avant[1], OffPrefixe, "DEUX");
    for (int i = 0; i < 3; ++i)
        PoseCamera(i, avant[std::size_t(i)]);
    Ouvre(10);
    ASSERT_TRUE(montre(*page));
    page->SpinNbImages->setValue(8);
    // Two commands are needed because the rows take different quarters: row 0 then row 2, both
    // from quarter 32 to 71, that is 08H00 to 18H00.
    Glisse(*page->Grille[0], 32, 0, 71, 0);
    page->BtnPaintClick();
    page->LstTraitement->setCurrentIndex(0);
    Glisse(*page->Grille[0], 32, 2, 71, 2);
    page->BtnPaintClick();
    page->SpinDureeAlarme->setValue(9);
    page->EditPrefixeFtp->setText("UN");
    page->cbDoublerAvi->setChecked(true);
    page->LstPeriphs->setCurrentIndex(page->ChercheEntreePeripherique(6, 12));
    page->cbToutesCams->setChecked(true);
    page->ButtonOkClick();
    EXPECT_EQ(ficheValidee, 1);
    EXPECT_FALSE(page->DonneesModifiees);

    for (int i = 0; i < 3; ++i) {
        // The expected record starts from that camera's own earlier bytes and changes only the
        // fields listed, so a field copied by mistake from the edited camera shows up as a
        // difference.
        std::string attendu = avant[std::size_t(i)];
        for (int q = 32; q <= 71; ++q) {
            PoseOctet(attendu, OffPermanent + Quart(0, q), 8);
            PoseOctet(attendu, OffMouvement + Quart(0, q), 1);
        }
        PoseEntier(attendu, OffDureeAlarme, 9);
        PoseOctet(attendu, OffDoubler, 1); // the edited camera shows the film group
        PoseEntier(attendu, OffIdPeriph, 6);
        PoseTexte(attendu, OffAdressePeriph, "10.1.1.16");
        PoseOctet(attendu, OffEntreePeriph, 12);
        PoseOctet(attendu, OffSensPeriph, 1);
        PoseTexte(attendu, OffDossierFilms, "d:\\films");
        if (i == 0)
            PoseTexte(attendu, OffPrefixe, "UN");
        EXPECT_EQ(OctetsCamera(i), attendu) << "camera " << i;
    }
}

} // namespace
