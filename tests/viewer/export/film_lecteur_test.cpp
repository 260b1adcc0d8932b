// The player-format film over a small recording tree: the minutes joined, protected minutes
// turned back, the side outputs, the size cut, in place and fetched from the recorder stand-in.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/cp1252.h"
#include "platform/recorder_path.h"
#include "services/recorder/journal_enregistreur.h"
#include "services/recorder/serveur_enregistreur.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"
#include "viewer/export/film_lecteur.h"
#include "libs/recordings/protection_minutes.h"

namespace fs = std::filesystem;
namespace ch = std::chrono;
using zr8::test::readFile;
using zr8::test::writeFile;

namespace {

// The one day used throughout: the folders, the file names and the journal text all spell out
// 14-12-2026 by hand, so another date here has to be changed there too.
constexpr ch::year_month_day Jour = ch::year{2026} / 12 / 14;

// Copies the bytes in the host's own order, so the result is little-endian on a little-endian
// machine. Two of them, picture count then duration in ms, make the 8-byte head of a minute file
// and of the finished film.
std::string Le32(uint32_t v)
{
    std::string o(4, '\0');
    std::memcpy(o.data(), &v, 4);
    return o;
}

// Text and length both depend on the minute: Corps(0) has no trailing '#', Corps(3) ends in three.
// A body that is dropped, repeated, swapped or cut short therefore changes the film's bytes.
std::string Corps(int minute)
{
    return "body of minute " + std::to_string(minute) + std::string(minute, '#');
}

class FilmLecteur : public ::testing::Test {
protected:
    FilmLecteur()
    {
        camera.NomCamera = "CAM1";
        camera.RacineEnregistrement = "c:\\rec\\cam1";
        // Recorded and exported codec agree, and 2 goes with the ".264" files written below;
        // Refusals changes the exported one alone to get an error.
        camera.CodecEnregistre = camera.CodecExport = 2;
        camera.AdresseEnregistreur = "127.0.0.1";
        contexte.DossierDonnees = dossier.path();
        contexte.Acces.ModeLocal = true;
        contexte.AvanceJauge = [this] { ++pas; };
        // Entries are appended with no separator, so journal keeps growing when a test exports
        // twice; compare it after the first export.
        contexte.Journal = [this](const std::string& objet, const std::string& texte) {
            journal += objet + "|" + texte;
        };
        // The request keeps the address of the fixture's camera, so what a test changes in camera
        // later on reaches the export without setting demande again.
        demande.Camera = &camera;
        demande.Chemin = (dossier / "film.264").string();
    }

    // The minute hh:mm of CAM1 with `nbImg` pictures over `duree` ms.
    fs::path Minute(int h, int m, const std::string& extension) const
    {
        // The hour goes in twice, as folder and in the name: Minute(10, 3, ".264") starts from
        // c:\rec\cam1\14-12-2026\10\14-12-2026-10-03.264, which is then mapped to a local path
        // under dossier/drives.
        char nom[96];
        std::snprintf(nom, sizeof nom, "c:\\rec\\cam1\\14-12-2026\\%02d\\14-12-2026-%02d-%02d%s", h, h, m,
                      extension.c_str());
        return *zr8::localPathOfRecorderPath(nom, dossier / "drives");
    }
    // Writes one minute file, its head always in clear: protection shifts the body alone and adds
    // a ".mdp" made from the video's path and the password "secret".
    void EcritMinute(int h, int m, uint32_t nbImg, uint32_t duree, const std::string& corps, bool protege = false)
    {
        const fs::path f = Minute(h, m, ".264");
        fs::create_directories(f.parent_path());
        std::string octets = corps;
        if (protege) {
            BrouilleVideo(reinterpret_cast<uint8_t*>(octets.data()), octets.size());
            writeFile(Minute(h, m, ".mdp"), BrouilleProtection(f.string(), "secret"));
        }
        writeFile(f, Le32(nbImg) + Le32(duree) + octets);
    }
    void Periode(int hd, int md, int hf, int mf)
    {
        // Day, then start and end as hour, minute, second; both ends fall on the same day and the
        // seconds stay 0.
        demande.Periode = {Jour, hd, md, 0, hf, mf, 0};
    }
    std::string FilmAttendu(uint32_t nb, uint32_t duree, const std::string& corps) const
    {
        return Le32(nb) + Le32(duree) + corps;
    }

    // Declared first because the two environment settings below build their values from it;
    // members are destroyed in reverse order, so the folder also outlives them.
    zr8::test::TempFolder dossier;
    zr8::test::ScopedEnv execution{"ZR8_RUNTIME_DIR", (dossier / "run").string()};
    zr8::test::ScopedEnv disques{"ZR8_DRIVES", (dossier / "drives").string()};
    zr8::test::ScriptedMessages boites;
    CameraFilm camera;
    ContexteExport contexte;
    DemandeFilm demande;
    int pas = 0;
    std::string journal;
};

TEST_F(FilmLecteur, MinutesJoinedInTimeOrderProtectedOneTurnedBack)
{
    EcritMinute(10, 0, 25, 60000, Corps(0));
    EcritMinute(10, 1, 30, 59000, Corps(1), true);
    // A picture count of 0 makes the export leave out the whole minute, its 60000 ms and its body
    // included, although the file exists.
    EcritMinute(10, 2, 0, 60000, Corps(2)); // holds nothing: skipped
    EcritMinute(10, 3, 20, 40000, Corps(3));
    contexte.Acces.MotDePasse = "secret";
    Periode(10, 0, 10, 4);
    ASSERT_EQ(ExportFilmLecteur(demande, contexte), 0);
    // 25 + 30 + 20 = 75 pictures and 60000 + 59000 + 40000 = 159000 ms: the totals come from the
    // heads of the three minutes kept.
    EXPECT_EQ(readFile(demande.Chemin), FilmAttendu(75, 159000, Corps(0) + Corps(1) + Corps(3)));
    EXPECT_EQ(pas, 5) << "one step per minute, the end minute included";
    EXPECT_EQ(journal, zr8::ansi("CAM1|le 14/12/2026 de 10H00 à  10H04"));
    const std::string log = readFile(dossier / "export.log");
    EXPECT_NE(log.find("Etp 1\r\nEtp 2\r\nEtp 3\r\nEtp 4\r\n"), std::string::npos);
    // Minute 10:04 was never written; a missing file is noted in the log and the export still
    // returns 0.
    EXPECT_NE(log.find("Fichier introuvable\r\n"), std::string::npos) << "10:04";
    EXPECT_NE(log.find("nb_tot=75, duree_tot=159000\r\n"), std::string::npos);
    EXPECT_EQ(log.find("secret"), std::string::npos);
    EXPECT_TRUE(boites.shown.empty());

    // Same output path as before, so this also shows that a new export replaces the earlier film
    // instead of adding to it.
    Periode(10, 1, 10, 1);
    ASSERT_EQ(ExportFilmLecteur(demande, contexte), 0);
    EXPECT_EQ(readFile(demande.Chemin), FilmAttendu(30, 59000, Corps(1))) << "start equal to end: one minute";
}

TEST_F(FilmLecteur, NoRecordingGivesAnEmptyFilmAndItsDates)
{
    Periode(23, 58, 23, 59);
    ASSERT_EQ(ExportFilmLecteur(demande, contexte), 0);
    // With no minute found the film is still created, as a bare 8-byte head of zeros.
    EXPECT_EQ(readFile(demande.Chemin), FilmAttendu(0, 0, ""));
    const std::string hdr = readFile(dossier / "film.hdr");
    ASSERT_EQ(hdr.size(), 16u);
    double dates[2];
    std::memcpy(dates, hdr.data(), 16);
    // 1 January 2026 is day 46023 on this scale and 14 December comes 347 days later, hence 46370.
    // The time is a fraction of a day: 23:58 is 1438 / 1440.
    const double jour = 46370; // 14-12-2026 in days since 30-12-1899
    EXPECT_DOUBLE_EQ(dates[0], jour + 23 / 24.0 + 58 / 1440.0);
    EXPECT_DOUBLE_EQ(dates[1], jour + 23 / 24.0 + 59 / 1440.0);
}

TEST_F(FilmLecteur, ShortPathGetsNoSideOutput)
{
    EcritMinute(10, 0, 25, 60000, Corps(0));
    Periode(10, 0, 10, 0);
    // The short name is relative, so the working folder has to be the temporary one during the
    // exports. The checks in between are EXPECT, which do not leave the test, so the line
    // restoring the folder is reached even when one fails.
    const fs::path avant = fs::current_path();
    fs::current_path(dossier.path());
    demande.Chemin = "f.x";
    demande.Audio = true;
    EXPECT_EQ(ExportFilmLecteur(demande, contexte), -1) << "no pcm output can be made";
    demande.Audio = false;
    EXPECT_EQ(ExportFilmLecteur(demande, contexte), 0);
    fs::current_path(avant);
    EXPECT_EQ(readFile(dossier / "f.x"), FilmAttendu(25, 60000, Corps(0)));
    // The film itself succeeds without its dates file; a file called just "hdr" would mean a side
    // name had been formed from too short a path.
    EXPECT_FALSE(fs::exists(dossier / "hdr"));
}

TEST_F(FilmLecteur, Refusals)
{
    Periode(10, 0, 10, 0);
    demande.Camera = nullptr;
    EXPECT_EQ(ExportFilmLecteur(demande, contexte), -1) << "no camera";
    // Each cause is put right before the next is set, so that every -1 has a single possible
    // reason.
    demande.Camera = &camera;
    camera.CodecExport = 3;
    EXPECT_EQ(ExportFilmLecteur(demande, contexte), -1) << "codec";
    EXPECT_NE(readFile(dossier / "export.log").find("Erreur compression\r\n"), std::string::npos);
    camera.CodecExport = 2;
    // The folder "absent" does not exist, so the film cannot be opened for writing.
    demande.Chemin = (dossier / "absent/film.264").string();
    EXPECT_EQ(ExportFilmLecteur(demande, contexte), -1) << "film not created";
}

TEST_F(FilmLecteur, CutAtTheLimitKeepsEarlierMinutesAndNamesTheCutOne)
{
    for (int m = 0; m < 4; ++m) {
        EcritMinute(10, m, 25, 60000, std::string(100, char('a' + m)));
        writeFile(Minute(10, m, ".pcm"), std::string(8, char('0' + m)));
    }
    // Two bodies make 200 bytes, 208 with the head, and fit under 250; a third would give 300 or
    // more. Minute 10:02 is thus left out whole, and 50 pictures over 120000 ms remain.
    contexte.LimiteOctets = 250;
    demande.Audio = true;
    Periode(10, 0, 10, 3);
    ASSERT_EQ(ExportFilmLecteur(demande, contexte), 0);
    EXPECT_EQ(readFile(demande.Chemin), FilmAttendu(50, 120000, std::string(100, 'a') + std::string(100, 'b')));
    EXPECT_EQ(readFile(dossier / "film.pcm"), "0000000011111111") << "the sound stops at the cut minute too";
    ASSERT_EQ(boites.shown.size(), 1u);
    // The box names the first minute left out, and its text says 2GO even with the small limit set
    // here. The export counts as a success all the same.
    EXPECT_EQ(boites.shown[0].texte, zr8::ansi("Le film a été tronqué le 14\\12\\2026 à 10H02 : limite de 2GO atteinte"));
    EXPECT_EQ(boites.shown[0].titre, "quelvoZR8");
}

TEST_F(FilmLecteur, MeasurementLinesShiftedByTheMinutesBefore)
{
    camera.MesuresLiees = 1;
    // Lasts 59000 ms, not a full minute, so that the shift of the next lines can be told apart:
    // 2000 + 59000 = 61000, where a fixed 60000 would give 62000.
    EcritMinute(10, 0, 25, 59000, Corps(0));
    EcritMinute(10, 1, 25, 60000, Corps(1));
    // The second line has a time and no value and gives nothing in the output. The kept times lose
    // their leading zeros, and the last line gets its CR LF even though the source has none.
    writeFile(Minute(10, 0, ".msr"), "001000 21.5 C\r\n000500\n");
    writeFile(Minute(10, 1, ".msr"), "002000 22.0 C");
    demande.Mesures = true;
    Periode(10, 0, 10, 1);
    ASSERT_EQ(ExportFilmLecteur(demande, contexte), 0);
    EXPECT_EQ(readFile(dossier / "film.msr"), "1000 21.5 C\r\n61000 22.0 C\r\n");
}

// Fetched from the recorder stand-in on loopback, the film is the one made in place, a
// protected minute included; the work files go after use.
TEST_F(FilmLecteur, RemoteEqualsLocal)
{
    EcritMinute(10, 0, 25, 60000, Corps(0));
    EcritMinute(10, 1, 30, 60000, Corps(1), true);
    // Minute 10:02 is missing on purpose: the remote export has to pass over a gap just as the
    // local one does.
    EcritMinute(10, 3, 20, 60000, Corps(3));
    writeFile(Minute(10, 0, ".pcm"), "sound");
    demande.Audio = true;
    contexte.Acces.MotDePasse = "secret";
    contexte.Acces.Protection = true;
    Periode(10, 0, 10, 3);
    ASSERT_EQ(ExportFilmLecteur(demande, contexte), 0);
    const std::string local = readFile(demande.Chemin);
    EXPECT_EQ(local, FilmAttendu(75, 180000, Corps(0) + Corps(1) + Corps(3)));

    JournalEnregistreur journalServeur{dossier / "recorder.log"};
    ParametresServeur p;
    // The server reads the very tree the local export used, so any difference between the films
    // comes from the fetching.
    p.disques = dossier / "drives";
    CameraServie servie;
    servie.libelle = "CAM1";
    // Written with other capitals and a closing backslash than the camera's own root, and the
    // minutes must still be found.
    servie.stockage = "C:\\Rec\\CAM1\\";
    ServeurEnregistreur serveur(p, {servie}, journalServeur, zr8::clock());
    ASSERT_TRUE(serveur.Demarre());
    // The port is read back from the started server, so this line has to follow Demarre.
    camera.PortEnregistreur = serveur.Port();
    contexte.Acces.ModeLocal = false;
    demande.Chemin = (dossier / "distant.264").string();
    ASSERT_EQ(ExportFilmLecteur(demande, contexte), 0);
    serveur.Arrete();
    EXPECT_EQ(readFile(demande.Chemin), local);
    EXPECT_EQ(readFile(dossier / "distant.pcm"), "sound");
    // is_empty throws on a missing folder, so this also requires that the work folder was really
    // created.
    EXPECT_TRUE(fs::is_empty(dossier / "run/work")) << "fetched copies removed";
    EXPECT_EQ(readFile(dossier / "export.log").find("secret"), std::string::npos);
}

} // namespace
