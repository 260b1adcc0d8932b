/*
 * Tests the look file, a text of nineteen lines where the line number alone tells which value a
 * line holds. LitFichierLook returns a new ValeursLook, while LitLignesLook fills an Apparence
 * given by the caller and takes only the lines of the set it is passed. In both, lines that the
 * file does not have leave the values as they were. EcritFichierLook writes the nineteen lines
 * that LitLignesLook reads back, and TexteLook gives the same text without a file.
 */
#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"
#include "libs/store/look.h"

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
    // A missing file is no error here and simply gives the defaults.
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

namespace {

// A file whose line n holds the number 1000 + n, the texts "T3", "T4" and "T17".
std::string FichierNumerote()
{
    // Every line must differ from the default of its value, otherwise LignesChangees could not see
    // that it was read.
    std::string contenu;
    for (int n = 1; n <= 19; ++n)
        contenu += (n == 3 || n == 4 || n == 17 ? "T" + std::to_string(n) : std::to_string(1000 + n)) + "\r\n";
    return contenu;
}

// The line numbers whose value changed from the defaults.
std::vector<int> LignesChangees(const Apparence& a)
{
    const Apparence d;
    // The entries follow the order of the lines in the file, entry n - 1 standing for line n. An
    // entry out of place would report the wrong line number.
    const bool changees[19] = {
        a.CouleurTitres != d.CouleurTitres, a.CouleurFond != d.CouleurFond, a.NomApplication != d.NomApplication,
        a.FichierLogo != d.FichierLogo, a.CouleurBandeau != d.CouleurBandeau, a.CouleurAlarme != d.CouleurAlarme,
        a.CouleurBoutonDe != d.CouleurBoutonDe, a.CouleurBoutonA != d.CouleurBoutonA,
        a.CouleurSurvolDe != d.CouleurSurvolDe, a.CouleurSurvolA != d.CouleurSurvolA,
        a.CouleurZozivezo != d.CouleurZozivezo, a.CouleurZozivezoGroupes != d.CouleurZozivezoGroupes,
        a.TaillePolice != d.TaillePolice, a.AugmentationBandeauMagneto != d.AugmentationBandeauMagneto,
        a.MontrerCameraSelectionnee != d.MontrerCameraSelectionnee, a.CouleurPolice != d.CouleurPolice,
        a.NomPolice != d.NomPolice, a.CouleurPoliceZozivezo != d.CouleurPoliceZozivezo,
        a.ColonneLangue != d.ColonneLangue};
    std::vector<int> lignes;
    for (int n = 1; n <= 19; ++n)
        if (changees[n - 1])
            lignes.push_back(n);
    return lignes;
}

// Spells out ranges with both ends included: {1, 5} and {7, 8} give 1, 2, 3, 4, 5, 7, 8.
std::vector<int> Suite(std::initializer_list<std::pair<int, int>> plages)
{
    std::vector<int> lignes;
    for (auto [de, a] : plages)
        for (int n = de; n <= a; ++n)
            lignes.push_back(n);
    return lignes;
}

} // namespace

TEST(LookFile, EachReaderTakesItsOwnLines)
{
    TempFolder dossier;
    writeFile(dossier / "visualisateur.lck", FichierNumerote());
    const struct {
        const char* lecteur;
        LignesLook lignes;
        std::vector<int> attendues;
    } cas[] = {
        {"viewer", LignesVisualisateur, Suite({{1, 10}, {12, 19}})},
        {"dialog", LignesDialogueLook, Suite({{1, 19}})},
        {"base", LignesBaseLook, Suite({{1, 5}})},
        {"settings", LignesReglageLook, Suite({{1, 5}, {7, 13}, {16, 18}})},
    };
    for (const auto& c : cas) {
        // A new object for each reader, since values read by the one before would count as
        // changed.
        Apparence a;
        ASSERT_TRUE(LitLignesLook(dossier / "visualisateur.lck", a, c.lignes));
        EXPECT_EQ(LignesChangees(a), c.attendues) << c.lecteur;
    }
    Apparence a;
    // This set takes all nineteen lines, so lines from the start to the end of the file can be
    // checked for their exact values.
    LitLignesLook(dossier / "visualisateur.lck", a, LignesDialogueLook);
    EXPECT_EQ(a.CouleurTitres, 1001);
    EXPECT_EQ(a.NomApplication, "T3");
    EXPECT_EQ(a.FichierLogo, "T4");
    EXPECT_EQ(a.NomPolice, "T17");
    EXPECT_EQ(a.ColonneLangue, 1019);
}

TEST(LookFile, ValuesOfLinesAsReadFromAFile)
{
    TempFolder dossier;
    // A line that exists but holds no number sets 0, whereas a line that is absent keeps the
    // value. Numbers too large stop at the 32-bit limits instead of wrapping. In the saturated
    // case there is no third line, so the name stays at its default.
    const struct {
        const char* nom;
        std::string contenu;
        int32_t titres, fond;
        std::string application;
    } cas[] = {
        {"CR LF", "5\r\n6\r\nNom\r\n", 5, 6, "Nom"},
        {"LF", "5\n6\nNom\n", 5, 6, "Nom"},
        {"no number gives 0", "abc\n-12x\nNom", 0, -12, "Nom"},
        {"saturated", "99999999999\n-99999999999\n", INT32_MAX, INT32_MIN, "quelvoZR8"},
        {"cut to 100", "1\n2\n" + std::string(130, 'N') + "\n", 1, 2, std::string(100, 'N')},
        {"short file keeps the rest", "7\n", 7, 0x333333, "quelvoZR8"},
    };
    for (const auto& c : cas) {
        writeFile(dossier / "a.lck", c.contenu);
        Apparence a;
        EXPECT_TRUE(LitLignesLook(dossier / "a.lck", a, LignesDialogueLook));
        EXPECT_EQ(a.CouleurTitres, c.titres) << c.nom;
        EXPECT_EQ(a.CouleurFond, c.fond) << c.nom;
        EXPECT_EQ(a.NomApplication, c.application) << c.nom;
        EXPECT_EQ(a.NomPolice, "Tahoma") << c.nom;
    }
    Apparence avant;
    // A value that is not the default, to show that a failed reading does not reset the object
    // either.
    avant.CouleurTitres = 42;
    EXPECT_FALSE(LitLignesLook(dossier / "absent.lck", avant, LignesDialogueLook));
    EXPECT_EQ(avant.CouleurTitres, 42) << "a missing file keeps the values";
}

TEST(LookFile, TheWriterPutsNineteenLinesThatReadBack)
{
    TempFolder dossier;
    Apparence a;
    // The writer itself cuts the name to 100 characters, before any reader does.
    a.NomApplication = std::string(120, 'n');
    a.FichierLogo = "logo\xE9.bmp";
    // Colours are written in decimal, so 0x0000FF becomes 255.
    a.CouleurTitres = 0x0000FF;
    a.ColonneLangue = -1;
    ASSERT_TRUE(EcritFichierLook(dossier / "visualisateur.lck", a));
    const std::string attendu = "255\r\n3355443\r\n" + std::string(100, 'n') +
                                "\r\nlogo\xE9.bmp\r\n4727808\r\n255\r\n4727808\r\n4727808\r\n14120960\r\n"
                                "14120960\r\n16773864\r\n3355443\r\n10\r\n0\r\n0\r\n16777215\r\nTahoma\r\n"
                                "16777215\r\n-1\r\n";
    EXPECT_EQ(zr8::test::readFile(dossier / "visualisateur.lck"), attendu);
    Apparence relue;
    // Set to something other than -1, so that the -1 found afterwards must come from the file.
    relue.ColonneLangue = 5;
    LitLignesLook(dossier / "visualisateur.lck", relue, LignesDialogueLook);
    EXPECT_EQ(relue.FichierLogo, a.FichierLogo);
    EXPECT_EQ(relue.ColonneLangue, -1);
    // Writing what was read gives the same text again, so repeated saves do not change the file.
    EXPECT_EQ(TexteLook(relue), attendu);
}

