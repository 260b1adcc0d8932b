// A new camera: every default byte, its channel and storage folder, the rights of the
// administering users, and the bulk assignment of channels.
#include "tests/libs/store/tables_vides.h"
#include "libs/store/nouveaux_enregistrements.h"
#include "tests/libs/store/tables/fixtures.h"

namespace {

using fixtures::poseEntier;
using fixtures::poseTexte;

// The camera record as the defaults make it, built byte by byte.
std::string cameraAttendue(
    int32_t id, const std::string& libelle, const std::string& dossier, const std::string& motDePasse)
{
    // Starts from all zero bytes, so the later whole-record comparison also fails if a byte
    // outside the listed offsets is written.
    std::string r(15928, '\0');
    poseEntier(r, 4, id);
    poseTexte(r, 8, libelle);
    r[39] = 1;
    poseTexte(r, 92, "root");
    poseTexte(r, 113, motDePasse);
    for (auto [offset, valeur] :
        {std::pair<std::size_t, int32_t>{134, 80}, {138, 554}, {144, 1}, {148, 10}, {152, 12}, {516, 1}, {520, 1},
            {524, 1}, {629, 1}, {633, 1}, {9538, 50}, {10204, 25}, {10305, 1}, {11279, 10000}, {11363, 22136}})
        poseEntier(r, offset, valeur);
    poseTexte(r, 156, dossier);
    r[10570] = 1;
    r[10571] = 1;
    r[10928] = 1;
    return r;
}

// Gives the raw bytes of the whole record, so that a difference in a byte without an accessor
// shows up too.
std::string octets(const ParametresCamera& c)
{
    return std::string(reinterpret_cast<const char*>(c.octets()), c.Taille);
}

class NouvelleCamera : public TablesVides { };

TEST_F(NouvelleCamera, DefaultsChannelAndFolder)
{
    // Eight channels, with the second one free. The ids 1 and 3 in use lead to 4, not to the gap
    // at 2. "cam1" blocks the label CAM1 although its case differs, so the new camera is CAM2, and
    // its folder name is the label in lower case.
    enregistreur(8, {1, 0, 3});
    camera(1, "cam1");
    camera(3, "CAM3");
    EXPECT_EQ(InitialiseCamera(2), 4);
    EXPECT_EQ(octets(t.ParametresCameras[2]), cameraAttendue(4, "CAM2", "d:\\stock\\cam2", "vomu"));
    EXPECT_EQ(t.ParametresEnregistreurs[0].CamerasVoies(1), 4);
}

TEST_F(NouvelleCamera, EveryChannelTakenStillGivesTheFolder)
{
    // The storage root ends with a backslash here, and the expected folder still has a single
    // separator before cam2.
    ParametresEnregistreur& e = enregistreur(2, {1, 3}, "e:\\rec\\");
    camera(1, "CAM1");
    camera(3, "CAM3");
    // With both channels taken there is nowhere to put id 4. The copy proves that the recorder
    // record is not touched at all.
    const ParametresEnregistreur avant = e;
    EXPECT_EQ(InitialiseCamera(2), 4);
    EXPECT_EQ(octets(t.ParametresCameras[2]), cameraAttendue(4, "CAM2", "e:\\rec\\cam2", "vomu"));
    EXPECT_TRUE(e == avant);
}

TEST_F(NouvelleCamera, NoRecorderGivesNeitherChannelNorFolder)
{
    // This is the 12 that cameraAttendue expects at offset 152.
    t.ParametresEnregistreurs[0].FixeNbJoursStockageDefaut(12); // read from slot 0 all the same
    EXPECT_EQ(InitialiseCamera(0), 1);
    EXPECT_EQ(octets(t.ParametresCameras[0]), cameraAttendue(1, "CAM1", "", "vomu"));
    EXPECT_EQ(t.ParametresEnregistreurs[0].CamerasVoies(0), 0);
}

TEST_F(NouvelleCamera, PasswordFromTheProgramIni)
{
    // The colon inside the value must survive the reading, and DefaultUser must not be taken for
    // the camera's password.
    zr8::test::writeFile(racine / "zozivezo.INI", "[Passwords]\r\nDefaultCamera=Secret:Cam\r\nDefaultUser=autre\r\n");
    enregistreur(1, {});
    InitialiseCamera(0);
    EXPECT_EQ(octets(t.ParametresCameras[0]), cameraAttendue(1, "CAM1", "d:\\stock\\cam1", "Secret:Cam"));
}

TEST_F(NouvelleCamera, AdministeringUsersGetARightsRow)
{
    enregistreur(4, {});
    t.NbUtilisateurs = 3;
    ParametresUtilisateur& admin = t.ParametresUtilisateurs[0];
    ParametresUtilisateur& simple = t.ParametresUtilisateurs[1];
    ParametresUtilisateur& plein = t.ParametresUtilisateurs[2];
    // Byte 71 marks an administering user. Rights rows start at offset 73 and take 28 bytes each,
    // beginning with the camera id, where 0 means a free row.
    admin.fixeOctetA(71, 1);
    admin.fixeEntierA(73, 8); // row 0 used, row 1 free
    plein.fixeOctetA(71, 1);
    // Fills all 100 rows with the ids 100 to 199. An administering user without a free row must
    // come out unchanged.
    for (std::size_t ligne = 0; ligne < 100; ++ligne)
        plein.fixeEntierA(73 + 28 * ligne, int32_t(ligne) + 100);
    const ParametresUtilisateur pleinAvant = plein, simpleAvant = simple;

    EXPECT_EQ(InitialiseCamera(0), 1);
    EXPECT_EQ(admin.entierA(73), 8);
    EXPECT_EQ(admin.entierA(73 + 28), 1);
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_EQ(admin.octetA(73 + 28 + 4 + k), 1);
    EXPECT_EQ(admin.octetA(73 + 28 + 8), 0); // the bytes after the four rights are left alone
    // Row 2 starts at 73 + 56 = 129. It stays free because the camera takes a single row.
    EXPECT_EQ(admin.entierA(73 + 56), 0);
    EXPECT_TRUE(plein == pleinAvant);
    EXPECT_TRUE(simple == simpleAvant);
}

TEST_F(NouvelleCamera, ChannelsForCamerasWithoutOne)
{
    ParametresEnregistreur& e = enregistreur(3, {5, 0, 0});
    camera(5, "A");
    camera(6, "B");
    camera(7, "C");
    camera(8, "D");
    e.FixeCamerasVoies(2, 9); // a camera id that no record has keeps its channel
    AffecteCamerasVoies();
    EXPECT_EQ(e.CamerasVoies(0), 5);
    EXPECT_EQ(e.CamerasVoies(1), 6); // the first camera without channel, in table order
    EXPECT_EQ(e.CamerasVoies(2), 9);
    EXPECT_EQ(e.CamerasVoies(3), 0);

    // Channels 3 and 4 now lie within the count, so the second call carries on with the cameras
    // still waiting, 7 then 8, and moves none of those already placed.
    e.FixeNbVoies(5);
    AffecteCamerasVoies();
    EXPECT_EQ(e.CamerasVoies(3), 7);
    EXPECT_EQ(e.CamerasVoies(4), 8);
}

} // namespace
