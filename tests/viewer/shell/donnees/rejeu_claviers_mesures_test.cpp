// The keypad and measures playback threads over byte-built minute side files read in place, on
// the real pane table, locks, playback position and comparison players.
#include <gtest/gtest.h>

#include <mutex>

#include "rejeu_fixture.h"
#include "services/recorder/journal_enregistreur.h"
#include "services/recorder/serveur_enregistreur.h"
#include "viewer/shell/donnees/rejeu_claviers.h"
#include "viewer/shell/donnees/rejeu_mesures.h"
#include "viewer/shell/lecture/th_magneto_axc.h"
#include "viewer/shell/lecture/th_magneto_mesures.h"

namespace fs = std::filesystem;
using zr8::test::waitUntil;

namespace {

// Each threaded test writes a minute side file, sets the playback position, starts a playback
// thread and waits for text to reach a list. The Diffuse callback fills that list: it reads the
// hand-off file just written, deletes it and appends its content under a mutex. The clock moves
// only through the sleeps made on it, so Laisse gives a thread time to hand over too much before a
// count is checked. The settings are shared by the whole process, so they are set before Lance and
// reset after the threads have gone. The last test calls Remet directly, without a thread.
std::string Axc(int temps, const std::string& nom, const std::string& texte)
{
    char record[128];
    std::snprintf(record, sizeof record, "%06d %s;%s;ok;\r\n", temps, nom.c_str(), texte.c_str());
    return record;
}

// The callers run this through Modifie, so the playing flag, the root and the links change
// together under the pane's lock.
void LieAcces(FicheVoie& f, std::vector<std::string> noms)
{
    f.LectureActive = 1;
    std::snprintf(f.RacineEnregistrement, sizeof f.RacineEnregistrement, "%s", RejeuFixture::Racine);
    f.LiensAcces.NombreAcces = static_cast<int32_t>(noms.size());
    for (std::size_t i = 0; i < noms.size(); ++i)
        std::snprintf(f.LiensAcces.Acces[i].NomAcces, sizeof f.LiensAcces.Acces[i].NomAcces, "%s", noms[i].c_str());
}

class RejeuClaviers : public RejeuFixture {
protected:
    RejeuClaviers()
    {
        // This is a reference to the shared settings, so the assignments below take effect for the
        // threads started later. Resetting first drops whatever an earlier test had put there.
        ReglagesClaviers& r = ReglagesClaviersVisu();
        r = ReglagesClaviers{};
        r.Rejeu.Horloge = &horloge;
        r.Diffuse = [this](MessageZr8 message, uint32_t w, uint32_t l) {
            const auto fichier = dossier / "DONNEES" / "clavier_mag.tmp";
            // The lock stays held until the file is removed, so a test that sees the new count
            // also knows the file is gone.
            std::lock_guard verrou(mutex_);
            EXPECT_EQ(message, MessageZr8::MAG_CLAVIER);
            EXPECT_EQ(w + l, 0u);
            lignes_.push_back(zr8::test::readFile(fichier));
            fs::remove(fichier);
        };
        // Pane 0 serves "Porte A" unless a test changes it, which is why the Porte B events in its
        // files never show.
        Modifie(0, [](FicheVoie& f) { LieAcces(f, {"Porte A"}); });
    }
    ~RejeuClaviers() override
    {
        // The threads must end first: their callback captures this and uses the mutex, the list
        // and the folder. Only then can the shared callback be replaced, and it must be, as the
        // settings outlive the fixture.
        threads_.clear();
        ReglagesClaviersVisu() = ReglagesClaviers{};
    }
    void Lance(int voie) { threads_.push_back(std::make_unique<ThMagnetoAXC>(false, voie)); }
    // Returns a copy made under the lock, so the caller can compare it while a thread is still
    // adding lines.
    std::vector<std::string> Lignes()
    {
        std::lock_guard verrou(mutex_);
        return lignes_;
    }
    std::size_t Nombre() { return Lignes().size(); }

private:
    std::mutex mutex_;
    std::vector<std::string> lignes_;
    std::vector<std::unique_ptr<ThMagnetoAXC>> threads_;
};

TEST_F(RejeuClaviers, AnEventShowsOnceItsSecondIsReachedAndNotBeforeTheEntry)
{
    // Of these three lines one can show: "court" is too short to be a record and Porte B is not
    // linked to pane 0.
    EcritMinute(7, ".axc", Axc(32500, "Porte A", "a") + "court\r\n" + Axc(33000, "Porte B", "autre point"));
    // The file ends in the middle of a record, and the cut "0420" must yield no event.
    EcritMinute(8, ".axc", Axc(10000, "Porte A", "avant") + Axc(41000, "Porte A", "apres") + "0420");
    FixePosition(7, 32);
    Lance(0);
    Laisse(3000);
    EXPECT_EQ(Nombre(), 0u) << "32,500 ms is still ahead at second 32";
    FixePosition(7, 33);
    ASSERT_TRUE(waitUntil([&] { return Nombre() == 1; }));
    EXPECT_EQ(Lignes()[0], "CLAVIER;Porte A;a;ok;");

    // The thread has to see the minute at second 40 before the jump to 50. Entered at 50, it would
    // take 41,000 ms as already past and skip that event too.
    FixePosition(8, 40);
    Laisse(500);
    FixePosition(8, 50);
    ASSERT_TRUE(waitUntil([&] { return Nombre() == 2; }));
    // One more second on the clock would bring out an event shown twice.
    Laisse(1000);
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"CLAVIER;Porte A;a;ok;", "CLAVIER;Porte A;apres;ok;"}))
        << "entered at second 40, the event at 10,000 ms is skipped";
}

TEST_F(RejeuClaviers, PauseHoldsEventsAndEachStepShowsOne)
{
    // All three events are due at 0 ms, so nothing but the pause can hold them back.
    EcritMinute(7, ".axc", Axc(0, "Porte A", "1") + Axc(0, "Porte A", "2") + Axc(0, "Porte A", "3"));
    // The pause is set before the thread starts, otherwise an event could slip out first.
    Modifie(0, [](FicheVoie& f) { f.LecturePause = 1; });
    Lance(0);
    Laisse(2000);
    EXPECT_EQ(Nombre(), 0u);
    for (std::size_t pas = 1; pas <= 2; ++pas) {
        Modifie(0, [](FicheVoie& f) { f.DemandeTicketSuivant = 1; });
        // The thread puts the request back to 0 itself. The count is checked straight after,
        // without waiting, so the event must be out by the time the flag drops.
        ASSERT_TRUE(waitUntil([&] { return Champ(0, &FicheVoie::DemandeTicketSuivant) == 0; }));
        EXPECT_EQ(Nombre(), pas) << "one event per step";
        EXPECT_EQ(Champ(0, &FicheVoie::LecturePause), 1) << "paused again";
    }
}

TEST_F(RejeuClaviers, APointLinkedToTwoPanesIsReplayedByTheLowerOne)
{
    // Pane 0 is linked to Porte A by the constructor and, being lower than 2 and 5, would take
    // that point from both.
    Modifie(0, Vide);
    Modifie(2, [](FicheVoie& f) { LieAcces(f, {"Porte A"}); });
    Modifie(5, [](FicheVoie& f) { LieAcces(f, {"Porte B", "Porte A"}); });
    // Works out the points a pane serves without starting a thread: the links are copied under the
    // pane's lock, then PrepareService drops those a lower pane has. Pane 5 links B and A but
    // keeps only B, as pane 2 has A.
    const auto servis = [](int voie) {
        FamilleClaviers f(voie, {}, nullptr);
        Modifie(voie, [&f](FicheVoie& fiche) { f.CopieLiens(fiche); });
        f.PrepareService();
        return f.NomsAcces;
    };
    EXPECT_EQ(servis(2), std::vector<std::string>{"Porte A"});
    EXPECT_EQ(servis(5), std::vector<std::string>{"Porte B"});
    // The question is asked from one pane's side: for pane 5 the point is taken by pane 2, while
    // for pane 2 the link of the higher pane 5 does not count.
    EXPECT_TRUE(FamilleClaviers(5, {}, nullptr).AccesDejaPris("Porte A"));
    EXPECT_FALSE(FamilleClaviers(2, {}, nullptr).AccesDejaPris("Porte A"));

    // One after the other, as both write the one hand-off file.
    EcritMinute(7, ".axc", Axc(0, "Porte A", "1") + Axc(0, "Porte B", "2") + Axc(0, "Porte A", "3"));
    // Pane 5 runs alone for a second and must show event 2 only. Pane 2 then adds events 1 and 3,
    // which gives the order 2, 1, 3 below.
    Lance(5);
    ASSERT_TRUE(waitUntil([&] { return Nombre() == 1; }));
    Laisse(1000);
    Lance(2);
    ASSERT_TRUE(waitUntil([&] { return Nombre() == 3; }));
    Laisse(1000);
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"CLAVIER;Porte B;2;ok;", "CLAVIER;Porte A;1;ok;",
                                                  "CLAVIER;Porte A;3;ok;"}))
        << "each event once";
}

TEST_F(RejeuClaviers, AMissingMinuteIsNotLookedForAgainThatMinute)
{
    FixePosition(9, 30);
    Lance(0);
    // Gives the thread time to look for minute 9 and miss it before the file is written.
    Laisse(2000);
    EcritMinute(9, ".axc", Axc(0, "Porte A", "trop tard"));
    EcritMinute(10, ".axc", Axc(0, "Porte A", "suivante"));
    Laisse(2000);
    EXPECT_EQ(Nombre(), 0u);
    // A change of minute starts a new search, and the file of minute 10 is already there.
    FixePosition(10, 0);
    ASSERT_TRUE(waitUntil([&] { return Nombre() == 1; }));
    EXPECT_EQ(Lignes()[0], "CLAVIER;Porte A;suivante;ok;");
}

TEST_F(RejeuClaviers, AMinuteFetchedFromTheRecorder)
{
    EcritMinute(7, ".axc", Axc(0, "Porte A", "distant"));
    JournalEnregistreur journal{dossier / "recorder.log"};
    CameraServie camera;
    camera.libelle = "CAM1";
    // The camera's storage is the same root as the pane's, so the path the pane asks for is one
    // this recorder serves.
    camera.stockage = Racine;
    ParametresServeur p;
    p.disques = dossier / "drives";
    p.donnees = dossier / "DONNEES";
    ServeurEnregistreur serveur(p, {camera}, journal, zr8::clock());
    ASSERT_TRUE(serveur.Demarre());
    // With this at 0 the thread no longer reads the file in place but asks the recorder at the
    // pane's address and port. The port is read after Demarre, once the server is running.
    Visu().Mots.EnregistreurLocal = 0;
    Modifie(0, [&](FicheVoie& f) {
        std::snprintf(f.AdresseEnregistreur, sizeof f.AdresseEnregistreur, "127.0.0.1");
        f.PortEnregistreur = serveur.Port();
    });
    Lance(0);
    ASSERT_TRUE(waitUntil([&] { return Nombre() == 1; }));
    EXPECT_EQ(Lignes()[0], "CLAVIER;Porte A;distant;ok;");
    // Looks through the whole runtime folder for a name starting with "magneto_clavier"; rfind
    // with position 0 is a prefix test. It waits because the removal may come after the event is
    // shown.
    ASSERT_TRUE(waitUntil([&] {
        for (const auto& e : fs::recursive_directory_iterator(dossier / "run"))
            if (e.path().filename().string().rfind("magneto_clavier", 0) == 0)
                return false;
        return true;
    })) << "the work file goes after use";
}

// Same scheme as the keypad fixture, with one thread on pane 0 and a hand-off file whose name
// changes with each message.
class RejeuMesures : public RejeuFixture {
protected:
    RejeuMesures()
    {
        ReglagesMesures& r = ReglagesMesuresVisu();
        r = ReglagesMesures{};
        r.Rejeu.Horloge = &horloge;
        r.Diffuse = [this](MessageZr8 message, uint32_t w, uint32_t compteur) {
            // The counter in the message's last value is the only way to know which file to read;
            // the 0 before it is the pane.
            const auto fichier = dossier / "DONNEES" / ("mesures_mag_0_" + std::to_string(compteur) + ".tmp");
            std::lock_guard verrou(mutex_);
            EXPECT_EQ(message, MessageZr8::MAG_MESURES);
            EXPECT_EQ(w, 0u);
            lignes_.push_back(zr8::test::readFile(fichier));
            fs::remove(fichier);
        };
        Modifie(0, [](FicheVoie& f) {
            f.LectureActive = 1;
            f.MesuresLiees = 1;
            // Camera 5 is also the first field of the records these tests write.
            f.NumeroCamera = 5;
            std::snprintf(f.RacineEnregistrement, sizeof f.RacineEnregistrement, "%s", Racine);
        });
    }
    ~RejeuMesures() override
    {
        thread_.reset();
        ReglagesMesuresVisu() = ReglagesMesures{};
        // The comparison players are shared too and the base fixture does not reset them, so a
        // film or a time left here would reach the next test.
        for (int joueur = 0; joueur < NombreJoueursComparaison; ++joueur)
            ModifieJoueurComparaison(joueur, [](JoueurComparaison& j) { j = JoueurComparaison{}; });
    }
    void Lance() { thread_ = std::make_unique<ThMagnetoMesures>(false, 0); }
    std::vector<std::string> Lignes()
    {
        std::lock_guard verrou(mutex_);
        return lignes_;
    }
    std::size_t Nombre() { return Lignes().size(); }

private:
    std::mutex mutex_;
    std::vector<std::string> lignes_;
    std::unique_ptr<ThMagnetoMesures> thread_;
};

TEST_F(RejeuMesures, MinutesWithLineFeedsOrCrLfReplayAlike)
{
    // The third record has no closing semicolon and is dropped, so four lines give three messages.
    // The empty text of the second comes out as a single space.
    EcritMinute(7, ".msr", "001000 5;1;21,5 C;\n002000 5;0;;\n003000 5;2;sans fin\n004000 5;3;x;\n");
    EcritMinute(8, ".msr", "001000 5;1;21,5 C;\r\n002000 5;0;;\r\n003000 5;2;sans fin\r\n004000 5;3;x;\r\n");
    // Entering at second 1 keeps the record at 1,000 ms, as one due exactly at the entry is not
    // skipped. Entering at 59 would have skipped them all.
    FixePosition(7, 1);
    Lance();
    ASSERT_TRUE(waitUntil([&] { return Nombre() == 1; }));
    FixePosition(7, 59);
    ASSERT_TRUE(waitUntil([&] { return Nombre() == 3; }));
    FixePosition(8, 1);
    ASSERT_TRUE(waitUntil([&] { return Nombre() == 4; }));
    FixePosition(8, 59);
    ASSERT_TRUE(waitUntil([&] { return Nombre() == 6; }));
    const auto l = Lignes();
    EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 3),
              (std::vector<std::string>{"ZR8_MESURES;5;1;21,5 C;", "ZR8_MESURES;5;0; ;", "ZR8_MESURES;5;3;x;"}));
    // The two halves being equal shows that no carriage return stays in the text.
    EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 3), std::vector<std::string>(l.begin() + 3, l.end()));
}

TEST_F(RejeuMesures, UnderTheComparisonPaneZeroFollowsPlayerOne)
{
    const char* racineComparaison = "c:\\rec\\autre";
    EcritMinute(20, ".msr", "000000 5;1;minute 20;\n", racineComparaison);
    EcritMinute(21, ".msr", "000000 5;1;minute 21;\n", racineComparaison);
    EcritAnnexe("c:\\films\\essai.msr", "004000 5;1;film;\n");
    // The main position stays at 10:07:00, so this record would show if the pane still followed
    // it.
    EcritMinute(7, ".msr", "000000 5;1;position principale;\n");
    Modifie(0, [&](FicheVoie& f) {
        f.VoieComparaison = 1;
        // Under the comparison the root is taken from ImagePlan, not from RacineEnregistrement.
        std::snprintf(f.ImagePlan, sizeof f.ImagePlan, "%s", racineComparaison);
    });
    const auto joueur = [](int minute, int seconde) {
        ModifieJoueurComparaison(0, [&](JoueurComparaison& j) {
            j.DateTexte = Date;
            j.Heure = 10;
            j.Minute = minute;
            j.Seconde = seconde;
        });
    };
    joueur(20, 0);
    Lance();
    ASSERT_TRUE(waitUntil([&] { return Nombre() == 1; }));
    joueur(21, 0);
    ASSERT_TRUE(waitUntil([&] { return Nombre() == 2; }));

    // A film: the side file beside it, paced by its elapsed seconds.
    Modifie(0, [](FicheVoie& f) { std::snprintf(f.ImagePlan, sizeof f.ImagePlan, "c:\\films\\essai.mjp"); });
    ModifieJoueurComparaison(0, [](JoueurComparaison& j) {
        j.ModeFilm = 1;
        j.PositionFilm = 3;
    });
    Laisse(2000);
    EXPECT_EQ(Nombre(), 2u) << "4,000 ms is ahead of 3 s";
    ModifieJoueurComparaison(0, [](JoueurComparaison& j) { j.PositionFilm = 4; });
    // Waits for at least three, so that a surplus message fails the exact comparison below instead
    // of the wait.
    ASSERT_TRUE(waitUntil([&] { return Nombre() >= 3; }));
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"ZR8_MESURES;5;1;minute 20;", "ZR8_MESURES;5;1;minute 21;",
                                                  "ZR8_MESURES;5;1;film;"}));
}

TEST(CompteurMesures, RunsOneTo9999ThenZeroEachValueNamingOneFile)
{
    zr8::test::TempFolder dossier;
    std::vector<uint32_t> compteurs;
    // The callback runs inside Remet on the test's own thread, so the list needs no lock. Removing
    // the file each time means the next check can only pass on a newly written one.
    FamilleMesures famille(3, dossier.path(), [&](MessageZr8, uint32_t, uint32_t compteur) {
        const auto fichier = dossier / ("mesures_mag_3_" + std::to_string(compteur) + ".tmp");
        EXPECT_TRUE(fs::exists(fichier)) << compteur;
        fs::remove(fichier);
        compteurs.push_back(compteur);
    });
    const std::string record = "000000 5;1;x;";
    ElementRejeu element;
    element.genre = ElementRejeu::Genre::Record;
    element.contenu = record;
    // The counter has 10,000 values, 0 to 9999, so 10,001 calls go once round and reach 1 again:
    // index 9998 holds 9999, index 9999 holds 0 and index 10000 holds 1.
    for (int i = 0; i < 10001; ++i)
        ASSERT_TRUE(famille.Remet(element));
    ASSERT_EQ(compteurs.size(), 10001u);
    EXPECT_EQ(compteurs[0], 1u);
    EXPECT_EQ(compteurs[9998], 9999u);
    EXPECT_EQ(compteurs[9999], 0u);
    EXPECT_EQ(compteurs[10000], 1u);
}

} // namespace
