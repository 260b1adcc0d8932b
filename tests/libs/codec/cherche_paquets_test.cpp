// The picture scanners over hand-made buffers, one table per scanner; every case is also run
// through the plain byte-by-byte walk, which the scanners must equal.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/paquets/oracle_paquets.h"
#include "tampon_octets.h"
#include "libs/codec/cherche_paquets.h"

namespace {

// Checks the functions that find where a picture starts and ends in H.264, MPEG-4 and MJPEG
// buffers. Rows build their bytes with Tampon, where a code list appends its bytes and Remplit(n)
// appends n more, so the expected offsets can be added up by hand. Ends are exclusive and count
// from the start of the buffer, not of the picture. The last test checks the two search primitives
// against loops written in the test itself.
constexpr int32_t FinAvant = 12345; // an end left in the output by a previous call

// One buffer and the expected outputs of CherchePaquetH264; a debut of -1 means no whole picture,
// and then fin is 0 and suivanteCle false.
struct CasH264 {
    std::string nom;
    Tampon t;
    bool cleSeulement;
    int32_t debut, fin;
    bool suivanteCle;
};

// Codes of the tables.
constexpr std::initializer_list<uint8_t> Long41{0, 0, 0, 1, 0x41}, Long67{0, 0, 0, 1, 0x67},
    Long65{0, 0, 0, 1, 0x65}, Long68{0, 0, 0, 1, 0x68}, Court41{0, 0, 1, 0x41}, Court65{0, 0, 1, 0x65},
    Court67{0, 0, 1, 0x67}, MarqueEnregistreur{0, 0, 1, 'H', '2', '6', '4'};

TEST(CherchePaquetH264, Table)
{
    // With a 4-byte short code and 10 bytes after it, the next code is at 14, which is the end; a
    // 5-byte long code gives 15. In the SPS row the key starts at 5 + 20 = 25, the PPS at 40 falls
    // inside the 100-byte skip, and the end is the slice at 40 + 5 + 150 = 195. In the IDR row the
    // slice at 28 falls inside the 400-byte skip from 14, so the end is 32 + 500 = 532.
    const CasH264 cas[] = {
        {"empty", Tampon{}, false, -1, 0, false},
        {"shorter than the margin", Tampon{}(Long41)({0, 0}), false, -1, 0, false},
        {"two slices", Tampon{}(Court41).Remplit(10)(Court41).Remplit(10), false, 0, 14, false},
        {"next is an SPS", Tampon{}(Court41).Remplit(10)(Court67).Remplit(10), false, 0, 14, true},
        {"next is IDR 65 after a short code", Tampon{}(Court41).Remplit(10)(Court65).Remplit(10), false, 0, 14,
         true},
        {"65 is no key after a long code", Tampon{}(Long41).Remplit(10)(Long65).Remplit(10), false, 0, 15, false},
        {"long form sees a short end", Tampon{}(Long41).Remplit(10)(Court67).Remplit(10), false, 0, 15, true},
        {"recorder marker at the start", Tampon{}(MarqueEnregistreur).Remplit(10)(Court41).Remplit(10)(Court41).Remplit(10),
         false, 17, 31, false},
        {"marker ends a picture", Tampon{}(Court41).Remplit(10)(MarqueEnregistreur).Remplit(10), false, 0, 14, false},
        {"key only skips slices, SPS with its 100-byte skip",
         Tampon{}(Long41).Remplit(20)(Long67).Remplit(10)(Long68).Remplit(150)(Long41).Remplit(10), true, 25, 195,
         false},
        {"key only takes a short IDR 65 with its 400-byte skip",
         Tampon{}(Court41).Remplit(10)(Court65).Remplit(10)(Court41).Remplit(500)(Court41).Remplit(10), true, 14,
         532, false},
        {"key only, nothing but slices", Tampon{}(Court41).Remplit(10)(Court41).Remplit(10), true, -1, 0, false},
        {"key with no end past its skip: a later start is returned",
         Tampon{}(Court67).Remplit(50)(Court41).Remplit(20)(Court41).Remplit(10), false, 54, 78, false},
        {"end code in the last six bytes found through the short form",
         Tampon{}(Long41).Remplit(20)(Long41)({0xAA}), false, 1, 26, false},
        {"end search stops before the last three bytes", Tampon{}(Court41).Remplit(10)({0, 0, 1}), false, -1, 0,
         false},
    };
    for (const CasH264& c : cas) {
        SCOPED_TRACE(c.nom);
        // The scanner's outputs start with wrong values, so the rows expecting -1 also prove that
        // it resets the end to 0 and the key flag to false.
        int32_t fin = FinAvant, finOracle = 0;
        bool suivante = true, suivanteOracle = false;
        EXPECT_EQ(CherchePaquetH264(c.t.o.data(), c.t.taille(), c.cleSeulement, &fin, &suivante), c.debut);
        EXPECT_EQ(fin, c.fin);
        EXPECT_EQ(suivante, c.suivanteCle);
        // The plain walk is held to the same table, so a failure on one side only tells which of
        // the two has departed from it.
        EXPECT_EQ(oracle::CherchePaquetH264(c.t.o.data(), c.t.taille(), c.cleSeulement, &finOracle, &suivanteOracle),
                  c.debut);
        EXPECT_EQ(finOracle, c.fin);
        EXPECT_EQ(suivanteOracle, c.suivanteCle);
    }
}

// Has no next-key field, as CherchePaquetMP4 reports only a start and an end.
struct CasMp4 {
    std::string nom;
    Tampon t;
    bool cleSeulement;
    int32_t debut, fin;
};

constexpr std::initializer_list<uint8_t> Vop{0, 0, 1, 0xB6}, Vos{0, 0, 1, 0xB0}, Gov{0, 0, 1, 0xB3},
    Vol{0, 0, 1, 0x20};

TEST(CherchePaquetMP4, Table)
{
    // In the key row B0 is at 4 + 26 = 30, so the end is looked for from 430: the plane at 50
    // belongs to the picture and the one at 454 ends it. A closing plane needs bytes after it: at
    // 14 it is ignored when the buffer stops at 18, and accepted with 5 more bytes.
    const CasMp4 cas[] = {
        {"empty", Tampon{}, false, -1, 0},
        {"shorter than the margin", Tampon{}(Vop)(Vop), false, -1, 0},
        {"two planes", Tampon{}(Vop).Remplit(10)(Vop).Remplit(5), false, 0, 14},
        {"end plane in the last four bytes", Tampon{}(Vop).Remplit(10)(Vop), false, -1, 0},
        {"other codes skipped", Tampon{}(Gov).Remplit(6)(Vop).Remplit(10)(Vop).Remplit(5), false, 10, 24},
        {"sequence start without a plane 400 bytes on: its inner plane is returned",
         Tampon{}(Vos).Remplit(6)(Vop).Remplit(30)(Vop).Remplit(5), false, 10, 44},
        {"key only: from B0 to the first plane 400 bytes on",
         Tampon{}(Vop).Remplit(26)(Vos).Remplit(6)(Vol).Remplit(6)(Vop).Remplit(400)(Vop).Remplit(20)(Vop).Remplit(5),
         true, 30, 454},
        {"key only, planes alone", Tampon{}(Vop).Remplit(10)(Vop).Remplit(5), true, -1, 0},
    };
    for (const CasMp4& c : cas) {
        SCOPED_TRACE(c.nom);
        int32_t fin = FinAvant, finOracle = 0;
        EXPECT_EQ(CherchePaquetMP4(c.t.o.data(), c.t.taille(), c.cleSeulement, &fin), c.debut);
        EXPECT_EQ(fin, c.fin);
        EXPECT_EQ(oracle::CherchePaquetMP4(c.t.o.data(), c.t.taille(), c.cleSeulement, &finOracle), c.debut);
        EXPECT_EQ(finOracle, c.fin);
    }
}

// Serves the MJPEG table and the ChercheImageH264 table, which both expect just a start and an
// end.
struct CasJpeg {
    std::string nom;
    Tampon t;
    int32_t debut, fin;
};

TEST(CherchePaquetMJPEG, Table)
{
    // A picture of 2 + 20 + 2 = 24 bytes is returned only once a 25th byte is there. In the last
    // row the end marker at offset 2 is passed over because the search starts at offset 3, so the
    // one at 6 gives the end 8.
    const CasJpeg cas[] = {
        {"empty", Tampon{}, -1, 0},
        {"shorter than the margin", Tampon{}({0xFF, 0xD8}), -1, 0},
        {"one whole picture and nothing after it", Tampon{}({0xFF, 0xD8}).Remplit(20)({0xFF, 0xD9}), -1, 0},
        {"one more byte", Tampon{}({0xFF, 0xD8}).Remplit(20)({0xFF, 0xD9, 0x00}), 0, 24},
        {"junk before the picture", Tampon{}({0xFF, 0x00}).Remplit(3)({0xFF, 0xD8}).Remplit(4)({0xFF, 0xD9, 0xFF}),
         5, 13},
        {"end looked for from the fourth byte", Tampon{}({0xFF, 0xD8, 0xFF, 0xD9}).Remplit(2)({0xFF, 0xD9, 0}), 0, 8},
    };
    for (const CasJpeg& c : cas) {
        SCOPED_TRACE(c.nom);
        int32_t fin = FinAvant, finOracle = 0;
        EXPECT_EQ(CherchePaquetMJPEG(c.t.o.data(), c.t.taille(), &fin), c.debut);
        EXPECT_EQ(fin, c.fin);
        EXPECT_EQ(oracle::CherchePaquetMJPEG(c.t.o.data(), c.t.taille(), &finOracle), c.debut);
        EXPECT_EQ(finOracle, c.fin);
    }
}

TEST(CompteVOP, Table)
{
    // The answer is true when two planes start before the last 1000 bytes. In the second row the
    // buffer has 1009 bytes, so the line is at 9 and the plane at 5 counts. In the third it has
    // 1006, the line is at 6, and the plane starting exactly there does not count.
    const struct {
        std::string nom;
        Tampon t;
        bool attendu;
    } cas[] = {
        {"1000 bytes full of planes", [] {
             Tampon t;
             for (int i = 0; i < 250; ++i)
                 t(Vop);
             return t;
         }(), false},
        {"two planes before the last 1000 bytes", Tampon{}(Vop).Remplit(1)(Vop).Remplit(1000), true},
        {"second plane on the 1000-byte line", Tampon{}(Vop).Remplit(2)(Vop).Remplit(996), false},
        {"one plane and other codes", Tampon{}(Vop).Remplit(1)(Gov).Remplit(1000), false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(CompteVOP(c.t.o.data(), c.t.taille()), c.attendu);
        EXPECT_EQ(oracle::CompteVOP(c.t.o.data(), c.t.taille()), c.attendu);
    }
}

TEST(ChercheImageH264, Table)
{
    // Unlike CherchePaquetH264, this scanner leaves the end untouched when it finds nothing, hence
    // FinAvant in the -1 rows. It also accepts an end code on the last three bytes: the same
    // 17-byte buffer gives -1 in the other table and 0 to 14 here. In the SPS row the slice at 14
    // is inside the skip, so the end is 18 + 400 = 418.
    const CasJpeg cas[] = {
        {"empty", Tampon{}, -1, FinAvant},
        {"a long code is found one byte later", Tampon{}(Long41).Remplit(10)(Court41).Remplit(10), 1, 15},
        {"marker skipped", Tampon{}(MarqueEnregistreur).Remplit(4)(Court41).Remplit(10)(Court41).Remplit(4), 11, 25},
        {"SPS with its 400-byte skip", Tampon{}(Court67).Remplit(10)(Court41).Remplit(400)(Court41).Remplit(4), 0,
         418},
        {"end allowed on the last three bytes", Tampon{}(Court41).Remplit(10)({0, 0, 1}), 0, 14},
        {"no end: the panel's end kept", Tampon{}(Court41).Remplit(10), -1, FinAvant},
    };
    for (const CasJpeg& c : cas) {
        SCOPED_TRACE(c.nom);
        // Both ends start from the same value, since the plain walk must leave it alone too.
        int32_t fin = FinAvant, finOracle = FinAvant;
        EXPECT_EQ(ChercheImageH264(c.t.o.data(), c.t.taille(), &fin), c.debut);
        EXPECT_EQ(fin, c.fin);
        EXPECT_EQ(oracle::ChercheImageH264(c.t.o.data(), c.t.taille(), &finOracle), c.debut);
        EXPECT_EQ(finOracle, c.fin);
    }
}

TEST(Scanners, NoBufferOrNegativeLength)
{
    int32_t fin = FinAvant;
    bool suivante = true;
    EXPECT_EQ(CherchePaquetH264(nullptr, 100, false, &fin, &suivante), -1);
    EXPECT_EQ(fin, 0);
    // The buffer does start with a plane, so the -1 below comes from the negative length and not
    // from missing data. INT32_MIN is the extreme case, where taking a margin off in 32 bits would
    // overflow.
    const uint8_t octets[16] = {0, 0, 1, 0xB6};
    EXPECT_EQ(CherchePaquetMP4(octets, -5, false, &fin), -1);
    EXPECT_EQ(CherchePaquetMJPEG(octets, INT32_MIN, &fin), -1);
    EXPECT_FALSE(CompteVOP(octets, -2000));
}

// The building blocks against the plain walk, for every window over a buffer holding codes and
// markers at its edges, back to back and overlapping.
TEST(Scanners, BuildingBlocksEqualThePlainWalkInEveryWindow)
{
    // Codes start at 2, 7, 17, 20 and 27, the last one ending on the final byte. FF FF D8 tests a
    // marker preceded by another FF, and D8 D9 a second byte without its FF.
    const std::vector<uint8_t> d{0, 1, 0, 0, 1, 0x41, 0, 0, 0, 1, 0xB6, 0xFF, 0xFF, 0xD8, 0xFF, 0xD9,
                                 0, 0, 0, 1, 0, 0, 1, 0xFF, 0xD8, 0xD9, 0xFF, 0, 0, 1};
    const int64_t n = static_cast<int64_t>(d.size());
    // The window limits where a code may start, not where it ends: from 2 to 3 the answer is 2,
    // although the code runs to offset 4. Only the buffer's end cuts a code off.
    const auto code = [&](int64_t de, int64_t a) -> int64_t {
        for (int64_t i = std::max<int64_t>(de, 0); i < a && i + 2 < n; ++i)
            if (d[i] == 0 && d[i + 1] == 0 && d[i + 2] == 1)
                return i;
        return -1;
    };
    const auto marqueur = [&](int64_t de, int64_t a, uint8_t second) -> int64_t {
        for (int64_t i = std::max<int64_t>(de, 0); i < a && i + 1 < n; ++i)
            if (d[i] == 0xFF && d[i + 1] == second)
                return i;
        return -1;
    };
    // The bounds deliberately go outside the buffer and include empty and reversed windows: a
    // negative start acts as 0, an end past the buffer adds nothing, and a window such as 5 to 4
    // gives -1.
    for (int64_t de = -2; de <= n + 1; ++de)
        for (int64_t a = de - 1; a <= n + 2; ++a) {
            SCOPED_TRACE(std::to_string(de) + ".." + std::to_string(a));
            EXPECT_EQ(ProchainCodeDebut(d.data(), n, de, a), code(de, a));
            EXPECT_EQ(ProchainMarqueur(d.data(), n, de, a, 0xFF, 0xD8), marqueur(de, a, 0xD8));
            EXPECT_EQ(ProchainMarqueur(d.data(), n, de, a, 0xFF, 0xD9), marqueur(de, a, 0xD9));
        }
    EXPECT_EQ(ProchainCodeDebut(nullptr, 0, 0, 10), -1);
    EXPECT_EQ(ProchainMarqueur(nullptr, 0, 0, 10, 0xFF, 0xD8), -1);
}

} // namespace
