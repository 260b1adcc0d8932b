// The storage page on Qt's offscreen platform: every field through its control and back, the
// folders in lower case, the restart caption, the closure dates, the spin bounds and the
// comparisons that decide whether the page is modified.
#include <QDirIterator>

#include "fixture_stockage.h"

namespace {

using namespace stockage_test;

// Loads a recorder record into the page, acts on its controls as a user would, saves, and compares
// the whole record in the tables with an expected copy. The expected copy starts as the loaded
// bytes and receives only the changes the test foresees, so a stray write to any other byte fails
// the comparison. Whether the page counts as modified follows from its controls set against the
// stored record, and the Ok button's visibility goes with it. Each test must call charge first,
// which fills the table, builds the page and resets ConfigModifiee.
TEST_F(PageStockage, EveryFieldLoadsAndEveryControlChangedOnceWritesExactlyItsBytes)
{
    std::string attendu = StockageComplet();
    TFormStockage& f = charge(attendu);
    EXPECT_FALSE(f.DonneesModifiees);
    EXPECT_FALSE(okVisible());
    EXPECT_EQ(f.EditRep->text(), "d:\\enregistrements");
    EXPECT_EQ(f.SpinDisqueMin->value(), 15);
    EXPECT_EQ(f.DateDeb->date(), QDate(2026, 8, 1));
    EXPECT_EQ(f.DateFin->date(), QDate(2026, 8, 21));
    EXPECT_EQ(f.ListeAVI->currentIndex(), 1);
    EXPECT_TRUE(f.cbLinuxExterne->isChecked()); // 4141 holds 1
    EXPECT_TRUE(f.cbDetectionSimplifiee->isHidden());
    EXPECT_EQ(f.EditMdpEnreg->echoMode(), QLineEdit::Password);

    f.EditRep->setText("c:\\stockage2");
    f.EditRepPoolingFtp->setText("f:\\ftp2");
    f.EditRepExport->setText("g:\\export2");
    f.EditRepExportSnapshot->setText("h:\\snap2");
    f.EditRepExportVideo->setText("i:\\video2");
    f.EditMdpEnreg->setText("N0uveau");
    f.SpinDisqueMin->setValue(20);
    f.SpinJoursStockDefaut->setValue(45);
    f.HeureDePurge->setValue(23);
    f.ListeAVI->setCurrentIndex(5);
    // The internal and external choices exclude each other: checking this one clears the external
    // one, so the byte at UsbExterne is expected to go from 1 to 0.
    f.cbLinuxInterne->setChecked(true);
    f.DateFin->setDate(QDate(2026, 8, 30));
    QCheckBox* coches[] = {f.cbEncodeVolee,    f.cbFermetureAnnuelle, f.cbDetectionSimplifiee,   f.cbForceRepExport,
                           f.cbCrypterEnreg,   f.cbRedemarrageAlerteDisque, f.cbTransformerEnAVI};
    // Paired by index with the check boxes above, so both lists must keep the same order.
    // UsbExterne is absent because its byte has already been changed through cbLinuxInterne.
    const std::size_t octets[] = {EncodeVolee, Fermeture, DetectionSimplifiee, ForceExport,
                                  Crypter,     Redemarrage, TransformerAvi};
    // The loaded bytes alternate between 0 and 1, so toggling tests both directions: EncodeVolee
    // goes from 0 to 1, Fermeture from 1 to 0.
    for (std::size_t k = 0; k < std::size(coches); ++k) {
        coches[k]->toggle();
        PoseOctet(attendu, octets[k], coches[k]->isChecked() ? 1 : 0);
    }
    EXPECT_TRUE(okVisible());
    f.ButtonOkClick();

    PoseTexte(attendu, Racine, "c:\\stockage2");
    PoseTexte(attendu, PoolingFtp, "f:\\ftp2");
    PoseTexte(attendu, Export, "g:\\export2");
    PoseTexte(attendu, Snapshots, "h:\\snap2");
    PoseTexte(attendu, Videos, "i:\\video2");
    PoseTexte(attendu, MotDePasse, "N0uveau");
    PoseEntier(attendu, DisqueMin, 20);
    PoseEntier(attendu, Jours, 45);
    PoseEntier(attendu, HeurePurge, 23);
    PoseEntier(attendu, Avi, 5);
    PoseOctet(attendu, UsbExterne, 0);
    // 30 August is 29 days after 1 August, hence 46235 + 29 = 46264, at midnight because the day
    // changed. The start stays at 46235.25.
    PoseDate(attendu, Fin, 46264.0); // the start day was kept: its time of day stays
    EXPECT_EQ(OctetsEnregistreur(), attendu);
    // The fixture put this flag back to 0 after the load, so the 1 comes from the save.
    EXPECT_EQ(Tables().ConfigModifiee, 1);
    EXPECT_FALSE(f.DonneesModifiees);
    EXPECT_TRUE(boites.shown.empty());
    EXPECT_TRUE(journal.empty());
    // The encryption password reaches no file of the program (journal, traces).
    for (QDirIterator it(QString::fromStdString(racine.path().string()), QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        EXPECT_EQ(readFile(it.next().toStdString()).find("N0uveau"), std::string::npos) << it.filePath().toStdString();
}

TEST_F(PageStockage, AnUnchangedPageWritesNothing)
{
    const std::string avant = StockageComplet();
    TFormStockage& f = charge(avant);
    EXPECT_TRUE(f.ValideDonnees(true));
    EXPECT_TRUE(boites.shown.empty());
    // The stored start is 46235.25 while its picker holds only a day, so equal bytes also mean
    // that the missing time of day was not taken for a change.
    EXPECT_EQ(OctetsEnregistreur(), avant);
    EXPECT_EQ(Tables().ConfigModifiee, 0);
}

TEST_F(PageStockage, FoldersShowAndAreStoredInLowerCase)
{
    std::string avant = StockageComplet();
    PoseTexte(avant, Racine, "D:\\Enregistrements");
    PoseTexte(avant, Videos, "D:\\VID\xC9OS"); // "VIDÉOS" in Windows-1252
    TFormStockage& f = charge(avant);
    EXPECT_EQ(f.EditRep->text(), "d:\\enregistrements");
    EXPECT_EQ(f.EditRepExportVideo->text(), QString::fromUtf8("d:\\vidéos"));
    EXPECT_FALSE(f.DonneesModifiees) << "compared with the stored folders in lower case";

    // Typed with capitals and left: the edit shows it in lower case.
    f.activateWindow();
    // Qt delivers focus changes only in the active window. Without this wait, moving to the spin
    // box might not make the edit lose focus, and its text would stay in capitals.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.EditRep->setFocus();
    f.EditRep->setText(QString::fromUtf8("E:\\Vidéo\\REC"));
    f.SpinDisqueMin->setFocus();
    EXPECT_EQ(f.EditRep->text(), QString::fromUtf8("e:\\vidéo\\rec"));

    // Typed and saved without leaving the edit: stored in lower case all the same, cut to 200
    // characters in the wider root field, whose bytes past the NUL stay as loaded.
    f.EditRepPoolingFtp->setText("F:\\FTP");
    f.EditRep->setText(QString(250, 'X'));
    ASSERT_TRUE(f.ValideDonnees(false));
    std::string attendu = avant;
    PoseTexte(attendu, Racine, std::string(200, 'x'));
    PoseTexte(attendu, PoolingFtp, "f:\\ftp");
    // This folder was not edited, yet the save rewrites it in lower case with the others. The
    // accented letter follows too: 0xC9 becomes 0xE9 in Windows-1252.
    PoseTexte(attendu, Videos, "d:\\vid\xE9os");
    EXPECT_EQ(OctetsEnregistreur(), attendu);
    EXPECT_EQ(f.EditRep->text(), QString(200, 'x')) << "the edit shows the stored text";
}

TEST_F(PageStockage, TheRestartCaptionShowsHalfTheMinimumAtLoadAndAtEachChange)
{
    std::string avant = StockageComplet();
    TFormStockage& f = charge(avant);
    EXPECT_EQ(f.cbRedemarrageAlerteDisque->text(), QString::fromUtf8("Redémarrage serveur si espace disque < 7 %"));
    const struct {
        // The halves are rounded down, so 11 gives 5 and 1 gives 0. The last row must be the
        // loaded minimum, 15, because the check after the loop expects the page to count as
        // unmodified once the stored value is back.
        int minimum, moitie;
    } cas[] = {{0, 0}, {1, 0}, {11, 5}, {90, 45}, {15, 7}};
    for (const auto& c : cas) {
        f.SpinDisqueMin->setValue(c.minimum);
        EXPECT_TRUE(f.cbRedemarrageAlerteDisque->text().endsWith(QString("< %1 %").arg(c.moitie))) << c.minimum;
    }
    EXPECT_FALSE(f.DonneesModifiees) << "15 again";
}

// Dates never set show today's day; opening the page changes nothing, and a save stores the days
// the pickers show, as the user saw them.
TEST_F(PageStockage, UnsetClosureDatesShowTodayLeaveThePageUnchangedAndAreSavedAsShown)
{
    // The second pair has a start but no end. It counts as unset as a whole, so 1 August is not
    // shown, and the save below replaces it with today.
    for (const auto& dates : {std::pair{0.0, 0.0}, std::pair{46235.0, 0.0}}) {
        std::string avant = StockageComplet();
        PoseDate(avant, Debut, dates.first);
        PoseDate(avant, Fin, dates.second);
        TFormStockage& f = charge(avant);
        EXPECT_EQ(f.DateDeb->date(), QDate(2026, 7, 14));
        EXPECT_EQ(f.DateFin->date(), QDate(2026, 7, 14));
        EXPECT_FALSE(okVisible()) << "nothing was changed";
        EXPECT_FALSE(f.DonneesModifiees);

        f.cbEncodeVolee->toggle(); // another field: the page is saved with the days it shows
        f.ButtonOkClick();
        std::string attendu = avant;
        attendu[EncodeVolee] = char(f.cbEncodeVolee->isChecked() ? 1 : 0);
        // 46217 is 14 July 2026, the day the fixture gives as today, at midnight. Both dates are
        // written although only a check box was touched.
        PoseDate(attendu, Debut, 46217.0);
        PoseDate(attendu, Fin, 46217.0);
        EXPECT_EQ(OctetsEnregistreur(), attendu);

        f.DateFin->setDate(QDate(2026, 7, 20));
        EXPECT_TRUE(okVisible());
        f.ButtonOkClick();
        // Six days after 46217. The start keeps the value stored by the first save, which shows
        // that a second save works from the updated record.
        PoseDate(attendu, Fin, 46223.0);
        EXPECT_EQ(OctetsEnregistreur(), attendu);
    }
}

TEST_F(PageStockage, SpinsKeepTheirBoundsAndTakeArrowsOnly)
{
    TFormStockage& f = charge(StockageComplet());
    const struct {
        QSpinBox* spin;
        int min, max;
    } cas[] = {{f.SpinDisqueMin, 0, 90}, {f.SpinJoursStockDefaut, 1, 90}, {f.HeureDePurge, 0, 23}};
    for (const auto& c : cas) {
        const std::string nom = c.spin->objectName().toStdString();
        c.spin->setValue(c.min - 1);
        EXPECT_EQ(c.spin->value(), c.min) << nom;
        c.spin->setValue(c.max + 1);
        EXPECT_EQ(c.spin->value(), c.max) << nom;
        // Starting again from the minimum makes a typed value visible. 12 lies within all three
        // ranges, so if the value stays put, the keys were ignored and the number was not merely
        // out of bounds.
        c.spin->setValue(c.min);
        QTest::keyClicks(c.spin, "12");
        EXPECT_EQ(c.spin->value(), c.min) << nom << ": typed text is dropped";
        QTest::keyClick(c.spin, Qt::Key_Up);
        EXPECT_EQ(c.spin->value(), c.min + 1) << nom;
    }
}

TEST_F(PageStockage, CaseCountsForThePasswordAndTheFoldersButNotTheImposedExportFolder)
{
    TFormStockage& f = charge(StockageComplet());
    // Each text differs from the loaded one by its capitals alone, so the expected flag depends
    // only on how that field is compared.
    const struct {
        QLineEdit* edit;
        const char* texte;
        bool modifiee;
    } cas[] = {
        {f.EditMdpEnreg, "SECRET", true},
        {f.EditRepExport, "D:\\EXPORT", false},
        {f.EditRepExportVideo, "D:\\VIDEOS", true},
        {f.EditRep, "D:\\Enregistrements", true},
    };
    for (const auto& c : cas) {
        c.edit->setText(c.texte);
        EXPECT_EQ(f.DonneesModifiees, c.modifiee) << c.texte;
        EXPECT_EQ(okVisible(), c.modifiee) << c.texte;
        // Nothing was saved, so loading again restores every control from the table and the next
        // row starts from an unmodified page.
        ASSERT_TRUE(f.AfficheDonnees());
    }
}

TEST_F(PageStockage, TwentyMinuteFilmsStoreThree)
{
    const std::string avant = StockageComplet();
    TFormStockage& f = charge(avant);
    // Index and stored number are the same in this list, so adding or moving an entry would change
    // what existing records mean.
    ASSERT_EQ(f.ListeAVI->count(), 6);
    f.ListeAVI->setCurrentIndex(f.ListeAVI->findText("films de 20 minutes"));
    f.ButtonOkClick();
    EXPECT_EQ(LitEntier(OctetsEnregistreur(), Avi), 3);
}

} // namespace
