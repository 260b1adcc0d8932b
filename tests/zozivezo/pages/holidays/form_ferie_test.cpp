// The holidays page on Qt's offscreen platform: the load of a missing file and of values outside
// the lists, the modification test, the check of impossible dates and the save of all 20
// holidays, compared with feries_v1.dat built byte by byte.
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "tests/support/gui_app.h"
#include "tests/support/octets_enregistrement.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/souris.h"
#include "tests/support/temp_folder.h"
#include "zozivezo/pages/holidays/form_ferie.h"
#include "libs/store/tables/chargeurs.h"
#include "libs/store/tables/sauveurs.h"

namespace {

using namespace zr8::test;

// The tests set up the global holiday table, open the page over it, move its day and month lists,
// then look at the OK button, the message boxes and the table. What is stored is a list position:
// day 14 is position 13, while July is position 7 because month position 0 means no month. The
// offsets below place both values inside a 22-byte record, which lets the save test build its
// expected file without the program's own writer. The table outlives a test, so it is emptied
// before and after.
constexpr std::size_t TailleFerie = 22, Jour = 4, Mois = 8;

class PageFerie : public ::testing::Test {
protected:
    void SetUp() override
    {
        guiApp();
        VideTables();
    }
    void TearDown() override
    {
        // The page goes first, so that it never stands over a table already emptied.
        page.reset();
        VideTables();
    }
    // Whatever a test wants the page to load must be in the table before this call. The
    // configuration flag is cleared last, so a 1 read later can only come from what the test did.
    TFormFerie& charge()
    {
        page = std::make_unique<TFormFerie>(nullptr);
        page->resize(900, 500);
        EXPECT_TRUE(page->AfficheDonnees());
        EXPECT_TRUE(montre(*page));
        Tables().ConfigModifiee = 0;
        return *page;
    }
    // Holiday n (from 1) set to a day (1 to 31; 0: no selection) and a month position.
    void Choisit(int n, int jour, int mois)
    {
        // Day 31 gives position 30, and day 0 gives -1, which is Qt's value for no selection.
        page->ComboBoxJour[std::size_t(n - 1)]->setCurrentIndex(jour - 1);
        page->ComboBoxMois[std::size_t(n - 1)]->setCurrentIndex(mois);
    }
    bool okVisible() const { return page->ButtonOk->isVisibleTo(page.get()); }

    ScriptedMessages boites;
    std::unique_ptr<TFormFerie> page;
};

TEST_F(PageFerie, AfterAMissingFileEveryHolidayShowsTheFirstDayAndNoMonth)
{
    Tables().ParametresFeries[3].FixeMois(7); // the load replaces what the table held
    TempFolder donnees;
    ChargeParametresFeries(donnees.path());
    TFormFerie& f = charge();
    for (std::size_t i = 0; i < NbFeries; ++i) {
        EXPECT_EQ(f.ComboBoxJour[i]->currentText(), "1") << i;
        EXPECT_EQ(f.ComboBoxMois[i]->currentIndex(), 0) << i;
        ASSERT_EQ(f.ComboBoxJour[i]->count(), 31);
        // Twelve months plus the empty choice at position 0, which is why "Juillet" is found at 7
        // and not at 6.
        ASSERT_EQ(f.ComboBoxMois[i]->count(), 13);
    }
    EXPECT_EQ(f.LabelFerie[11]->text(), QString::fromUtf8("Férié 12"));
    EXPECT_EQ(f.ComboBoxMois[0]->itemText(7), "Juillet");
    EXPECT_FALSE(f.DonneesModifiees);
    EXPECT_FALSE(okVisible());
}

TEST_F(PageFerie, AListChangedAndChangedBackHidesOk)
{
    TFormFerie& f = charge();
    f.ComboBoxMois[19]->setCurrentIndex(7);
    EXPECT_TRUE(okVisible());
    // Two lists now differ from the table, so putting back the month alone must not hide OK.
    f.ComboBoxJour[0]->setCurrentIndex(13);
    f.ComboBoxMois[19]->setCurrentIndex(0);
    EXPECT_TRUE(okVisible()) << "the first holiday still differs";
    f.ComboBoxJour[0]->setCurrentIndex(0);
    EXPECT_FALSE(okVisible());
    EXPECT_FALSE(f.DonneesModifiees);
}

TEST_F(PageFerie, StoredValuesOutsideTheListsLeaveThemWithoutSelection)
{
    Tables().ParametresFeries[0].FixeJourDuMois(-1); // no day: shown and compared as no selection
    TFormFerie& f = charge();
    EXPECT_EQ(f.ComboBoxJour[0]->currentIndex(), -1);
    EXPECT_FALSE(f.DonneesModifiees);

    // Day positions run from 0 to 30 and month positions from 0 to 12, so 40 and 13 each fall
    // outside their list.
    Tables().ParametresFeries[1].FixeJourDuMois(40);
    Tables().ParametresFeries[2].FixeMois(13);
    ASSERT_TRUE(f.AfficheDonnees());
    EXPECT_EQ(f.ComboBoxJour[1]->currentIndex(), -1);
    EXPECT_EQ(f.ComboBoxMois[2]->currentIndex(), -1);
    EXPECT_TRUE(f.DonneesModifiees) << "no selection differs from the stored value";
    // The save stores the position -1 in place of 40 and 13. No box appears: a missing day or
    // month is not an impossible date.
    f.ButtonOkClick();
    EXPECT_EQ(Tables().ParametresFeries[1].JourDuMois(), -1);
    EXPECT_EQ(Tables().ParametresFeries[2].Mois(), -1);
    EXPECT_TRUE(boites.shown.empty());
}

TEST_F(PageFerie, ImpossibleDatesAreListedInTheOrderOfTheHolidaysAndNothingIsWritten)
{
    TFormFerie& f = charge();
    // Six of these nine dates are impossible: holidays 2, 5, 9, 12, 15 and 20. The other three
    // must stay out of the message.
    Choisit(2, 31, 11);
    Choisit(3, 29, 2); // 29 February is taken
    Choisit(5, 31, 4);
    Choisit(6, 31, 12);
    Choisit(8, 31, 0); // no month: not tested
    Choisit(9, 31, 6);
    Choisit(12, 30, 2);
    Choisit(15, 31, 9);
    Choisit(20, 31, 2);
    f.ButtonOkClick();
    // The six refusals share one box, a line for each, in the program's single-byte text where é
    // is the byte E9.
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].titre, "Erreur");
    EXPECT_EQ(boites.shown[0].style, zr8::BoiteOk);
    EXPECT_EQ(boites.shown[0].texte, "31 Novembre: date incorrecte\r\n"
                                     "31 Avril: date incorrecte\r\n"
                                     "31 Juin: date incorrecte\r\n"
                                     "30 F\xE9vrier: date incorrecte\r\n"
                                     "31 Septembre: date incorrecte\r\n"
                                     "31 F\xE9vrier: date incorrecte\r\n");
    // The valid dates, such as 31 December for holiday 6, are held back too: one bad date stops
    // the whole save.
    for (std::size_t i = 0; i < NbFeries; ++i)
        EXPECT_EQ(Tables().ParametresFeries[i].Mois(), 0) << i;
    EXPECT_EQ(Tables().ConfigModifiee, 0);
    EXPECT_TRUE(f.DonneesModifiees);
    EXPECT_TRUE(okVisible());
}

TEST_F(PageFerie, TheSaveWritesAllTwentyHolidaysAndTheFileHoldsThem)
{
    TFormFerie& f = charge();
    Choisit(1, 14, 7);
    Choisit(2, 29, 2);
    Choisit(3, 31, 12);
    // A day without a month is accepted and kept as day position 30 with month 0.
    Choisit(4, 31, 0);
    Choisit(20, 1, 1);
    f.ButtonOkClick();
    EXPECT_TRUE(boites.shown.empty());
    EXPECT_EQ(Tables().ConfigModifiee, 1);
    EXPECT_FALSE(okVisible());

    TempFolder donnees;
    ASSERT_TRUE(SauveParametresFeries(donnees.path()));
    std::string attendu = RecordVide(TailleFerie * NbFeries);
    const struct {
        std::size_t index;
        int32_t jour, mois;
    } feries[] = {{0, 13, 7}, {1, 28, 2}, {2, 30, 12}, {3, 30, 0}, {19, 0, 1}};
    for (const auto& e : feries) {
        // Holiday 20 has index 19, so its day lands at 19 * 22 + 4 = 422 and its month at 426.
        PoseEntier(attendu, e.index * TailleFerie + Jour, e.jour);
        PoseEntier(attendu, e.index * TailleFerie + Mois, e.mois);
    }
    // Comparing the whole file also covers the fifteen holidays left alone and the total length.
    EXPECT_EQ(readFile(donnees / "feries_v1.dat"), attendu);
}

} // namespace
