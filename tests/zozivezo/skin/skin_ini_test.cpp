/*
 * Checks how the skin's colours, border width and title picture are read from and written to the
 * [Skin] section of the program's INI file. The first tests go through Lecture, which writes a
 * small INI into a temporary folder and reads it with a look whose two background colours are easy
 * to recognise. Others write the values back and compare the file's exact text. The SkinProgramme
 * tests use LitSkin and EcritSkin instead, which work on the global skin and the program folder
 * and report failures in a message box.
 */
#include <gtest/gtest.h>

#include "support/scripted_messages.h"
#include "support/temp_folder.h"
#include "libs/store/etat_programme.h"
#include "libs/store/skin.h"

using zr8::test::readFile;
using zr8::test::TempFolder;
using zr8::test::writeFile;

namespace fs = std::filesystem;

namespace {

struct Lecture {
    TempFolder dossier;
    ValeursLook look;

    Lecture()
    {
        look.CouleurFondFormulaire = 0x112233;
        look.CouleurFondPanneau = 0x445566;
    }

    // depart is the skin as it stands before reading; passed by value, it is filled in place and
    // returned, so a test can start from values that differ from the defaults.
    ParametresSkin lit(const std::string& contenu, ParametresSkin depart = {})
    {
        writeFile(dossier / "zozivezo.INI", contenu);
        LitValeursSkin(FichierIni(dossier / "zozivezo.INI"), dossier.path(), look, depart);
        return depart;
    }
};

// The integer fields, in the order of the section.
std::vector<int32_t*> entiers(ParametresSkin& s)
{
    // The pointers refer to fields of s and are valid only while it lives. The order matters:
    // skinModifie numbers the fields by it and the writing test expects those numbers in the file.
    // BorderWidth comes last, as it is not a colour.
    return {&s.TitleFontColor,      &s.FormColor,           &s.FormCaptionColor,        &s.FormCaptionFontColor,
            &s.FormBackgroundColor, &s.PanelBackgroundColor, &s.SubPanelBackgroundColor, &s.ButtonShadowColor,
            &s.ButtonColorFrom,     &s.ButtonColorTo,       &s.ButtonFontColor,         &s.ButtonOverColorFrom,
            &s.ButtonOverColorTo,   &s.ButtonOverFontColor, &s.ButtonDisabledColorFrom, &s.ButtonDisabledColorTo,
            &s.ButtonDisabledFontColor, &s.BorderWidth};
}

// Works on its own copy, since entiers needs an object it may change; the numbers are copied out
// before that copy goes away.
std::vector<int32_t> valeurs(ParametresSkin s)
{
    std::vector<int32_t> v;
    for (int32_t* champ : entiers(s))
        v.push_back(*champ);
    return v;
}

// A skin whose every field differs from the defaults: 101, 102 ... in the order of the section.
ParametresSkin skinModifie()
{
    ParametresSkin s;
    int32_t valeur = 100;
    for (int32_t* champ : entiers(s))
        *champ = ++valeur;
    // The loop gave it 118, far outside the 1 to 6 that reading allows, so it gets a legal value
    // that still differs from the default 1.
    s.BorderWidth = 4;
    return s;
}

} // namespace

TEST(SkinIni, WithoutSkinSectionEveryValueIsItsDefaultAndTheBackgroundsComeFromTheLook)
{
    Lecture l;
    // Starts from a skin with every number changed, so a field that reading merely left alone
    // would show up as 101, 102 and so on.
    const ParametresSkin s = l.lit("[Interface]\nLanguage=English\n", skinModifie());
    EXPECT_EQ(s.TitleBackgroundPicture, "");
    EXPECT_EQ(s.TitleFontColor, 0);
    EXPECT_EQ(s.FormColor, -16777201);
    EXPECT_EQ(s.FormCaptionColor, -16777201);
    EXPECT_EQ(s.FormCaptionFontColor, 0);
    EXPECT_EQ(s.FormBackgroundColor, 0x112233);
    EXPECT_EQ(s.PanelBackgroundColor, 0x445566);
    EXPECT_EQ(s.SubPanelBackgroundColor, 0x445566);
    EXPECT_EQ(s.ButtonShadowColor, 8421504);
    EXPECT_EQ(s.ButtonColorFrom, -16777200);
    EXPECT_EQ(s.ButtonColorTo, -16777201);
    EXPECT_EQ(s.ButtonFontColor, 0);
    EXPECT_EQ(s.ButtonOverColorFrom, -16777200);
    EXPECT_EQ(s.ButtonOverColorTo, -16777201);
    EXPECT_EQ(s.ButtonOverFontColor, 16777215);
    EXPECT_EQ(s.ButtonDisabledColorFrom, 8421504);
    EXPECT_EQ(s.ButtonDisabledColorTo, 12632256);
    EXPECT_EQ(s.ButtonDisabledFontColor, 8421504);
    EXPECT_EQ(s.BorderWidth, 1);
}

TEST(SkinIni, BorderWidthIsKeptBetweenOneAndSix)
{
    // Numbers are brought into 1 to 6: 9 and 7 give 6, 0 and -3 give 1. Text and an empty value
    // fall back to the default, which is also 1.
    const std::pair<std::string, int32_t> cas[] = {
        {"9", 6}, {"0", 1}, {"-3", 1}, {"1", 1}, {"6", 6}, {"3", 3}, {"7", 6}, {"trois", 1}, {"", 1},
    };
    Lecture l;
    for (const auto& [valeur, attendu] : cas)
        EXPECT_EQ(l.lit("[Skin]\nBorderWidth=" + valeur + "\n").BorderWidth, attendu) << valeur;
}

TEST(SkinIni, AColourThatIsNoIntegerGivesItsDefault)
{
    Lecture l;
    // The whole value must be a number: 12x, 3.5 and a lone space give the default. Negative
    // numbers are accepted, and $FF is read as 255.
    const ParametresSkin s = l.lit("[Skin]\nTitleFontColor=rouge\nFormColor=255\nButtonColorFrom=12x\n"
                                   "ButtonColorTo=-16777196\nButtonOverFontColor= \nButtonShadowColor=$FF\n"
                                   "FormCaptionColor=3.5\n");
    EXPECT_EQ(s.TitleFontColor, 0);
    EXPECT_EQ(s.FormColor, 255);
    EXPECT_EQ(s.ButtonColorFrom, -16777200);
    EXPECT_EQ(s.ButtonColorTo, -16777196);
    EXPECT_EQ(s.ButtonOverFontColor, 16777215);
    EXPECT_EQ(s.ButtonShadowColor, 255); // the class library also reads hexadecimal
    EXPECT_EQ(s.FormCaptionColor, -16777201);
}

TEST(SkinIni, TheLookFileReplacesTheBackgroundsWhateverTheIniHolds)
{
    Lecture l;
    // The three keys are present and valid here, yet the look's two colours win, the panel colour
    // serving both panel fields.
    const ParametresSkin s =
        l.lit("[Skin]\nFormBackgroundColor=1\nPanelBackgroundColor=2\nSubPanelBackgroundColor=3\n");
    EXPECT_EQ(s.FormBackgroundColor, 0x112233);
    EXPECT_EQ(s.PanelBackgroundColor, 0x445566);
    EXPECT_EQ(s.SubPanelBackgroundColor, 0x445566);
}

TEST(SkinIni, TheTitlePictureIsAnExistingFileOfTheProgramFolder)
{
    Lecture l;
    fs::create_directory(l.dossier / "images");
    writeFile(l.dossier / "titre.bmp", "BM");
    writeFile(l.dossier / "images" / "Bandeau.BMP", "BM");
    // This file really exists beside the program folder, so the values that climb out to it are
    // refused for where they lead and not because nothing is there.
    writeFile(l.dossier.path().parent_path() / "dehors.bmp", "BM");
    // Either slash works, case is ignored and the name found on disk is returned:
    // images\bandeau.bmp gives images/Bandeau.BMP. A leading backslash still means the program
    // folder. A control character, a missing file, a folder, an empty value or a way out of the
    // folder gives an empty picture.
    const std::pair<std::string, fs::path> cas[] = {
        {"titre.bmp", l.dossier / "titre.bmp"},
        {"images\\bandeau.bmp", l.dossier / "images" / "Bandeau.BMP"},
        {".\\titre.bmp", l.dossier / "titre.bmp"},
        {"\\titre.bmp", l.dossier / "titre.bmp"},
        {"images/bandeau.bmp", l.dossier / "images" / "Bandeau.BMP"},
        {"tit\x01re.bmp", {}},
        {"absent.bmp", {}},
        {"..\\dehors.bmp", {}},
        {"images\\..\\..\\dehors.bmp", {}},
        {"images", {}},
        {"", {}},
        {(l.dossier / "titre.bmp").string(), l.dossier / "titre.bmp"},
    };
    for (const auto& [valeur, attendu] : cas)
        EXPECT_EQ(l.lit("[Skin]\nTitleBackgroundPicture=" + valeur + "\n").TitleBackgroundPicture, attendu.string())
            << valeur;
    // It lies outside the temporary folder, so the test removes it itself.
    fs::remove(l.dossier.path().parent_path() / "dehors.bmp");
}

TEST(SkinIni, ATitlePictureOnADriveGoesThroughTheDrivesFolder)
{
    Lecture l;
    // Drive letters are looked up as lower-case folders under ZR8_DRIVES: C:\Skins\TITRE.bmp
    // becomes drives/c/skins/titre.bmp.
    zr8::test::ScopedEnv lecteurs("ZR8_DRIVES", (l.dossier / "drives").string());
    fs::create_directories(l.dossier / "drives" / "c" / "skins");
    writeFile(l.dossier / "drives" / "c" / "skins" / "titre.bmp", "BM");
    EXPECT_EQ(l.lit("[Skin]\nTitleBackgroundPicture=C:\\Skins\\TITRE.bmp\n").TitleBackgroundPicture,
              (l.dossier / "drives" / "c" / "skins" / "titre.bmp").string());
    // The two parent steps go from skins to c and then above the drive's own folder, and the
    // picture is empty.
    EXPECT_EQ(l.lit("[Skin]\nTitleBackgroundPicture=c:\\skins\\..\\..\\titre.bmp\n").TitleBackgroundPicture, "");
}

TEST(SkinIni, WritingPutsEveryKeyButTheBorderWidthAndReadsBackTheSame)
{
    Lecture l;
    writeFile(l.dossier / "titre.bmp", "BM");
    // The file starts with a border width and a foreign section, both of which must survive the
    // writing unchanged and in place.
    writeFile(l.dossier / "zozivezo.INI", "[Skin]\r\nBorderWidth=9\r\n[Resize]\r\nLeft=3\r\n");
    ParametresSkin s = skinModifie();
    s.TitleBackgroundPicture = (l.dossier / "titre.bmp").string();
    FichierIni ini(l.dossier / "zozivezo.INI");
    EcritValeursSkin(ini, s);
    ASSERT_TRUE(ini.Enregistre());
    // The whole text is compared, so key order, CRLF line ends and the position of the added keys
    // inside [Skin] all count.
    EXPECT_EQ(readFile(l.dossier / "zozivezo.INI"),
              "[Skin]\r\nBorderWidth=9\r\nTitleBackgroundPicture=" + s.TitleBackgroundPicture +
                  "\r\nTitleFontColor=101\r\nFormColor=102\r\nFormCaptionColor=103\r\nFormCaptionFontColor=104\r\n"
                  "FormBackgroundColor=105\r\nPanelBackgroundColor=106\r\nSubPanelBackgroundColor=107\r\n"
                  "ButtonShadowColor=108\r\nButtonColorFrom=109\r\nButtonColorTo=110\r\nButtonFontColor=111\r\n"
                  "ButtonOverColorFrom=112\r\nButtonOverColorTo=113\r\nButtonOverFontColor=114\r\n"
                  "ButtonDisabledColorFrom=115\r\nButtonDisabledColorTo=116\r\nButtonDisabledFontColor=117\r\n"
                  "[Resize]\r\nLeft=3\r\n");

    // Reading takes the backgrounds from the look, so the look must hold the saved 105 and 106 for
    // the round trip to match.
    l.look.CouleurFondFormulaire = 105;
    l.look.CouleurFondPanneau = 106;
    ParametresSkin relu;
    LitValeursSkin(FichierIni(l.dossier / "zozivezo.INI"), l.dossier.path(), l.look, relu);
    s.SubPanelBackgroundColor = 106; // always the look's panel colour
    // The skin's own 4 was not written; the file still says 9, which reading cuts to 6.
    s.BorderWidth = 6;
    EXPECT_EQ(relu.TitleBackgroundPicture, s.TitleBackgroundPicture);
    EXPECT_EQ(valeurs(relu), valeurs(s));
}

TEST(SkinIni, WithoutTheEditorTheSavedBackgroundsAreTheLookColours)
{
    Lecture l;
    ParametresSkin s = l.lit("[Skin]\nFormBackgroundColor=1\nSubPanelBackgroundColor=3\n");
    // The values are looked up in this same object, so nothing has to be saved to disk first.
    FichierIni ini(l.dossier / "zozivezo.INI");
    EcritValeursSkin(ini, s);
    EXPECT_EQ(ini.LitEntier("Skin", "FormBackgroundColor", 0), 0x112233);
    EXPECT_EQ(ini.LitEntier("Skin", "PanelBackgroundColor", 0), 0x445566);
    EXPECT_EQ(ini.LitEntier("Skin", "SubPanelBackgroundColor", 0), 0x445566);
    // The fallback text comes back because the key is in neither the file nor what was written.
    EXPECT_EQ(ini.LitTexte("Skin", "BorderWidth", "absent"), "absent");
}

class SkinProgramme : public ::testing::Test {
protected:
    TempFolder racine;
    zr8::test::ScopedEnv env{"ZR8_ROOT", racine.path().string()};
    zr8::test::ScriptedMessages boites;

    void SetUp() override
    {
        Etat().NomProgramme = "zozivezo";
        Etat().Dossiers.RepProgramme = racine.path();
        Etat().Look = ValeursLook{};
        Skin() = ParametresSkin{};
    }
};

TEST_F(SkinProgramme, TheProgramIniIsReadAndWrittenThrough)
{
    writeFile(racine / "zozivezo.INI", "[Skin]\nTitleFontColor=77\nBorderWidth=4\n");
    EXPECT_EQ(LitSkin(), 1);
    EXPECT_EQ(Skin().TitleFontColor, 77);
    EXPECT_EQ(Skin().BorderWidth, 4);
    EXPECT_EQ(Skin().FormBackgroundColor, ValeursLook{}.CouleurFondFormulaire);
    Skin().ButtonFontColor = 88;
    EXPECT_EQ(EcritSkin(), 1);
    // A new FichierIni reads the file again, which proves that the value reached the disk.
    EXPECT_EQ(FichierIni(racine / "zozivezo.INI").LitEntier("Skin", "ButtonFontColor", 0), 88);
    EXPECT_TRUE(boites.shown.empty());
}

TEST_F(SkinProgramme, AnUnreadableIniIsReportedAndTheSkinKeepsItsValues)
{
    // A folder with the INI's name makes both reading and writing fail.
    fs::create_directory(racine / "zozivezo.INI");
    Skin().TitleFontColor = 5;
    EXPECT_EQ(LitSkin(), 0);
    EXPECT_EQ(EcritSkin(), 0);
    EXPECT_EQ(Skin().TitleFontColor, 5);
    // One box for each failed call.
    ASSERT_EQ(boites.shown.size(), 2u);
    // The mask keeps the icon part of the style and drops the bits that choose the buttons.
    EXPECT_EQ(boites.shown[0].style & 0xF0, zr8::BoiteIconeErreur);
}
