// Banner-alarm files in single-site mode.
#include "diffuseur_test.h"

#include "dispatcher/bannieres.h"

namespace {

using zr8::test::writeFile;

TEST_F(Aiguillage, BannerColoursAreListedOnceAndRemovedInOrder)
{
    // Entree is camera 3, hence 3.ban, with one colour per line. The start without a colour and
    // the one with 255 together leave a single 255.
    Route("ALCAMNETIO;Entree;");
    Route("ALCAMNETIO;Entree;255;");
    EXPECT_EQ(Donnees("3.ban"), "255\r\n");
    Route("ALCAMNETIO;Entree;65280;");
    Route("ALCAMNETIO;Entree;16711680;");
    EXPECT_EQ(Donnees("3.ban"), "255\r\n65280\r\n16711680\r\n");
    Route("FINCAMNETIO;Entree;65280;");
    EXPECT_EQ(Donnees("3.ban"), "255\r\n16711680\r\n");
    // Without a colour, the end takes out 255, here also the first line.
    Route("FINCAMNETIO;Entree;");
    EXPECT_EQ(Donnees("3.ban"), "16711680\r\n");
    // In single-site mode the banners change files only and post no message.
    EXPECT_TRUE(diffuseur.recus.empty());
}

TEST_F(Aiguillage, BannerOfAnUnknownCameraTouchesNoFile)
{
    Route("ALCAMNETIO;Inconnue;255;");
    Route("FINCAMNETIO;Inconnue;255;");
    // No semicolon closes the name, so even a known camera is not found.
    Route("ALCAMNETIO;Entree");
    EXPECT_TRUE(std::filesystem::is_empty(etat.DossierDonnees));
}

TEST_F(Aiguillage, BannerEndWithoutFileLeavesAnEmptyOne)
{
    Route("FINCAMNETIO;Parking;255;");
    EXPECT_TRUE(ExisteDonnees("7.ban"));
    EXPECT_EQ(Donnees("7.ban"), "");
}

TEST_F(Aiguillage, BannerLinesWrittenElsewhereLoseOnlyTheirLineEnd)
{
    // The last line has no line end, yet 64 is recognised and the file stays byte for byte.
    // Removing 128 rewrites the rest with clean CRLF ends.
    writeFile(etat.DossierDonnees / "3.ban", "255\n\r\n128\r\n64");
    Route("ALCAMNETIO;Entree;64;");
    EXPECT_EQ(Donnees("3.ban"), "255\n\r\n128\r\n64");
    Route("FINCAMNETIO;Entree;128;");
    EXPECT_EQ(Donnees("3.ban"), "255\r\n64\r\n");
}

TEST_F(Aiguillage, StartDeletesTheBannerFilesOfTheCamerasInTheTable)
{
    writeFile(etat.DossierDonnees / "3.ban", "255\r\n");
    writeFile(etat.DossierDonnees / "7.ban", "255\r\n");
    writeFile(etat.DossierDonnees / "8.ban", "255\r\n");
    // Deletion follows the camera table, not the .ban extension: no camera has number 8, so its
    // file stays.
    SupprimeFichiersBan(etat);
    EXPECT_FALSE(ExisteDonnees("3.ban"));
    EXPECT_FALSE(ExisteDonnees("7.ban"));
    EXPECT_TRUE(ExisteDonnees("8.ban"));
}

} // namespace
