/*
 * Builds a fresh program folder for a test and puts the global tables and program state into a
 * known start. A test then adds cameras, writes or reads the general file, and compares the
 * journal lines and the folder's file names. The tables and Etat() are shared by the whole
 * process, so SetUp resets them before filling in the recorder, and TearDown empties the tables
 * again and logs the user off.
 */
#pragma once
// A program folder for whole saves: DONNEES, DEVICES with a model list, the recorder's drive c:
// under drives/, a logged-on user, recorder 1 naming the general file "c:\zr8\general.csv",
// scripted boxes, and the program's journal read back.
#include <gtest/gtest.h>

#include "platform/cp1252.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_folder.h"
#include "libs/store/etat_programme.h"
#include "tests/libs/store/tables/fixtures.h"
#include "libs/store/tables/tables_parametres.h"

class DossierSauvegarde : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(racine / "DONNEES");
        std::filesystem::create_directories(racine / "DEVICES");
        std::filesystem::create_directories(dossierGeneral);
        // Converted to the Windows code page because the names hold an accented letter, which
        // would be two bytes in UTF-8.
        zr8::test::writeFile(racine / "DEVICES" / "modeles.lst",
            zr8::ansi("MJPEG HTTP (démo);demo_mjpeg_http.txt\r\nH.264 RTSP (démo);demo_h264_rtsp.txt\r\n"));
        // Must come before the recorder is filled in below, or it would wipe that record.
        VideTables();
        Etat().NomProgramme = "zozivezo";
        Etat().Dossiers = {};
        Etat().MemoMessagesCible = nullptr;
        Etat().FlagFinApplication = 0;
        Etat().UtilisateurConnecte = 1;
        t.NbEnregistreurs = 1;
        ParametresEnregistreur& e = t.ParametresEnregistreurs[0];
        e.FixeId(1);
        e.FixeLibelle("Site A");
        e.FixeAdresseServeur("192.168.1.10");
        e.FixePortRedistributionVideo(8000);
        // Under ZR8_DRIVES the drive c: is the folder drives/c, so this path and fichierGeneral
        // name the same file.
        e.FixeCheminFichierGeneral("c:\\zr8\\general.csv");
        e.FixeNbVoies(16);
    }
    void TearDown() override
    {
        Etat().UtilisateurConnecte = 0;
        VideTables();
    }

    // A camera record with the fields of the general file.
    ParametresCamera& camera(int32_t id, const std::string& libelle, int32_t voie = 0)
    {
        // The new record takes the slot equal to the old count, so cameras fill the table from 0
        // without gaps.
        ParametresCamera& c = t.ParametresCameras[std::size_t(t.NbCameras++)];
        c.FixeId(id);
        c.FixeLibelle(libelle);
        // Channels are numbered from 1 and stored from 0: voie 3 goes to index 2. With 0 the
        // camera is on no channel.
        if (voie > 0)
            t.ParametresEnregistreurs[0].FixeCamerasVoies(std::size_t(voie - 1), id);
        return c;
    }
    std::string general() const { return zr8::test::readFile(fichierGeneral); }
    void ecritGeneral(const std::string& contenu) const { zr8::test::writeFile(fichierGeneral, contenu); }
    std::vector<std::string> journal() const { return fixtures::lignesSansHorodatage(racine / "zozivezo.log"); }
    // The names in the general file's folder.
    std::vector<std::string> fichiersDossierGeneral() const
    {
        std::vector<std::string> noms;
        for (const auto& e : std::filesystem::directory_iterator(dossierGeneral))
            noms.push_back(e.path().filename().string());
        // Directory iteration has no defined order; sorting lets a test compare with a fixed list.
        std::sort(noms.begin(), noms.end());
        return noms;
    }

    // Must stay declared first: members are initialised in declaration order, and the variables
    // and paths below are built from it.
    zr8::test::TempFolder racine;
    zr8::test::ScopedEnv envRacine{"ZR8_ROOT", racine.path().string()};
    zr8::test::ScopedEnv envDisques{"ZR8_DRIVES", (racine / "drives").string()};
    std::filesystem::path dossierGeneral = racine / "drives" / "c" / "zr8";
    std::filesystem::path fichierGeneral = dossierGeneral / "general.csv";
    zr8::test::ScriptedMessages boites;
    TablesParametres& t = Tables();
};
