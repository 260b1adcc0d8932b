// The log-on of a hosted camera's download against the users file: scrambled and older clear
// records, exact login and password, and the scrambling table of the settings program's INI.
#include <gtest/gtest.h>

#include "services/recorder/identification_hebergee.h"
#include "libs/store/preparation_mots_de_passe.h"
#include "support/temp_folder.h"
#include "libs/store/enregistrements/parametres_camera.h"
#include "libs/store/enregistrements/parametres_utilisateur.h"
#include "libs/store/mots_de_passe.h"

namespace fs = std::filesystem;

namespace {

// Returns the raw bytes of one users-file record, so records can be joined with + into a whole
// file. Each record gets id 1. The flag at the end tells the reader which form the password field
// holds, so it must agree with the branch taken. The clear branch copies with no length check: the
// password must fit the field.
std::string Utilisateur(const std::string& login, const std::string& motDePasse, bool brouille)
{
    ParametresUtilisateur u;
    u.FixeId(1);
    u.FixeLogin(login);
    if (brouille)
        EcritMotDePasse(u.MotDePasse(), motDePasse);
    else
        std::copy(motDePasse.begin(), motDePasse.end(), u.MotDePasse());
    u.FixeMotDePasseBrouille(brouille ? 1 : 0);
    // The length is given because the record is binary; without it the string would stop at the
    // first zero byte.
    return std::string(reinterpret_cast<const char*>(u.octets()), u.Taille);
}

// The login is compared again on the returned record, so an answer holding some other user's
// record counts as a failure.
bool Valide(const fs::path& donnees, const std::string& login, const std::string& motDePasse)
{
    const std::optional<ParametresUtilisateur> fiche = FicheHebergee(donnees, login, motDePasse);
    return fiche && fiche->Login() == login;
}

class Identification : public ::testing::Test {
protected:
    zr8::test::TempFolder racine;
    // Declared after racine because its initial value is built from it.
    fs::path donnees = racine / "DONNEES";
    Identification() { fs::create_directories(donnees); }
    // The chosen table is shared by the whole process. A test that switched it would otherwise
    // leave later tests reading passwords with the wrong table.
    ~Identification() override { ChoisitTableBrouillage(TableBrouillageParDefaut()); }
    void Utilisateurs(const std::string& octets) { zr8::test::writeFile(donnees / "utilisateurs_v1.dat", octets); }
};

TEST_F(Identification, ExactLoginAndPasswordOfAScrambledOrAnOlderClearRecord)
{
    Utilisateurs(Utilisateur("gardien", "s3cret!", true) + Utilisateur("ancien", "clair", false));
    EXPECT_TRUE(Valide(donnees, "gardien", "s3cret!"));
    EXPECT_TRUE(Valide(donnees, "ancien", "clair"));
    // Near misses: one character short, a login in another case, the start of a clear password, an
    // empty password, and an empty login with an empty password.
    const std::pair<const char*, const char*> refuses[] = {
        {"gardien", "s3cret"}, {"Gardien", "s3cret!"}, {"ancien", "clai"}, {"ancien", ""}, {"", ""}};
    for (const auto& [login, motDePasse] : refuses)
        EXPECT_FALSE(Valide(donnees, login, motDePasse)) << login << " " << motDePasse;
    // This folder was never made, so a missing users file must give a plain refusal.
    EXPECT_FALSE(Valide(racine / "absent", "gardien", "s3cret!"));
}

TEST_F(Identification, TheTableOfTheSettingsProgramsIni)
{
    EXPECT_TRUE(ChoisitTableBrouillageProgramme(racine.path())) << "no INI: the default table";
    zr8::test::writeFile(racine / "zozivezo.INI",
                         "[Passwords]\r\nScrambleTable=9,8,7,6,5,4,3,2,1,0,9,8,7,6,5,4,3,2,1,0,0\r\n");
    ASSERT_TRUE(ChoisitTableBrouillageProgramme(racine.path()));
    // Written after the INI's table is chosen, so the password is scrambled with that table. The
    // same bytes stop matching below once the default table is back.
    Utilisateurs(Utilisateur("gardien", "s3cret!", true));
    EXPECT_TRUE(Valide(donnees, "gardien", "s3cret!"));
    ChoisitTableBrouillage(TableBrouillageParDefaut());
    EXPECT_FALSE(Valide(donnees, "gardien", "s3cret!"));
    // Two numbers, against the 21 of the accepted table above: the INI is refused.
    zr8::test::writeFile(racine / "zozivezo.INI", "[Passwords]\r\nScrambleTable=1,2\r\n");
    EXPECT_FALSE(ChoisitTableBrouillageProgramme(racine.path()));
}

TEST_F(Identification, TwoRecordsOfOneLoginAnswerWithTheRecordOfThePassword)
{
    Utilisateurs(Utilisateur("double", "un", true) + Utilisateur("double", "deux", true));
    const auto premier = FicheHebergee(donnees, "double", "un");
    const auto second = FicheHebergee(donnees, "double", "deux");
    ASSERT_TRUE(premier && second);
    // Both records have the same login and id, so only the password shows that the second one was
    // returned.
    EXPECT_TRUE(MotDePasseCorrespond(second->MotDePasse(), "deux"));
    const std::string vingt(20, 'v');
    Utilisateurs(Utilisateur("long", vingt, true));
    // Twenty characters still match. With one more the log-on must fail, which it would not if the
    // typed password were cut to the field before comparing.
    EXPECT_TRUE(Valide(donnees, "long", vingt));
    EXPECT_FALSE(Valide(donnees, "long", vingt + "x")) << "longer than the field";
}

// The camera file cut to the rows that grant live or playback viewing; the first row naming a
// camera decides; the user's own record of the users file; nothing of any other file.
TEST_F(Identification, AHostedClientReceivesItsRecordAndItsCamerasOnly)
{
    ParametresUtilisateur u;
    u.FixeLogin("gardien");
    // Each row is a camera id, then the two rights bytes at offsets 4 and 5. Camera 1 passes by
    // the first byte and camera 2 by the second; camera 3 has neither. Camera 4 is left out
    // although its second row grants both, and camera 5 has no row.
    const std::tuple<int32_t, uint8_t, uint8_t> lignes[] = {{1, 1, 0}, {2, 0, 1}, {3, 0, 0}, {4, 0, 0}, {4, 1, 1}};
    for (std::size_t i = 0; i < std::size(lignes); ++i) {
        u.DroitsCameras().fixeEntier(i, 0, std::get<0>(lignes[i]));
        u.DroitsCameras().fixeOctet(i, 4, std::get<1>(lignes[i]));
        u.DroitsCameras().fixeOctet(i, 5, std::get<2>(lignes[i]));
    }
    std::string cameras;
    for (int32_t id : {1, 2, 3, 4, 5}) {
        ParametresCamera c;
        c.FixeId(id);
        cameras += std::string(reinterpret_cast<const char*>(c.octets()), c.Taille);
    }
    zr8::test::writeFile(donnees / "cameras_v1.dat", cameras);
    const auto recu = OctetsHeberges(donnees / "cameras_v1.dat", u);
    ASSERT_TRUE(recu);
    EXPECT_EQ(*recu, cameras.substr(0, 2 * ParametresCamera::Taille)) << "cameras 1 and 2";
    // The fallback "x" tells a refused file, which has no value, from the empty list expected
    // here.
    EXPECT_EQ(OctetsHeberges(donnees / "cameras_v1.dat", ParametresUtilisateur{}).value_or("x"), "")
        << "no row: an empty list";
    // No users file was written in this test, so these bytes can only come from the record passed
    // in.
    EXPECT_EQ(OctetsHeberges(donnees / "utilisateurs_v1.dat", u),
              std::string(reinterpret_cast<const char*>(u.octets()), u.Taille));
    EXPECT_FALSE(OctetsHeberges(donnees / "plans_v1.dat", u));
}

} // namespace
