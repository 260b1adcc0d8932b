// The journal button and the settings timer with stub programs beside the viewer that record
// their arguments: the recorder stand-in's journal fetched on loopback and installed under the
// journal's lock, the refusals, and the settings program's argument vectors.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <csignal>
#include <sstream>
#include <thread>

#include "fenetre_etats_test.h"
#include "platform/fichier_octets.h"
#include "platform/folders.h"
#include "services/recorder/serveur_enregistreur.h"
#include "support/attente.h"
#include "support/loopback_port.h"
#include "viewer/shell/etats/historique_visu.h"
#include "viewer/shell/etats/minuteries_visu.h"

namespace fs = std::filesystem;

namespace {

// Each test clicks a command on the inherited window and then reads the outcome from files in
// racine: a program counts as started once its .args file exists, and the journal is compared as
// text. Rights, recorder address and started programs live in state shared with the viewer code,
// so a test sets them before the click.
class CommandesTest : public FenetreEtats {
protected:
    CommandesTest()
    {
        // The copy runs before Stub's closing mv, so once zr8_logviewer.args exists the .journal
        // file is complete and holds what the journal contained when the log viewer started.
        Stub("zr8_logviewer", "cp \"" + (racine / "DONNEES" / "historique.txt").string() + "\" \"$0.journal\"\n");
        Stub("zozivezo");
        Stub("Ostrapel");
        // exec turns the shell into sleep under the same pid, so ending that pid ends the whole
        // stub; the closing mv is not reached and no .args file appears.
        Stub("zr8_dis", "exec sleep 60\n");
        zr8::test::writeFile(racine / "DONNEES" / "historique.txt", "ligne locale\r\n");
        // Open access is the starting point; the tests about rights set it back to 0 first.
        Droits().AccesLibre = 1;
    }
    ~CommandesTest() override
    {
        for (auto& p : Lecteur().ProgrammesLances)
            p->terminate();
    }

    // A program beside the viewer that writes its arguments, one a line, into "<name>.args".
    void Stub(const std::string& nom, const std::string& suite = "")
    {
        const fs::path programme = racine / nom;
        // Arguments go to .args.part and are renamed last, so a waiting test cannot read half a
        // list. With no arguments printf still runs its format once, which is why an empty vector
        // reads back as a single newline.
        zr8::test::writeFile(programme, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args.part\"\n" + suite +
                                            "mv \"$0.args.part\" \"$0.args\"\n");
        fs::permissions(programme, fs::perms::owner_all);
    }
    // The arguments the stub was started with; nothing when it did not run.
    std::optional<std::string> Arguments(const std::string& nom, int attenteMs = 10000)
    {
        const fs::path fichier = racine / (nom + ".args");
        // The result of the wait is dropped on purpose: after a timeout the file is still missing
        // and the read below reports that.
        zr8::test::waitUntil([&] { return fs::exists(fichier); }, attenteMs);
        return zr8::readFileBytes(fichier);
    }
    std::string Journal() { return zr8::readFileBytes(racine / "DONNEES" / "historique.txt").value_or(""); }
};

TEST_F(CommandesTest, NoKeepsTheLocalJournalAndOpensTheLogViewer)
{
    messages.answers = {zr8::ReponseNon};
    BoutonHistoriqueClick();
    EXPECT_EQ(Boites(), std::vector<int>{173});
    EXPECT_EQ(Arguments("zr8_logviewer"), std::optional<std::string>("\n")) << "started without arguments";
    EXPECT_EQ(zr8::readFileBytes(racine / "zr8_logviewer.journal"), std::optional<std::string>("ligne locale\r\n"));
}

TEST_F(CommandesTest, YesInstallsTheRecordersJournalThenOpensTheLogViewer)
{
    fs::create_directories(racine / "recorder");
    // The recorder's line differs from the local one, so the copy taken by the stub tells which
    // journal was in place.
    zr8::test::writeFile(racine / "recorder" / "historique.txt", "ligne de l'enregistreur\r\n");
    JournalEnregistreur journal(racine / "recorder.log");
    ParametresServeur p;
    p.donnees = racine / "recorder";
    zr8::SystemClock systeme;
    ServeurEnregistreur serveur(p, {}, journal, systeme);
    ASSERT_TRUE(serveur.Demarre());
    Lecteur().AdresseServeur = "127.0.0.1";
    // The port is read back after the start, so the test relies on no fixed number.
    Visu().PortServeur = serveur.Port();
    messages.answers = {zr8::ReponseOui};
    BoutonHistoriqueClick();
    EXPECT_EQ(Boites(), std::vector<int>{173});
    // Waiting here also covers the next read, since the stub publishes its arguments only after
    // copying the journal.
    ASSERT_TRUE(Arguments("zr8_logviewer"));
    EXPECT_EQ(zr8::readFileBytes(racine / "zr8_logviewer.journal"),
              std::optional<std::string>("ligne de l'enregistreur\r\n"))
        << "installed before the log viewer starts";
    std::size_t restes = 0;
    for (const auto& f : fs::directory_iterator(*zr8::workFolder()))
        restes += f.is_regular_file();
    EXPECT_EQ(restes, 0u) << "the transfer's work file is gone";
}

TEST_F(CommandesTest, AFailedFetchShows174AndOpensNothing)
{
    Lecteur().AdresseServeur = "127.0.0.1";
    // The test starts no server on this port, so the fetch has nothing to talk to.
    Visu().PortServeur = zr8::test::freeLoopbackPort();
    messages.answers = {zr8::ReponseOui};
    BoutonHistoriqueClick();
    EXPECT_EQ(Boites(), (std::vector<int>{173, 174}));
    EXPECT_TRUE(Lecteur().ProgrammesLances.empty());
    EXPECT_EQ(Journal(), "ligne locale\r\n");
}

TEST_F(CommandesTest, WithoutTheRightText167AndWithItNoQuestionOnTheRecordersPC)
{
    Droits().AccesLibre = 0;
    Droits().UtilisateurIdentifie = 1;
    BoutonHistoriqueClick();
    EXPECT_EQ(Boites(), std::vector<int>{167});
    EXPECT_TRUE(Lecteur().ProgrammesLances.empty());

    // The second half keeps the boxes already shown, so a list that is still just 167 proves the
    // second click added neither a refusal nor question 173.
    Droits().FicheUtilisateur.FixeHistorique(1);
    Visu().Mots.EnregistreurLocal = 1;
    BoutonHistoriqueClick();
    EXPECT_EQ(Boites(), std::vector<int>{167}) << "no question on the recorder's PC";
    EXPECT_TRUE(Arguments("zr8_logviewer"));
}

// Lines appended by another writer while fetched journals are installed stay whole.
TEST_F(CommandesTest, AppendedLinesAreNeverTornByAnInstall)
{
    std::string recupere;
    for (int i = 0; i < 50; ++i)
        recupere += "ligne recuperee " + std::to_string(i) + "\r\n";
    zr8::test::writeFile(racine / "recupere.txt", recupere);
    // 300 appends run against 30 installs. How they interleave is left open, so the checks below
    // look at the shape of each line and not at which lines survive.
    std::thread ecrivain([] {
        for (int i = 0; i < 300; ++i)
            EcritHistorique("Ajout " + std::to_string(i), 'V', "autre", 0, "", "");
    });
    for (int i = 0; i < 30; ++i)
        EXPECT_TRUE(InstalleHistorique(racine / "recupere.txt", racine / "DONNEES"));
    // The journal is read only after the writer has finished, otherwise its last line could still
    // be on its way.
    ecrivain.join();
    const std::string journal = Journal();
    ASSERT_TRUE(journal.ends_with("\r\n"));
    std::istringstream flux(journal);
    // getline cuts at the line feed and leaves the carriage return, so a line broken in the middle
    // shows up by its missing '\r'.
    for (std::string ligne; std::getline(flux, ligne, '\n');) {
        ASSERT_TRUE(ligne.ends_with('\r')) << ligne;
        const bool recuperee = ligne.starts_with("ligne recuperee ");
        // An appended record has eight fields, hence 7 tabs; two records run together or one cut
        // short would give another count.
        const bool ajoutee = ligne.find("\tAjout ") != std::string::npos && std::count(ligne.begin(), ligne.end(), '\t') == 7;
        EXPECT_TRUE(recuperee || ajoutee) << ligne;
    }
}

TEST(ChoixProgrammeReglage, ArgumentVectors)
{
    struct Cas {
        bool multiSites, enregistreurLocal, limite;
        ProgrammeReglage attendu;
    };
    // Multi-site wins over the limit: the first row is limited and still gets Ostrapel without
    // arguments. LIMITEE needs a limited client outside multi-site mode, and the fourth row shows
    // it dropped on the recorder's PC.
    const Cas cas[] = {
        {true, false, true, {"Ostrapel", {}}},          {true, true, false, {"Ostrapel", {}}},
        {false, false, true, {"zozivezo", {"LIMITEE"}}}, {false, true, true, {"zozivezo", {}}},
        {false, false, false, {"zozivezo", {}}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ChoixProgrammeReglage(c.multiSites, c.enregistreurLocal, c.limite), c.attendu)
            << c.multiSites << c.enregistreurLocal << c.limite;
}

TEST_F(CommandesTest, TheSettingsTimerStartsTheProgramAndOnTheRecordersPCTheViewerEnds)
{
    Droits().AccesLibre = 0;
    Droits().UtilisateurIdentifie = 1;
    Droits().FicheUtilisateur.FixeLogin("gardien");
    Lecteur().Enregistreur.FixeReglageDistantLimite(1);
    int fins = 0;
    TimerReglageTimer({20, [&] { ++fins; }});
    EXPECT_EQ(Arguments("zozivezo"), std::optional<std::string>("LIMITEE\n"));
    EXPECT_NE(Journal().find("\tDemande mode r\xC3\xA9glage\tV\tgardien\t"), std::string::npos);
    EXPECT_EQ(fins, 0) << "a client viewer stays";
    EXPECT_EQ(Lecteur().FermetureSansQuestion, 0);

    // Without this, Arguments would return at once with the LIMITEE left by the first run.
    fs::remove(racine / "zozivezo.args");
    Visu().Mots.EnregistreurLocal = 1;
    Lecteur().ProcessusDispatcheur = LanceProgrammeVisu(racine.path(), "zr8_dis", {});
    ASSERT_NE(Lecteur().ProcessusDispatcheur, nullptr);
    // The pid is noted now because the timer clears ProcessusDispatcheur.
    const pid_t dispatcheur = Lecteur().ProcessusDispatcheur->pid();
    const int64_t debut = horloge.nowMs();
    TimerReglageTimer({20, [&] { ++fins; }});
    EXPECT_EQ(Arguments("zozivezo"), std::optional<std::string>("\n")) << "no LIMITEE on the recorder's PC";
    EXPECT_EQ(Lecteur().ProcessusDispatcheur, nullptr);
    // Signal 0 sends nothing and only asks whether the pid exists. An ended child that nobody has
    // waited for would still answer 0, so a failure shows it was reaped too.
    EXPECT_NE(::kill(dispatcheur, 0), 0) << "the dispatcher ended and was collected";
    EXPECT_EQ(horloge.nowMs() - debut, 20);
    EXPECT_EQ(Lecteur().FermetureSansQuestion, 1);
    EXPECT_EQ(fins, 1);
}

} // namespace
