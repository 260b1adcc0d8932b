// The playback bookmarks: their file of 12-byte records, the table's add, jump and clear, and the
// small rules of the playback tools (the moment "Accès magnéto" plays, the calendar's mosaic, the
// photo's extension).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "support/temp_folder.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/recordings/regles_outils_lecture.h"
#include "viewer/recordings/signets.h"

namespace {

// Binary mode keeps bytes such as 0x0A unchanged on each platform. A file that cannot be opened
// gives an empty vector, so a failed save shows up in the size check rather than as a crash.
std::vector<char> OctetsSignets(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void EcritOctets(const std::filesystem::path& p, const std::vector<char>& o)
{
    std::ofstream out(p, std::ios::binary);
    out.write(o.data(), static_cast<std::streamsize>(o.size()));
}

// The month, year, minute and second are fixed, so a test can recognise a bookmark by its day
// alone. The casts are required because a brace list refuses to narrow an int to int16_t.
Signet Moment(int jour, int heure)
{
    return {static_cast<int16_t>(jour), 5, 2018, static_cast<int16_t>(heure), 31, 0};
}

TEST(Signets, FileRecordsAreSixLittleEndianShortsAndRoundTrip)
{
    zr8::test::TempFolder d;
    Signets s;
    s.Ajoute({12, 5, 2018, 10, 31, 7});
    s.Ajoute({1, 12, -3, 23, 59, 59}); // a negative value keeps its two bytes
    ASSERT_TRUE(SauveSignets(s, d / "signets.bin"));
    const std::vector<char> o = OctetsSignets(d / "signets.bin");
    ASSERT_EQ(o.size(), 24u);
    // 2018 is 0x07E2, so the low byte 0xE2 comes first in the third field.
    const std::vector<char> premier = {12, 0, 5, 0, static_cast<char>(0xE2), 0x07, 10, 0, 31, 0, 7, 0};
    EXPECT_EQ(std::vector<char>(o.begin(), o.begin() + 12), premier);
    // The second record begins at byte 12 and its year is the third short, hence bytes 16 and 17.
    // In two's complement, -3 is 0xFFFD.
    EXPECT_EQ(o[16], static_cast<char>(0xFD));
    EXPECT_EQ(o[17], static_cast<char>(0xFF));

    Signets relu;
    ASSERT_TRUE(ChargeSignets(relu, d / "signets.bin"));
    EXPECT_EQ(relu.NbSignets, 2);
    EXPECT_EQ(relu.SignetCourant, -1);
    EXPECT_EQ(relu.Table[1].Annee, -3);
    EXPECT_EQ(relu.Table[1].Seconde, 59);
}

TEST(Signets, LoadKeepsWholeRecordsOnlyAndAtMostAHundred)
{
    zr8::test::TempFolder d;
    struct Cas {
        std::size_t octets;
        int attendus;
    };
    // 41 bytes are three records and five left over, which are ignored. 11 bytes do not make one
    // record, and 1,212 bytes would make 101, one more than the table takes.
    for (const Cas c : {Cas{0, 0}, Cas{12 * 3 + 5, 3}, Cas{11, 0}, Cas{12 * 101, 100}, Cas{12 * 100 + 7, 100}}) {
        EcritOctets(d / "s.bin", std::vector<char>(c.octets, 1));
        Signets s;
        // A stale count that the load must replace, even by 0 for the empty file, which still
        // counts as a successful load.
        s.NbSignets = 9;
        ASSERT_TRUE(ChargeSignets(s, d / "s.bin"));
        EXPECT_EQ(s.NbSignets, c.attendus) << c.octets << " bytes";
    }
}

TEST(Signets, MissingFileLeavesTheTableAndUnwritableSaveFails)
{
    zr8::test::TempFolder d;
    Signets s;
    s.Ajoute(Moment(1, 1));
    // Selecting a bookmark first proves that a failed load resets the selection to -1 although it
    // leaves the records alone.
    s.SignetCourant = 0;
    EXPECT_FALSE(ChargeSignets(s, d / "absent.bin"));
    EXPECT_EQ(s.NbSignets, 1);
    EXPECT_EQ(s.SignetCourant, -1);
    // The parent folder "absent" does not exist, so the file cannot be created there.
    EXPECT_FALSE(SauveSignets(s, d / "absent" / "signets.bin"));
}

TEST(Signets, TheHundredAndFirstAddChangesNothing)
{
    Signets s;
    for (int i = 0; i < MaxSignets; ++i)
        ASSERT_TRUE(s.Ajoute(Moment(1 + i % 28, i % 24)));
    EXPECT_FALSE(s.Ajoute(Moment(30, 0)));
    EXPECT_EQ(s.NbSignets, MaxSignets);
    // The last accepted bookmark has day 1 + 15 = 16. A refused add that overwrote it would leave
    // day 30.
    EXPECT_EQ(s.Table[99].Jour, 1 + 99 % 28);
}

TEST(Signets, JumpsWrapAndOneBookmarkAlwaysJumpsToItself)
{
    Signets s;
    EXPECT_EQ(s.Saute(), nullptr);
    s.Ajoute(Moment(3, 8));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(s.Saute()->Jour, 3);
    s.Ajoute(Moment(4, 9));
    s.Ajoute(Moment(5, 10));
    std::vector<int> jours;
    for (int i = 0; i < 4; ++i)
        jours.push_back(s.Saute()->Jour);
    // The three jumps on a single bookmark left the position on index 0. The next ones therefore
    // go to index 1 and 2, wrap to 0, then reach 1 again.
    EXPECT_EQ(jours, (std::vector<int>{4, 5, 3, 4}));
}

TEST(Signets, AfterAClearTheFirstJumpReachesTheSecondNewBookmark)
{
    Signets s;
    s.Ajoute(Moment(3, 8));
    s.Efface();
    EXPECT_EQ(s.NbSignets, 0);
    s.Ajoute(Moment(6, 1));
    s.Ajoute(Moment(7, 2));
    // A jump moves before it reads. After a clear the position already counts as being on the
    // first entry, so day 7 at index 1 comes before day 6 at index 0.
    EXPECT_EQ(s.Saute()->Jour, 7);
    EXPECT_EQ(s.Saute()->Jour, 6);
}

TEST(Signets, PositionAndHintTexts)
{
    PositionLecture p;
    // The position carries its date with dashes. The hint turns them into slashes and pads the
    // time, so second 4 reads "04", while DateSignet gives the dashes back.
    p.DateMagneto = "12-05-2018";
    p.Heure = 10;
    p.Minute = 31;
    p.Seconde = 4;
    const Signet s = SignetDePosition(p);
    EXPECT_EQ(TexteSignet(s), "Atteindre le signet suivant : 12/05/2018 10:31:04");
    EXPECT_EQ(DateSignet(s), "12-05-2018");
    p.DateMagneto = "garbage";
    EXPECT_EQ(SignetDePosition(p).Mois, 0); // no dash: no month nor year, no crash
}

TEST(ReglesOutilsLecture, AccessPlaysTheStartOfThePreviousMinute)
{
    struct Cas {
        int h, m;
        MomentAcces attendu;
    };
    // Going back one minute from 14:00 borrows an hour and gives 13:59. From 0:00 it also borrows
    // a day, which Veille reports; 0:01 stays on the same day.
    for (const Cas c : {Cas{14, 0, {false, 13, 59}}, Cas{14, 37, {false, 14, 36}}, Cas{0, 0, {true, 23, 59}},
                        Cas{0, 1, {false, 0, 0}}, Cas{23, 59, {false, 23, 58}}}) {
        const MomentAcces m = MomentAccesMagneto(c.h, c.m);
        EXPECT_EQ(m.Veille, c.attendu.Veille) << c.h << ":" << c.m;
        EXPECT_EQ(m.Heure, c.attendu.Heure) << c.h << ":" << c.m;
        EXPECT_EQ(m.Minute, c.attendu.Minute) << c.h << ":" << c.m;
    }
}

TEST(ReglesOutilsLecture, CalendarMosaicByCameraCount)
{
    // The entry for n cameras is at index n - 1. The codes follow no numeric order, so a table is
    // compared instead of a formula; from 14 cameras on the result is 0.
    const std::vector<int> attendus = {5, 14, 2, 2, 4, 4, 3, 7, 1, 15, 15, 15, 6, 0, 0, 0, 0, 0, 0, 0};
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(MosaiqueCalendrier(n), attendus[static_cast<std::size_t>(n - 1)]) << n;
}

TEST(ReglesOutilsLecture, PhotoNamesEndInJpg)
{
    // The extension is matched in either case and the name keeps its own spelling. Another
    // extension is kept and ".jpg" is appended after it; a bare ".jpg" counts as a name without
    // extension.
    for (const auto& [cible, attendu] : std::vector<std::pair<std::string, std::string>>{
             {"CAM1.JPG", "CAM1.JPG"}, {"photo.jpg", "photo.jpg"}, {"photo", "photo.jpg"},
             {".jpg", ".jpg.jpg"}, {"a.png", "a.png.jpg"}, {"", ".jpg"}})
        EXPECT_EQ(NomPhotoJpeg(cible), attendu) << cible;
}

} // namespace
