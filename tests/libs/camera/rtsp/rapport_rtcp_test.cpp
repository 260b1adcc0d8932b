// The RTCP receiver report, byte for byte.
#include <gtest/gtest.h>

#include "tests/libs/camera/protocoles/paquets_rtp.h"
#include "libs/camera/rtsp/rapport_rtcp.h"

using namespace zr8::test;

// Compares the default report whole with fixed bytes, then rebuilds the offsets of reports made
// for other names.
TEST(RapportRtcp, ReceiverReportAndSourceDescription)
{
    const Octets attendu = {
        0x80, 201, 0, 1, 0x14, 0x0A, 0x02, 0xD2,                // RR, no report block
        0x81, 202, 0, 5, 0x14, 0x0A, 0x02, 0xD2,                // SDES, one chunk, 6 words
        1, 7, 'z', 'r', '8', '@', 'z', 'r', '8',                // CNAME
        8, 4, 2, 'P', 'S', '1',                                 // PRIV "PS" = "1"
        0,                                                      // end of the items
    };
    EXPECT_EQ(RapportRtcp(), attendu);
}

TEST(RapportRtcp, LengthsFollowTheName)
{
    // Lengths 1 to 4 cover the four remainders modulo 4, hence every amount of padding.
    for (const std::string_view nom : {"a", "ab", "abc", "abcd", "user@a-much-longer-computer-name"}) {
        const Octets d = RapportRtcp(nom);
        ASSERT_EQ(d.size() % 4, 0u) << nom;
        // The SDES packet starts at byte 8, so its length field is at 10 and 11 and counts words
        // less one: 5 in the default report means 24 bytes, 32 in all.
        const std::size_t motsSdes = std::size_t(d[10] << 8 | d[11]) + 1;
        EXPECT_EQ(8 + 4 * motsSdes, d.size()) << nom;
        EXPECT_EQ(d[17], nom.size()) << nom;
        EXPECT_EQ(d[18 + nom.size()], 8) << "the private item follows the name";
        EXPECT_EQ(d[18 + nom.size() + 6], 0) << "items end with a null byte";
    }
}
