// The pace of a playback channel as plain values: the absolute schedule at speeds 1 and 2, the
// pictures that never wait, the one-pane bounds, the pause with its step budget, and the
// searches for a key picture and for the next start after a failure.
#include <gtest/gtest.h>

#include <string>

#include "viewer/recordings/cadence_magneto.h"
#include "viewer/recordings/synchro_magneto.h"

TEST(CadenceMagneto, AFullMinutePacesFromThePassStart)
{
    struct Cas {
        double vitesse;
        int64_t pas;
    };
    for (const Cas c : {Cas{1.0, 40}, Cas{2.0, 20}, Cas{0.5, 80}}) {
        EXPECT_EQ(IntervalleImage(60000, 1500, c.vitesse), c.pas);
        EXPECT_EQ(IntervalleDebutMinute(60000, 1500, c.vitesse), c.pas);
        // Picture n was handed over at n-1 intervals (decoding took 3 ms): the wait reaches n intervals.
        for (uint32_t n : {1u, 2u, 750u, 1500u})
            EXPECT_EQ(AttenteAbsolue(60000, 1500, c.vitesse, n, (n - 1) * c.pas + 3), c.pas - 3) << n;
        // Late pictures do not wait, but never less than 1 ms.
        EXPECT_EQ(AttenteAbsolue(60000, 1500, c.vitesse, 10, 100000), 1);
    }
    EXPECT_EQ(IntervalleImage(60000, 0, 1.0), 50);
    EXPECT_EQ(AttenteRelative(40, 15), 25);
    EXPECT_EQ(AttenteRelative(40, 90), 1);
}

TEST(CadenceMagneto, SpeedSixteenAndPicturesBeyondTheFileCountNeverWait)
{
    EXPECT_TRUE(AttendApresImage(1, 1500, 1.0));
    EXPECT_TRUE(AttendApresImage(1499, 1500, 15.0));
    EXPECT_FALSE(AttendApresImage(1, 1500, 16.0));
    EXPECT_FALSE(AttendApresImage(1500, 1500, 1.0));
    EXPECT_FALSE(AttendApresImage(1600, 1500, 0.5));

    EXPECT_EQ(BorneAttenteUneVoie(5, true, 1.0), 30);
    EXPECT_EQ(BorneAttenteUneVoie(5, false, 1.0), 5);
    EXPECT_EQ(BorneAttenteUneVoie(5, true, 2.0), 5);
    EXPECT_EQ(BorneAttenteUneVoie(5000, true, 0.1), 1000);
}

namespace {
// Pictures let through by each of `demandes` step requests of `pas` ms while paused at the
// interval `intervalle`.
std::string Passages(int32_t pas, int32_t intervalle, int demandes)
{
    PauseLecture pause;
    pause.Reinitialise();
    std::string passages;
    EXPECT_TRUE(pause.EnPause(false, pas, true, true, intervalle));
    for (int i = 0; i < demandes; ++i) {
        const bool passe = !pause.EnPause(true, pas, true, true, intervalle);
        passages += passe ? '1' : '0';
        if (passe) {
            pause.ImageMontree();
            EXPECT_TRUE(pause.EnPause(false, pas, true, true, intervalle)) << "one picture per request";
        }
    }
    return passages;
}
} // namespace

TEST(CadenceMagneto, StepRequestsWhilePaused)
{
    EXPECT_EQ(Passages(1000, 40, 5), "11111");
    EXPECT_EQ(Passages(20, 40, 8), "11010101");
    EXPECT_EQ(Passages(40, 40, 4), "1111");
}

TEST(CadenceMagneto, APauseAfterPlayingStartsAFreshBudget)
{
    PauseLecture pause;
    pause.Reinitialise();
    EXPECT_FALSE(pause.EnPause(false, 20, false, true, 40)); // playing
    pause.ImageMontree();
    pause.ImageMontree();
    EXPECT_TRUE(pause.EnPause(false, 20, true, true, 40)); // paused: budget and count go to 0
    EXPECT_FALSE(pause.EnPause(true, 20, true, true, 40));
    pause.ImageMontree();
    EXPECT_FALSE(pause.EnPause(true, 20, true, true, 40));
    EXPECT_FALSE(pause.EnPause(false, 20, false, true, 40)); // playing again re-arms the edge
    EXPECT_TRUE(pause.EnPause(false, 20, true, true, 40));
    EXPECT_FALSE(pause.EnPause(true, 20, true, true, 40)) << "the budget started again";
    // A pane that stopped playing is not paused.
    EXPECT_FALSE(pause.EnPause(false, 20, true, false, 40));
}

namespace {
std::string Octets(std::initializer_list<int> valeurs)
{
    std::string s;
    for (int v : valeurs)
        s += static_cast<char>(v);
    return s;
}
const uint8_t* U(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }
} // namespace

TEST(SynchroMagneto, FirstMpeg4KeyPictureCountsThePlanesPassed)
{
    const std::string interieur = Octets({0, 0, 1, 0xB6, 0x40, 9, 9, 0, 0, 1, 0xB6, 0x50, 9});
    const std::string intra = Octets({0, 0, 1, 0xB6, 0x10, 9, 9, 9, 9});
    const std::string sequence = Octets({0, 0, 1, 0xB0, 0x01, 9, 9, 9, 9});
    struct Cas {
        std::string donnees;
        bool sequenceSeule;
        int32_t attendu, passees;
    };
    const Cas cas[] = {
        {interieur + intra, false, 13, 2},
        {interieur + intra, true, -1, 3},
        {interieur + intra + sequence, true, 22, 3},
        {sequence + intra, false, 0, 0},
        {interieur, false, -1, 2},
        {Octets({0, 0, 1, 0xB0}), false, -1, 0}, // too close to the end
    };
    for (const Cas& c : cas) {
        int32_t passees = 0;
        EXPECT_EQ(ChercheCleMpeg4(U(c.donnees), 0, static_cast<int32_t>(c.donnees.size()), c.sequenceSeule, &passees),
                  c.attendu);
        EXPECT_EQ(passees, c.passees);
    }
}

TEST(SynchroMagneto, NextStartAfterAFailure)
{
    const std::string d = Octets({0, 0, 1, 0xB6, 7, 7, 0, 0, 0, 1, 0x41, 7, 0xFF, 0xD8, 7, 7});
    const auto n = static_cast<int32_t>(d.size());
    EXPECT_EQ(ProchainDepart(U(d), 0, n, CodecEnregistre::Mpeg4), 7);
    EXPECT_EQ(ProchainDepart(U(d), 0, n, CodecEnregistre::H264), 6);
    EXPECT_EQ(ProchainDepart(U(d), 0, n, CodecEnregistre::Mjpeg), 12);
    EXPECT_EQ(ProchainDepart(U(d), 7, n, CodecEnregistre::Mpeg4), 11);
    EXPECT_EQ(ProchainDepart(U(d), 7, n, CodecEnregistre::H264), 1007);
    EXPECT_EQ(ProchainDepart(U(d), 12, n, CodecEnregistre::Mjpeg), 16);
    EXPECT_EQ(LimiteReserve(CodecEnregistre::Mpeg4), 100000);
    EXPECT_EQ(LimiteReserve(CodecEnregistre::H264), 1000000);
}
