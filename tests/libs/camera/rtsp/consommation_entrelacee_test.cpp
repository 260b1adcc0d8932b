// The interleaved reader on held bytes: framing across reads, resynchronisation, replies in
// the stream, the channel filter, the kinds' header bytes and rules.
#include <gtest/gtest.h>

#include "tests/libs/camera/protocoles/paquets_rtp.h"
#include "libs/camera/rtsp/consommation_entrelacee.h"

using namespace zr8::test;

namespace {

// It has no body, so the blank line ends it, and it contains no '$' that could pass for the start
// of a packet.
const Octets Reponse = Texte("RTSP/1.0 200 OK\r\nCSeq: 7\r\nSession: 12345678\r\n\r\n");

// Plays the part of the receiving loop: each call to Lit appends a read to the bytes still held,
// and the rules, channel reference and H.264 state live in members, so they carry over from one
// read to the next. GoogleTest builds a new fixture for each test, so nothing leaks between tests.
class Entrelacement : public ::testing::Test {
protected:
    // Adds a read to the held bytes and consumes them; the output of that read.
    Octets Lit(const Octets& lus)
    {
        // Relies on the consumer having moved the unread bytes to the front of the buffer. A test
        // that sets tenus to 0 therefore discards whatever was held.
        tampon.resize(tenus);
        tampon.insert(tampon.end(), lus.begin(), lus.end());
        sortie.Vide();
        // Built anew for each read, so a rule changed between two calls applies from the next one.
        LecteurEntrelace l{regles, etat, h264, blocs.Vue(), sortie,
                           [this] { return interrompu; }};
        issue = ConsommeEntrelace(l, tampon.data(), int32_t(tampon.size()));
        tenus = issue.reste;
        // A copy, because the next read empties and refills the same output buffer.
        return Octets(sortieOctets.begin(), sortieOctets.begin() + sortie.Longueur());
    }

    Octets Tenus() const { return Octets(tampon.begin(), tampon.begin() + tenus); }

    ReglesEntrelacees regles;
    EtatEntrelace etat;
    EtatH264 h264;
    BlocsH264Propres blocs;
    // Must stay declared before sortie, which takes its pointer and size during construction, and
    // must not be resized afterwards. The size leaves room for the 5000-byte payload used in the
    // IVS test.
    std::vector<uint8_t> sortieOctets = std::vector<uint8_t>(8192);
    SortieLecture sortie{sortieOctets.data(), int32_t(sortieOctets.size())};
    Octets tampon;
    int32_t tenus = 0;
    IssueEntrelacee issue;
    bool interrompu = false;
};

} // namespace

TEST_F(Entrelacement, PacketsOfOneReadAreHandedOnInOrder)
{
    EXPECT_EQ(Lit(Suite({Trame(0, {1, 2, 3}), Trame(0, {4, 5})})), Octets({1, 2, 3, 4, 5}));
    EXPECT_EQ(tenus, 0);
    EXPECT_TRUE(etat.referencePrise);
    // The reference is the first two bytes of the first packet, the '$' and the channel number.
    EXPECT_EQ(etat.reference[0], '$');
    EXPECT_EQ(etat.reference[1], 0);
}

TEST_F(Entrelacement, PacketSplitAcrossReadsIsCompletedByTheNextRead)
{
    const Octets flux = Suite({Trame(0, Charge(100)), Trame(0, Charge(50, 200))});
    // The first packet takes 4 + 12 + 100 = 116 bytes. The cuts fall after the '$', inside the
    // length, after the 4-byte prefix, one byte before the RTP header ends, right after it, and
    // inside the payload; 130 falls 14 bytes into the second packet.
    for (const std::size_t coupure : {1u, 3u, 4u, 15u, 16u, 60u, 104u, 105u, 130u}) {
        tenus = 0;
        const Octets premier = Lit(Octets(flux.begin(), flux.begin() + long(coupure)));
        const Octets second = Lit(Octets(flux.begin() + long(coupure), flux.end()));
        EXPECT_EQ(Suite({premier, second}), Suite({Charge(100), Charge(50, 200)})) << "cut at " << coupure;
        EXPECT_EQ(tenus, 0);
    }
}

TEST_F(Entrelacement, IncompletePacketIsKeptFromItsDollar)
{
    const Octets trame = Trame(0, Charge(40));
    const Octets partiel(trame.begin(), trame.begin() + 30);
    Lit(Suite({Trame(0, {9}), partiel}));
    EXPECT_EQ(Tenus(), partiel);
}

TEST_F(Entrelacement, ShortLengthIsDroppedAndTheReaderResynchronises)
{
    // The announced length of 8 cannot hold the 12-byte RTP header.
    const Octets court = {'$', 0, 0, 8, 0x80, 0x60, 0, 1, 0, 0, 0, 0};
    EXPECT_EQ(Lit(Suite({Trame(0, {1}), court, Trame(0, {2, 3})})), Octets({1, 2, 3}));
    const Octets longueurNulle = {'$', 0, 0, 0};
    EXPECT_EQ(Lit(Suite({longueurNulle, Trame(0, {4})})), Octets({4}));
    EXPECT_EQ(tenus, 0);
}

TEST_F(Entrelacement, StrayBytesAreSkippedUpToAPacketOfAKnownChannel)
{
    // Makes channel 0 the reference before the noise arrives, so the later packet on channel 1 is
    // filtered out.
    Lit(Trame(0, {1}));
    // A '$' followed by an unknown channel, by a short length, by a non-RTP byte: all skipped.
    const Octets bruit = {0x11, '$', 7, 0, 20, 0x80, '$', 0, 0, 5, 0x80, '$', 0, 0, 20, 0x00, 0x42};
    EXPECT_EQ(Lit(Suite({bruit, Trame(1, {7}), Trame(0, {2})})), Octets({2}));
}

TEST_F(Entrelacement, KeepAliveReplyInTheMiddleOfARead)
{
    EXPECT_EQ(Lit(Suite({Trame(0, {1, 2}), Reponse, Trame(0, {3})})), Octets({1, 2, 3}));
    // The reply cut by the end of the read, its tail beginning the next one.
    const Octets premier = Suite({Trame(0, {4}), Octets(Reponse.begin(), Reponse.begin() + 10)});
    EXPECT_EQ(Lit(premier), Octets({4}));
    EXPECT_EQ(Lit(Suite({Octets(Reponse.begin() + 10, Reponse.end()), Trame(0, {5})})), Octets({5}));
}

TEST_F(Entrelacement, ReplyAtTheStartOfTheBuffer)
{
    // "H264_DAHUA" resumes after the blank line and the model's bytes; other kinds drop
    // everything before the last CR LF followed by '$' and channel 1.
    const auto tranche = [](uint8_t k) { return Octets{0x41, 0x9A, k}; };
    const auto annexeB = [&](uint8_t k) { return Suite({{0, 0, 0, 1}, tranche(k)}); };
    // The CR LF ending the status line is directly followed by '$' and channel 1, the sequence the
    // other kinds look for. The RTCP packet found there is then dropped by the channel filter,
    // leaving only 9.
    const Octets avecRtcp = Suite({Texte("RTSP/1.0 200 OK\r\n"), Trame(1, {8}), Trame(0, {9})});
    struct Cas {
        const char* nom;
        bool dahua;
        int32_t delai;
        Octets lus;
        Octets attendu;
    };
    const Cas cas[] = {
        {"after the blank line", true, 0, Suite({Reponse, Trame(0, tranche(1))}), annexeB(1)},
        {"blank line and the model's bytes", true, 3, Suite({Reponse, {7, 7, 7}, Trame(0, tranche(2))}), annexeB(2)},
        {"no blank line yet", true, 0, Suite({Texte("RTSP/1.0 200 OK\r\nCSeq: 7\r\n"), Trame(0, tranche(3))}), {}},
        {"skip past the held bytes", true, 50, Suite({Reponse, Trame(0, tranche(4))}), {}},
        {"other kinds: from the CR LF $ 1", false, 0, avecRtcp, {9}},
        {"other kinds without CR LF $ 1", false, 0, Suite({Reponse, Trame(0, {4})}), {}},
    };
    for (const Cas& c : cas) {
        etat = {};
        // Without a reference already set, the RTCP packet on channel 1 would be the first one
        // seen and would set it, and the video on channel 0 would be dropped.
        etat.PrendReference(0);
        tenus = 0;
        regles.h264Dahua = c.dahua;
        regles.delaiPerteReinit = c.delai;
        EXPECT_EQ(Lit(c.lus), c.attendu) << c.nom;
        EXPECT_EQ(tenus, 0) << c.nom;
    }
}

TEST_F(Entrelacement, EachPacketIsFilteredByItsOwnChannel)
{
    Lit(Trame(0, {1}));
    EXPECT_EQ(Lit(Suite({Trame(1, {0xEE}), Trame(0, {2}), Trame(2, {0xEE}), Trame(0, {3})})), Octets({2, 3}))
        << "a read that begins with RTCP keeps its video";
    EXPECT_EQ(Lit(Suite({Trame(0, {4}), Trame(1, {0xEE})})), Octets({4})) << "RTCP after video is dropped";
}

TEST_F(Entrelacement, KindsThatTakeEveryChannel)
{
    regles.tousCanaux = true;
    Lit(Trame(0, {1}));
    EXPECT_EQ(Lit(Suite({Trame(1, {2}), Trame(5, {3}), Trame(0, {4})})), Octets({2, 3, 4}));
}

TEST_F(Entrelacement, ReferenceIsTheFirstPacketsChannel)
{
    // The first packet makes channel 2 the reference, so here it is channel 0 that gets dropped.
    EXPECT_EQ(Lit(Suite({Trame(2, {1}), Trame(0, {0xEE}), Trame(2, {2})})), Octets({1, 2}));
    EXPECT_EQ(etat.reference[1], 2);
}

TEST_F(Entrelacement, HeaderSourcesExtensionAndPaddingAreHonoured)
{
    // Two sources add 8 bytes and the one-word extension 4 + 4, so the payload starts 12 + 8 + 8 =
    // 28 bytes into the RTP packet; the padding is taken off the end.
    const OptionsRtp options{.sources = 2, .motsExtension = 1, .bourrage = 3};
    EXPECT_EQ(Lit(Suite({Trame(0, {1, 2}, options), Trame(0, {3}, {.bourrage = 2})})), Octets({1, 2, 3}));
}

TEST_F(Entrelacement, EmptyPayloadIsDroppedAlone)
{
    // The third packet holds only padding, so its payload is empty once the 4 bytes are removed.
    EXPECT_EQ(Lit(Suite({Trame(0, {1}), Trame(0, {}), Trame(0, {}, {.bourrage = 4}), Trame(0, {2})})), Octets({1, 2}));
}

TEST_F(Entrelacement, IvsEndsOnEmptyOrOversizedPackets)
{
    regles.ivs = true;
    // 5001 is the first size refused, as the 5000-byte packet below is accepted. The packet after
    // the offending one is discarded too, with nothing held.
    for (const Octets& charge : {Octets{}, Octets(5001, 1)}) {
        tenus = 0;
        EXPECT_EQ(Lit(Suite({Trame(0, {1}), Trame(0, charge), Trame(0, {2})})), Octets({1})) << "what came before is kept";
        EXPECT_TRUE(issue.finIvs);
        EXPECT_EQ(tenus, 0);
    }
    EXPECT_EQ(Lit(Trame(0, Octets(5000, 1))).size(), 5000u);
    EXPECT_FALSE(issue.finIvs);
}

TEST_F(Entrelacement, KindHeaderBytesBeforeThePayload)
{
    regles.supplementEntete = 8; // "RTSP_BRICKCOM" of the MJPEG family, "RTSP_DYNLAN"
    EXPECT_EQ(Lit(Suite({Trame(0, Suite({Charge(8, 0xA0), {1, 2}})), Trame(0, Suite({Charge(8, 0xA0), {3}}))})),
              Octets({1, 2, 3}));
    // A 2-byte payload less a 4-byte header would give a negative length, so the packet is dropped
    // whole.
    regles.supplementEntete = 4;
    EXPECT_TRUE(Lit(Trame(0, {1, 2})).empty()) << "shorter than the kind's header";
}

TEST_F(Entrelacement, EneoSkipsAChannel2BlockAtTheStartOfARead)
{
    regles.eneoMpeg4 = true;
    regles.supplementEntete = 36;
    // The block is 84 bytes with no usable length field: read as a packet, its 0x24 0x24 would
    // announce 9252 bytes and the reader would wait for them instead of reaching the video.
    const Octets bloc = Suite({{'$', 2}, Octets(82, 0x24)});
    EXPECT_EQ(Lit(Suite({bloc, Trame(0, Suite({Octets(36, 0), {5, 6}}))})), Octets({5, 6}));
    EXPECT_TRUE(Lit(Octets(bloc.begin(), bloc.begin() + 40)).empty());
    EXPECT_EQ(tenus, 40) << "a block not yet whole waits for the next read";
}

TEST_F(Entrelacement, ThermovisionOnTheConnectionHandsOnTheReadAfter12Bytes)
{
    regles.thermovisionTcp = true;
    // There is no '$' framing here; whatever follows the first 12 bytes is output as it stands.
    const Octets lus = Suite({Octets(12, 0xEE), {1, 2, 3}});
    EXPECT_EQ(Lit(lus), Octets({1, 2, 3}));
    EXPECT_EQ(tenus, 0);
}

TEST_F(Entrelacement, PacketThatWouldNotFitIsSkipped)
{
    std::vector<uint8_t> petit(700);
    SortieLecture etroite(petit.data(), int32_t(petit.size()));
    LecteurEntrelace l{regles, etat, h264, blocs.Vue(), etroite, [] { return false; }};
    // The third packet lands exactly on the limit, 60 + 17 + 623 = 700, so a total equal to the
    // capacity is accepted. Skipping one packet must not end the read.
    Octets lus = Suite({Trame(0, Charge(60)), Trame(0, Charge(20)), Trame(0, Charge(17))});
    ConsommeEntrelace(l, lus.data(), int32_t(lus.size()));
    EXPECT_EQ(etroite.Longueur(), 77) << "60 + 20 + 623 passes 700: the second is skipped, the third taken";
}

TEST_F(Entrelacement, StopsBetweenPacketsWhenTheCameraIsNoLongerWanted)
{
    // Set before the first read, so the check has to come before the first packet is consumed, not
    // only after it.
    interrompu = true;
    const Octets lus = Suite({Trame(0, {1}), Trame(0, {2})});
    EXPECT_TRUE(Lit(lus).empty());
    EXPECT_EQ(Tenus(), lus) << "what was not read stays";
}

TEST_F(Entrelacement, H264IsDepacketisedAcrossReads)
{
    regles.h264Dahua = true;
    // 0x7C marks a fragment (FU-A). 0x85 opens a unit of type 5 and 0x45 closes it, and the
    // rebuilt header is (0x7C & 0xE0) | 5 = 0x65. The RTCP packet between the two fragments must
    // not break the reassembly.
    const Octets flux = Suite({Trame(0, {0x67, 0x42, 0x00, 0x1E}, {.sequence = 1}), Trame(0, {0x68, 0xCE}, {.sequence = 2}),
                               Trame(0, {0x7C, 0x85, 0x88, 1}, {.sequence = 3}), Trame(1, {0x80, 0xC8}),
                               Trame(0, {0x7C, 0x45, 2}, {.sequence = 4, .marqueur = true}),
                               Trame(0, {0x41, 0x9A, 3}, {.sequence = 5, .marqueur = true})});
    // The first two packets take 20 + 18 = 38 bytes, so cutting at 50 splits the first fragment 12
    // bytes in, inside its RTP header.
    const Octets sortieLue = Suite({Lit(Octets(flux.begin(), flux.begin() + 50)), Lit(Octets(flux.begin() + 50, flux.end()))});
    EXPECT_EQ(sortieLue, Suite({{0, 0, 0, 1, 0x67, 0x42, 0x00, 0x1E, 0, 0, 0, 1, 0x68, 0xCE, 0, 0, 0, 1, 0x65},
                                {0x88, 1, 2, 0, 0, 0, 1, 0x41, 0x9A, 3}}));
}
