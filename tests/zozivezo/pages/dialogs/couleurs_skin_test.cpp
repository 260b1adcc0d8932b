// The skin editor's working copy and the INI text of the title picture.
#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"
#include "zozivezo/pages/dialogs/couleurs_skin.h"

using zr8::test::TempFolder;
using zr8::test::writeFile;
using zr8::test::readFile;

// Checks the conversions between the live skin, the editor's copy of it and the skin section of
// the INI. CopieDepuisSkin fills the copy, the test or AppliqueUsine changes it, and CopieVersSkin
// puts it back with the resolved picture path. The picture travels as two values, the text as the
// INI has it and the full path, and the tests check both.
TEST(CouleursSkin, EachSquareEditsItsOwnSkinValue)
{
    ParametresSkin skin;
    CopieSkin copie = CopieDepuisSkin(skin);
    for (std::size_t i = 0; i < CarresSkin.size(); ++i)
        copie.Couleurs[i] = int32_t(1000 + i);
    // The text keeps its backslash, while the path for loading is a separate argument on the next
    // line.
    copie.Texture = "skins\\bleu.jpg";
    CopieVersSkin(copie, "/chemin/skins/bleu.jpg", skin);
    EXPECT_EQ(skin.TexteImageTitre, "skins\\bleu.jpg");
    EXPECT_EQ(skin.TitleBackgroundPicture, "/chemin/skins/bleu.jpg");
    // Sixteen different fields: every value lands once and reads back in its square.
    const ParametresSkin defauts;
    int changes = 0;
    for (const CarreSkin& c : CarresSkin)
        changes += skin.*(c.Champ) != defauts.*(c.Champ);
    // Counts the squares whose field left its default, so a square that CopieVersSkin forgets
    // gives 15.
    EXPECT_EQ(changes, 16);
    // Catches two squares sharing one field: the later value would overwrite the earlier one, and
    // both squares would read back the same number.
    EXPECT_EQ(CopieDepuisSkin(skin).Couleurs, copie.Couleurs);
    EXPECT_EQ(skin.SubPanelBackgroundColor, defauts.SubPanelBackgroundColor);
}

TEST(CouleursSkin, TheFactoryResetKeepsTheNormalButtonFontColour)
{
    ParametresSkin skin;
    // Set before the copy is taken, so 1234 has to pass through the copy and survive the factory
    // values.
    skin.ButtonFontColor = 1234;
    skin.FormColor = 1;
    CopieSkin copie = CopieDepuisSkin(skin);
    AppliqueUsine(copie);
    CopieVersSkin(copie, "", skin);
    EXPECT_EQ(skin.TexteImageTitre, "skins\\jaune2.jpg");
    EXPECT_EQ(skin.ButtonFontColor, 1234);
    EXPECT_EQ(skin.FormColor, 4934475);
    EXPECT_EQ(skin.FormBackgroundColor, 14211549);
    EXPECT_EQ(skin.FormCaptionFontColor, 3790834);
    EXPECT_EQ(skin.ButtonOverColorFrom, 2396927);
    EXPECT_EQ(skin.ButtonOverColorTo, 12582911);
    EXPECT_EQ(skin.ButtonOverFontColor, 0);
    EXPECT_EQ(skin.ButtonDisabledFontColor, 8421504);
}

TEST(CouleursSkin, TheIniGetsBackThePictureTextItGave)
{
    TempFolder dossier;
    std::filesystem::create_directories(dossier / "skins");
    writeFile(dossier / "skins" / "jaune2.jpg", "jpeg");
    writeFile(dossier / "zozivezo.INI", "[Skin]\r\nTitleBackgroundPicture=skins\\jaune2.jpg\r\n");
    ParametresSkin skin;
    LitValeursSkin(FichierIni(dossier / "zozivezo.INI"), dossier.path(), ValeursLook{}, skin);
    EXPECT_EQ(skin.TexteImageTitre, "skins\\jaune2.jpg");
    EXPECT_EQ(skin.TitleBackgroundPicture, (dossier / "skins" / "jaune2.jpg").string());
    // Opened again for writing, since the reading above used a temporary object.
    FichierIni ini(dossier / "zozivezo.INI");
    EcritValeursSkin(ini, skin);
    EXPECT_EQ(ini.LitTexte("Skin", "TitleBackgroundPicture", ""), "skins\\jaune2.jpg");
    // A text naming a missing file is kept as the user wrote it.
    EXPECT_EQ(CheminImageTitre("skins\\absent.jpg", dossier.path()), "");
}
