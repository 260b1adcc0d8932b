// The exports as a new user tries them on the demo: a click on "Archiver les données" copies
// every file of DONNEES into ARCHIVES (the sub-folders excepted), Fichier > Exportation
// multi-sites lists each saved camera behind the recorder's address, and Fichier > Alarmes >
// Exporter writes the header and the demo rule's line.
#include <gtest/gtest.h>
#include <map>

#include "controls/qjv_bouton.h"
#include "platform/lines.h"
#include "tests/support/programme_demo.h"
#include "tests/zozivezo/window/commandes/declenche_menu.h"
#include "tests/support/souris.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_alarme.h"
#include "libs/store/enregistrements/parametres_camera.h"

namespace fs = std::filesystem;

namespace {

// Maps each file name to its content, one level deep and without sub-folders, so that two equal
// maps mean the same names with the same bytes.
std::map<std::string, std::string> fichiers(const fs::path& dossier)
{
    std::map<std::string, std::string> contenu;
    for (const auto& e : fs::directory_iterator(dossier))
        if (e.is_regular_file())
            contenu[e.path().filename().string()] = zr8::test::readFile(e.path());
    return contenu;
}

TEST(DemoExports, TheDataFolderIsArchivedAndBothListsAreWritten)
{
    zr8::test::ProgrammeDemo demo;
    ASSERT_TRUE(demo.Ecrite());
    std::map<std::string, std::string> donnees, archives;
    // Starts as true so that a callback that returns early, because the button could not be shown,
    // also fails the check made after the run.
    bool sousDossierArchive = true;
    EXPECT_TRUE(demo.Lance([&](TFormReglage& f) {
        TQJBouton& bouton = *f.BoutonArchiver;
        if (!zr8::test::montre(bouton))
            return;
        // The click is played as a pointer would do it, hover, press and release on the same
        // point, so it goes through the button's own mouse handling.
        const QPoint centre = bouton.rect().center();
        zr8::test::survole(bouton, centre);
        zr8::test::appuie(bouton, centre);
        zr8::test::relache(bouton, centre);
        // Both folders are read before the two exports run. Those write multisites.ini and
        // export_alarmes.txt into DONNEES, and a later reading would find files there that the
        // archive does not have.
        donnees = fichiers(demo.Donnees());
        archives = fichiers(demo.Racine() / "ARCHIVES");
        sousDossierArchive = false;
        for (const auto& e : fs::directory_iterator(demo.Racine() / "ARCHIVES"))
            sousDossierArchive = sousDossierArchive || e.is_directory();
        declenche(f, "Exportationmultisites1");
        declenche(f, "Exporter1");
    }));

    ASSERT_FALSE(donnees.empty());
    EXPECT_EQ(archives, donnees);
    EXPECT_FALSE(sousDossierArchive);
    // One box for each of the three actions at least, the archive's first since its button was
    // clicked first.
    ASSERT_GE(demo.Boites.shown.size(), 3u);
    EXPECT_EQ(demo.Boites.shown[0].texte, std::to_string(donnees.size()) + " fichiers archiv\xE9s dans le r\xE9pertoire ARCHIVES");

    const auto cameras = LitEnregistrements<ParametresCamera>(demo.Donnees() / "cameras_v1.dat");
    ASSERT_TRUE(cameras && !cameras->empty());
    std::string attendu;
    // The expected text is built from the saved camera file, in its order, with one line ended by
    // CR LF for each camera.
    for (const ParametresCamera& c : *cameras)
        attendu += "127.0.0.1:" + c.Libelle() + "\r\n";
    EXPECT_EQ(zr8::test::readFile(demo.Donnees() / "multisites.ini"), attendu);

    const auto alarmes = LitEnregistrements<ParametresAlarme>(demo.Donnees() / "alarmes_v1.dat");
    ASSERT_TRUE(alarmes && alarmes->size() == 1u);
    const auto lignes = zr8::readTextLines(demo.Donnees() / "export_alarmes.txt");
    ASSERT_TRUE(lignes);
    // The header, an empty line, then one line for the single demo rule.
    ASSERT_EQ(lignes->size(), 3u);
    // The literals are cut after \xE9 because a hexadecimal escape takes every hex digit that
    // follows: with the next e attached it would be read as \xE9e, which does not fit a char.
    EXPECT_EQ((*lignes)[0].text, "Action\tP\xE9riph\tNo entr\xE9" "e\tTexte entr\xE9" "e\tDestinataire\tCam\xE9ra\tCouleur");
    EXPECT_EQ((*lignes)[1].text, "");
    // Searching backwards from position 0 can only match at the start, so this tests that the line
    // begins with the rule's label and a tab.
    EXPECT_EQ((*lignes)[2].text.rfind((*alarmes)[0].Libelle() + "\t", 0), 0u) << (*lignes)[2].text;
}

} // namespace
