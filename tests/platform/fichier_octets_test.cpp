/*
 * Checks that reading a file returns its bytes exactly, and gives nothing when the path is missing
 * or a folder.
 */
#include <gtest/gtest.h>

#include "platform/fichier_octets.h"
#include "tests/support/temp_folder.h"

using zr8::readFileBytes;
using zr8::test::TempFolder;

TEST(FichierOctets, ReadsEveryByteAsStored)
{
    TempFolder dossier;
    // Bytes that a text or C-string read could damage; the explicit length of 5 keeps the leading
    // zero from ending the string.
    std::string octets("\0\r\n\x1a\xff", 5);
    for (int i = 0; i < 70000; ++i)
        octets += char(i * 7);
    zr8::test::writeFile(dossier / "donnees.dat", octets);
    EXPECT_EQ(readFileBytes(dossier / "donnees.dat"), octets);

    zr8::test::writeFile(dossier / "vide.dat", "");
    EXPECT_EQ(readFileBytes(dossier / "vide.dat"), std::string());
}

TEST(FichierOctets, NothingForAMissingFileOrAFolder)
{
    TempFolder dossier;
    EXPECT_FALSE(readFileBytes(dossier / "absent.dat"));
    EXPECT_FALSE(readFileBytes(dossier.path())); // opens, then fails to read: never a throw
}
