// The log-on of a hosted camera's download against the users file: scrambled and older clear
// records, exact login and password, and the scrambling table of the settings program's INI.
#include <gtest/gtest.h>

#include "services/recorder/identification_hebergee.h"
#include "libs/store/preparation_mots_de_passe.h"
#include "support/temp_folder.h"
#include "libs/store/enregistrements/parametres_utilisateur.h"
#include "libs/store/mots_de_passe.h"

namespace fs = std::filesystem;

namespace {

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
    return std::string(reinterpret_cast<const char*>(u.octets()), u.Taille);
}

class Identification : public ::testing::Test {
protected:
    zr8::test::TempFolder racine;
    fs::path donnees = racine / "DONNEES";
    Identification() { fs::create_directories(donnees); }
    ~Identification() override { ChoisitTableBrouillage(TableBrouillageParDefaut()); }
    void Utilisateurs(const std::string& octets) { zr8::test::writeFile(donnees / "utilisateurs_v1.dat", octets); }
};

TEST_F(Identification, ExactLoginAndPasswordOfAScrambledOrAnOlderClearRecord)
{
    Utilisateurs(Utilisateur("gardien", "s3cret!", true) + Utilisateur("ancien", "clair", false));
    EXPECT_TRUE(IdentificationHebergeeValide(donnees, "gardien", "s3cret!"));
    EXPECT_TRUE(IdentificationHebergeeValide(donnees, "ancien", "clair"));
    const std::pair<const char*, const char*> refuses[] = {
        {"gardien", "s3cret"}, {"Gardien", "s3cret!"}, {"ancien", "clai"}, {"ancien", ""}, {"", ""}};
    for (const auto& [login, motDePasse] : refuses)
        EXPECT_FALSE(IdentificationHebergeeValide(donnees, login, motDePasse)) << login << " " << motDePasse;
    EXPECT_FALSE(IdentificationHebergeeValide(racine / "absent", "gardien", "s3cret!"));
}

TEST_F(Identification, TheTableOfTheSettingsProgramsIni)
{
    EXPECT_TRUE(ChoisitTableBrouillageProgramme(racine.path())) << "no INI: the default table";
    zr8::test::writeFile(racine / "zozivezo.INI",
                         "[Passwords]\r\nScrambleTable=9,8,7,6,5,4,3,2,1,0,9,8,7,6,5,4,3,2,1,0,0\r\n");
    ASSERT_TRUE(ChoisitTableBrouillageProgramme(racine.path()));
    Utilisateurs(Utilisateur("gardien", "s3cret!", true));
    EXPECT_TRUE(IdentificationHebergeeValide(donnees, "gardien", "s3cret!"));
    ChoisitTableBrouillage(TableBrouillageParDefaut());
    EXPECT_FALSE(IdentificationHebergeeValide(donnees, "gardien", "s3cret!"));
    zr8::test::writeFile(racine / "zozivezo.INI", "[Passwords]\r\nScrambleTable=1,2\r\n");
    EXPECT_FALSE(ChoisitTableBrouillageProgramme(racine.path()));
}

} // namespace
