/*
 * Has two writers append to one history file at the same time, once as two processes and once as
 * two threads, then reads the file back. Each line carries its writer's letter and a sequence
 * number, so a lost, doubled, mixed or reordered line shows up as a break in a sequence. One test
 * leaves the file uncut, the other sets a limit low enough to force cuts during the writing.
 */
#include <gtest/gtest.h>

#include <map>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "support/temp_folder.h"
#include "zozivezo/store/historique.h"

namespace fs = std::filesystem;

namespace {

constexpr int LignesParEcrivain = 10000;
// A fixed date gives all lines the same beginning, which the reader below compares byte for byte.
const std::string Date = "01/02/2024 03:04:05";

// Stops at the first refused line, so a failed append is reported as such and not only as a gap in
// the file.
bool ecritLignes(const fs::path& dossier, char ecrivain, int64_t limite)
{
    for (int n = 0; n < LignesParEcrivain; ++n) {
        std::string ligne =
            FormateLigneHistorique(Date, std::string("ecrivain ") + ecrivain, 'V', "", 0, "", std::to_string(n));
        if (!AjouteLigneHistorique(dossier, ligne, limite))
            return false;
    }
    return true;
}

// Two writers at the same time, as two processes or two threads of one process.
void lanceDeuxEcrivains(bool processus, const fs::path& dossier, int64_t limite)
{
    if (!processus) {
        // Each thread writes its own result, and both are read only after the joins.
        bool okA = false, okB = false;
        std::thread a([&] { okA = ecritLignes(dossier, 'A', limite); });
        std::thread b([&] { okB = ecritLignes(dossier, 'B', limite); });
        a.join();
        b.join();
        EXPECT_TRUE(okA && okB);
        return;
    }
    std::vector<pid_t> enfants;
    for (char ecrivain : {'A', 'B'}) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child reports through its exit status, as its memory is not shared with the parent.
        // It leaves by _exit so that it runs neither the rest of the tests nor the parent's
        // cleanup, such as the removal of the temporary folder.
        if (pid == 0)
            ::_exit(ecritLignes(dossier, ecrivain, limite) ? 0 : 1);
        enfants.push_back(pid);
    }
    // Waiting starts only once both children exist; waiting inside the loop above would run the
    // writers one after the other.
    for (pid_t pid : enfants) {
        int statut = 0;
        ASSERT_EQ(::waitpid(pid, &statut, 0), pid);
        EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
    }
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
        const std::string tete = Date + "\tecrivain ";
        // On an empty line this wraps to a huge index, but the length test comes first in the
        // condition below and keeps it from being used.
        const size_t finNumero = ligne.size() - 1;
        // The 9 characters after the common beginning are the writer's letter, the 6 fixed ones,
        // at least one digit and the closing tab.
        bool entiere = ligne.size() >= tete.size() + 9 && ligne.compare(0, tete.size(), tete) == 0 &&
                       ligne.compare(tete.size() + 1, 6, "\tV\t\t\t\t") == 0 && ligne[finNumero] == '\t';
        if (!entiere) {
            ADD_FAILURE() << "mixed line: " << ligne;
            continue;
        }
        // The number starts 7 characters after the common beginning and stops before the closing
        // tab: for "42" the tab is at 9 past the beginning, and 9 - 7 = 2 digits are taken.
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
        // The 20,000 lines of about 43 bytes come to less than 1 MB, far under this limit, so
        // nothing may be cut.
        lanceDeuxEcrivains(processus, dossier.path(), 100000000);

        auto numeros = lignesParEcrivain(zr8::test::readFile(dossier / "historique.txt"));
        ASSERT_EQ(numeros.size(), 2u);
        for (auto& [ecrivain, suite] : numeros) {
            SCOPED_TRACE(ecrivain);
            // The right count together with number n at place n excludes a loss, a repeat and a
            // change of order at once.
            ASSERT_EQ(suite.size(), size_t(LignesParEcrivain));
            for (int n = 0; n < LignesParEcrivain; ++n)
                ASSERT_EQ(suite[size_t(n)], n);
        }
    }
}

TEST(EcrivainsHistorique, CutsBetweenTwoWritersKeepTheNewestWholeLines)
{
    // Under a quarter of the roughly 860,000 bytes written, so the file has to be cut while both
    // writers are at work.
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
            // Cuts take the oldest lines, so a run may start at any number but must end with the
            // writer's last, 9999.
            EXPECT_EQ(suite.back(), LignesParEcrivain - 1);
            for (size_t i = 1; i < suite.size(); ++i)
                ASSERT_EQ(suite[i], suite[i - 1] + 1);
        }
    }
}
