// The Wiegand frame: its bytes, the addresses a target may hold, and the datagram on loopback.
#include <gtest/gtest.h>

#include "platform/udp_socket.h"
#include "tests/support/fake_clock.h"
#include "libs/store/wiegand.h"

namespace {

using Trame = std::array<uint8_t, TailleTrameWiegand>;

TEST(TrameWiegand, CarriesTheLowSixteenBitsBetweenItsMarks)
{
    // The number goes high byte first between two fixed bytes in front and one behind. Higher bits
    // are lost without an error, so 70000 leaves as 4464.
    const struct {
        uint32_t numero;
        Trame trame;
    } cas[] = {
        {70000, {0x23, 0x08, 0x11, 0x70, 0x24}}, // 70,000 - 65,536 = 0x1170
        {1000, {0x23, 0x08, 0x03, 0xE8, 0x24}},
        {66536, {0x23, 0x08, 0x03, 0xE8, 0x24}}, // the same code as 1000 on the wire
        {0, {0x23, 0x08, 0x00, 0x00, 0x24}},
        {0xFFFFFFFF, {0x23, 0x08, 0xFF, 0xFF, 0x24}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TrameWiegand(c.numero), c.trame) << c.numero;
}

TEST(TrameWiegand, TargetAddressMustBeFourNumbersUpTo255)
{
    // A part with leading zeros is read as decimal and written back without them: "010" becomes
    // 10, not the octal 8. Blanks and tabs around the address are dropped, and a host name is
    // refused, not looked up.
    const struct {
        const char* texte;
        const char* attendu; // nullptr: refused
    } cas[] = {
        {"127.0.0.1", "127.0.0.1"},   {" 10.1.2.3\t", "10.1.2.3"}, {"010.000.0.255", "10.0.0.255"},
        {"300.1.1.1", nullptr},       {"1.2.3.256", nullptr},      {"1.2.3", nullptr},
        {"1.2.3.4.5", nullptr},       {"1.2.3.4x", nullptr},       {"-1.2.3.4", nullptr},
        {"1..3.4", nullptr},          {"", nullptr},               {"camera.local", nullptr},
        {"1234.1.1.1", nullptr},
    };
    for (const auto& c : cas) {
        const std::optional<std::string> a = AdresseCibleWiegand(c.texte);
        if (c.attendu)
            EXPECT_EQ(a, std::optional<std::string>(c.attendu)) << c.texte;
        else
            EXPECT_FALSE(a) << c.texte;
    }
}

class EmissionWiegand : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The pause after a frame then runs on the fake clock, where a test can measure it
        // exactly.
        zr8::setClock(&horloge);
        ASSERT_TRUE(recepteur.open());
        ASSERT_TRUE(recepteur.bind("127.0.0.1", 0));
    }
    void TearDown() override { zr8::setClock(nullptr); }
    // The next datagram within a second, empty on time-out.
    std::vector<uint8_t> recoit(int attenteMs = 1000)
    {
        // Much larger than the five-byte frame, so extra bytes in a datagram would show up in the
        // comparison.
        std::vector<uint8_t> d(64);
        const long n = recepteur.receive(d.data(), d.size(), attenteMs);
        // A time-out and a receive error both come out as an empty vector.
        d.resize(n > 0 ? std::size_t(n) : 0);
        return d;
    }

    zr8::test::FakeClock horloge;
    zr8::UdpSocket recepteur;
};

TEST_F(EmissionWiegand, OneDatagramReachesTheTargetThenTwentyMillisecondsPass)
{
    const int64_t avant = horloge.nowMs();
    EXPECT_TRUE(EmetWiegand("127.0.0.1", recepteur.localPort(), 70000));
    // The frame is read after the send has returned; until then the system keeps it in the bound
    // socket's queue.
    EXPECT_EQ(recoit(), (std::vector<uint8_t>{0x23, 0x08, 0x11, 0x70, 0x24}));
    EXPECT_EQ(horloge.nowMs() - avant, 20);
    EXPECT_TRUE(recoit(50).empty()) << "one datagram only";
}

TEST_F(EmissionWiegand, BadTargetsSendNothingAndSaySo)
{
    const int port = recepteur.localPort();
    // port + 65536 has the same low 16 bits as the real port. If the port were cut to 16 bits
    // without a range check, the frame would reach this receiver and the last check would fail.
    const struct {
        const char* adresse;
        int32_t port;
    } cas[] = {{"300.1.1.1", port}, {"127.0.0.1", 0}, {"127.0.0.1", -5}, {"127.0.0.1", port + 65536}, {"", port}};
    for (const auto& c : cas)
        EXPECT_FALSE(EmetWiegand(c.adresse, c.port, 1000)) << c.adresse << ":" << c.port;
    EXPECT_TRUE(recoit(50).empty());
}

} // namespace
