// The read that holds the PLAY reply, and the realignment of the first reads after PLAY.
#include <gtest/gtest.h>

#include "tests/libs/camera/protocoles/paquets_rtp.h"
#include "libs/camera/rtsp/consommation_entrelacee.h"

using namespace zr8::test;

namespace {

// Exercises the two steps between the PLAY reply and steady interleaved reading. ConsommeApresPlay
// gets a read that starts with this reply, hands on the payloads of the complete packets behind it
// and reports where the unread rest begins. RealigneEntrelace moves a read so that the buffer
// starts at a packet of the wanted channel. The two helpers keep the buffer between calls, so the
// tests can compare what is left in it. The reply has no Content-Length, so it ends at its blank
// line.
const Octets ReponsePlay = Texte("RTSP/1.0 200 OK\r\nCSeq: 8\r\nRange: npt=0.000-\r\n\r\n");

struct ConsommationApresPlay : ::testing::Test {
    // Runs the read; the payloads handed on, one per entry.
    std::vector<Octets> Consomme(Octets lus)
    {
        // The callback copies each payload, so the results do not depend on the buffer afterwards.
        std::vector<Octets> remis;
        // The bytes move into a member because suite is an offset into them and the tests look at
        // the rest after the call.
        tampon = std::move(lus);
        demarre = ConsommeApresPlay(tampon.data(), int32_t(tampon.size()), regles, etat, [] { return false; },
                                    [&](const uint8_t* d, int32_t n) { remis.emplace_back(d, d + n); }, suite);
        return remis;
    }

    ReglesEntrelacees regles;
    EtatEntrelace etat;
    Octets tampon;
    // Starts at -1, which is no valid offset, so a call that leaves it unset shows up.
    int32_t suite = -1;
    bool demarre = false;
};

} // namespace

TEST_F(ConsommationApresPlay, PacketsBehindTheReplyAreHandedOnOneByOne)
{
    // The frame is 4 + 12 + 30 = 46 bytes long, and the read below holds its first 20.
    const Octets trame = Trame(0, Charge(30));
    const Octets lus = Suite({ReponsePlay, Trame(0, {1, 2}), Trame(0, {3}, {.sources = 1, .bourrage = 2}),
                              Octets(trame.begin(), trame.begin() + 20)});
    EXPECT_EQ(Consomme(lus), (std::vector<Octets>{{1, 2}, {3}}));
    EXPECT_TRUE(demarre);
    // suite points at the '$' of the cut frame, not behind it, so the next reader can finish it
    // once the other 26 bytes arrive.
    ASSERT_EQ(int32_t(lus.size()) - suite, 20) << "the incomplete packet is left for the interleaved reader";
    EXPECT_EQ(Octets(tampon.begin() + suite, tampon.end()), Octets(trame.begin(), trame.begin() + 20));
    EXPECT_TRUE(etat.referencePrise);
}

TEST_F(ConsommationApresPlay, OnlyTheFirstPacketsChannelIsHandedOn)
{
    // The first packet sets the channel to 0, and the packet on channel 1 in between is skipped
    // without stopping the loop.
    EXPECT_EQ(Consomme(Suite({ReponsePlay, Trame(0, {1}), Trame(1, {0xEE}), Trame(0, {2})})),
              (std::vector<Octets>{{1}, {2}}));
}

TEST_F(ConsommationApresPlay, ReplyNotCompleteOrFirstPacketEmpty)
{
    EXPECT_TRUE(Consomme(Texte("RTSP/1.0 200 OK\r\nCSeq: 8\r\n")).empty());
    EXPECT_FALSE(demarre);
    // The first packet is a bare RTP header, and the usable packet behind it is not handed on
    // either.
    EXPECT_TRUE(Consomme(Suite({ReponsePlay, Trame(0, {}), Trame(0, {1})})).empty());
    EXPECT_FALSE(demarre) << "a first packet of 12 bytes keeps waiting for PLAY";
}

TEST_F(ConsommationApresPlay, ReplyAloneStartsStreaming)
{
    EXPECT_TRUE(Consomme(ReponsePlay).empty());
    EXPECT_TRUE(demarre);
    // The offset equals the length of the reply, so nothing is left over.
    EXPECT_EQ(suite, int32_t(ReponsePlay.size()));
}

namespace {

// The held bytes and a new read in one buffer, realigned; the buffer's counted content.
struct Realignement {
    Octets tampon;
    // Bytes at the front of tampon that count as content; what lies behind them is dropped by the
    // next Lit.
    int32_t tenus = 0;
    // Passed on to RealigneEntrelace, which clears it once the channel-2 packet is found.
    bool premiereLecture = true;

    // Returns the bytes now counted (held plus the new bytes still to add).
    Octets Lit(const Octets& lus, bool rtsp2402, bool rtsp2400)
    {
        // Cuts the buffer back to the held bytes, so the new ones follow them directly, as in a
        // receive buffer.
        tampon.resize(std::size_t(tenus));
        tampon.insert(tampon.end(), lus.begin(), lus.end());
        const int32_t aAjouter = RealigneEntrelace(tampon.data(), tenus, int32_t(lus.size()), rtsp2402, rtsp2400,
                                                   premiereLecture);
        // The call may move bytes to the front, so its result, not the size of the read, says how
        // far the content now reaches.
        tenus += aAjouter;
        return Octets(tampon.begin(), tampon.begin() + tenus);
    }
};

} // namespace

TEST(RealignementApresPlay, Rtsp2402WaitsForTheFirstChannel2Packet)
{
    Realignement r;
    EXPECT_TRUE(r.Lit(Suite({Texte("junk"), Trame(0, {1})}), true, false).empty()) << "no channel-2 packet yet";
    EXPECT_TRUE(r.premiereLecture);
    const Octets video = Trame(2, {2});
    // Of the 34 bytes read, the first 17 are the channel-0 frame and are discarded.
    EXPECT_EQ(r.Lit(Suite({Trame(0, {1}), video}), true, false), video);
    EXPECT_FALSE(r.premiereLecture);
    EXPECT_EQ(r.Lit(Trame(0, {3}), true, false), Suite({video, Trame(0, {3})})) << "later reads are left alone";
}

TEST(RealignementApresPlay, Rtsp2400RealignsEveryReadOnChannel0)
{
    Realignement r;
    const Octets trame = Trame(0, Charge(40));
    // Three stray bytes go and the ten bytes of the started frame move to the front; the other 46
    // come with the next read.
    EXPECT_EQ(r.Lit(Suite({{1, 2, 3}, Octets(trame.begin(), trame.begin() + 10)}), false, true),
              Octets(trame.begin(), trame.begin() + 10))
        << "a short start of a packet is kept for the next read";
    EXPECT_TRUE(r.premiereLecture);
    EXPECT_EQ(r.Lit(Octets(trame.begin() + 10, trame.end()), false, true), trame)
        << "held and new bytes are searched together";
    EXPECT_EQ(r.Lit(Texte("xyz"), false, true), Suite({trame, Texte("xyz")})) << "no channel-0 packet: unchanged";
}

TEST(RealignementApresPlay, OtherModelsAndLaterReadsAreUntouched)
{
    Realignement r;
    EXPECT_EQ(r.Lit(Texte("abc"), false, false), Texte("abc"));
    // With the flag cleared, both model switches are ignored and the byte is simply added to the
    // three held ones.
    r.premiereLecture = false;
    EXPECT_EQ(r.Lit(Texte("d"), true, true), Texte("abcd"));
}
