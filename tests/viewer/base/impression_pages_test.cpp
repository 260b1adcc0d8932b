/*
 * Checks the layout of a printed list as plain numbers, with no printer: MetEnPageListe gives each
 * printed line a page and a line on it, and lignesParPage turns that into counts per page. The
 * header text is built from a fixed time, so the clock plays no part.
 */
#include <gtest/gtest.h>

#include "viewer/base/impression_pages.h"

namespace {

// Printed lines per page.
std::vector<int> lignesParPage(const MiseEnPageListe& mise)
{
    // Sized by nbPages, so a page without lines shows as 0. Pages are numbered from 1, hence the
    // minus 1 below.
    std::vector<int> compte(size_t(mise.nbPages), 0);
    for (const PositionImprimee& p : mise.lignes)
        ++compte[size_t(p.page) - 1];
    return compte;
}

} // namespace

TEST(MiseEnPageListe, SixtyFiveLinesAPageFromLineFive)
{
    struct Cas {
        int imprimees;
        int dansLaListe;
        std::vector<int> attendu;
    };
    // The list's own length does not change the pages: 3 printed of 200 fill one page of 3.
    // Nothing printed still gives one page.
    for (const Cas& c : std::vector<Cas>{{140, 140, {65, 65, 10}},
                                         {65, 65, {65, 0}}, // the page after a full one holds its header only
                                         {64, 64, {64}},
                                         {1, 1, {1}},
                                         {3, 200, {3}},
                                         {0, 5, {0}}}) {
        SCOPED_TRACE(c.imprimees);
        const MiseEnPageListe mise = MetEnPageListe(c.imprimees, c.dansLaListe);
        EXPECT_EQ(lignesParPage(mise), c.attendu);
    }
    const MiseEnPageListe mise = MetEnPageListe(140, 140);
    EXPECT_EQ(mise.lignes[0].ligne, 5);
    EXPECT_EQ(mise.lignes[64].ligne, 69);
    EXPECT_EQ(mise.lignes[65].ligne, 5);
    EXPECT_EQ(mise.lignes[65].page, 2);
}

TEST(MiseEnPageListe, HeaderTextWithTheDateOfTheEdition)
{
    std::tm heure {};
    // tm counts years from 1900 and months from 0, so month 2 is March.
    heure.tm_year = 2024 - 1900;
    heure.tm_mon = 2;
    heure.tm_mday = 5;
    heure.tm_hour = 9;
    heure.tm_min = 7;
    const std::string date = DateEdition(heure);
    EXPECT_EQ(date, "05/03/2024 \xE0 09H07");
    EXPECT_EQ(TexteEntetePage(date, 12), "quelvoZR8      Edition du 05/03/2024 \xE0 09H07      Page 12");
    // A date text of 40 characters is cut to 30 in the header.
    EXPECT_EQ(TexteEntetePage(std::string(40, 'd'), 1),
              "quelvoZR8      Edition du " + std::string(30, 'd') + "      Page 1");
}
