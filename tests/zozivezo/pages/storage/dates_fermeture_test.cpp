// The closure dates: OLE dates to days and back, what the pickers show after a load, and what a
// picker stands for against the stored value.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "zozivezo/pages/storage/dates_fermeture.h"

namespace {

// Converts OLE dates to calendar days and back, then checks which two days the pickers receive for
// a stored pair and which OLE date a picked day becomes. These are calls on plain values: today's
// day is passed in, so the results don't depend on the clock.
TEST(DatesFermeture, OleDatesAreDaysSinceTheLastDaysOf1899)
{
    const struct {
        double ole;
        QDate jour;
    } cas[] = {
        {1.0, {1899, 12, 31}}, {2.75, {1900, 1, 1}}, {46217.0, {2026, 7, 14}}, {46217.999, {2026, 7, 14}},
        {2958465.0, {9999, 12, 31}},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(JourDeDateOle(c.ole), c.jour) << c.ole;
        // The way back gives midnight: 46217.999 becomes 14 July 2026, which becomes 46217.0.
        EXPECT_EQ(DateOleDuJour(c.jour), std::trunc(c.ole)) << c.ole;
    }
    // 2958465 is the last day accepted, so the next whole number must already give an invalid
    // date.
    for (double horsCalendrier : {2958466.0, 1e300, std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(JourDeDateOle(horsCalendrier).isValid()) << horsCalendrier;
}

TEST(DatesFermeture, ThePickersShowTheStoredDaysOnlyWhenBothAreAboveZero)
{
    const QDate aujourdhui(2026, 7, 14);
    const std::pair<QDate, QDate> stockes{{2026, 8, 1}, {2026, 8, 21}};
    const std::pair<QDate, QDate> duJour{aujourdhui, aujourdhui};
    EXPECT_EQ(JoursAffiches(46235, 46255.5, aujourdhui), stockes);
    // One unusable date drops both: {46235, 0} shows today twice, not 1 August beside today.
    const struct {
        double debut, fin;
    } sansFermeture[] = {{0, 0}, {46235, 0}, {0, 46255}, {-3, 46255}, {46235, 1e300},
                         {std::numeric_limits<double>::quiet_NaN(), 46255}};
    for (const auto& c : sansFermeture)
        EXPECT_EQ(JoursAffiches(c.debut, c.fin, aujourdhui), duJour) << c.debut << " " << c.fin;
}

TEST(DatesFermeture, APickerOnTheStoredDayKeepsItsTimeAndAnotherDayIsMidnight)
{
    EXPECT_EQ(DateDuSelecteur({2026, 8, 1}, 46235.5), 46235.5);
    EXPECT_EQ(DateDuSelecteur({2026, 8, 2}, 46235.5), 46236.0);
    EXPECT_EQ(DateDuSelecteur({2026, 7, 14}, 0.0), 46217.0);
}

} // namespace
