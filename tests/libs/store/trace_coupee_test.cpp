// Trace files that keep their last 1,000,000 bytes once they pass 1,500,000.
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <thread>

#include "platform/cp1252.h"
#include "tests/support/temp_folder.h"
#include "libs/store/trace_coupee.h"

namespace fs = std::filesystem;
using zr8::test::readFile;
using zr8::test::TempFolder;
using zr8::test::writeFile;

namespace {
// "dd/mm/yyyy hh:mm:ss " + text + CR LF
constexpr size_t LongueurHorodatage = 20;
} // namespace

TEST(TraceCoupee, ALineIsDatedAndEndsWithCrLf)
{
    TempFolder t;
    EcritTraceCoupee(t / "a.log", zr8::ansi("Connecté")); // given in Windows-1252, written in UTF-8
    EcritTraceCoupee(t / "a.log", "Fin thread");
    const std::string contenu = readFile(t / "a.log");
    // regex_match must cover the whole file, so an extra byte or line would fail. The dates are
    // checked for their shape alone, as the time of writing is not known.
    EXPECT_TRUE(std::regex_match(contenu, std::regex("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d Connecté\r\n"
                                                     "\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d Fin thread\r\n")))
        << contenu;
}

TEST(TraceCoupee, PastTheLimitTheFileKeepsItsLastMillionBytes)
{
    TempFolder t;
    const std::string texte = "ligne";
    // 20 + 5 + 2 = 27 bytes: a file of 1,499,973 bytes reaches the limit exactly, and one byte
    // more goes past it.
    const size_t ligne = LongueurHorodatage + texte.size() + 2;
    struct Cas {
        size_t avant;
        size_t apres;
    };
    const Cas cas[] = {
        {TailleCoupeTrace - ligne, TailleCoupeTrace},         // exactly at the limit: kept whole
        {TailleCoupeTrace + 1 - ligne, TailleGardeeTrace},    // 1,500,001 bytes: cut
        {3 * TailleCoupeTrace, TailleGardeeTrace},            // far beyond
    };
    for (const Cas& c : cas) {
        std::string contenu(c.avant, 'x');
        // Letters placed every 997 bytes make the filler uneven; in a run of identical bytes, a
        // tail cut at the wrong place would look right.
        for (size_t i = 0; i < contenu.size(); i += 997)
            contenu[i] = char('a' + i % 26);
        writeFile(t / "p.log", contenu);
        EcritTraceCoupee(t / "p.log", texte);
        const std::string apres = readFile(t / "p.log");
        // Stops here on a wrong size, because the subtractions below rely on it.
        ASSERT_EQ(apres.size(), c.apres) << c.avant;
        // The date in the new line cannot be foreseen, so the line is taken from the result and
        // joined to the old content. This gives the file as it would be uncut, whose end is then
        // compared.
        const std::string tout = contenu + apres.substr(apres.size() - ligne);
        EXPECT_EQ(apres, tout.substr(tout.size() - c.apres)) << "the tail of the file, byte for byte";
        EXPECT_EQ(apres.substr(apres.size() - 7), "ligne\r\n");
    }
    for (const auto& entree : fs::directory_iterator(t.path()))
        EXPECT_EQ(entree.path().filename(), "p.log") << "no temporary file left";
}

TEST(TraceCoupee, TwoThreadsWritingLoseNoLine)
{
    TempFolder t;
    constexpr int NbLignes = 10000;
    auto ecrit = [&](char qui) {
        for (int i = 0; i < NbLignes; ++i)
            EcritTraceCoupee(t / "m.log", std::string(1, qui) + std::to_string(i));
    };
    std::thread a(ecrit, 'a');
    std::thread b(ecrit, 'b');
    a.join();
    b.join();
    // The 20,000 lines come to 537,780 bytes, below the limit, so no line can be lost to a cut.
    std::istringstream lignes(readFile(t / "m.log"));
    int suivant[2] = {0, 0};
    int total = 0;
    for (std::string l; std::getline(lignes, l); ++total) {
        // getline removes the LF and leaves the CR.
        ASSERT_EQ(l.back(), '\r');
        const std::string texte = l.substr(LongueurHorodatage, l.size() - LongueurHorodatage - 1);
        const int qui = texte[0] - 'a';
        // The two threads may interleave freely; the order is checked within each one, through its
        // own counter.
        ASSERT_EQ(texte.substr(1), std::to_string(suivant[qui])) << "each thread's lines whole and in order";
        ++suivant[qui];
    }
    EXPECT_EQ(total, 2 * NbLignes);
}
