// New users: the first one administers and sees every camera; later ones get neither.
#include "tests/libs/store/tables_vides.h"
#include "libs/store/mots_de_passe.h"
#include "libs/store/nouveaux_enregistrements.h"

namespace {

// Rights rows start at byte 73, 28 bytes apart: a camera id on 4 bytes, then the four one-byte
// rights checked below. The hundredth row starts at 73 + 28 * 99 = 2845.
constexpr std::size_t Droits = 73, TailleLigne = 28;

class NouvelUtilisateur : public TablesVides { };

TEST_F(NouvelUtilisateur, FirstAndSecondUser)
{
    camera(7, "A");
    camera(3, "B");
    ASSERT_EQ(InitialiseUtilisateur(0), 1);
    // The test raises the count itself before asking for the second user.
    t.NbUtilisateurs = 1;
    const ParametresUtilisateur& premier = t.ParametresUtilisateurs[0];
    EXPECT_EQ(premier.Login(), "administrateur");
    EXPECT_TRUE(MotDePasseCorrespond(premier.MotDePasse(), "vomu"));
    EXPECT_EQ(premier.MotDePasseBrouille(), 1);
    EXPECT_EQ(premier.octetA(70), 1);
    EXPECT_EQ(premier.octetA(71), 1);
    EXPECT_EQ(premier.octetA(72), 0);
    // Rows follow the camera table's order, 7 then 3, and not the ids. The third row has no
    // camera, so its id and its rights are 0.
    for (auto [ligne, id] : {std::pair<std::size_t, int32_t>{0, 7}, {1, 3}, {2, 0}}) {
        EXPECT_EQ(premier.entierA(Droits + TailleLigne * ligne), id);
        for (std::size_t k = 0; k < 4; ++k)
            EXPECT_EQ(premier.octetA(Droits + TailleLigne * ligne + 4 + k), id ? 1 : 0);
    }

    ASSERT_EQ(InitialiseUtilisateur(1), 2);
    const ParametresUtilisateur& second = t.ParametresUtilisateurs[1];
    EXPECT_EQ(second.Login(), "UTIL_1");
    EXPECT_TRUE(MotDePasseCorrespond(second.MotDePasse(), "vomu"));
    EXPECT_EQ(second.octetA(70), 1);
    EXPECT_EQ(second.octetA(71), 0);
    for (std::size_t ligne = 0; ligne < 100; ++ligne)
        EXPECT_EQ(second.entierA(Droits + TailleLigne * ligne), 0);
}

TEST_F(NouvelUtilisateur, PasswordFromTheProgramIni)
{
    // Must be written before the user is created. The file is named after the program name set by
    // the fixture. Of the 30 characters given, the first 20 are expected to match.
    zr8::test::writeFile(racine / "zozivezo.INI", "[Passwords]\r\nDefaultUser=Un mot de passe bien trop long\r\n");
    InitialiseUtilisateur(0);
    EXPECT_TRUE(MotDePasseCorrespond(t.ParametresUtilisateurs[0].MotDePasse(), "Un mot de passe bien"));
}

TEST_F(NouvelUtilisateur, RightsOnEveryCameraLeaveTheRowsBeyond)
{
    camera(7, "A");
    // Slot 4 is used without setting a user count: the rights are given by index.
    ParametresUtilisateur& u = t.ParametresUtilisateurs[4];
    u.fixeEntierA(Droits, 99);
    // With a single camera just the first row is rewritten, 99 becoming 7; this second row keeps
    // its 98 and its 0.
    u.fixeEntierA(Droits + TailleLigne, 98);
    u.fixeOctetA(Droits + TailleLigne + 4, 0);
    DonneDroitsToutesCameras(4);
    EXPECT_EQ(u.entierA(Droits), 7);
    EXPECT_EQ(u.entierA(Droits + TailleLigne), 98);
    EXPECT_EQ(u.octetA(Droits + TailleLigne + 4), 0);

    // A copy and not a reference, otherwise the record would be compared with itself. The indexes
    // -1 and 100 must leave it unchanged.
    const ParametresUtilisateur avant = u;
    DonneDroitsToutesCameras(-1);
    DonneDroitsToutesCameras(100);
    EXPECT_TRUE(u == avant);
}

TEST_F(NouvelUtilisateur, RightsRowsStopAtTheHundredth)
{
    // More cameras than rows: the last row takes camera 100, and cameras 101 to 120 get none.
    for (int32_t i = 1; i <= 120; ++i)
        camera(i, "C" + std::to_string(i));
    InitialiseUtilisateur(0);
    const ParametresUtilisateur& u = t.ParametresUtilisateurs[0];
    EXPECT_EQ(u.entierA(Droits + TailleLigne * 99), 100);
    EXPECT_EQ(u.octetA(2877), 1); // the byte after the rows is the password mark
}

} // namespace
