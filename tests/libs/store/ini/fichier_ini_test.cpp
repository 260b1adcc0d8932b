/*
 * Tests the reading and writing of INI files through FichierIni. An object is built on a path,
 * Lisible tells whether the file can be used, and values are read with a default or changed by
 * section and key without regard to case. Enregistre must be called for the changes to be found in
 * the file. The tests then compare the file byte for byte, because lines that were not changed
 * must keep their place.
 */
#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"
#include "libs/store/ini/fichier_ini.h"

using zr8::test::readFile;
using zr8::test::TempFolder;
using zr8::test::writeFile;

namespace {

// Holds two sections and two keys that differ only in case, quotes in pairs and alone, and numbers
// in several forms.
const std::string Exemple =
    "; a comment=not a key\r\n"
    "[TcpIp]\r\n"
    "PingTimeOutMs = 1500 \r\n"
    "\r\n"
    "[interface]\r\n"
    "language=\"English\"\r\n"
    "Language=Deutsch\r\n"
    "Quoted='x'\r\n"
    "Half=\"x\r\n"
    "Raw=c:\\Program files\\a b.exe\r\n"
    "[Numbers]\r\n"
    "Hex=0x1F\r\n"
    "Dollar=$FFFFFFFF\r\n"
    "Bad=12abc\r\n"
    "Big=99999999999\r\n"
    "[TCPIP]\r\n"
    "PingTimeOutMs=99\r\n";

} // namespace

TEST(FichierIni, ReadsLikeTheClassLibrary)
{
    TempFolder dossier;
    writeFile(dossier / "a.INI", Exemple);
    FichierIni ini(dossier / "a.INI");
    ASSERT_TRUE(ini.Lisible());
    EXPECT_EQ(ini.LitTexte("tcpip", "pingtimeoutms", "d"), "1500") << "blanks removed, first section wins";
    EXPECT_EQ(ini.LitTexte("Interface", "Language", "d"), "English") << "first key wins, quotes dropped";
    EXPECT_EQ(ini.LitTexte("Interface", "Quoted", "d"), "x");
    // Quotes are dropped as a pair; a single one at the start stays in the value.
    EXPECT_EQ(ini.LitTexte("Interface", "Half", "d"), "\"x");
    EXPECT_EQ(ini.LitTexte("Interface", "Raw", "d"), "c:\\Program files\\a b.exe") << "no escapes";
    EXPECT_EQ(ini.LitTexte("Interface", "Missing", "d"), "d");
    EXPECT_EQ(ini.LitTexte("Missing", "Language", "d"), "d");
    // The comment has an equals sign and stands before the first section, yet it cannot be read as
    // a key of the unnamed section.
    EXPECT_EQ(ini.LitTexte("", "; a comment", "d"), "d");
    EXPECT_EQ(ini.LitEntier("TcpIp", "PingTimeOutMs", 7), 1500);
    EXPECT_EQ(ini.LitEntier("Numbers", "Hex", 7), 31);
    // All 32 bits are set, which is -1 as a signed number.
    EXPECT_EQ(ini.LitEntier("Numbers", "Dollar", 7), -1);
    EXPECT_EQ(ini.LitEntier("Numbers", "Bad", 7), 7);
    // Too large for 32 bits, so the default is returned and the value is not brought down to the
    // limit.
    EXPECT_EQ(ini.LitEntier("Numbers", "Big", 7), 7);
    EXPECT_EQ(ini.LitEntier("Numbers", "Missing", 7), 7);
}

TEST(FichierIni, AMissingFileReadsEmptyAndIsCreatedOnWrite)
{
    TempFolder dossier;
    FichierIni ini(dossier / "new.INI");
    // A missing file counts as readable and empty, whereas a folder of that name does not.
    EXPECT_TRUE(ini.Lisible());
    EXPECT_EQ(ini.LitEntier("Resize", "Left", 12), 12);
    ini.EcritEntier("Resize", "Left", -4);
    ini.EcritTexte("Interface", "Language", "Francais");
    ASSERT_TRUE(ini.Enregistre());
    // Sections come out in the order in which they were first written.
    EXPECT_EQ(readFile(dossier / "new.INI"), "[Resize]\r\nLeft=-4\r\n[Interface]\r\nLanguage=Francais\r\n");
}

TEST(FichierIni, WritingKeepsEveryOtherLineInItsPlace)
{
    TempFolder dossier;
    writeFile(dossier / "a.INI",
              "; kept\r\n[Skin]\r\nFormColor=255\r\n[Resize]\r\nTop=5\r\n;note\r\n\r\n[Other]\nx=1\n");
    FichierIni ini(dossier / "a.INI");
    // The line takes the spelling of the call, TOP, while the section header keeps its own.
    ini.EcritEntier("resize", "TOP", 9);         // replaced where it is
    // The new key goes after the ;note comment and before the blank line that separates the
    // sections.
    ini.EcritEntier("Resize", "Width", 800);     // added after the section's last line
    // The value stops at the first line end, so a is stored and b=c is lost.
    ini.EcritTexte("Other", "y", "a\r\nb=c");    // a line end cannot add a key
    ASSERT_TRUE(ini.Enregistre());
    // The lines of Other ended with LF alone and are written back with CR LF.
    EXPECT_EQ(readFile(dossier / "a.INI"), "; kept\r\n[Skin]\r\nFormColor=255\r\n[Resize]\r\nTOP=9\r\n;note\r\n"
                                           "Width=800\r\n\r\n[Other]\r\nx=1\r\ny=a\r\n");
    // A new object reads the saved file and not the values held by the first.
    FichierIni relu(dossier / "a.INI");
    EXPECT_EQ(relu.LitEntier("Resize", "Top", 0), 9);
    EXPECT_EQ(relu.LitTexte("Skin", "FormColor", ""), "255");
}

TEST(FichierIni, AFolderInPlaceOfTheFileIsUnreadable)
{
    TempFolder dossier;
    std::filesystem::create_directory(dossier / "dir.INI");
    FichierIni ini(dossier / "dir.INI");
    EXPECT_FALSE(ini.Lisible());
}

TEST(FichierIni, RemovesOneKeyOfItsSectionOnly)
{
    TempFolder dossier;
    writeFile(dossier / "r.ini", "[A]\r\nCle=1\r\nAutre=2\r\n[B]\r\nCle=3\r\n");
    FichierIni ini(dossier / "r.ini");
    // Section and key are matched without regard to case, and the result tells whether a key was
    // removed. The Cle of section B must stay.
    EXPECT_TRUE(ini.SupprimeCle("a", "CLE"));
    EXPECT_FALSE(ini.SupprimeCle("A", "Cle")) << "already gone";
    EXPECT_FALSE(ini.SupprimeCle("C", "Cle"));
    ASSERT_TRUE(ini.Enregistre());
    EXPECT_EQ(readFile(dossier / "r.ini"), "[A]\r\nAutre=2\r\n[B]\r\nCle=3\r\n");
}
