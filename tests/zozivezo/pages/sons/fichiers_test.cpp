// The picker's listing by masks, and the labels file of a device: where it lies, how it is
// read and what is written.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/temp_folder.h"
#include "zozivezo/pages/sons/fichiers_masques.h"
#include "viewer/shell/annexes/libelles_es.h"
#include "zozivezo/pages/sons/libelles_es.h"

namespace fs = std::filesystem;
using zr8::test::TempFolder;
using zr8::test::readFile;
using zr8::test::writeFile;

namespace {

// Exercises the listing of a folder by masks and the round trip of a device's labels file, using
// real files in temporary folders. For the labels, a path is made from the device's label, rows
// are formatted to text, and the text is written and read back, both by the dialog's own reader
// and by the viewer's lookup. This helper sorts a listing by byte value, so the comparisons do not
// depend on the order in which the disk gives the names.
std::vector<std::string> trie(std::vector<std::string> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

} // namespace

TEST(ListeFichiersMasques, MasksPickEntriesWithoutCaseAndLeaveTheTemplateOut)
{
    TempFolder dossier;
    // The template is left out by its exact spelling: "system.wav" must vanish from the listing
    // while "System.wav" stays. This needs a file system that tells case apart.
    for (const char* nom : {"un.wav", "DEUX.WAV", "system.wav", "System.wav", "note.txt", "image.bmp"})
        writeFile(dossier.path() / nom, "x");
    // A folder whose name matches a mask is listed like a file.
    fs::create_directory(dossier.path() / "rep.wav");
    // Written in byte order, capitals first, to match what trie() returns.
    const std::vector<std::string> sons = {"DEUX.WAV", "System.wav", "rep.wav", "un.wav"};
    std::vector<std::string> sonsEtTextes = sons;
    sonsEtTextes.push_back("note.txt");
    struct Cas {
        const char* masques;
        std::vector<std::string> attendus;
    };
    // An empty or blank mask stands for "*.wav". An empty mask between two semicolons ends the
    // list, so "*.wav;;*.txt" never reaches the text files. Blanks around a mask are dropped, and
    // "?" takes exactly one character, so "u?.wav" finds "un.wav".
    for (const Cas& c : std::vector<Cas>{{"", sons},
                                         {" ", sons},
                                         {"*.wav;*.txt", trie(sonsEtTextes)},
                                         {"*.wav;;*.txt", sons},
                                         {" *.TXT ", {"note.txt"}},
                                         {"u?.wav", {"un.wav"}},
                                         {"*.jpg", {}}}) {
        SCOPED_TRACE(c.masques);
        EXPECT_EQ(trie(ListeFichiersMasques(dossier.path(), c.masques)), c.attendus);
    }
    // A missing folder gives an empty list, not an exception.
    EXPECT_TRUE(ListeFichiersMasques(dossier.path() / "absent", "*.wav").empty());
}

// The list shows names as typed: the records keep Windows-1252, the disk UTF-8; an earlier
// version's Windows-1252 name reads the same, and a name no record could hold is left out.
TEST(ListeFichiersMasques, NamesOnDiskAreGivenAsTheRecordsKeepThem)
{
    TempFolder dossier;
    // The first name is UTF-8 and comes back with one byte per accented letter. The second is not
    // valid UTF-8 and is kept byte for byte. The third holds characters that Windows-1252 lacks,
    // so it is dropped.
    for (const char* nom : {"caf\xC3\xA9 z\xC3\xBCrich.wav", "ancien \xE9t\xE9.wav", "\xE6\x9D\xB1\xE4\xBA\xAC.wav"})
        writeFile(dossier.path() / nom, "x");
    EXPECT_EQ(trie(ListeFichiersMasques(dossier.path(), "*.wav")),
              (std::vector<std::string>{"ancien \xE9t\xE9.wav", "caf\xE9 z\xFCrich.wav"}));
}

TEST(FichierLibellesES, NamedAfterTheLabelInsideTheDataFolder)
{
    TempFolder donnees;
    writeFile(donnees.path() / "Periph 1.csv", "");
    // A file already there under another case is reused instead of a second one being made beside
    // it.
    EXPECT_EQ(FichierLibellesES(donnees.path(), "PERIPH 1"), donnees.path() / "Periph 1.csv");
    EXPECT_EQ(FichierLibellesES(donnees.path(), "a/b"), donnees.path() / "a_b.csv");
    // With the backslash replaced, the two dots are only part of a file name and no longer lead to
    // the parent folder.
    EXPECT_EQ(FichierLibellesES(donnees.path(), "..\\x"), donnees.path() / ".._x.csv");
    EXPECT_EQ(FichierLibellesES(donnees.path(), "Sas "), donnees.path() / "Sas .csv") << "trailing blanks stay";
}

TEST(LitLibellesES, LinesFillTheRowsByTheReadingRules)
{
    TempFolder dossier;
    const fs::path fichier = dossier.path() / "p.csv";
    const std::string long120(120, 'L');
    std::string contenu = "porte\tsirene\t\r\n"  // both names
                          "sans tabulation\r\n"  // row left empty
                          "entree seule\tsortie sans fin\r\n"
                          + long120 + "\t" + long120 + "\t\r\n"
                          "unix\tfin\t\n"
                          "\t\t\r\n";
    // The six lines above and these 134 make 140, four more than the 136 rows the reader fills.
    for (int n = 7; n <= 140; ++n) {
        const std::string numero = std::to_string(n);
        contenu.append("e").append(numero).append("\ts").append(numero).append("\t\r\n");
    }
    writeFile(fichier, contenu);

    const LibellesES l = LitLibellesES(fichier);
    EXPECT_EQ(l[0].Entree, "porte");
    EXPECT_EQ(l[0].Sortie, "sirene");
    EXPECT_EQ(l[1].Entree, "");
    EXPECT_EQ(l[1].Sortie, "");
    EXPECT_EQ(l[2].Entree, "entree seule");
    // A name counts only when a TAB closes it, so "sortie sans fin" is dropped although text is
    // there.
    EXPECT_EQ(l[2].Sortie, "") << "no second TAB: no output name";
    // Names of 120 characters are cut to 100 on reading, and the cut does not shift the output
    // name.
    EXPECT_EQ(l[3].Entree, std::string(100, 'L'));
    EXPECT_EQ(l[3].Sortie, std::string(100, 'L'));
    // A line ended by LF alone is read like one ended by CR LF.
    EXPECT_EQ(l[4].Sortie, "fin");
    EXPECT_EQ(l[5].Entree, "");
    EXPECT_EQ(l[135].Entree, "e136") << "the 136th line is the last one read";
}

TEST(LitLibellesES, AMissingFileGivesEmptyNames)
{
    TempFolder dossier;
    for (const LibelleES& l : LitLibellesES(dossier.path() / "absent.csv"))
        EXPECT_TRUE(l.Entree.empty() && l.Sortie.empty());
}

TEST(FormateLibellesES, AllLinesWrittenWithNamesCutAndSeparatorsBlanked)
{
    std::string vide;
    for (int n = 0; n < NbLibellesES; ++n)
        vide += "\t\t\r\n";
    EXPECT_EQ(FormateLibellesES(LibellesES{}), vide);

    LibellesES l{};
    l[0] = {std::string(101, 'x'), "sortie"};
    l[1] = {"a\tb", "c\r\nd"};
    l[135] = {"dernier", ""};
    const std::string texte = FormateLibellesES(l);
    // The first line takes 100 + 1 + 6 + 1 + 2 = 110 bytes: the cut name, a TAB, "sortie", a TAB
    // and the line end. The second line therefore starts at offset 110.
    EXPECT_EQ(texte.substr(0, 110), std::string(100, 'x') + "\tsortie\t\r\n");
    // CR and LF each become a blank of their own, hence the two blanks between "c" and "d".
    EXPECT_EQ(texte.substr(110, 12), "a b\tc  d\t\r\n\t");
    EXPECT_TRUE(texte.ends_with("dernier\t\t\r\n"));

    TempFolder dossier;
    writeFile(dossier.path() / "r.csv", texte);
    const LibellesES relu = LitLibellesES(dossier.path() / "r.csv");
    EXPECT_EQ(relu[1].Entree, "a b");
    EXPECT_EQ(relu[1].Sortie, "c  d");
    EXPECT_EQ(relu[2].Entree, "") << "a pasted line end shifts no later row";
    EXPECT_EQ(relu[135].Entree, "dernier");
}

// The viewer reads the file the dialog writes, under the device's label as the viewer has it.
TEST(FormateLibellesES, TheViewerReadsTheWrittenNames)
{
    TempFolder donnees;
    LibellesES l{};
    l[1] = {"Porte\tquai", "Sirene"};
    l[135] = {"", "Derniere"};
    const auto fichier = FichierLibellesES(donnees.path(), "Quai/1");
    ASSERT_TRUE(fichier.has_value());
    writeFile(*fichier, FormateLibellesES(l));
    // The viewer counts from 1, so l[1] is number 2; true asks for the input name and false for
    // the output name. The label differs in case from the one the file was written under and must
    // still lead to it.
    EXPECT_EQ(LibelleEntreeSortie(donnees.path(), "QUAI/1", true, 2), "Porte quai");
    EXPECT_EQ(LibelleEntreeSortie(donnees.path(), "QUAI/1", false, 2), "Sirene");
    EXPECT_EQ(LibelleEntreeSortie(donnees.path(), "QUAI/1", false, 136), "Derniere");
    EXPECT_EQ(LibelleEntreeSortie(donnees.path(), "QUAI/1", true, 1), "");
}
