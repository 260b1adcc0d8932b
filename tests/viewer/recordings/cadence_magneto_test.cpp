// The pace of a playback channel as plain values: the absolute schedule at every speed, the
// pictures that never wait, those shown in fast playback and when only key pictures are
// decoded, the one-pane bounds, the pause with its step budget, and the searches for a key
// picture and for the next start after a failure.
#include <gtest/gtest.h>

#include <string>

#include "viewer/recordings/canal/cadence_magneto.h"
#include "viewer/recordings/canal/synchro_magneto.h"

TEST(CadenceMagneto, AFullMinuteIsDueOnTheSameScheduleAtEverySpeed)
{
    struct Cas {
        double vitesse;
        int32_t pas;
        int64_t fin; // when the 1,500th picture is due
    };
    for (const Cas c : {Cas{1.0, 40, 60000}, Cas{2.0, 20, 30000}, Cas{0.5, 80, 120000}, Cas{16.0, 2, 3750},
                        Cas{3.0, 13, 20000}}) {
        SCOPED_TRACE(c.vitesse);
        EXPECT_EQ(IntervalleImage(60000, 1500, c.vitesse), c.pas);
        EXPECT_EQ(IntervalleDebutMinute(60000, 1500, c.vitesse), c.pas);
        // Due times come from the whole count, so that a whole interval's truncation never adds up.
        EXPECT_EQ(EcheanceImage(60000, 1500, c.vitesse, 1500), c.fin);
        EXPECT_EQ(EcheanceImage(60000, 1500, c.vitesse, 750), c.fin / 2);
    }
    EXPECT_EQ(IntervalleImage(60000, 0, 1.0), 50);
    EXPECT_EQ(EcheanceImage(60000, 0, 1.0, 10), 0);
}

TEST(CadenceMagneto, PicturesBeyondTheFileCountNeverWaitAndFastPlaybackShowsWhatThePaneCanPaint)
{
    EXPECT_TRUE(AttendApresImage(1, 1500));
    EXPECT_TRUE(AttendApresImage(1499, 1500));
    EXPECT_FALSE(AttendApresImage(1500, 1500));
    EXPECT_FALSE(AttendApresImage(1600, 1500));

    struct Cas {
        double vitesse;
        int64_t echeance, derniere, retard;
        bool montre;
    };
    for (const Cas c : {Cas{1.0, 1039, 1000, 0, true}, Cas{0.5, 1001, 1000, 0, true}, Cas{2.0, 1020, 1000, 0, false},
                        Cas{2.0, 1040, 1000, 0, true}, Cas{16.0, 1037, 1000, 0, false}, Cas{16.0, 1062, 1000, 0, true},
                        // Late: not shown, unless the pane showed nothing for a second; slow motion shows all.
                        Cas{1.0, 1040, 1000, 51, false}, Cas{16.0, 1900, 1000, 300, false},
                        Cas{16.0, 2000, 1000, 300, true}, Cas{0.5, 1080, 1000, 5000, true}})
        EXPECT_EQ(MontreImage(c.vitesse, c.echeance, c.derniere, c.retard), c.montre)
            << c.vitesse << " " << c.echeance << " " << c.retard;

    // The panel, which decodes all it is pushed, takes key pictures only from speed 2.
    struct Cle {
        double vitesse;
        int64_t retard;
        bool seules, seulesPanneau;
    };
    for (const Cle c : {Cle{0.5, 5000, false, false}, Cle{1.0, 50, false, false}, Cle{1.0, 51, true, true},
                        Cle{1.5, -10, false, false}, Cle{2.0, -10, false, true}, Cle{4.0, -10, false, true},
                        Cle{4.0, 200, true, true}, Cle{8.0, -100, true, true}, Cle{16.0, -100, true, true}}) {
        EXPECT_EQ(ImagesClesSeules(c.vitesse, c.retard, false), c.seules) << c.vitesse << " " << c.retard;
        EXPECT_EQ(ImagesClesSeules(c.vitesse, c.retard, true), c.seulesPanneau) << c.vitesse << " " << c.retard;
    }
}

TEST(CadenceMagneto, OnePaneBounds)
{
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

// A step whose first decode gives no picture (the decoder holds it back) goes on to the next
// decode: each request shows one picture.
TEST(CadenceMagneto, AStepGoesOnUntilItsPictureIsOut)
{
    PauseLecture pause;
    pause.Reinitialise();
    EXPECT_TRUE(pause.EnPause(false, 200, true, true, 200));
    EXPECT_FALSE(pause.EnPause(true, 200, true, true, 200));
    EXPECT_FALSE(pause.EnPause(false, 200, true, true, 200)) << "no picture yet: the step goes on";
    pause.ImageMontree();
    EXPECT_TRUE(pause.EnPause(false, 200, true, true, 200)) << "its picture is out: paused again";
    EXPECT_FALSE(pause.EnPause(true, 200, true, true, 200));
    pause.ImageMontree();
    EXPECT_TRUE(pause.EnPause(false, 200, true, true, 200));
}

// A step asked at the pass's first look, paused from its start, whose first decode gives only
// headers: the step goes on until its picture is out.
TEST(CadenceMagneto, AStepAtThePausesFirstLookGoesOnUntilItsPictureIsOut)
{
    PauseLecture pause;
    pause.Reinitialise();
    EXPECT_FALSE(pause.EnPause(true, 40, true, true, 40));
    EXPECT_FALSE(pause.EnPause(false, 40, true, true, 40)) << "headers only so far: the step goes on";
    pause.ImageMontree();
    EXPECT_TRUE(pause.EnPause(false, 40, true, true, 40));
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

TEST(SynchroMagneto, NextKeyPictureOfAnMpeg4StreamAndNoneForMjpeg)
{
    const std::string interieur = Octets({0, 0, 1, 0xB6, 0x40, 9, 9, 0, 0, 1, 0xB6, 0x50, 9});
    const std::string intra = Octets({0, 0, 1, 0xB6, 0x10, 9, 9, 9, 9});
    const std::string d = intra + interieur + intra;
    const auto n = static_cast<int32_t>(d.size());
    const auto ici = ProchaineCle(U(d), 0, n, CodecEnregistre::Mpeg4, false);
    ASSERT_TRUE(ici);
    EXPECT_EQ(ici->position, 0);
    EXPECT_EQ(ici->passees, 0);
    const auto suivante = ProchaineCle(U(d), 9, n, CodecEnregistre::Mpeg4, false);
    ASSERT_TRUE(suivante);
    EXPECT_EQ(suivante->position, 22);
    EXPECT_EQ(suivante->passees, 2);
    EXPECT_FALSE(ProchaineCle(U(d), 23, n, CodecEnregistre::Mpeg4, false));
    EXPECT_FALSE(ProchaineCle(U(d), 0, n, CodecEnregistre::Mjpeg, false));
}

// The key picture after a late one: its own intra plane, after its sequence header, is not taken
// for the next key picture, and it counts among the pictures passed.
TEST(SynchroMagneto, TheMpeg4KeyPictureAfterTheOneAtThePosition)
{
    const std::string sequence = Octets({0, 0, 1, 0xB0, 1, 0, 0, 1, 0xB5, 9});
    const std::string interieur = Octets({0, 0, 1, 0xB6, 0x40, 9, 9});
    const std::string intra = Octets({0, 0, 1, 0xB6, 0x10, 9, 9});
    struct Cas {
        const char* nom;
        std::string donnees;
        bool sequenceSeule;
        int32_t position, passees;
    };
    const Cas cas[] = {
        {"intra planes", intra + interieur + interieur + intra + interieur, false, 21, 3},
        {"sequence headers", sequence + intra + interieur + sequence + intra + interieur, false, 24, 2},
        {"sequence headers only", sequence + intra + interieur + intra + sequence + intra + interieur, true, 31, 3},
    };
    for (const Cas& c : cas) {
        const auto cle = CleApres(U(c.donnees), 0, static_cast<int32_t>(c.donnees.size()), CodecEnregistre::Mpeg4,
                                  c.sequenceSeule);
        ASSERT_TRUE(cle) << c.nom;
        EXPECT_EQ(cle->position, c.position) << c.nom;
        EXPECT_EQ(cle->passees, c.passees) << c.nom;
    }
    const std::string seule = intra + interieur + interieur;
    EXPECT_FALSE(CleApres(U(seule), 0, static_cast<int32_t>(seule.size()), CodecEnregistre::Mpeg4, false));
    EXPECT_FALSE(CleApres(U(seule), 0, static_cast<int32_t>(seule.size()), CodecEnregistre::Mjpeg, false));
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
