// The general multi-site file after whole saves: header, this recorder's lines, the other
// recorders' lines kept whole and in order, failures that leave the old file whole.
#include <atomic>
#include <cerrno>
#include <thread>

#include "tests/libs/store/dossier_sauvegarde.h"
#include "tests/support/fake_clock.h"
#include "libs/store/fichier_general.h"
#include "libs/store/lignes_fichier_general.h"
#include "libs/store/sauvegarde_configuration.h"
#include "libs/store/verrou_fichier.h"

namespace {


// Names the 18 columns. Each one, the last included, ends with a semicolon, and the recorder lines
// below follow the same pattern.
const std::string Entete = zr8::ansi(
    "quelvoZR8;adresse quelvoZR8;port quelvoZR8;Zone;Libellé caméra;compression;caméra active;double flux;pilotable;"
    "audio;chemin de stockage;identifiant;adresse ip caméra;port http caméra;login caméra;mot de passe caméra;"
    "numéro de voie;Modèle de caméra;\r\n");

// Adds to the save folder fixture two cameras and the exact line expected for each, so that a test
// can compare the whole general file byte for byte.
class FichierGeneral : public DossierSauvegarde {
protected:
    // Camera 5 on channel 2 with every field of the line set, and camera 9 on no channel with an
    // unknown model and a storage folder of 230 characters.
    void deuxCameras()
    {
        ParametresCamera& c = camera(5, zr8::ansi("Entrée"), 2);
        c.FixeFamille(3);
        c.FixeCompression(2);
        c.FixeActive(1);
        c.FixePilotable(1);
        // The path holds an accent in the ANSI code page. The expected line must carry the same
        // single byte, which is why it goes through zr8::ansi too.
        c.fixeTexteA(156, 256, zr8::ansi("d:\\stock\\entrée"));
        c.FixeAdresse("192.168.1.64");
        c.FixePortHttp(80);
        c.FixeLogin("root");
        c.FixeMotDePasse("pass");
        c.FixeIndexModele(1);
        ParametresCamera& d = camera(9, "PARKING");
        d.FixeFamille(12);
        d.FixeDoubleFlux(1);
        d.FixeAudio(1);
        // Three characters of drive and 227 x make 230, longer than the line keeps.
        d.fixeTexteA(156, 256, "e:\\" + std::string(227, 'x'));
        d.FixeIndexModele(7);
        d.FixePortHttp(8080);
    }
    // Family 3 is written with two digits as 03. The flags after the compression 2 read active 1,
    // double stream 0, steerable 1 and audio 0. The number 5 follows the path, and the channel 2
    // comes just before the model name.
    const std::string LigneA5 =
        zr8::ansi("Site A;192.168.1.10;8000;03;Entrée;2;1;0;1;0;d:\\stock\\entrée;5;192.168.1.64;80;root;pass;2;H.264 "
                  "RTSP (démo);\r\n");
    // The path is cut to 200 characters, 3 of drive and 197 x out of the 230 set. An unset
    // address, login or password leaves an empty field, no channel is written 0, and model index 7
    // gives an empty name.
    const std::string LigneA9 =
        "Site A;192.168.1.10;8000;12;PARKING;0;0;1;0;1;e:\\" + std::string(197, 'x') + ";9;;8080;;;0;;\r\n";
};

TEST_F(FichierGeneral, FirstSaveWritesTheHeaderAndThisRecordersLines)
{
    deuxCameras();
    EXPECT_TRUE(SauveTousParametres());
    EXPECT_EQ(general(), Entete + LigneA5 + LigneA9);
    // Nothing left beside it but the lock file.
    EXPECT_EQ(fichiersDossierGeneral(), (std::vector<std::string>{"general.csv", "general.csv.lock"}));
    // A save that succeeds shows the user no box.
    EXPECT_TRUE(boites.shown.empty());
}

TEST_F(FichierGeneral, OtherRecordersLinesSurviveInOrder)
{
    t.ParametresEnregistreurs[0].FixeAdresseServeur("serveur-enregistre-A"); // 20 characters
    deuxCameras();
    const std::string b1 = "Site B;10.0.0.2;8000;01;CAM1;0;1;0;0;0;c:\\stockage\\cam1;1;10.0.0.64;80;root;x;1;Axis;";
    const std::string b2 = "Site B;10.0.0.2;8000;01;CAM2;0;1;0;0;0;c:\\stockage\\cam2;2;10.0.0.65;80;root;x;2;Axis;";
    const std::string bis = "Site C;serveur-enregistre-A-bis;8000;01;CAM7;";
    // The second field is compared on its first 20 characters, which here equal this recorder's
    // address. The line is therefore taken for one of its own and is missing from the expected
    // file.
    ecritGeneral(Entete + b1 + "\r\n" + "Site A;serveur-enregistre-A;8000;01;VIEILLE;\r\n" +
                 "sans deux champs;\r\n\r\n" + b2 + "\r\n" + bis + "\r\n" + "Site D;10.0.0.4;1;");
    // The old local line stood between the two Site B lines. After the save the others close up in
    // their order and the local lines come last. The Site D line had no line end and gains one,
    // without which the first local line would be glued to it.
    EXPECT_TRUE(SauveTousParametres());
    const std::string a = "Site A;serveur-enregistre-A;8000;";
    // Adding 6 skips the text ;8000; itself, so the rest of each expected line starts at the
    // family, 03 or 12, and is put after the new address.
    const std::string attendu = Entete + b1 + "\r\n" + b2 + "\r\n" + "Site D;10.0.0.4;1;\r\n" + a +
                                LigneA5.substr(LigneA5.find(";8000;") + 6) + a +
                                LigneA9.substr(LigneA9.find(";8000;") + 6);
    EXPECT_EQ(general(), attendu);
}

TEST_F(FichierGeneral, HeaderOnlyWhenTheFileHeldNoLine)
{
    camera(1, "CAM1");
    // Blank lines do not count as content, so this file is treated like a new one and gets the
    // header.
    ecritGeneral("\r\n\r\n");
    SauveTousParametres();
    EXPECT_EQ(general().substr(0, Entete.size()), Entete);
    // Lines without header are kept and no header is added.
    ecritGeneral("Site B;10.0.0.2;1;\r\n");
    SauveTousParametres();
    // The kept line is 18 characters plus CR LF, so these 20 characters show that nothing was put
    // before it.
    EXPECT_EQ(general().substr(0, 20), "Site B;10.0.0.2;1;\r\n");
    EXPECT_EQ(general().find("quelvoZR8;"), std::string::npos);
}

TEST_F(FichierGeneral, ALongLineSurvivesTenSavesUnchanged)
{
    camera(1, "CAM1", 1);
    const std::string longue =
        "Site B;10.0.0.2;8000;01;CAM1;0;1;0;0;0;c:\\" + std::string(380, 'd') + ";1;10.0.0.64;80;root;x;1;Axis;";
    // Makes sure the line is really past 399 characters. If the text above were shortened, the
    // test would no longer prove anything about long lines.
    ASSERT_GT(longue.size(), 399u);
    ecritGeneral(Entete + longue + "\r\n");
    SauveTousParametres();
    const std::string apresUne = general();
    // Nine more saves after the first make ten. Comparing with the first result catches both a
    // line cut a little more each time and local lines that pile up.
    for (int i = 0; i < 9; ++i)
        ASSERT_TRUE(SauveTousParametres());
    EXPECT_EQ(general(), apresUne);
    // The 2 counts the CR LF after the long line.
    EXPECT_EQ(apresUne.substr(0, Entete.size() + longue.size() + 2), Entete + longue + "\r\n");
}

TEST_F(FichierGeneral, FailedReplaceKeepsTheOldFileWhole)
{
    camera(1, "CAM1", 1);
    // The rebuild below is called directly with the folder alone, so a full save must first have
    // stored the values it reads there.
    ASSERT_TRUE(SauveTousParametres()); // the copies of the recorder's values
    // Holds an outdated line of this recorder, which a rebuild that went through would have
    // replaced.
    const std::string ancien = Entete + "Site B;10.0.0.2;8000;\r\nSite A;192.168.1.10;8000;ancienne;\r\n";
    ecritGeneral(ancien);
    // Stands in for the system rename and takes the same arguments. Failing at this step, with
    // errno set as the system would, lets the new content be prepared before the replacement is
    // refused. It captures nothing, so it can be passed as a plain function pointer.
    const auto renommageImpossible = [](const char*, const char*) {
        errno = EBUSY;
        return -1;
    };
    EXPECT_FALSE(ReconstruitFichierGeneral(RepertoireParametres(), renommageImpossible));
    EXPECT_EQ(general(), ancien);
    // The file prepared for the replacement must be gone after the failure.
    EXPECT_EQ(fichiersDossierGeneral(), (std::vector<std::string>{"general.csv", "general.csv.lock"}));
    // The journal gives the path as it was configured, with its drive letter, and the error number
    // 16 is the EBUSY set above.
    EXPECT_EQ(journal().back(), std::string("Fichier général multi-quelvo inaccessible : c:\\zr8\\general.csv ") +
                                    "(errno 16: Device or resource busy)");
}

TEST_F(FichierGeneral, RebuildWaitsForTheLockOfAnotherWriter)
{
    camera(1, "CAM1", 1);
    // Declared before the block, like the thread, so that both outlive the lock.
    std::atomic<bool> fini{false};
    std::thread sauvegarde;
    {
        const VerrouFichier autreEnregistreur(fichierGeneral);
        // Checked before the thread starts: a failed ASSERT returns from the test, and destroying
        // a thread that was not joined ends the whole process.
        ASSERT_TRUE(autreEnregistreur.tenu());
        sauvegarde = std::thread([&] {
            SauveTousParametres();
            fini = true;
        });
        // Gives the save time to reach the lock. A slow machine can make the two checks below pass
        // too easily, but cannot make them fail.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(fini.load());
        EXPECT_FALSE(std::filesystem::exists(fichierGeneral));
    }
    // Joined after the block has released the lock. Joining inside it would leave the save waiting
    // for a lock that this thread still holds.
    sauvegarde.join();
    EXPECT_EQ(general().substr(0, Entete.size()), Entete);
}

// Another writer that keeps the lock: the save waits 5 s of its clock, tells the user in a box
// and goes on, leaving the file as it is.
TEST_F(FichierGeneral, ALockHeldPastTheBoundIsToldAndTheSaveGoesOn)
{
    camera(1, "CAM1", 1);
    ecritGeneral("Site B;10.0.0.2;8000;\r\n");
    zr8::test::FakeClock horloge;
    // The save measures its wait on this clock, so the 5 seconds are counted in its time. The
    // clock is global and must be put back before horloge goes out of scope.
    zr8::setClock(&horloge);
    const int64_t debut = horloge.nowMs();
    {
        const VerrouFichier autreEnregistreur(fichierGeneral);
        ASSERT_TRUE(autreEnregistreur.tenu());
        EXPECT_TRUE(SauveTousParametres()); // the general file alone makes no failure
    }
    zr8::setClock(nullptr);
    // At least 5000 ms must have passed on the fake clock, so giving up at once would not pass.
    EXPECT_GE(horloge.nowMs() - debut, 5000);
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].titre, zr8::ansi("Fichier général multi-quelvo"));
    EXPECT_EQ(boites.shown[0].texte, zr8::ansi("Le fichier général multi-quelvo est occupé par un autre programme depuis "
                                               "5 secondes : il n'est pas mis à jour.\r\nc:\\zr8\\general.csv"));
    // No local line was added, although the save itself reported success.
    EXPECT_EQ(general(), "Site B;10.0.0.2;8000;\r\n");
}

TEST_F(FichierGeneral, UnreadableOldFileIsLeftAsItIs)
{
    camera(1, "CAM1", 1);
    // Clears the name first, since a folder cannot be made where a file stands. Removing a file
    // that does not exist is no error here.
    std::filesystem::remove(fichierGeneral);
    std::filesystem::create_directory(fichierGeneral); // a folder where the file should be
    EXPECT_TRUE(SauveTousParametres()); // listed, but alone it makes no failure and no box
    EXPECT_TRUE(std::filesystem::is_directory(fichierGeneral));
    EXPECT_TRUE(boites.shown.empty());
    EXPECT_NE(journal().back().find("inaccessible"), std::string::npos);
}

TEST_F(FichierGeneral, PathsThatCannotBeMappedWriteNothing)
{
    camera(1, "CAM1", 1);
    // One path has no drive, one climbs above the root of its drive, and one names a folder that
    // does not exist.
    for (const char* chemin : {"general.csv", "c:\\..\\..\\general.csv", "c:\\absent\\general.csv"}) {
        SCOPED_TRACE(chemin);
        t.ParametresEnregistreurs[0].FixeCheminFichierGeneral(chemin);
        EXPECT_TRUE(SauveTousParametres());
        EXPECT_TRUE(boites.shown.empty());
        // Position 0 means that the journal line begins with this text, path included.
        EXPECT_EQ(journal().back().find("Fichier général multi-quelvo inaccessible : " + std::string(chemin)), 0u);
    }
    // Drive c is the folder drives/c under the root, so two steps up from it would have ended
    // exactly here.
    EXPECT_FALSE(std::filesystem::exists(racine / "general.csv"));
    // A missing folder in the path is not created.
    EXPECT_FALSE(std::filesystem::exists(racine / "drives" / "c" / "absent"));
}

TEST_F(FichierGeneral, NoPathNoFile)
{
    camera(1, "CAM1", 1);
    t.ParametresEnregistreurs[0].FixeCheminFichierGeneral("");
    EXPECT_TRUE(SauveTousParametres());
    EXPECT_FALSE(std::filesystem::exists(fichierGeneral));
    // An empty path is a choice and not an error: the journal holds the ordinary save line and
    // nothing about the general file.
    EXPECT_EQ(journal(), std::vector<std::string>{"Sauvegarde de la configuration"});
}

TEST(LigneAutreEnregistreur, KeyIsTheSecondFieldCutTo20)
{
    // gardee is true when the line belongs to another recorder and stays in the file. A line with
    // no second field is not kept, while an empty second field closed by a semicolon is a key like
    // another and differs from adresse.
    struct Cas {
        std::string ligne;
        bool gardee;
    } cas[] = {
        {"A;adresse;1;", false},
        {"A;autre;1;", true},
        {"A;adresse", false},
        {"sans", false},
        {";adresse;", false},
        {"A;;", true},
        {"A;ADRESSE;", true}, // compared exactly
        {"A;adresse;;;", false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(LigneAutreEnregistreur(c.ligne, "adresse"), c.gardee) << c.ligne;
    // The field has 23 characters and equals the address once cut to 20, so the line counts as
    // this recorder's own.
    EXPECT_FALSE(LigneAutreEnregistreur("A;12345678901234567890XYZ;", "12345678901234567890"));
    EXPECT_TRUE(LigneAutreEnregistreur("A;;", "x"));
    // An empty key matches an empty address, so here the line is the recorder's own.
    EXPECT_FALSE(LigneAutreEnregistreur("A;;", ""));
}

} // namespace
