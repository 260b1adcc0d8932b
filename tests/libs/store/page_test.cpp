/*
 * Checks histo.txt, the page copy of the history with its newest event first, and the lock that
 * guards the writing of journal and page. Some tests format page lines or append to a folder
 * directly; the others go through EcritHistorique, whose folders, lock wait and size limit are
 * global options, and start with an OptionsParDefaut that resets them at the end. In the lock test
 * one thread writes while the other holds the lock.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/cp1252.h"
#include "tests/support/temp_folder.h"
#include "libs/store/historique.h"
#include "libs/store/historique_visualisateur.h"

namespace fs = std::filesystem;
using zr8::ansi;
using zr8::test::readFile;
using zr8::test::writeFile;

namespace {

const std::string DatePage = "05/03/2024 14:07:09";

// Puts the journal options back as the settings program has them.
struct OptionsParDefaut {
    // Work done in a destructor also happens when a failed ASSERT returns early, so the next test
    // finds the default options in that case too.
    ~OptionsParDefaut()
    {
        ChoisitDossierHistorique({});
        ChoisitDossierPageHistorique({});
        ChoisitAttenteVerrouHistorique({});
        ChoisitLimiteHistorique(LimiteHistoriqueParDefaut);
    }
};

} // namespace

TEST(PageHistorique, LineFormatAccentsAndControlCharacters)
{
    struct Cas {
        const char* nom;
        std::string action, utilisateur, objet, details;
        std::string attendu; // after the date and its blank
    };
    // Accents are dropped only from some small letters, and empty fields keep their separators.
    // Cuts come before the markup is escaped: nineteen "u" and "<<" make 21 characters, the cut to
    // 20 leaves one "<", and that becomes "&lt;". Escaping first would count the four characters
    // of "&lt;" and could cut it in the middle.
    const std::vector<Cas> cas = {
        {"fields separated by blanks", "Logon", "paul", "cam 1", "ok", "Logon paul cam 1 ok</br>"},
        {"small accented letters lose their accent", ansi("àâéèêùûôî"), ansi("Aimé"), ansi("Entrée"), ansi("Caméra à ôter"),
         "aaeeeuuoi Aime Entree Camera a oter</br>"},
        {"other letters are kept", ansi("ÉÀçëï"), "", "", "", ansi("ÉÀçëï") + "   </br>"},
        {"user cut to 20, others to 100", std::string(150, 'a'), std::string(30, 'u'), std::string(101, 'o'),
         std::string(120, 'd'),
         std::string(100, 'a') + " " + std::string(20, 'u') + " " + std::string(100, 'o') + " " + std::string(100, 'd') + "</br>"},
        {"TAB CR LF cannot forge lines", "a\tb", "x\ry", "c\nd", "e\r\nf", "a b x y c d e  f</br>"},
        {"markup stays text", "<b>", "a&b", "Cam \"1\" <i>", "l'entr\xE9" "e >",
         "&lt;b&gt; a&amp;b Cam &quot;1&quot; &lt;i&gt; l&#39;entree &gt;</br>"},
        {"the cut counts the characters as typed", "", std::string(19, 'u') + "<<", "", "",
         " " + std::string(19, 'u') + "&lt;  </br>"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(FormateLignePageHistorique(DatePage, c.action, c.utilisateur, c.objet, c.details), DatePage + " " + c.attendu);
    }
    // Even the date is cut, to 20 characters, one more than DatePage has.
    EXPECT_EQ(FormateLignePageHistorique(std::string(30, '9'), "a", "", "", ""), std::string(20, '9') + " a   </br>");
}

TEST(PageHistorique, ViewerJournalKeepsTheAccentThePageDropsIt)
{
    OptionsParDefaut remise;
    zr8::test::TempFolder donnees;
    PrepareHistoriqueVisualisateur(donnees.path(), nullptr);

    // One Windows-1252 text takes two routes: the journal gets it in UTF-8 with its accents, the
    // page gets it with "ê" and "é" reduced to "e".
    EcritHistorique(ansi("Arrêt demandé"), CodeHistoriqueVisualisateur, "paul", 0, "", "");

    const std::string journal = readFile(donnees / "historique.txt");
    EXPECT_NE(journal.find("\tArrêt demandé\tV\tpaul\t\t\t\t\r\n"), std::string::npos); // in UTF-8
    const std::string page = readFile(donnees / "histo.txt");
    // The date takes the first 19 characters. The two blanks before the tag are the separators of
    // the empty object and details.
    EXPECT_EQ(page.substr(19), " Arret demande paul  </br>");
    EXPECT_EQ(page.substr(0, 19), journal.substr(0, 19)); // one date for both
}

TEST(PageHistorique, NewestFirstCarryingTheFirstTenThousandBytes)
{
    zr8::test::TempFolder dossier;
    // 12000 bytes with a change of letter at 9000: the part carried over must be 9000 "p" and 1000
    // "q", which tells it from a copy of the end or of another length.
    const std::string ancienne = std::string(9000, 'p') + std::string(3000, 'q');
    writeFile(dossier / "histo.txt", ancienne);
    const std::string ligne = FormateLignePageHistorique(DatePage, "Nouveau", "", "", "");

    ASSERT_TRUE(AjouteLigneHistorique(dossier.path(), "l\r\n", LimiteHistoriqueParDefaut,
                                      CopiePageHistorique{dossier.path(), ligne}));
    // The new line comes on top of the 10000 bytes and is not counted in them.
    EXPECT_EQ(readFile(dossier / "histo.txt"), ligne + ancienne.substr(0, 10000));

    // Event after event, the newest comes first.
    for (const char* action : {"deux", "trois"})
        AjouteLigneHistorique(dossier.path(), "l\r\n", LimiteHistoriqueParDefaut,
                              CopiePageHistorique{dossier.path(), FormateLignePageHistorique(DatePage, action, "", "", "")});
    const std::string page = readFile(dossier / "histo.txt");
    const std::string recentes =
        FormateLignePageHistorique(DatePage, "trois", "", "", "") + FormateLignePageHistorique(DatePage, "deux", "", "", "");
    EXPECT_EQ(page.substr(0, recentes.size()), recentes);
    // The 10000 bytes behind the newest line now begin with the "deux" line, so as much of the
    // oldest text has fallen off the end and the page does not keep growing.
    EXPECT_EQ(page.size(), FormateLignePageHistorique(DatePage, "trois", "", "", "").size() + 10000);
    // The journal, its lock and the page: no work file left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier.path()), fs::directory_iterator()), 3);
}

TEST(PageHistorique, SettingsProgramMakesNoPageAndAFailedPageLeavesTheLine)
{
    OptionsParDefaut remise;
    zr8::test::TempFolder dossier;
    // Only the journal's folder is chosen; without a page folder EcritHistorique writes no page.
    ChoisitDossierHistorique(dossier.path());
    EcritHistorique("Sauvegarde", 'E', "", 0, "", "");
    EXPECT_FALSE(fs::exists(dossier / "histo.txt"));

    // A page folder that cannot take the copy: the journal line is written all the same.
    ChoisitDossierPageHistorique(dossier / "absent");
    EcritHistorique("Logon", 'V', "", 0, "", "");
    EXPECT_NE(readFile(dossier / "historique.txt").find("\tLogon\tV\t"), std::string::npos);
    EXPECT_FALSE(fs::exists(dossier / "absent"));
}

TEST(PageHistorique, LockHeldPastTheSliceIsTracedAndTheLineWaitsForIt)
{
    OptionsParDefaut remise;
    zr8::test::TempFolder donnees;
    std::mutex mutex;
    std::condition_variable signal;
    std::vector<std::string> traces;
    // The short slice of 5 ms brings the report quickly. The callback can run while this thread
    // looks at traces, hence the mutex around both.
    PrepareHistoriqueVisualisateur(
        donnees.path(),
        [&](const std::string& texte) {
            std::lock_guard<std::mutex> garde(mutex);
            traces.push_back(texte);
            signal.notify_all();
        },
        std::chrono::milliseconds(5));

    // Held in an optional so that reset() can release the lock in the middle of the test.
    std::optional<VerrouFichier> autre; // another viewer holding the journal's lock
    autre.emplace(donnees / "historique.txt");
    // Checked before the thread starts: an early return with a thread not yet joined would end the
    // whole program.
    ASSERT_TRUE(autre->tenu());
    // EcritHistorique does not return while the lock is held elsewhere, so it needs a thread of
    // its own.
    std::thread ecrivain([] { EcritHistorique("Photo", CodeHistoriqueVisualisateur, "", 0, "", ""); });
    {
        std::unique_lock<std::mutex> garde(mutex);
        // The condition covers a report made before this wait begins, and waiting frees the mutex
        // so that the callback can add its text.
        signal.wait(garde, [&] { return !traces.empty(); });
        EXPECT_EQ(traces.front(), "Timeout SectionCritiqueJournal");
    }
    EXPECT_FALSE(fs::exists(donnees / "historique.txt")); // nothing written without the lock
    EXPECT_FALSE(fs::exists(donnees / "histo.txt"));
    // Releasing the lock lets the writer go on; the join makes sure it has finished before the
    // files are read.
    autre.reset();
    ecrivain.join();

    EXPECT_NE(readFile(donnees / "historique.txt").find("\tPhoto\tV\t"), std::string::npos);
    EXPECT_NE(readFile(donnees / "histo.txt").find(" Photo "), std::string::npos);
}

TEST(PageHistorique, FreeLockIsTakenWithoutReport)
{
    zr8::test::TempFolder dossier;
    int rapports = 0;
    AttenteVerrou attente;
    // With a slice of zero a wait would overrun at once, so a count still at 0 shows that a free
    // lock is taken before any overrun is reported.
    attente.tranche = std::chrono::milliseconds(0);
    attente.depassement = [&] { ++rapports; };
    for (int i = 0; i < 100; ++i) {
        // Released at the end of each round; the next one could not take the lock if it stayed
        // held.
        VerrouFichier verrou(dossier / "historique.txt", attente);
        ASSERT_TRUE(verrou.tenu());
    }
    EXPECT_EQ(rapports, 0);
}
