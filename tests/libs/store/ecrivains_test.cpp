/*
 * Runs two writers against one journal, as processes or as threads, to show that the locking keeps
 * lines whole and in order. Each writer numbers its lines from 0, and lignesParEcrivain reads the
 * journal back into one number sequence per writer, so a lost, repeated or mixed line shows as a
 * gap or a failure. The tests vary the size limit and whether writer A also keeps the page copy.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <atomic>
#include <map>
#include <optional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "tests/support/temp_folder.h"
#include "libs/store/historique.h"

namespace fs = std::filesystem;

namespace {

constexpr int LignesParEcrivain = 10000;
// A page copy is flushed to disk at each event: the writer that makes them writes fewer lines.
constexpr int LignesAvecPage = 1000;
// A fixed date makes the start of each line predictable, so the parser below can check it byte for
// byte.
const std::string DateEcrivains = "01/02/2024 03:04:05";

// Writer A writes as the viewer does when `pageA`: the page copy "histo.txt" beside the journal
// and a reported wait for the lock; writer B writes as the settings program does.
bool ecritLignes(const fs::path& dossier, char ecrivain, int64_t limite, bool pageA)
{
    const std::string action = std::string("ecrivain ") + ecrivain;
    const bool commeVisualisateur = pageA && ecrivain == 'A';
    AttenteVerrou attente;
    if (commeVisualisateur) {
        // A very short wait slice and a callback that does nothing: this takes the reported-wait
        // path without any display.
        attente.tranche = std::chrono::milliseconds(1);
        attente.depassement = [] {};
    }
    const int nombre = commeVisualisateur ? LignesAvecPage : LignesParEcrivain;
    for (int n = 0; n < nombre; ++n) {
        // Left empty for the other writer, so that no page is written for its lines.
        std::optional<CopiePageHistorique> page;
        if (commeVisualisateur)
            page = CopiePageHistorique{dossier, FormateLignePageHistorique(DateEcrivains, action, "", "", std::to_string(n))};
        std::string ligne = FormateLigneHistorique(DateEcrivains, action, 'V', "", 0, "", std::to_string(n));
        if (!AjouteLigneHistorique(dossier, ligne, limite, page, attente))
            return false;
    }
    return true;
}

// Waits for the child processes; meanwhile, once "histo.txt" exists, it must never be missing.
void attendsEnfants(const std::vector<pid_t>& enfants, const fs::path& histo)
{
    // The page may be absent until the first event is written, so a missing file is a failure only
    // after it has been seen once.
    bool vue = false;
    size_t restants = enfants.size();
    while (restants > 0) {
        const bool existe = fs::exists(histo);
        EXPECT_TRUE(existe || !vue) << "histo.txt went missing";
        vue = vue || existe;
        int statut = 0;
        // WNOHANG makes the call return 0 at once while the children are still running, which lets
        // the loop go on watching the page.
        const pid_t pid = ::waitpid(-1, &statut, WNOHANG);
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::usleep(500); // leave the processors to the writers
            continue;
        }
        --restants;
        // A child killed by a signal fails here too, not only one that returns 1.
        EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
    }
}

// Two writers at the same time, as two processes or two threads of one process.
void lanceDeuxEcrivains(bool processus, const fs::path& dossier, int64_t limite, bool pageA = false)
{
    if (!processus) {
        bool okA = false, okB = false;
        std::thread a([&] { okA = ecritLignes(dossier, 'A', limite, pageA); });
        std::thread b([&] { okB = ecritLignes(dossier, 'B', limite, pageA); });
        a.join();
        b.join();
        EXPECT_TRUE(okA && okB);
        return;
    }
    std::vector<pid_t> enfants;
    for (char ecrivain : {'A', 'B'}) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child leaves through _exit with its result as the status, so it never runs the rest
        // of the test or the destructors of objects copied from the parent.
        if (pid == 0)
            ::_exit(ecritLignes(dossier, ecrivain, limite, pageA) ? 0 : 1);
        enfants.push_back(pid);
    }
    attendsEnfants(enfants, dossier / "histo.txt");
}

// Sequence numbers of each writer, in file order; fails on any line that is not whole.
std::map<char, std::vector<int>> lignesParEcrivain(const std::string& journal)
{
    std::map<char, std::vector<int>> numeros;
    size_t debut = 0;
    while (debut < journal.size()) {
        size_t fin = journal.find("\r\n", debut);
        if (fin == std::string::npos) {
            ADD_FAILURE() << "last line without its line end";
            break;
        }
        const std::string ligne = journal.substr(debut, fin - debut);
        debut = fin + 2;
        const std::string tete = DateEcrivains + "\tecrivain ";
        // On an empty line this wraps round to a huge value. It is harmless because the length
        // test comes first in the condition below and stops the evaluation before the index is
        // used.
        const size_t finNumero = ligne.size() - 1;
        // The 9 is the shortest possible rest: the writer's letter, the 6 characters of the middle
        // fields, one digit and the closing tab.
        bool entiere = ligne.size() >= tete.size() + 9 && ligne.compare(0, tete.size(), tete) == 0 &&
                       ligne.compare(tete.size() + 1, 6, "\tV\t\t\t\t") == 0 && ligne[finNumero] == '\t';
        if (!entiere) {
            ADD_FAILURE() << "mixed line: " << ligne;
            continue;
        }
        // The start text is 29 characters long, so the number begins at 36. For number 42 the line
        // has 39 characters, finNumero is 38, and the 2 characters from 36 are read.
        numeros[ligne[tete.size()]].push_back(std::stoi(ligne.substr(tete.size() + 7, finNumero - tete.size() - 7)));
    }
    return numeros;
}

} // namespace

TEST(EcrivainsHistorique, TwoWritersLoseAndMixNothing)
{
    for (bool processus : {true, false}) {
        SCOPED_TRACE(processus ? "two processes" : "two threads");
        zr8::test::TempFolder dossier;
        // The limit is out of reach, so no cut happens: 20,000 lines of at most 43 bytes make at
        // most 860,000 bytes.
        lanceDeuxEcrivains(processus, dossier.path(), 100000000);

        auto numeros = lignesParEcrivain(zr8::test::readFile(dossier / "historique.txt"));
        ASSERT_EQ(numeros.size(), 2u);
        for (auto& [ecrivain, suite] : numeros) {
            SCOPED_TRACE(ecrivain);
            ASSERT_EQ(suite.size(), size_t(LignesParEcrivain));
            // The two writers may interleave freely, but each one's own lines must be complete and
            // in the order written.
            for (int n = 0; n < LignesParEcrivain; ++n)
                ASSERT_EQ(suite[size_t(n)], n);
        }
    }
}

TEST(EcrivainsHistorique, CutsBetweenTwoWritersKeepTheNewestWholeLines)
{
    // The two writers produce about 857,000 bytes, over four times this limit, so the journal is
    // cut several times while both are writing.
    const int64_t limite = 200000;
    for (bool processus : {true, false}) {
        SCOPED_TRACE(processus ? "two processes" : "two threads");
        zr8::test::TempFolder dossier;
        lanceDeuxEcrivains(processus, dossier.path(), limite);

        const std::string journal = zr8::test::readFile(dossier / "historique.txt");
        EXPECT_LE(int64_t(journal.size()), limite);
        // Each writer keeps an unbroken run of its newest lines.
        for (auto& [ecrivain, suite] : lignesParEcrivain(journal)) {
            SCOPED_TRACE(ecrivain);
            ASSERT_FALSE(suite.empty());
            EXPECT_EQ(suite.back(), LignesParEcrivain - 1);
            // A cut removes lines from the start only, so the numbers left must follow each other
            // without a gap, wherever the run begins.
            for (size_t i = 1; i < suite.size(); ++i)
                ASSERT_EQ(suite[i], suite[i - 1] + 1);
        }
    }
}

TEST(EcrivainsHistorique, OneWriterWithPageCopiesBesideAnotherWithout)
{
    const int64_t limite = 200000;
    zr8::test::TempFolder dossier;
    // Uses processes because attendsEnfants, which watches that the page never goes missing, runs
    // only in that case.
    lanceDeuxEcrivains(true, dossier.path(), limite, true);

    const std::string journal = zr8::test::readFile(dossier / "historique.txt");
    EXPECT_LE(int64_t(journal.size()), limite);
    for (auto& [ecrivain, suite] : lignesParEcrivain(journal)) {
        SCOPED_TRACE(ecrivain);
        ASSERT_FALSE(suite.empty());
        // Writer A stops at 999 and writer B at 9999.
        EXPECT_EQ(suite.back(), (ecrivain == 'A' ? LignesAvecPage : LignesParEcrivain) - 1);
        for (size_t i = 1; i < suite.size(); ++i)
            ASSERT_EQ(suite[i], suite[i - 1] + 1);
    }

    // The page: writer A's events newest first, whole lines but the last one carried.
    const std::string histo = zr8::test::readFile(dossier / "histo.txt");
    const std::string derniere = FormateLignePageHistorique(DateEcrivains, "ecrivain A", "", "", std::to_string(LignesAvecPage - 1));
    // The page holds the newest line in full plus at most 10,000 bytes carried over from the page
    // before it.
    EXPECT_LE(histo.size(), derniere.size() + 10000);
    size_t debut = 0;
    // Counts down from 999, since each new event goes to the top of the page.
    for (int n = LignesAvecPage - 1; debut < histo.size(); --n) {
        const std::string attendue = FormateLignePageHistorique(DateEcrivains, "ecrivain A", "", "", std::to_string(n));
        const std::string lue = histo.substr(debut, attendue.size());
        // The carried text may stop in the middle of its last line, so only the part that was read
        // is compared. Adding the full length then moves past the end and stops the loop.
        ASSERT_EQ(lue, attendue.substr(0, lue.size())) << "page line " << n;
        debut += attendue.size();
    }
    // The writers' journal lines hold no '<', so finding one would mean that page markup had gone
    // into the journal.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), '<'), 0);
}
