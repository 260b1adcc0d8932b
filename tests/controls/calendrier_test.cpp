// The month calendar grid on Qt's offscreen platform, with a fixed "today".
#include <QLocale>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "controls/qj_calendar.h"

#include "support/gui_app.h"
#include "support/souris.h"

using zr8::test::guiApp;
using zr8::test::pixel;

namespace {

// Plain function, so its address can serve as the calendar's date source. A date in a 31-day month
// of a leap year gives every mark from 1 to 31 a cell.
QDate aujourdhui() { return QDate(2024, 3, 15); }

// Gives each test a fresh calendar that believes today is 15 March 2024, and logs its
// notifications in the order they arrive. Tests clear the log after their own set-up, so that only
// the events of the step under test are compared.
class CalendrierTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Qt requires the application object to exist before the first widget is constructed.
        guiApp();
        // The source is static, hence shared by all calendars. It is set before construction
        // because the new calendar is expected to start on that date.
        TQJCalendar::SetSourceDuJour(&aujourdhui);
        calendrier = std::make_unique<TQJCalendar>();
        calendrier->resize(304, 192); // a client area of 300 x 188 inside the sunken border
        calendrier->OnChange = [this](QObject* s) {
            EXPECT_EQ(s, calendrier.get());
            evenements.push_back("change");
        };
        calendrier->OnClick = [this](QObject*) { evenements.push_back("click"); };
        calendrier->OnDblClick = [this](QObject*) { evenements.push_back("dblclick"); };
    }
    // The static source outlives the fixture, so it is reset here to keep the fixed date from
    // leaking into other tests.
    void TearDown() override { TQJCalendar::SetSourceDuJour(nullptr); }

    // The cell showing day d of the month shown.
    QPoint celluleDuJour(int d)
    {
        // Row 0 holds the day names, so the search starts at row 1. Matching on the text keeps the
        // tests independent of where the month and the week start place the day.
        for (int row = 1; row < 7; ++row)
            for (int col = 0; col < 7; ++col)
                if (calendrier->GetCellText(col, row) == QString::number(d))
                    return {col, row};
        // ADD_FAILURE records the failure without leaving the function; the fatal ASSERT macros
        // cannot be used where a value is returned. The caller then goes on with cell (0, 0), a
        // header cell.
        ADD_FAILURE() << "no cell for day " << d;
        return {};
    }
    QPoint centre(QPoint cellule) { return calendrier->CellRect(cellule.x(), cellule.y()).center(); }
    // One pixel inside the corner, where the cell's background is sampled clear of the digits.
    QPoint coin(QPoint cellule) { return calendrier->CellRect(cellule.x(), cellule.y()).topLeft() + QPoint(1, 1); }

    std::unique_ptr<TQJCalendar> calendrier;
    // Names of the notifications in order of arrival; comparing the whole vector checks both their
    // number and their sequence.
    std::vector<std::string> evenements;
};

} // namespace

// The marks are indexed by the day number itself, so 31 is a valid index only with 32 elements;
// index 0 belongs to no day.
static_assert(std::tuple_size_v<decltype(TQJCalendar::MarquesJours)> == 32, "day 31 has its mark");

TEST_F(CalendrierTest, DefaultsAfterConstruction)
{
    TQJCalendar& c = *calendrier;
    EXPECT_TRUE(c.UseCurrentDate());
    EXPECT_FALSE(c.StoreCalendarDate());
    EXPECT_EQ(c.CalendarDate(), QDate(2024, 3, 15));
    EXPECT_EQ(c.Year(), 2024);
    EXPECT_EQ(c.Month(), 3);
    EXPECT_EQ(c.Day(), 15);
    // Elements 1, 2 and 3 are year, month and day; any other index tried here has no value and
    // reads as -1.
    EXPECT_EQ(c.GetDateElement(4), -1);
    for (TColor couleur : {c.ColorDefault(), c.ColorHeader(), c.ColorSundays(), c.ColorToday(),
                           c.ColorJours(), c.ColorNuits()})
        EXPECT_EQ(couleur, clNone);
    const Police defaut = zr8::policeParDefaut();
    for (const Police* p : {&c.FontDefault(), &c.FontHeader(), &c.FontSundays(), &c.FontToday()})
        EXPECT_EQ(*p, defaut);
    EXPECT_EQ(c.StartOfWeek(), 0);
    EXPECT_FALSE(c.ReadOnly());
    EXPECT_EQ(c.GridLineWidth(), 1);
    EXPECT_EQ(c.BorderStyle(), bsSingle);
    EXPECT_EQ(TQJCalendar::ColCount, 7);
    EXPECT_EQ(TQJCalendar::RowCount, 7);
    // 1 March 2024 is a Friday: day 15 sits in the sixth column of the third day row.
    EXPECT_EQ(c.Col(), 5);
    // The 15th is 5 + 14 = 19 cells after the first day cell: 19 / 7 = 2 full weeks, plus 1 for
    // the header row, gives row 3, and 19 % 7 = 5 gives the column.
    EXPECT_EQ(c.Row(), 3);
    for (int d = 0; d < 32; ++d) {
        EXPECT_EQ(c.MarquesJours[d], 0);
        EXPECT_EQ(c.MarquesNuits[d], 0);
    }
    // The name comes from the class's own meta-object; without Q_OBJECT in the class, Qt would
    // report the base class here.
    EXPECT_STREQ(c.metaObject()->className(), "TQJCalendar");
}

TEST_F(CalendrierTest, MonthGridForEveryFirstWeekdayAndWeekStart)
{
    // The months of 2023 begin on every day of the week.
    for (int mois = 1; mois <= 12; ++mois) {
        const QDate premier(2023, mois, 1);
        for (int debut = 0; debut < 7; ++debut) {
            // The date goes in before the week start, so the Col and Row checks below also prove
            // that the current cell follows a change of week start.
            calendrier->SetCalendarDate(premier);
            calendrier->SetStartOfWeek(debut);
            const std::string cas = premier.toString(Qt::ISODate).toStdString() + " from " + std::to_string(debut);
            // Qt numbers Monday 1 to Sunday 7, and % 7 turns Sunday into 0. Adding 7 keeps the
            // remainder from going negative: for a Tuesday with weeks starting on Wednesday, (2 -
            // 3 + 7) % 7 = 6, where 2 - 3 alone would give -1.
            const int colonne1 = (premier.dayOfWeek() % 7 - debut + 7) % 7;
            for (int row = 1; row < 7; ++row)
                for (int col = 0; col < 7; ++col) {
                    // Day number the cell would have if the month had no ends. With colonne1 = 6,
                    // column 0 of row 1 gives -5 and stays blank, column 6 gives 1, and the last
                    // cell gives 36, blank again.
                    const int n = col + 7 * (row - 1) - colonne1 + 1;
                    const QString attendu = n >= 1 && n <= premier.daysInMonth() ? QString::number(n) : QString();
                    ASSERT_EQ(calendrier->GetCellText(col, row), attendu) << cas << " cell " << col << "," << row;
                }
            for (int col = 0; col < 7; ++col) {
                // Here 0 means Sunday, whereas QLocale::dayName expects 7 for it, hence the
                // substitution in the call.
                const int jour = (col + debut) % 7;
                EXPECT_EQ(calendrier->GetCellText(col, 0),
                          QLocale::system().dayName(jour == 0 ? 7 : jour, QLocale::ShortFormat));
            }
            EXPECT_EQ(calendrier->Col(), colonne1) << cas;
            EXPECT_EQ(calendrier->Row(), 1) << cas;
        }
    }
}

TEST_F(CalendrierTest, FirstDayColumnsWithMondayFirst)
{
    calendrier->SetStartOfWeek(1);
    const struct {
        QDate premier;
        int colonne;
    } cas[] = {{QDate(2023, 1, 1), 6}, {QDate(2023, 5, 1), 0}, {QDate(2023, 8, 1), 1}};
    for (const auto& c : cas) {
        // Starts on the 10th, so that SetDay(1) below really has to move the current cell to the
        // first day.
        calendrier->SetCalendarDate(c.premier.addDays(9));
        EXPECT_EQ(calendrier->GetCellText(c.colonne, 1), "1");
        calendrier->SetDay(1);
        EXPECT_EQ(calendrier->Col(), c.colonne);
        EXPECT_EQ(calendrier->Row(), 1);
    }
}

TEST_F(CalendrierTest, FebruaryFrom31January)
{
    // Covers each leap year rule: 2004 divides by 4, 2003 does not, 1900 divides by 100 only, and
    // 2000 divides by 400.
    const struct {
        int annee;
        int jour;
    } cas[] = {{2004, 29}, {2003, 28}, {2000, 29}, {1900, 28}};
    for (const auto& c : cas) {
        calendrier->SetCalendarDate(QDate(c.annee, 1, 31));
        evenements.clear();
        calendrier->SetMonth(2);
        // A day too large for the new month is lowered to its last day instead of the month being
        // refused.
        EXPECT_EQ(calendrier->CalendarDate(), QDate(c.annee, 2, c.jour));
        EXPECT_EQ(evenements, std::vector<std::string>{"change"});
        EXPECT_EQ(calendrier->DaysThisMonth(), c.jour);
    }
}

TEST_F(CalendrierTest, YearStepsFrom29February)
{
    calendrier->SetCalendarDate(QDate(2004, 2, 29));
    evenements.clear();
    calendrier->NextYear();
    EXPECT_EQ(calendrier->CalendarDate(), QDate(2005, 2, 28));
    // Two notifications are expected when the day must drop to 28 along with the year; the 15
    // March case below, whose day exists in both years, expects one.
    EXPECT_EQ(evenements, (std::vector<std::string>{"change", "change"}));

    calendrier->SetCalendarDate(QDate(2004, 2, 29));
    evenements.clear();
    calendrier->PrevYear();
    EXPECT_EQ(calendrier->CalendarDate(), QDate(2003, 2, 28));
    EXPECT_EQ(evenements.size(), 2u);

    calendrier->SetCalendarDate(QDate(2004, 3, 15));
    evenements.clear();
    calendrier->NextYear();
    EXPECT_EQ(calendrier->CalendarDate(), QDate(2005, 3, 15));
    EXPECT_EQ(evenements.size(), 1u);
}

TEST_F(CalendrierTest, MonthStepsKeepTheDayWhenTheyCan)
{
    // Days are lowered only when the target month is shorter: 30 April goes to 30 May, not to the
    // end of May. December and January also carry the year.
    const struct {
        QDate depuis;
        int delta;
        QDate vers;
    } cas[] = {
        {QDate(2005, 1, 31), 1, QDate(2005, 2, 28)},  {QDate(2005, 3, 31), -1, QDate(2005, 2, 28)},
        {QDate(2004, 1, 31), 1, QDate(2004, 2, 29)},  {QDate(2004, 12, 15), 1, QDate(2005, 1, 15)},
        {QDate(2005, 1, 10), -1, QDate(2004, 12, 10)}, {QDate(2005, 4, 30), 1, QDate(2005, 5, 30)},
    };
    for (const auto& c : cas) {
        calendrier->SetCalendarDate(c.depuis);
        evenements.clear();
        if (c.delta > 0)
            calendrier->NextMonth();
        else
            calendrier->PrevMonth();
        EXPECT_EQ(calendrier->CalendarDate(), c.vers) << c.depuis.toString(Qt::ISODate).toStdString();
        // A month step notifies once, even when the day or the year changes with it.
        EXPECT_EQ(evenements, std::vector<std::string>{"change"});
    }
}

TEST_F(CalendrierTest, OutOfRangeOrUnchangedElementsAreIgnored)
{
    calendrier->SetCalendarDate(QDate(2005, 4, 12)); // April: 30 days; UseCurrentDate is kept
    evenements.clear();
    // Index 3 is the day, 2 the month, 1 the year. Day 31 fails because April has 30 days, and
    // 65536 becomes 0 once cut to 16 bits. Indexes 4 and 0 name no element, and the last three
    // entries repeat the current values.
    const struct {
        int index;
        int valeur;
    } cas[] = {{3, 0}, {3, 32}, {3, 31}, {3, -4}, {2, 0}, {2, 13}, {1, 0}, {1, 10000},
               {1, 65536}, {4, 5}, {0, 1}, {3, 12}, {2, 4}, {1, 2005}};
    for (const auto& c : cas) {
        calendrier->SetDateElement(c.index, c.valeur);
        EXPECT_EQ(calendrier->CalendarDate(), QDate(2005, 4, 12)) << c.index << " = " << c.valeur;
    }
    EXPECT_TRUE(evenements.empty());
    EXPECT_TRUE(calendrier->UseCurrentDate());

    calendrier->SetDay(30);
    EXPECT_EQ(calendrier->CalendarDate(), QDate(2005, 4, 30));
    // A change of element that takes effect stops the calendar from following today, which also
    // makes its date one to be stored.
    EXPECT_FALSE(calendrier->UseCurrentDate());
    EXPECT_TRUE(calendrier->StoreCalendarDate());
    calendrier->SetYear(65536 + 2010); // the year is taken as a 16-bit number
    EXPECT_EQ(calendrier->Year(), 2010);
}

TEST_F(CalendrierTest, UsingTheCurrentDateAgain)
{
    calendrier->SetCalendarDate(QDate(2001, 7, 4));
    // SetCalendarDate leaves UseCurrentDate on, so an element has to change to switch it off;
    // otherwise the call under test would change nothing.
    calendrier->SetDay(5);
    ASSERT_FALSE(calendrier->UseCurrentDate());
    evenements.clear();
    calendrier->SetUseCurrentDate(true);
    EXPECT_EQ(calendrier->CalendarDate(), QDate(2024, 3, 15));
    EXPECT_EQ(calendrier->Col(), 5);
    EXPECT_EQ(calendrier->Row(), 3);
    // Going back to today moves the date and the current cell without an OnChange.
    EXPECT_TRUE(evenements.empty());
}

TEST_F(CalendrierTest, CellsFillTheClientArea)
{
    ASSERT_TRUE(zr8::test::montre(*calendrier));
    EXPECT_EQ(calendrier->contentsRect().size(), QSize(300, 188));
    // Seven columns share the width with six one-pixel lines: (300 - 6) / 7 = 42. Likewise (188 -
    // 6) / 7 = 26 for the rows.
    EXPECT_EQ(calendrier->DefaultColWidth(), 42);
    EXPECT_EQ(calendrier->DefaultRowHeight(), 26);
    // Cells start after the 2-pixel border and repeat every 42 + 1 and 26 + 1 pixels, so column 1
    // is at 43 and row 2 at 2 * 27 = 54.
    EXPECT_EQ(calendrier->CellRect(1, 2), QRect(2 + 43, 2 + 54, 42, 26));
    // Works backwards from the cell size: 4 for both borders, seven cells, and 6 for the lines
    // between them.
    calendrier->resize(4 + 7 * 30 + 6, 4 + 7 * 20 + 6);
    EXPECT_EQ(calendrier->DefaultColWidth(), 30);
    EXPECT_EQ(calendrier->DefaultRowHeight(), 20);
}

TEST_F(CalendrierTest, ClickingADaySelectsIt)
{
    ASSERT_TRUE(zr8::test::montre(*calendrier));
    const QPoint vingt = celluleDuJour(20);
    zr8::test::clique(*calendrier, centre(vingt));
    EXPECT_EQ(calendrier->CalendarDate(), QDate(2024, 3, 20));
    EXPECT_EQ(QPoint(calendrier->Col(), calendrier->Row()), vingt);
    // The click is reported before the change it causes.
    EXPECT_EQ(evenements, (std::vector<std::string>{"click", "change"}));

    // An empty cell and the header row are not days: nothing changes.
    evenements.clear();
    // March 2024 ends in column 0 of row 6, so the last cell of that row is blank.
    zr8::test::clique(*calendrier, centre(QPoint(6, 6)));
    zr8::test::clique(*calendrier, centre(QPoint(2, 0)));
    EXPECT_EQ(calendrier->CalendarDate(), QDate(2024, 3, 20));
    EXPECT_EQ(QPoint(calendrier->Col(), calendrier->Row()), vingt);
    EXPECT_EQ(evenements, (std::vector<std::string>{"click", "click"}));

    evenements.clear();
    zr8::test::doubleClique(*calendrier, centre(celluleDuJour(21)));
    EXPECT_EQ(calendrier->Day(), 21);
    // The second press of a double click reports only the double click, not another click.
    EXPECT_EQ(evenements, (std::vector<std::string>{"click", "change", "dblclick"}));
}

TEST_F(CalendrierTest, ReadOnlyRefusesTheUsersSelection)
{
    ASSERT_TRUE(zr8::test::montre(*calendrier));
    calendrier->SetReadOnly(true);
    zr8::test::clique(*calendrier, centre(celluleDuJour(20)));
    EXPECT_EQ(calendrier->Day(), 15);
    EXPECT_EQ(QPoint(calendrier->Col(), calendrier->Row()), QPoint(5, 3));
    // Read-only blocks the selection, but the owner still hears about the click.
    EXPECT_EQ(evenements, std::vector<std::string>{"click"});
    QTest::keyClick(calendrier.get(), Qt::Key_Right);
    EXPECT_EQ(calendrier->Day(), 15);

    calendrier->SetDay(20); // the calendar itself still moves its current cell
    EXPECT_EQ(QPoint(calendrier->Col(), calendrier->Row()), celluleDuJour(20));
}

TEST_F(CalendrierTest, ArrowKeysMoveTheDay)
{
    ASSERT_TRUE(zr8::test::montre(*calendrier));
    calendrier->setFocus();
    QTest::keyClick(calendrier.get(), Qt::Key_Right);
    EXPECT_EQ(calendrier->Day(), 16);
    // One row down is one week: 16 + 7 = 23.
    QTest::keyClick(calendrier.get(), Qt::Key_Down);
    EXPECT_EQ(calendrier->Day(), 23);
    calendrier->SetDay(1); // first day row: the header above is not selectable
    QTest::keyClick(calendrier.get(), Qt::Key_Up);
    EXPECT_EQ(calendrier->Day(), 1);
    QTest::keyClick(calendrier.get(), Qt::Key_Left); // the day before the first is empty
    EXPECT_EQ(calendrier->Day(), 1);
}

TEST_F(CalendrierTest, DayMarksPaintTheirColoursAndFont)
{
    // Each role gets its own colour, so that a sampled pixel tells which one was used. Values have
    // blue in the high byte, as TColor does: 0xFF0000 below is blue and 0x0000FF is red.
    calendrier->SetColorDefault(clWhite);
    calendrier->SetColorHeader(clSilver);
    calendrier->SetColorJours(clBlue);
    calendrier->SetColorNuits(clRed);
    calendrier->SetColorToday(0x00FFFF);
    Police marque = calendrier->FontToday();
    marque.Color = clLime;
    // Large bold strokes leave pixels of the exact font colour, which the search below needs, as
    // smoothed edges would not match.
    marque.Font.setPixelSize(18);
    marque.Font.setBold(true);
    calendrier->SetFontToday(marque);
    calendrier->MarquesJours[31] = 1;
    calendrier->MarquesNuits[30] = 1;
    calendrier->MarquesJours[29] = 1;
    calendrier->MarquesNuits[29] = 1;
    // Moves the current cell away from the days sampled below, the 15th above all, which must show
    // the colour of today.
    calendrier->SetDay(10);
    ASSERT_TRUE(zr8::test::montre(*calendrier));

    EXPECT_EQ(pixel(*calendrier, coin(celluleDuJour(31)).x(), coin(celluleDuJour(31)).y()), 0xFF0000u);
    EXPECT_EQ(pixel(*calendrier, coin(celluleDuJour(30)).x(), coin(celluleDuJour(30)).y()), 0x0000FFu);
    // Day 29 carries both marks, and the one in MarquesJours wins.
    EXPECT_EQ(pixel(*calendrier, coin(celluleDuJour(29)).x(), coin(celluleDuJour(29)).y()), 0xFF0000u);
    EXPECT_EQ(pixel(*calendrier, coin(celluleDuJour(1)).x(), coin(celluleDuJour(1)).y()), 0xFFFFFFu);
    EXPECT_EQ(pixel(*calendrier, coin(celluleDuJour(15)).x(), coin(celluleDuJour(15)).y()), 0x00FFFFu);
    EXPECT_EQ(pixel(*calendrier, coin({3, 0}).x(), coin({3, 0}).y()), 0xC0C0C0u);
    EXPECT_EQ(pixel(*calendrier, coin({6, 6}).x(), coin({6, 6}).y()), 0xFFFFFFu); // empty cell

    // Marked days are written in FontToday, in a colour that reads on their cell.
    const QImage image = calendrier->grab().toImage();
    // Looks for one pixel of exactly this colour in the cell. QRect's right and bottom are
    // inclusive, hence <=.
    auto contient = [&](QPoint cellule, const QColor& couleur) {
        const QRect r = calendrier->CellRect(cellule.x(), cellule.y());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (image.pixelColor(x, y) == couleur)
                    return true;
        return false;
    };
    // Lime on blue has a contrast of about 6.3:1, so the font keeps its own colour here.
    EXPECT_TRUE(contient(celluleDuJour(31), QColor(0, 255, 0)));
    EXPECT_FALSE(contient(celluleDuJour(2), QColor(0, 255, 0)));
    // Lime would not read on red (2.9:1): that day is written in black.
    EXPECT_FALSE(contient(celluleDuJour(30), QColor(0, 255, 0)));
    EXPECT_TRUE(contient(celluleDuJour(30), QColor(0, 0, 0)));

    // The owner rewrites the marks for another month and repaints.
    calendrier->MarquesJours.fill(0);
    calendrier->MarquesNuits.fill(0);
    // Writing to the mark arrays triggers nothing by itself; the month change brings the repaint.
    // April's 30th sits in another cell, so it is looked up again.
    calendrier->SetMonth(4);
    EXPECT_EQ(pixel(*calendrier, coin(celluleDuJour(30)).x(), coin(celluleDuJour(30)).y()), 0xFFFFFFu);
}

TEST_F(CalendrierTest, NoColourPaintsNoCell)
{
    calendrier->MarquesJours[20] = 1; // ColorJours is clNone: the grid's background shows
    ASSERT_TRUE(zr8::test::montre(*calendrier));
    const QPoint c = coin(celluleDuJour(20));
    EXPECT_EQ(pixel(*calendrier, c.x(), c.y()), zr8::ColorToRGB(clWindow));
    // The day names and the days read on that background, marked or not.
    for (const QPoint cellule : {QPoint{0, 0}, QPoint{6, 0}, celluleDuJour(20), celluleDuJour(21)}) {
        const QRect r = calendrier->CellRect(cellule.x(), cellule.y());
        EXPECT_GE(zr8::test::contrasteDansZone(*calendrier, r.adjusted(1, 1, -1, -1), r.topLeft() + QPoint(1, 1)),
                  zr8::ContrasteMinimal)
            << cellule.x() << "," << cellule.y();
    }
}
