// Channels of the recorder record: the camera's channel within the channel count, the free
// channel, and the channel over all 120 entries.
#include <gtest/gtest.h>

#include "libs/store/tables/tables_parametres.h"
#include "libs/store/voies_enregistreur.h"

namespace {

class Voies : public ::testing::Test {
protected:
    void SetUp() override { VideTables(); }
    void TearDown() override { VideTables(); }

    // Recorder 1 with the given channel count and camera ids on the first channels.
    ParametresEnregistreur& enregistreur(int32_t nbVoies, std::initializer_list<int32_t> cameras)
    {
        TablesParametres& t = Tables();
        t.NbEnregistreurs = 1;
        ParametresEnregistreur& e = t.ParametresEnregistreurs[0];
        e.FixeId(1);
        e.FixeNbVoies(nbVoies);
        std::size_t c = 0;
        for (int32_t id : cameras)
            e.FixeCamerasVoies(c++, id);
        return e;
    }
};

struct Trouve {
    int32_t idEnregistreur, voie;
};

Trouve voieCamera(int32_t id)
{
    Trouve r{-7, -7};
    TrouveVoieCamera(id, &r.idEnregistreur, &r.voie);
    return r;
}

Trouve voieLibre()
{
    Trouve r{-7, -7};
    TrouveVoieLibre(&r.idEnregistreur, &r.voie);
    return r;
}

TEST_F(Voies, CameraFoundOnlyWithinTheChannelCountButVoieCameraSeesAll120)
{
    ParametresEnregistreur& e = enregistreur(40, {11, 0, 12});
    e.FixeCamerasVoies(49, 50);
    e.FixeCamerasVoies(119, 120);
    struct Cas {
        int32_t id;
        int32_t idEnregistreur, voie, voieCamera;
    } cas[] = {
        {11, 1, 1, 1}, {12, 1, 3, 3}, {50, 0, 0, 50}, {120, 0, 0, 120}, {99, 0, 0, 0},
        {0, 0, 0, 0}, // id 0 names no camera, even with free channels
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.id);
        const Trouve r = voieCamera(c.id);
        EXPECT_EQ(r.idEnregistreur, c.idEnregistreur);
        EXPECT_EQ(r.voie, c.voie);
        EXPECT_EQ(VoieCamera(c.id), c.voieCamera);
    }
}

TEST_F(Voies, CameraOnTwoChannelsGivesTheFirst)
{
    enregistreur(4, {0, 5, 0, 5});
    EXPECT_EQ(voieCamera(5).voie, 2);
}

TEST_F(Voies, FreeChannelIsTheFirstWithinTheCount)
{
    enregistreur(4, {3, 0, 4, 0});
    const Trouve r = voieLibre();
    EXPECT_EQ(r.idEnregistreur, 1);
    EXPECT_EQ(r.voie, 2);
}

TEST_F(Voies, NoFreeChannelWhenEveryChannelWithinTheCountIsTaken)
{
    enregistreur(3, {1, 2, 3}); // entries 4 to 120 are 0 but beyond the count
    const Trouve r = voieLibre();
    EXPECT_EQ(r.idEnregistreur, 0);
    EXPECT_EQ(r.voie, 0);
}

TEST_F(Voies, NoRecorderGivesNothing)
{
    Tables().ParametresEnregistreurs[0].FixeNbVoies(10); // a slot beyond the count is not in use
    EXPECT_EQ(voieLibre().voie, 0);
    EXPECT_EQ(voieCamera(1).voie, 0);
}

TEST_F(Voies, ChannelCountOutOfRangeIsBounded)
{
    ParametresEnregistreur& e = enregistreur(5000, {});
    for (std::size_t c = 0; c < 120; ++c)
        e.FixeCamerasVoies(c, int32_t(c) + 1);
    EXPECT_EQ(voieCamera(120).voie, 120);
    EXPECT_EQ(voieLibre().voie, 0);
    enregistreur(-3, {0});
    EXPECT_EQ(voieLibre().voie, 0);
}

} // namespace
