/*
 * Checks how a look file is read, where a value is known only by the number of its line. The tests
 * write small files and compare the resulting values: a full file, a missing one, a short one, one
 * without a final line end, and one with an overlong text and a number followed by letters.
 */
#include <gtest/gtest.h>

#include "support/temp_folder.h"
#include "zozivezo/store/look.h"

using zr8::test::TempFolder;
using zr8::test::writeFile;

TEST(Look, EachLineGoesToItsValue)
{
    TempFolder dossier;
    std::string contenu;
    for (int n = 1; n <= 19; ++n) {
        if (n == 3)
            contenu += "Titre du site\r\n";
        else if (n == 4)
            contenu += "fond.bmp\r\n";
        else if (n == 17)
            contenu += "Arial\r\n";
        else
            contenu += std::to_string(n * 1000) + "\r\n";
    }
    writeFile(dossier / "visualisateur.lck", contenu);
    ValeursLook l = LitFichierLook(dossier / "visualisateur.lck");
    EXPECT_EQ(l.TitreLook, "Titre du site");
    EXPECT_EQ(l.ImageFondLook, "fond.bmp");
    EXPECT_EQ(l.CouleurPanneauBoutons, 5000);
    EXPECT_EQ(l.CouleurBoutonDe, 7000);
    EXPECT_EQ(l.CouleurBoutonA, 8000);
    EXPECT_EQ(l.CouleurBoutonSurvolDe, 9000);
    EXPECT_EQ(l.CouleurBoutonSurvolA, 10000);
    EXPECT_EQ(l.CouleurFondFormulaire, 11000);
    EXPECT_EQ(l.CouleurFondPanneau, 12000);
    EXPECT_EQ(l.CouleurArbre, 12000) << "line 12, whatever line 2 says";
    EXPECT_EQ(l.TaillePolice, 13000);
    EXPECT_EQ(l.CouleurTexteBouton, 16000);
    EXPECT_EQ(l.NomPolice, "Arial");
    EXPECT_EQ(l.CouleurPolice, 18000);
}

TEST(Look, ShortOrMissingFilesKeepTheDefaults)
{
    TempFolder dossier;
    // A file that does not exist gives the defaults rather than an error.
    ValeursLook absent = LitFichierLook(dossier / "none.lck");
    EXPECT_EQ(absent.CouleurPanneauBoutons, 4727808);
    EXPECT_EQ(absent.CouleurBoutonSurvolDe, 14120960);
    EXPECT_EQ(absent.CouleurFondFormulaire, 16773864);
    EXPECT_EQ(absent.CouleurArbre, 3355443);
    EXPECT_EQ(absent.CouleurTexteBouton, 16777215);
    EXPECT_EQ(absent.TaillePolice, 0);
    EXPECT_EQ(absent.NomPolice, "");
    EXPECT_EQ(absent.CouleurPolice, 0);
    writeFile(dossier / "short.lck", "1\n2\n\nabc\n");
    ValeursLook court = LitFichierLook(dossier / "short.lck");
    EXPECT_EQ(court.TitreLook, "");
    EXPECT_EQ(court.ImageFondLook, "abc");
    EXPECT_EQ(court.CouleurFondPanneau, 3355443);
    EXPECT_EQ(court.CouleurArbre, 3355443);
}

TEST(Look, ALastLineWithoutLineEndKeepsItsLastCharacter)
{
    TempFolder dossier;
    // The last line has no line end to remove, so cutting a character blindly would give
    // "fond.jp". The file also mixes both kinds of line end.
    writeFile(dossier / "a.lck", "0\n0\nTitle\r\nfond.jpg");
    EXPECT_EQ(LitFichierLook(dossier / "a.lck").ImageFondLook, "fond.jpg");
    writeFile(dossier / "b.lck", std::string(11, '\n') + "255");
    ValeursLook b = LitFichierLook(dossier / "b.lck");
    EXPECT_EQ(b.CouleurFondPanneau, 255);
    EXPECT_EQ(b.CouleurArbre, 255);
}

TEST(Look, TextsAreCutAndNumbersReadLikeAtol)
{
    TempFolder dossier;
    writeFile(dossier / "a.lck", "0\n0\n" + std::string(150, 'T') + "\n\n12abc\n");
    ValeursLook l = LitFichierLook(dossier / "a.lck");
    EXPECT_EQ(l.TitreLook, std::string(100, 'T'));
    EXPECT_EQ(l.CouleurPanneauBoutons, 12);
}
