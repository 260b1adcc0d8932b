/*
 * Tests how the program's settings are taken from its INI file and written back to it.
 * LitValeursIni reads a FichierIni over settings that already hold values, so a result can depend
 * on the file, on the current value and on the look file's picture. Most tests go through Lecture,
 * which writes the INI text into a temporary folder and returns the settings read from it. The
 * last one writes with EcritValeursIni, saves, and reads the file again.
 */
#include <gtest/gtest.h>

#include "platform/cp1252.h"
#include "tests/support/temp_folder.h"
#include "libs/store/dossiers.h"
#include "libs/store/ini_programme.h"

using zr8::test::TempFolder;
using zr8::test::writeFile;

namespace {

// Holds what a reading needs besides the INI text. A test may change look or reglages before
// calling lit. dossier comes first because dossiers is built from its path.
struct Lecture {
    TempFolder dossier;
    DossiersProgramme dossiers = DossiersDe(dossier.path());
    ValeursLook look;
    ReglagesProgramme reglages;

    ReglagesProgramme lit(const std::string& contenu)
    {
        writeFile(dossier / "zozivezo.INI", contenu);
        FichierIni ini(dossier / "zozivezo.INI");
        // Works on a copy, so that several calls on one object all start from the same current
        // values.
        ReglagesProgramme r = reglages;
        LitValeursIni(ini, dossiers, look, r);
        return r;
    }
};

} // namespace

TEST(IniProgramme, PingTimeOutIsKeptBetweenOneAndTwentySeconds)
{
    // Values outside the bounds move to the nearest one, 500 to 1000 and 25000 to 20000. A text
    // that is no number gives the default of 1000.
    const std::pair<std::string, int32_t> cas[] = {
        {"", 1000},          {"[TcpIp]\nPingTimeOutMs=500\n", 1000},   {"[TcpIp]\nPingTimeOutMs=1000\n", 1000},
        {"[TcpIp]\nPingTimeOutMs=1500\n", 1500}, {"[TcpIp]\nPingTimeOutMs=19999\n", 19999},
        {"[TcpIp]\nPingTimeOutMs=20000\n", 20000}, {"[TcpIp]\nPingTimeOutMs=25000\n", 20000},
        {"[TcpIp]\nPingTimeOutMs=abc\n", 1000},  {"[TcpIp]\nPingTimeOutMs=-5\n", 1000},
    };
    Lecture l;
    for (const auto& [contenu, attendu] : cas)
        EXPECT_EQ(l.lit(contenu).DelaiPing, attendu) << contenu;
}

TEST(IniProgramme, OnlyTheThreeLanguagesAreTakenAsWritten)
{
    // The comparison is exact: english in small letters falls back to Francais like an unknown
    // language.
    const std::pair<std::string, std::string> cas[] = {
        {"", "Francais"},        {"English", "English"},  {"Deutsch", "Deutsch"},
        {"english", "Francais"}, {"Italiano", "Francais"}, {"Francais", "Francais"},
    };
    Lecture l;
    // The empty case writes an empty file and not a key with an empty value.
    for (const auto& [valeur, attendu] : cas)
        EXPECT_EQ(l.lit(valeur.empty() ? "" : "[Interface]\nLanguage=" + valeur + "\n").LangueInterface, attendu);
}

TEST(IniProgramme, ShellCommandsFillTheTableWithoutGaps)
{
    Lecture l;
    // Shell2 has no command and Shell4 only blanks, so both are skipped. Shell1, Shell3 and
    // Shell10 fill places 0, 1 and 2, and Shell11 is past the last section read.
    ReglagesProgramme r = l.lit("[Shell1]\nCommand= xterm \nCaption=Terminal\n"
                                "[Shell2]\nCaption=Nothing\n"
                                "[Shell3]\nCommand=top\n"
                                "[Shell4]\nCommand=   \n"
                                "[Shell10]\nCommand=last\n[Shell11]\nCommand=never\n");
    ASSERT_EQ(r.NbCommandesShell, 3);
    EXPECT_EQ(r.CommandesShell[0].Commande, "xterm");
    EXPECT_EQ(r.CommandesShell[0].Libelle, "Terminal");
    EXPECT_EQ(r.CommandesShell[1].Commande, "top");
    // Shell3 has no caption and sits in the second place, hence 2 and not 3.
    EXPECT_EQ(r.CommandesShell[1].Libelle, "Commande 2") << "numbered by its place in the table";
    EXPECT_EQ(r.CommandesShell[2].Libelle, "Commande 3");
}

TEST(IniProgramme, WindowValuesKeepTheirBoundsAndDefaults)
{
    Lecture l;
    // A current value that differs from the default, to tell one from the other when the key is
    // missing.
    l.reglages.FenetreLargeur = 640;
    ReglagesProgramme r = l.lit("[Resize]\nLeft=-10\nTop=-3\nHeight=-50\nWindowState=1\n");
    // -10 is raised to -4, the lowest left position, while the -3 of the top is taken as it is.
    EXPECT_EQ(r.FenetreGauche, -4);
    EXPECT_EQ(r.FenetreHaut, -3);
    EXPECT_EQ(r.FenetreLargeur, 640) << "a missing key keeps the current value";
    EXPECT_EQ(r.FenetreHauteur, -50) << "taken as it is";
    EXPECT_EQ(r.FenetreEtat, 1) << "taken while the current state is 0";
    // With a current state of 1, a 0 in the file changes nothing but a 2 is taken.
    l.reglages.FenetreEtat = 1;
    EXPECT_EQ(l.lit("[Resize]\nWindowState=0\n").FenetreEtat, 1);
    EXPECT_EQ(l.lit("[Resize]\nWindowState=2\n").FenetreEtat, 2);
}

TEST(IniProgramme, DefaultsOfAnEmptyFile)
{
    Lecture l;
    ReglagesProgramme r = l.lit("");
    // A full path is given although the file need not exist: this default is not tested on disk.
    EXPECT_EQ(r.ProgrammeNetIo, "c:\\Program files\\NetIO 2\\ConfigNetIO.exe");
    EXPECT_EQ(r.CameraParDefaut, 0);
    EXPECT_EQ(r.TitreFenetre, "ZR8");
    EXPECT_EQ(r.ImageFond, "");
    EXPECT_EQ(r.NbCommandesShell, 0);
}

TEST(IniProgramme, BackgroundPicture)
{
    Lecture l;
    writeFile(l.dossier / "fond.jpg", "x");
    // A bare name is looked up in the program's folder and comes back as a full path.
    EXPECT_EQ(l.lit("[Customize]\nBackground=fond.jpg\n").ImageFond, (l.dossier / "fond.jpg").string());
    EXPECT_EQ(l.lit("[Customize]\nBackground=absent.jpg\n").ImageFond, "");
    // A full path is accepted as written when the file exists.
    EXPECT_EQ(l.lit("[Customize]\nBackground=" + (l.dossier / "fond.jpg").string() + "\n").ImageFond,
              (l.dossier / "fond.jpg").string());
    EXPECT_EQ(l.lit("[Customize]\nBackground=\n").ImageFond, "") << "the folder itself is no picture";
    // The picture really exists beside the folder, so the empty result below comes from the
    // refusal of the path and not from a missing file.
    writeFile(l.dossier / ".." / "hors.jpg", "x");
    EXPECT_EQ(l.lit("[Customize]\nBackground=..\\hors.jpg\n").ImageFond, "") << "a relative name stays in the folder";
    // It lies outside the temporary folder and has to be removed by hand.
    std::filesystem::remove(l.dossier / ".." / "hors.jpg");
    // Names from the look file are taken from DONNEES and not from the program's folder.
    l.look.ImageFondLook = "absent.bmp";
    EXPECT_EQ(l.lit("[Customize]\nBackground=fond.jpg\n").ImageFond, (l.dossier / "DONNEES" / "absent.bmp").string())
        << "the look file's picture wins, without an existence test";
    // The folder is made in small letters and asked for as Fonds: the result must use the name
    // found on disk. The accent goes from the ANSI byte to the UTF-8 of the path.
    std::filesystem::create_directories(l.dossier / "DONNEES" / "fonds");
    const struct {
        std::string ligne, attendu;
    } images[] = {
        {zr8::ansi("Fonds\\Hall é.bmp"), (l.dossier / "DONNEES" / "fonds" / "Hall é.bmp").string()},
        {"..\\hors.bmp", ""},
        {"a\\..\\..\\hors.bmp", ""},
    };
    for (const auto& image : images) {
        l.look.ImageFondLook = image.ligne;
        // fond.jpg exists and would be accepted, so an empty result shows that a refused look
        // picture does not fall back to the one of the INI.
        EXPECT_EQ(l.lit("[Customize]\nBackground=fond.jpg\n").ImageFond, image.attendu) << image.ligne;
    }
    EXPECT_EQ(l.lit("[Customize]\nCaption=Site A\n").TitreFenetre, "Site A");
}

TEST(IniProgramme, WrittenValuesReadBackAndOtherSectionsStay)
{
    Lecture l;
    // Left=1 is to be replaced, while the Skin section is not among the written settings and must
    // survive.
    writeFile(l.dossier / "zozivezo.INI", "[Skin]\r\nBorderWidth=3\r\n[Resize]\r\nLeft=1\r\n");
    ReglagesProgramme ecrits;
    ecrits.LangueInterface = "Deutsch";
    ecrits.ProgrammeNetIo = "/opt/netio/setup";
    // -4 is the bound itself, so it reads back unchanged; a lower value would not.
    ecrits.FenetreGauche = -4;
    ecrits.FenetreHaut = 20;
    ecrits.FenetreLargeur = 1024;
    ecrits.FenetreHauteur = 700;
    // The settings read below start with their default state, over which a 2 is taken.
    ecrits.FenetreEtat = 2;
    ecrits.CameraParDefaut = 17;
    {
        // The block ends the writing object before the file is opened again, so the values below
        // come from the disk.
        FichierIni ini(l.dossier / "zozivezo.INI");
        EcritValeursIni(ini, ecrits);
        ASSERT_TRUE(ini.Enregistre());
    }
    FichierIni ini(l.dossier / "zozivezo.INI");
    EXPECT_EQ(ini.LitTexte("Skin", "BorderWidth", ""), "3");
    ReglagesProgramme relus;
    LitValeursIni(ini, l.dossiers, l.look, relus);
    EXPECT_EQ(relus.LangueInterface, "Deutsch");
    EXPECT_EQ(relus.ProgrammeNetIo, "/opt/netio/setup");
    EXPECT_EQ(relus.FenetreGauche, -4);
    EXPECT_EQ(relus.FenetreHaut, 20);
    EXPECT_EQ(relus.FenetreLargeur, 1024);
    EXPECT_EQ(relus.FenetreHauteur, 700);
    EXPECT_EQ(relus.FenetreEtat, 2);
    EXPECT_EQ(relus.CameraParDefaut, 17);
}
