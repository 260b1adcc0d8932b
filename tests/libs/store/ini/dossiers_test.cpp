/*
 * Tests the folder check made at program start, the local IPv4 address and the search for the
 * limited mode in the command line. The folder check works on the global state returned by Etat()
 * and on the root folder named by ZR8_ROOT, so its tests first build a Racine that sets both. It
 * must find DEVICES before it makes the data folders and reads the INI and look files. Its results
 * are then read back from the same global state.
 */
#include <gtest/gtest.h>

#include "platform/cp1252.h"
#include "platform/ip_locale.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_folder.h"
#include "libs/store/dossiers.h"
#include "libs/store/etat_programme.h"
#include "libs/store/ligne_commande.h"

using zr8::test::ScopedEnv;
using zr8::test::TempFolder;
using zr8::test::writeFile;

namespace fs = std::filesystem;

namespace {

// The folder is declared before the environment variable because the variable's value is taken
// from its path, and members are built in the order of their declaration.
struct Racine {
    TempFolder dossier;
    ScopedEnv racine{"ZR8_ROOT", dossier.path().string()};
    zr8::test::ScriptedMessages boites;

    Racine()
    {
        Etat().NomProgramme = "zozivezo";
        Etat().Reglages = ReglagesProgramme{};
        // A marker that neither outcome may leave: a refused start ends with fr, an accepted one
        // with the English of the INI.
        Etat().Reglages.LangueInterface = "before";
        writeFile(dossier / "zozivezo.INI", "[Interface]\nLanguage=English\n");
        // This look file at the root is empty. The title can thus come only from the one in
        // DONNEES.
        writeFile(dossier / "visualisateur.lck", "");
    }
};

} // namespace

TEST(VerifieRepertoires, WithoutDevicesTheStartIsRefusedBeforeAnyFileIsRead)
{
    Racine r;
    fs::create_directory(r.dossier / "DONNEES");
    writeFile(r.dossier / "DONNEES" / "visualisateur.lck", "0\n0\nTitle\n");
    // Set to 1 so that the 0 expected below shows a reset made even when the start is refused.
    Etat().UtilisateurConnecte = 1;
    EXPECT_FALSE(VerifieRepertoires());
    ASSERT_EQ(r.boites.shown.size(), 1u);
    EXPECT_EQ(r.boites.shown[0].texte, zr8::ansi("Répertoire DEVICES (pilotes) introuvable"));
    EXPECT_EQ(r.boites.shown[0].titre, "ERREUR FATALE");
    EXPECT_EQ(r.boites.shown[0].style, zr8::BoiteOk);
    EXPECT_EQ(Etat().Reglages.LangueInterface, "fr") << "the INI was not read";
    EXPECT_EQ(Etat().Look.TitreLook, "") << "the look file was not read";
    EXPECT_EQ(Etat().UtilisateurConnecte.load(), 0);
    // DEVICES is required and not created, unlike the data folders.
    EXPECT_FALSE(fs::exists(r.dossier / "DEVICES"));
}

TEST(VerifieRepertoires, MakesTheDataFoldersAndReadsTheSettings)
{
    Racine r;
    fs::create_directory(r.dossier / "DEVICES");
    fs::create_directory(r.dossier / "DONNEES");
    writeFile(r.dossier / "DONNEES" / "visualisateur.lck", "0\n0\nTitle\n");
    EXPECT_TRUE(VerifieRepertoires());
    EXPECT_TRUE(r.boites.shown.empty());
    for (const char* d : {"DONNEES", "DONNEES.TMP", "DONNEES/MESSAGES", "DONNEES/PLANS", "DONNEES/CONSIGNES",
                          "DONNEES/BOUTONS"})
        EXPECT_TRUE(fs::is_directory(r.dossier / d)) << d;
    EXPECT_EQ(Etat().Dossiers.RepDevices, r.dossier / "DEVICES");
    EXPECT_EQ(Etat().Reglages.LangueInterface, "English");
    EXPECT_EQ(Etat().Reglages.TitreProgramme, "ZR8");
    EXPECT_EQ(Etat().Reglages.TriApresAjout, 1);
    EXPECT_EQ(Etat().Reglages.PingAvantConnexion, 1);
    EXPECT_EQ(Etat().Look.TitreLook, "Title");
    // The address depends on the machine, so it is compared with a fresh call and not with a fixed
    // text.
    EXPECT_EQ(Etat().Reglages.AdresseIpLocale, zr8::localIpv4Address());
}

TEST(AdresseIpLocale, IsNeverALoopbackAddress)
{
    std::string adresse = zr8::localIpv4Address();
    EXPECT_NE(adresse.rfind("127.", 0), 0u) << adresse;
    EXPECT_LE(adresse.size(), 15u);
}

TEST(LigneCommande, LimiteeAnywhereInCapitals)
{
    // The word may sit inside a longer argument, but LIMI and TEE do not join into it across two
    // arguments.
    const std::pair<std::vector<std::string>, bool> cas[] = {
        {{"LIMITEE"}, true},         {{"xLIMITEEy"}, true}, {{"user", "pass", "LIMITEE"}, true},
        {{"limitee"}, false},        {{"LIMI", "TEE"}, false}, {{}, false},
        {{"Limitee", "LIMITE"}, false},
    };
    for (const auto& [arguments, attendu] : cas)
        EXPECT_EQ(DemandeModeLimite(TexteLigneCommande(arguments)), attendu) << TexteLigneCommande(arguments);
}
