/*
 * Tests which recorder folders may be renamed or removed, and how two folder paths are compared.
 * Paths are Windows paths in code page 1252, whatever system the test runs on.
 */
#include <gtest/gtest.h>
#include <string>

#include "libs/store/dossiers_enregistreur.h"

TEST(DossiersEnregistreur, FoldersTheRecorderMayRenameOrRemove)
{
    // The literal is split after \xE9 because the following "e" would otherwise be read as another
    // hex digit.
    for (const char* dossier : {"c:\\stock\\cam1", "D:/videos/x", "c:\\stock\\cam1\\", "\\\\serveur\\partage\\cam1",
                                "e:\\Entr\xE9" "e", "c:\\stock\\cam.1"})
        EXPECT_TRUE(DossierActionAdmis(dossier)) << dossier;
}

TEST(DossiersEnregistreur, RefusedFolders)
{
    // A share by itself is refused like a drive root; only a folder below it is accepted.
    const char* refuses[] = {
        "",                              // empty
        "c:\\", "c:", "C:/", "c:\\\\",   // drive roots
        "stock\\cam1", "\\stock", "c:stock", "cam1", // not absolute
        "\\\\serveur\\partage", "\\\\serveur\\partage\\", "\\\\serveur", "\\\\\\serveur\\partage\\x", // shares
        "\\\\.\\c:\\x", "\\\\?\\c:\\x",  // device paths
        "c:\\stock\\..", "c:\\stock\\..\\..\\windows", "c:\\.\\x", // climbing
        "c:\\a\tb", "c:\\a\r\nb", "c:\\stock\\*", "c:\\a:b", "c:\\a?", // not a Windows name
    };
    for (const char* dossier : refuses)
        EXPECT_FALSE(DossierActionAdmis(dossier)) << dossier;
}

TEST(DossiersEnregistreur, SameFolderIgnoresCaseSeparatorsAndTrailingSeparator)
{
    EXPECT_TRUE(MemeDossierEnregistreur("c:\\stock\\cam1", "C:\\STOCK\\CAM1\\"));
    EXPECT_TRUE(MemeDossierEnregistreur("c:/stock/cam1", "c:\\stock\\cam1"));
    // C9 and E9 are the two cases of the same accented letter, so case folding must go beyond
    // ASCII.
    EXPECT_TRUE(MemeDossierEnregistreur("c:\\stock\\\xC9t\xE9", "c:\\stock\\\xE9t\xC9"));
    EXPECT_TRUE(MemeDossierEnregistreur("\\\\Serveur\\Partage\\x", "\\\\serveur\\partage\\X"));
    EXPECT_FALSE(MemeDossierEnregistreur("c:\\stock\\cam1", "d:\\stock\\cam1"));
    EXPECT_FALSE(MemeDossierEnregistreur("c:\\stock\\cam", "c:\\stock\\cam1"));
    EXPECT_TRUE(MemeDossierEnregistreur("cam1", "CAM1")); // not absolute: compared as texts
}

TEST(DossiersEnregistreur, FolderHoldingAnother)
{
    EXPECT_TRUE(DossierEnglobe("c:\\stock", "C:\\Stock\\cam1"));
    // A folder counts as holding itself.
    EXPECT_TRUE(DossierEnglobe("c:\\stock\\cam1", "c:\\stock\\cam1"));
    EXPECT_FALSE(DossierEnglobe("c:\\stock\\cam1", "c:\\stock"));
    // The text is a prefix but the folder is not a parent: the match must end at a separator.
    EXPECT_FALSE(DossierEnglobe("c:\\stock\\cam", "c:\\stock\\cam1"));
}
