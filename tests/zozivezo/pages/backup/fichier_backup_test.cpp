// The backup file without widgets: its declaration, path and length limit, its read, and the
// restore's scan (element path, count of contents, documents without elements, faults).
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "zozivezo/pages/backup/fichier_backup.h"

namespace fs = std::filesystem;
using zr8::test::TempFolder;

namespace {

// A scan of `document` that records the path after every tag.
struct Trace {
    ScanBackup scan;
    std::vector<std::string> chemins;
    std::string erreur;
    // The callback keeps the address of this object, so a Trace has to stay where it was built: a
    // copy would still record into the first one.
    Trace() { scan.SurChemin = [this](const std::string& c) { chemins.push_back(c); }; }
    bool scanne(const std::string& document) { return scan.Scanne(document, erreur); }
};

const std::string Declaration(ContenuBackup);

} // namespace

TEST(FichierBackup, TheDeclarationLineHasOneBlankBeforeItsEnd)
{
    EXPECT_EQ(ContenuBackup, "<?xml version=\"1.0\" encoding=\"iso-8859-1\" ?>\r\n");
}

TEST(FichierBackup, APathLongerThan255CharactersIsRefused)
{
    // "/" + 17 characters of the file name follow the folder.
    const std::string nom = "/" + std::string(255 - 18 - 1, 'd');
    // The folder has 1 + 236 = 237 characters; the separator and the 17 of the file name bring the
    // path to exactly 255, the longest accepted. One more character in the folder gives 256, which
    // is refused.
    EXPECT_EQ(CheminBackup(nom).string().size(), 255u);
    EXPECT_FALSE(CheminBackupTropLong(nom));
    EXPECT_TRUE(CheminBackupTropLong(nom + "d"));
    EXPECT_TRUE(CheminBackupTropLong("/" + std::string(299, 'd')));
    EXPECT_EQ(CheminBackup("/tmp/b/").string(), "/tmp/b/backup_quelvo.xml") << "no second separator";
}

TEST(ScanBackupXml, NestedElementsRunThePathDownAndBack)
{
    Trace t;
    ASSERT_TRUE(t.scanne(Declaration + "<a><b><c>1</c></b></a>")) << t.erreur;
    // Each start tag adds a name and each end tag takes one off, so the callback also runs for the
    // way back, down to the empty path after the root closes.
    EXPECT_EQ(t.chemins, (std::vector<std::string>{"a", "a.b", "a.b.c", "a.b", "a", ""}));
    EXPECT_EQ(t.scan.ProfondeurBalise(), 0);
    EXPECT_EQ(t.scan.CheminBalise(), "");
    EXPECT_EQ(t.scan.NombreContenus, 1);
}

TEST(ScanBackupXml, TheBackupsOwnFileAndAnEmptyFileAreEmptyScans)
{
    // None of these documents holds an element, and each is a successful scan, not a fault: the
    // declaration alone, no bytes at all, blanks alone, and a declaration without its line end.
    for (const std::string& document : {Declaration, std::string(), std::string("\r\n  \r\n"),
                                        std::string("<?xml version=\"1.0\"?>")}) {
        Trace t;
        EXPECT_TRUE(t.scanne(document)) << t.erreur;
        EXPECT_TRUE(t.chemins.empty());
        EXPECT_EQ(t.scan.NombreContenus, 0);
    }
}

TEST(ScanBackupXml, TextNotOnlyBlanksAndEmptyElementsAreCounted)
{
    Trace t;
    ASSERT_TRUE(t.scanne(Declaration + "<config>\r\n  <a> texte </a>\r\n  <b/>\r\n  <c></c>\r\n  <d>  </d>\r\n"
                                       "  <e>x &amp; y</e><!-- note --><f><![CDATA[z]]></f>\r\n</config>\r\n"))
        << t.erreur;
    // The pair of tags c, the blanks of d and the CDATA section of f add nothing to the count. The
    // entity in e does not split its text in two.
    EXPECT_EQ(t.scan.NombreContenus, 3) << "a's text, the empty b and e's text in one piece";
    // The empty element b leaves the path alone; c is a start and an end tag.
    EXPECT_EQ(t.chemins, (std::vector<std::string>{"config", "config.a", "config", "config.c", "config", "config.d",
                                                   "config", "config.e", "config", "config.f", "config", ""}));
}

TEST(ScanBackupXml, ATopLevelMonitoringElementIsScannedLikeAnyOther)
{
    Trace t;
    ASSERT_TRUE(t.scanne(Declaration + "<monitoring><ecran>4</ecran></monitoring>")) << t.erreur;
    EXPECT_EQ(t.chemins, (std::vector<std::string>{"monitoring", "monitoring.ecran", "monitoring", ""}));
    EXPECT_EQ(t.scan.MonitoringRestaure, 0) << "nothing sets it";
    EXPECT_EQ(t.scan.NombreContenus, 1);
}

TEST(ScanBackupXml, AMalformedDocumentStopsAtItsFaultWithTheReadersText)
{
    Trace t;
    // The end tag a arrives while b is still open. The text 1 had been read by then, hence the
    // count of one below.
    EXPECT_FALSE(t.scanne(Declaration + "<a><b>1</a>"));
    EXPECT_FALSE(t.erreur.empty());
    EXPECT_EQ(t.scan.NombreContenus, 1) << "what came before the fault ran";
    Trace tronque;
    EXPECT_FALSE(tronque.scanne(Declaration + "<a><b>"));
    EXPECT_FALSE(tronque.erreur.empty());
    // The next scan starts from an empty path.
    ASSERT_TRUE(tronque.scanne("<x/>"));
    // The truncated scan stopped inside a.b. As the empty element x leaves the path alone, an
    // empty path here can only come from the reset at the start of a scan.
    EXPECT_EQ(tronque.scan.CheminBalise(), "");
}

TEST(ScanBackupXml, AFileThatCannotBeOpenedGivesTheSystemsText)
{
    TempFolder dossier;
    std::string erreur;
    EXPECT_FALSE(LitFichierBackup(dossier / "backup_quelvo.xml", erreur));
    EXPECT_EQ(erreur, "Cannot open file \"" + (dossier / "backup_quelvo.xml").string() + "\". No such file or directory");
    // A folder now bears the name that was missing, so the error has to come from the system's
    // answer about a folder and not from a test of existence alone.
    fs::create_directory(dossier / "backup_quelvo.xml");
    EXPECT_FALSE(LitFichierBackup(dossier / "backup_quelvo.xml", erreur));
    EXPECT_NE(erreur.find("Is a directory"), std::string::npos) << erreur;
    zr8::test::writeFile(dossier / "autre.xml", Declaration + "<a>1</a>");
    // The bytes come back as they are in the file, declaration and CR LF included.
    EXPECT_EQ(LitFichierBackup(dossier / "autre.xml", erreur), Declaration + "<a>1</a>");
}
