// Names on this disk: Windows-1252 names become UTF-8 entries, every program finds the same
// entry, and an entry an earlier version named with the Windows-1252 bytes is renamed once.
#include <gtest/gtest.h>

#include "platform/cp1252.h"
#include "platform/nom_disque.h"
#include "platform/recorder_path.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using zr8::test::readFile;
using zr8::test::TempFolder;
using zr8::test::writeFile;

struct Nom {
    std::string windows; // as records keep it
    std::string disque;  // the entry's bytes on this disk
};

const Nom Noms[] = {
    {"CAM1.bmp", "CAM1.bmp"},
    {"CAF\xC9.bmp", "CAF\xC3\x89.bmp"},
    {"Z\xFCrich", "Z\xC3\xBCrich"},
    {"PRIX \x80 10.csv", "PRIX \xE2\x82\xAC 10.csv"},
};

TEST(NomDisque, WindowsNamesAreNamedInUtf8AndReadBack)
{
    for (const Nom& n : Noms) {
        SCOPED_TRACE(n.disque);
        EXPECT_EQ(zr8::nameOnDisk(n.windows).string(), n.disque);
        EXPECT_TRUE(zr8::isUtf8(n.disque));
        EXPECT_EQ(zr8::windowsNameOfEntry(fs::path(n.disque)), n.windows);
    }
    // An entry of an earlier version keeps its bytes as its Windows name.
    EXPECT_EQ(zr8::windowsNameOfEntry(fs::path("CAF\xC9.bmp")), "CAF\xC9.bmp");
}

TEST(NomDisque, AFileWrittenUnderItsNameIsFoundBackByEveryLookup)
{
    const TempFolder dossier;
    for (const Nom& n : Noms) {
        SCOPED_TRACE(n.disque);
        writeFile(zr8::entryOnDisk(dossier.path(), n.windows), n.windows);
        EXPECT_EQ(readFile(dossier / n.disque), n.windows);
        EXPECT_EQ(zr8::entryOnDisk(dossier.path(), n.windows), dossier / n.disque);
        EXPECT_EQ(zr8::entryNoCase(dossier.path(), n.windows), dossier / n.disque);
    }
    // The recorder's folders go the same way: "c:\zr8\Zürich" reaches the UTF-8 folder.
    fs::create_directories(dossier / "c" / "zr8" / "Z\xC3\xBCrich");
    EXPECT_EQ(zr8::localPathOfRecorderPath("c:\\ZR8\\Z\xFCRICH", dossier.path()), dossier / "c" / "zr8" / "Z\xC3\xBCrich");
}

TEST(NomDisque, AnEarlierVersionsEntryIsRenamedOnceToItsUtf8Name)
{
    const TempFolder dossier;
    writeFile(dossier / "CAF\xC9.bmp", "vignette");
    const fs::path trouve = zr8::entryOnDisk(dossier.path(), "CAF\xC9.bmp");
    EXPECT_EQ(trouve, dossier / "CAF\xC3\x89.bmp");
    EXPECT_EQ(readFile(trouve), "vignette");
    EXPECT_FALSE(fs::exists(dossier / "CAF\xC9.bmp"));
    EXPECT_EQ(zr8::entryOnDisk(dossier.path(), "CAF\xC9.bmp"), trouve); // nothing left to rename

    // Both present: the UTF-8 one wins and the old one is left alone, never written over.
    writeFile(dossier / "CAF\xC9.bmp", "ancienne");
    EXPECT_EQ(zr8::entryOnDisk(dossier.path(), "CAF\xC9.bmp"), trouve);
    EXPECT_EQ(readFile(trouve), "vignette");
    EXPECT_EQ(readFile(dossier / "CAF\xC9.bmp"), "ancienne");

    // A recordings folder of an earlier version is renamed the same way when its path is mapped.
    fs::create_directories(dossier / "c" / "enr" / "caf\xE9");
    writeFile(dossier / "c" / "enr" / "caf\xE9" / "m.avi", "minute");
    const auto local = zr8::localPathOfRecorderPath("c:\\enr\\caf\xE9\\m.avi", dossier.path());
    ASSERT_TRUE(local);
    EXPECT_EQ(*local, dossier / "c" / "enr" / "caf\xC3\xA9" / "m.avi");
    EXPECT_EQ(readFile(*local), "minute");
}

TEST(NomDisque, TextsForPeopleAreReadAsUtf8OrAsAnEarlierVersionsWindows1252)
{
    struct Cas {
        std::string octets;
        bool utf8;
        std::string lu;
    } cas[] = {
        {"cam\xC3\xA9ra", true, "cam\xC3\xA9ra"},
        {"cam\xE9ra", false, "cam\xC3\xA9ra"},
        {"\xE2\x82\xAC", true, "\xE2\x82\xAC"},
        {"\x80", false, "\xE2\x82\xAC"},
        {"\xC0\xAF", false, "\xC3\x80\xC2\xAF"},     // overlong '/'
        {"\xED\xA0\x80", false, "\xC3\xAD\xC2\xA0\xE2\x82\xAC"}, // a surrogate
        {"\xC3", false, "\xC3\x83"},                 // cut short
        {"\xEF\xBF\xBD", true, "\xEF\xBF\xBD"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.lu);
        EXPECT_EQ(zr8::isUtf8(c.octets), c.utf8);
        EXPECT_EQ(zr8::utf8OrCp1252ToUtf8(c.octets), c.lu);
    }
    // A journal an earlier version began and this one goes on with: each line read its own way.
    EXPECT_EQ(zr8::utf8OrCp1252ToUtf8("cam\xE9ra 1\r\ncam\xC3\xA9ra 2\r\n\xE9"),
              "cam\xC3\xA9ra 1\r\ncam\xC3\xA9ra 2\r\n\xC3\xA9");
}

} // namespace
