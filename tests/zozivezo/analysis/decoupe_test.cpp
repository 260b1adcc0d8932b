/*
 * Checks how an H.264 byte stream is cut at its start codes, on small streams built by hand. The
 * helpers assemble NAL units from a start code, a header byte and filler, so the position of each
 * unit follows from plain addition. One search finds the SPS where reading may begin, the other
 * finds where the current unit ends; both give a byte offset, or -1 when more data is needed or
 * nothing fits.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "zozivezo/analysis/decoupe_unites_h264.h"

namespace {

using Octets = std::vector<uint8_t>;

const Octets Code4{0, 0, 0, 1};
const Octets Code3{0, 0, 1};

// The left operand is a copy, so chained additions leave the shared constants unchanged.
Octets operator+(Octets a, const Octets& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// n bytes of slice data that hold no start code.
Octets corps(std::size_t n) { return Octets(n, 0x55); }

// The length is the code, one header byte and the filler: 4 + 1 + 395 = 400 bytes.
Octets nal(const Octets& code, uint8_t entete, std::size_t taille) { return code + Octets{entete} + corps(taille); }

int32_t debutSps(const Octets& d) { return ChercheDebutSps(d.data(), int32_t(d.size())); }
int32_t finUnite(const Octets& d) { return ChercheFinUnite(d.data(), int32_t(d.size())); }

} // namespace

TEST(DecoupeUnites, TheStreamIsEnteredAtAnSpsFollowedByAnotherNal400BytesLater)
{
    struct Cas {
        const char* nom;
        Octets donnees;
        int32_t attendu;
    };
    const Octets sps4 = nal(Code4, 0x67, 395);      // 400 bytes: the next start code at +400
    const Octets sps4Court = nal(Code4, 0x67, 394); // 399 bytes: the next start code at +399
    // In the third case the slice takes 4 + 1 + 20 = 25 bytes, hence offset 25. The header 0x27
    // counts because 0x27 & 0x0F is 7.
    const std::vector<Cas> cas = {
        {"four-byte SPS, next NAL 400 bytes on", sps4 + nal(Code3, 0x68, 8), 0},
        {"next NAL 399 bytes on: not yet", sps4Court + nal(Code3, 0x68, 8), -1},
        {"slice before the SPS is passed over", nal(Code4, 0x41, 20) + sps4 + nal(Code4, 0x68, 8), 25},
        {"three-byte SPS", nal(Code3, 0x67, 396) + nal(Code3, 0x68, 8), 0},
        {"the recorder's marker is no NAL", Code3 + Octets{'H', '2', '6', '4'} + corps(8) + Octets{0x47}, -1},
        {"no SPS", nal(Code4, 0x41, 600) + nal(Code4, 0x41, 8), -1},
        {"low four bits 7 count as SPS", nal(Code4, 0x27, 395) + nal(Code4, 0x28, 8), 0},
        {"too short", Octets{0, 0, 0, 1, 0x67, 1, 2}, -1},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(debutSps(c.donnees), c.attendu) << c.nom;
}

TEST(DecoupeUnites, AUnitEndsBeforeTheFirstNalThatAnotherStartCodeFollows)
{
    struct Cas {
        const char* nom;
        Octets donnees;
        int32_t attendu;
    };
    // In the fourth case the SPS is only 25 bytes long and is passed over; the NAL at 25 has a
    // code after it at 40, so the cut is at 25. The marker case gives 3 + 4 + 8 = 15.
    const std::vector<Cas> cas = {
        {"slice then slice then slice", nal(Code4, 0x41, 30) + nal(Code4, 0x41, 30) + nal(Code4, 0x41, 8), 0},
        {"a start code in the last four bytes is not seen yet", nal(Code4, 0x41, 30) + Code4, -1},
        {"a lone NAL is not cut", nal(Code4, 0x41, 300), -1},
        {"an SPS needs 400 bytes before the next code",
         nal(Code4, 0x67, 20) + nal(Code4, 0x68, 10) + nal(Code4, 0x65, 20), 25},
        {"three-byte codes", corps(3) + nal(Code3, 0x41, 20) + nal(Code3, 0x41, 8), 3},
        {"the marker is skipped", Code3 + Octets{'H', '2', '6', '4'} + corps(8) + nal(Code4, 0x41, 10)
                                      + nal(Code4, 0x41, 8), 15},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(finUnite(c.donnees), c.attendu) << c.nom;
}

TEST(DecoupeUnites, CommenceParSpsGivesTheSkipOfTheLoop)
{
    // Only a pointer is passed, without a length, so the caller must guarantee that the start code
    // and header are readable.
    EXPECT_TRUE(CommenceParSps(nal(Code4, 0x67, 10).data()));
    EXPECT_TRUE(CommenceParSps(nal(Code3, 0x67, 10).data()));
    EXPECT_FALSE(CommenceParSps(nal(Code4, 0x65, 10).data()));
    EXPECT_FALSE(CommenceParSps(nal(Code3, 0x41, 10).data()));
}
