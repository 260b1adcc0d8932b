// Base64 of the Basic credentials and of the SDP parameter sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libs/camera/protocoles/base64.h"

namespace {

// Decode64 writes its result over the text it reads and returns the number of bytes, so the
// parameter is a copy that may be overwritten. The byte after the result has to be zero, and the
// length is used for the cut because the result may itself contain zeros.
std::string decode(std::string texte)
{
    const int n = Decode64(texte.data());
    EXPECT_EQ(texte[std::size_t(n)], '\0');
    return texte.substr(0, std::size_t(n));
}

TEST(Base64, EncodesTheStandardVectors)
{
    struct Cas {
        std::string octets;
        const char* base64;
    };
    // The inputs cover the three endings (two, one and no padding signs) as well as zero and high
    // bytes. FF FE 80 splits into the six-bit values 63, 63, 58 and 0, which are "//6A"; a
    // sign-extended byte would spoil them.
    const Cas cas[] = {
        {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"}, {"abc", "YWJj"}, {"a", "YQ=="}, {"\xFF\xFE\x80", "//6A"},
        {"user:pass", "dXNlcjpwYXNz"}, {std::string("\0\0\0", 3), "AAAA"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.base64);
        EXPECT_EQ(Encode64Texte(c.octets), c.base64);
        EXPECT_EQ(decode(c.base64), c.octets);
    }
    EXPECT_EQ(Encode64Texte(""), "");
}

TEST(Base64, EveryByteValueSurvivesTheRoundTrip)
{
    std::string octets;
    for (int i = 0; i < 256; ++i)
        octets += char(i);
    const std::string texte = Encode64(octets.data(), int(octets.size()));
    // 256 bytes make 85 full groups and one of a single byte: 86 groups of 4 characters, 344 in
    // all.
    EXPECT_EQ(texte.size(), 344u);
    EXPECT_EQ(decode(texte), octets);
}

TEST(Base64, LongInputsStopAtTheOutputLimit)
{
    struct Cas {
        int longueur;
        std::size_t attendu;
    };
    // 3066 bytes are 1022 groups, or 4088 characters; 3067 and 3068 both need 1023 groups, or
    // 4092. From 3069 bytes on the result is empty, not a shortened text, so a caller has to treat
    // an empty result as a refusal.
    for (const Cas& c : {Cas{3066, 4088}, Cas{3067, 4092}, Cas{3068, 4092}, Cas{3069, 0}, Cas{5000, 0}}) {
        SCOPED_TRACE(c.longueur);
        const std::vector<char> octets(std::size_t(c.longueur), 'x');
        EXPECT_EQ(Encode64(octets.data(), c.longueur).size(), c.attendu);
    }
}

TEST(Base64, DecodingStopsAtTheFirstBlankOrLineEnd)
{
    struct Cas {
        const char* texte;
        const char* octets;
    };
    // Whatever follows a blank, tab or line end is ignored, even if it is valid Base64. A last
    // group without its padding still counts: "Zm9vYg" gives "foob". A leading "=" gives nothing.
    const Cas cas[] = {
        {"YWJj\r\nYWJj", "abc"}, {"YWJj YQ==", "abc"}, {"YWJjYQ==\n", "abca"}, {"YWJj\tZm9v", "abc"},
        {"Zm9vYg\r\n", "foob"}, {"=YWJj", ""}, {"", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(decode(c.texte), c.octets);
    }
}

TEST(Base64, ForeignCharacterInAGroupReusesThePreviousGroupsValue)
{
    // "Y*Jj": the second position takes "W" of the group before it, giving "abc" again.
    EXPECT_EQ(decode("YWJjY*Jj"), "abcabc");
}

} // namespace
