// The picture splitters on hand-made streams.
#include <gtest/gtest.h>

#include <initializer_list>

#include "libs/codec/decoupe_image.h"
#include "libs/codec/zel_h264.h"

namespace {

using Octets = std::vector<uint8_t>;

Octets Concat(std::initializer_list<Octets> parties)
{
    Octets o;
    for (const auto& p : parties)
        o.insert(o.end(), p.begin(), p.end());
    return o;
}

// H.264 units behind a 3-byte start code; Long() puts a 4-byte one.
const Octets Sps{0, 0, 1, 0x67, 0x64, 0x00, 0x1F};
const Octets Pps{0, 0, 1, 0x68, 0xEB, 0xC3};
const Octets Sei{0, 0, 1, 0x06, 0x05, 0x10};
const Octets Aud{0, 0, 1, 0x09, 0xF0};
// 0x65 carries unit type 5, an IDR slice. The next byte, 0x88, opens with a 1 bit, the Exp-Golomb
// code of 0, so first_mb_in_slice is 0 and the slice begins a picture. IdrSuite has 0x01 there,
// seven 0 bits first, hence a later macroblock.
const Octets Idr{0, 0, 1, 0x65, 0x88, 0x84, 0x11};
const Octets P{0, 0, 1, 0x41, 0x9A, 0x21, 0x30};                  // reference P picture
const Octets NonRef{0, 0, 1, 0x01, 0x9E, 0x42, 0x07};              // nal_ref_idc 0
const Octets SliceSuite{0, 0, 1, 0x41, 0x3A, 0x10, 0x40};          // first_mb_in_slice above 0
const Octets IdrSuite{0, 0, 1, 0x65, 0x01, 0xE2, 0x20};
// Read as a unit header, 'H' (0x48) would give type 8, a picture parameter set, so the marker has
// to be told apart from a real PPS.
const Octets Marque{0, 0, 1, 'H', '2', '6', '4'};                  // the recorder's marker
// The extra zero makes the result one byte longer than u, which the expected offsets add as + 1.
Octets Long(const Octets& u) { return Concat({{0}, u}); }

struct CasDecoupe {
    const char* nom;
    Octets flux;
    bool entiere;
    long debut; // -1: no picture cut
    // Offset in flux just past the picture, not a length: 3 junk bytes and a 7-byte IDR give debut
    // 3 and fin 10. Neither fin nor cle is looked at when debut is -1.
    long fin;
    bool cle;
};

TEST(DecoupeH264, FirstPictureOfTheStream)
{
    const Octets entetes = Concat({Long(Sps), Pps, Sei});
    const std::size_t e = entetes.size();
    // The headers take 8 + 6 + 6 = 20 bytes and each slice 7, so the four-slice picture ends at
    // 48, before the extra zero of Long(P). In the marker case the cut runs from 7 to 21: the
    // second marker stays at the tail of the IDR's picture, whereas a PPS there would open the
    // next one at 14.
    const CasDecoupe cas[] = {
        {"parameter sets and SEI stay with the IDR", Concat({entetes, Idr, P}), false, 0, long(e + Idr.size()), true},
        {"4-byte start codes at both ends", Concat({Long(Idr), Long(P)}), false, 0, long(Idr.size() + 1), true},
        {"access unit delimiter leads the next picture", Concat({P, Aud, Long(P)}), false, 0, long(P.size()), false},
        {"four slices make one picture", Concat({entetes, Idr, IdrSuite, IdrSuite, IdrSuite, Long(P)}), false, 0,
         long(e + 4 * Idr.size()), true},
        {"the recorder's marker is no unit", Concat({Marque, Idr, Marque, P}), false, long(Marque.size()),
         long(2 * Marque.size() + Idr.size()), true},
        {"junk before the picture is used with it", Concat({{1, 2, 3}, Idr, P}), false, 3, long(3 + Idr.size()), true},
        {"a non-reference picture is a picture", Concat({NonRef, P}), false, 0, long(NonRef.size()), false},
        {"no next picture: end unknown", Concat({entetes, Idr, IdrSuite}), false, -1, 0, false},
        {"no next picture, data is one whole picture", Concat({entetes, Idr, IdrSuite}), true, 0,
         long(e + 2 * Idr.size()), true},
        {"headers alone are no picture", entetes, true, -1, 0, false},
        {"a slice cut after its header byte: unknown", Concat({Idr, {0, 0, 1, 0x41}}), false, -1, 0, false},
        {"no start code", Octets{0x12, 0x34, 0x56, 0x78}, true, -1, 0, false},
        {"empty", Octets{}, true, -1, 0, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const auto image = DecoupeImage(ClasseH264, c.flux.data(), c.flux.size(), c.entiere);
        if (c.debut < 0) {
            EXPECT_FALSE(image);
            continue;
        }
        // The fields below are read through image, so an empty answer must stop the test here.
        ASSERT_TRUE(image);
        EXPECT_EQ(long(image->debut), c.debut);
        EXPECT_EQ(long(image->fin), c.fin);
        EXPECT_EQ(image->cle, c.cle);
    }
}

TEST(DecoupeH264, SearchesForPicturesAndReferences)
{
    // The pieces start at 0, 7, 14, 21, 28 (Aud), 33, 40, 46, 53 and 60. The first reference
    // picture is P at 14, with one picture passed; the key picture counts from its delimiter at
    // 28, with three passed.
    const Octets flux = Concat({Marque, NonRef, P, NonRef, Aud, Sps, Pps, Idr, IdrSuite, P});
    const int32_t n = static_cast<int32_t>(flux.size());
    const int32_t p = static_cast<int32_t>(Marque.size() + NonRef.size());
    const int32_t idr = p + static_cast<int32_t>(P.size() + NonRef.size());
    EXPECT_EQ(ZELH264_ChercheImage(flux.data(), n), int32_t(Marque.size()));
    int32_t passees = -1;
    EXPECT_EQ(ZELH264_ChercheImageRef(flux.data(), n, &passees, ImageCherchee::Reference), p);
    EXPECT_EQ(passees, 1);
    EXPECT_EQ(ZELH264_ChercheImageRef(flux.data(), n, &passees, ImageCherchee::Cle), idr) << "from its AUD";
    EXPECT_EQ(passees, 3);
    const Octets sansCle = Concat({P, NonRef, P});
    EXPECT_LT(ZELH264_ChercheImageRef(sansCle.data(), int32_t(sansCle.size()), &passees, ImageCherchee::Cle), 0);
    EXPECT_LT(ZELH264_ChercheImage(Marque.data(), int32_t(Marque.size())), 0);

    // Searched from a few bytes past a picture's start, the next picture is found: the rest of
    // an IDR's leading headers and its slice belong to it; the SPS after a P picture opens the next.
    const Octets cleEtP = Concat({Long(Sps), Pps, Sei, Idr, IdrSuite, Long(P), P, Long(Sps), Pps, Idr});
    // Four bytes skip a whole 4-byte start code, or a 3-byte one and its header byte, so the
    // picture being left cannot match again. Adding debut + 4 turns the answer back into an offset
    // in cleEtP.
    const auto depuis4 = [&](std::size_t debut) {
        return ZELH264_ChercheImage(cleEtP.data() + debut + 4, int32_t(cleEtP.size() - debut - 4)) + int32_t(debut) + 4;
    };
    // Headers and both slices give 8 + 6 + 6 + 14 = 34; the next two pictures start at 42 and 49.
    const auto p1 = int32_t(Sps.size() + 1 + Pps.size() + Sei.size() + 2 * Idr.size());
    EXPECT_EQ(depuis4(0), p1);
    const auto p2 = p1 + int32_t(P.size() + 1);
    EXPECT_EQ(depuis4(std::size_t(p1)), p2);
    EXPECT_EQ(depuis4(std::size_t(p2)), p2 + int32_t(P.size()));
    EXPECT_LT(ZELH264_ChercheImage(nullptr, 0), 0);
}

TEST(DecoupeMpeg4, HeadersStayWithTheirVop)
{
    const Octets vos{0, 0, 1, 0xB0, 0x01};
    const Octets vo{0, 0, 1, 0xB5, 0x89, 0x13};
    const Octets vol{0, 0, 1, 0x00, 0, 0, 1, 0x20, 0x00, 0xC4};
    const Octets gov{0, 0, 1, 0xB3, 0x00, 0x10};
    // The top two bits after 0xB6 give the coding type: 0x10 has 00, an I-VOP and so a key
    // picture; 0x51 has 01, P; 0x91 has 10, B.
    const Octets iVop{0, 0, 1, 0xB6, 0x10, 0x60};
    const Octets pVop{0, 0, 1, 0xB6, 0x51, 0x22};
    const Octets bVop{0, 0, 1, 0xB6, 0x91, 0x22};
    const Octets entetes = Concat({vos, vo, vol, gov});
    const std::size_t e = entetes.size();
    // The headers are 5 + 6 + 10 + 6 = 27 bytes, so the first picture ends at 33. In the last case
    // the second VOP lacks the byte that holds its coding type, and no cut is given.
    const CasDecoupe cas[] = {
        {"VOS, VO, VOL and GOV lead the I-VOP", Concat({entetes, iVop, pVop}), false, 0, long(e + iVop.size()), true},
        {"GOV leads the next picture", Concat({pVop, gov, iVop}), false, 0, long(pVop.size()), false},
        {"B-VOP then P-VOP", Concat({bVop, pVop}), false, 0, long(bVop.size()), false},
        {"last VOP: end unknown", Concat({entetes, iVop}), false, -1, 0, false},
        {"last VOP of a whole picture", Concat({entetes, iVop}), true, 0, long(e + iVop.size()), true},
        {"VOP start code at the end of the data", Concat({iVop, {0, 0, 1, 0xB6}}), false, -1, 0, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const auto image = DecoupeImage(ClasseMpeg4, c.flux.data(), c.flux.size(), c.entiere);
        if (c.debut < 0) {
            EXPECT_FALSE(image);
            continue;
        }
        ASSERT_TRUE(image);
        EXPECT_EQ(long(image->debut), c.debut);
        EXPECT_EQ(long(image->fin), c.fin);
        EXPECT_EQ(image->cle, c.cle);
    }
}

} // namespace
