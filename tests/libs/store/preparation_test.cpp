/*
 * Checks that preparing the passwords first settles the scramble table, from the ini or by
 * default, then converts the users file with it. Each test writes an ini, runs the preparation and
 * reads the user record back from disk. The current table outlives a test, so the fixture puts the
 * default back.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "dossier_programme.h"
#include "libs/store/enregistrements/parametres_utilisateur.h"
#include "libs/store/mots_de_passe.h"
#include "libs/store/preparation_mots_de_passe.h"

namespace fs = std::filesystem;
using zr8::test::readFile;
using zr8::test::writeFile;

namespace {

class PreparationMotsDePasse : public DossierProgramme {
protected:
    fs::path ini = racine / "zozivezo.INI";

    void SetUp() override
    {
        DossierProgramme::SetUp();
        ParametresUtilisateur u{};
        u.FixeLogin("paul");
        std::memcpy(u.MotDePasse(), "abc", 3);
        writeFile(utilisateurs, std::string(reinterpret_cast<const char*>(u.octets()), u.Taille));
    }
    void TearDown() override { ChoisitTableBrouillage(TableBrouillageParDefaut()); }

    ParametresUtilisateur utilisateur()
    {
        ParametresUtilisateur u;
        const std::string octets = readFile(utilisateurs);
        EXPECT_EQ(octets.size(), u.Taille);
        std::memcpy(u.octets(), octets.data(), u.Taille);
        return u;
    }
};

} // namespace

TEST_F(PreparationMotsDePasse, TableFromTheProgramIniThenConversion)
{
    writeFile(ini, "[Passwords]\r\nScrambleTable=9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9\r\n");
    const TableBrouillage neuf = *LitTableBrouillage("9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9");

    PrepareMotsDePasse(FichierIni(ini), donnees);

    EXPECT_EQ(TableBrouillageCourante(), neuf);
    const ParametresUtilisateur u = utilisateur();
    EXPECT_EQ(u.MotDePasseBrouille(), 1);
    // Each of the 21 entries is 9, so the first letter 'a' (97) is stored as 106, 'j'.
    EXPECT_EQ(u.MotDePasse()[0], 'a' + 9);
    EXPECT_TRUE(MotDePasseCorrespond(u.MotDePasse(), "abc"));
}

TEST_F(PreparationMotsDePasse, WithoutKeyOrWithAWrongOneTheDefaultTable)
{
    for (const char* contenu : {"", "[Passwords]\r\nScrambleTable=1,2,3\r\n"}) {
        SCOPED_TRACE(contenu);
        writeFile(ini, contenu);
        // A table that is neither the default nor the ini's: the check below fails if the
        // preparation merely leaves the current one. The second pass also meets a record the first
        // already converted, and it must still read as "abc".
        ChoisitTableBrouillage(*LitTableBrouillage("1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1"));
        PrepareMotsDePasse(FichierIni(ini), donnees);
        EXPECT_EQ(TableBrouillageCourante(), TableBrouillageParDefaut());
        EXPECT_EQ(LitMotDePasse(utilisateur().MotDePasse(), TableBrouillageParDefaut()), "abc");
    }
    const std::string lignes = journal();
    EXPECT_NE(lignes.find("Table de brouillage des mots de passe invalide"), std::string::npos) << lignes;
    // The journal reports the bad table without quoting its value.
    EXPECT_EQ(lignes.find("1,2,3"), std::string::npos);
}
