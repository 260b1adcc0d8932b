// RTP header: contributing sources, extension and padding decide where the payload is.
#include <gtest/gtest.h>

#include "tests/libs/camera/protocoles/paquets_rtp.h"
#include "libs/camera/protocoles/rtp/entete_rtp.h"

using namespace zr8::test;

// Builds packets with PaquetRtp, hands them to LitEnteteRtp and checks the fields and payload
// bounds it fills in. The refusal test then damages well-formed packets one spot at a time, so the
// length or count under test is what makes the reader say no.
TEST(EnteteRtp, PayloadFoundPastSourcesExtensionAndPadding)
{
    const Octets charge = {0x41, 0x9A, 1, 2, 3};
    // Pairs a label for the failure message with the header parts to add around the same five
    // payload bytes.
    struct Cas {
        const char* nom;
        OptionsRtp options;
    };
    // The payload starts at 12 + 4 per source, plus 4 + 4 per word when there is an extension. For
    // "all three" that is 12 + 4 + 12 = 28, so the payload is bytes 28 to 32 and three padding
    // bytes follow.
    const Cas cas[] = {
        {"plain", {}},
        {"two contributing sources", {.sources = 2}},
        {"fifteen contributing sources", {.sources = 15}},
        {"empty extension", {.motsExtension = 0}},
        {"three-word extension", {.motsExtension = 3}},
        {"padding of one", {.bourrage = 1}},
        {"padding of four", {.bourrage = 4}},
        {"all three", {.sources = 1, .motsExtension = 2, .bourrage = 3}},
    };
    for (const Cas& c : cas) {
        const Octets p = PaquetRtp(charge, c.options);
        EnteteRtp e;
        // The offsets in e mean something only after a successful read, so a refusal ends the test
        // here.
        ASSERT_TRUE(LitEnteteRtp(p.data(), int32_t(p.size()), e)) << c.nom;
        // finCharge is one past the last payload byte, which excludes the padding.
        EXPECT_EQ(Octets(p.begin() + e.debutCharge, p.begin() + e.finCharge), charge) << c.nom;
    }
}

TEST(EnteteRtp, FieldsOfTheFixedHeader)
{
    // The marker shares its byte with the payload type: 0x80 | 96 must be read back as a set
    // marker and type 96.
    const Octets p = PaquetRtp({1}, {.sequence = 0xFFFE, .marqueur = true});
    EnteteRtp e;
    ASSERT_TRUE(LitEnteteRtp(p.data(), int32_t(p.size()), e));
    EXPECT_EQ(e.version, 2);
    EXPECT_TRUE(e.marqueur);
    EXPECT_EQ(e.typeCharge, 96);
    EXPECT_EQ(e.sequence, 0xFFFE);
    EXPECT_EQ(e.ssrc, 0xCAFEBABEu);
    EXPECT_EQ(e.LongueurCharge(), 1);
}

TEST(EnteteRtp, HeadersThatDoNotFitAreRefused)
{
    const auto refuse = [](Octets p) {
        EnteteRtp e;
        return !LitEnteteRtp(p.data(), int32_t(p.size()), e);
    };
    // The bytes announce version 2 without options, which leaves the length as the reason to
    // refuse.
    EXPECT_TRUE(refuse(Octets(11, 0x80))) << "shorter than the fixed header";
    Octets sources = PaquetRtp({}, {.sources = 3});
    sources.resize(sources.size() - 1);
    EXPECT_TRUE(refuse(sources)) << "contributing sources cut";
    // The extension announces two words, but after the cut only one of them is left.
    Octets extension = PaquetRtp({}, {.motsExtension = 2});
    extension.resize(extension.size() - 4);
    EXPECT_TRUE(refuse(extension)) << "extension cut";
    Octets sansMots = PaquetRtp({}, {.motsExtension = 0});
    sansMots.resize(14);
    EXPECT_TRUE(refuse(sansMots)) << "extension header cut";
    Octets bourrageNul = PaquetRtp({1, 2}, {.bourrage = 1});
    bourrageNul.back() = 0;
    EXPECT_TRUE(refuse(bourrageNul)) << "padding count 0";
    // Three bytes follow the fixed header, so a count of 4 would reach back into the header.
    Octets tropDeBourrage = PaquetRtp({1, 2}, {.bourrage = 1});
    tropDeBourrage.back() = 4;
    EXPECT_TRUE(refuse(tropDeBourrage)) << "padding longer than the payload";
}

TEST(EnteteRtp, PaddingMayTakeTheWholePayload)
{
    // A count of 4 with exactly four bytes behind the header is the limit that is still accepted,
    // with an empty payload.
    const Octets p = PaquetRtp({}, {.bourrage = 4});
    EnteteRtp e;
    ASSERT_TRUE(LitEnteteRtp(p.data(), int32_t(p.size()), e));
    EXPECT_EQ(e.LongueurCharge(), 0);
}
