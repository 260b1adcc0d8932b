// Discovery lines: the format, the column readers, the brand family and the list checks.
#include <gtest/gtest.h>

#include "zozivezo/window/decouverte/ligne_camera.h"

namespace {

// Four text columns of 20 characters, each followed by one blank, come before the port. The
// columns thus start at 0, 21, 42 and 63, and the port at 84.
TEST(LigneCameraTrouvee, ColonnesDeVingtEtPort)
{
    // The model has 24 characters, so its last four, "Long", are dropped and the next column keeps
    // its place.
    const std::string l = LigneCameraTrouvee({"Kelvaro", "UnModeleBeaucoupTropLong", "00-11", "10.0.0.2", 8080});
    EXPECT_EQ(l, "Kelvaro              UnModeleBeaucoupTrop 00-11                10.0.0.2             8080");
    EXPECT_EQ(ColonneCoupee(l, ColonneMarque), "Kelvaro");
    EXPECT_EQ(ColonneSansBlancs(l, ColonneModele), "UnModeleBeaucoupTrop");
    EXPECT_EQ(ColonneCoupee(l, ColonneMac), "00-11");
    EXPECT_EQ(ColonneCoupee(l, ColonneIp), "10.0.0.2");
    EXPECT_EQ(PortLigne(l), 8080);
    // A blank inside a column: cut at it, or only the trailing blanks removed.
    const std::string sony = LigneCameraTrouvee({"Sony", "Sony SNC EP520", "", "", 0});
    EXPECT_EQ(ColonneCoupee(sony, ColonneModele), "Sony");
    EXPECT_EQ(ColonneSansBlancs(sony, ColonneModele), "Sony SNC EP520");
    // A line that ends before the column begins gives an empty text, and 0 for the port.
    EXPECT_EQ(ColonneCoupee("court", ColonneMac), "");
    EXPECT_EQ(PortLigne("court"), 0);
}

// Only the end is trimmed: the blank inside "a b " stays, and a text made of blanks alone becomes
// empty.
TEST(SupprimeBlancsFin, EnPlace)
{
    for (auto [avant, apres] : {std::pair{"abc  ", "abc"}, {"a b ", "a b"}, {"   ", ""}, {"", ""}}) {
        std::string t = avant;
        SupprimeBlancsFin(t);
        EXPECT_EQ(t, apres);
    }
}

// The flag changes the answer for one brand, family 1 with it and 0 without. Two models of the
// house brand go to family 5 in spite of their brand; "ZEL-K41" without its IR stays in family 0.
TEST(FamilleMarque, Table)
{
    // The MAC and the address are single letters because the family depends on the brand and model
    // columns alone.
    auto ligne = [](const char* marque, const char* modele) { return LigneCameraTrouvee({marque, modele, "m", "i", 80}); };
    const struct {
        std::string ligne;
        bool brenvik;
        int famille;
    } cas[] = {
        {ligne("Qihan", "x"), false, 6},       {ligne("Huatu", "x"), false, 7},      {ligne("DAHUA", "x"), false, 5},
        {ligne("Dynlan", "x"), false, 4},      {ligne("Axis", "x"), false, 2},       {ligne("Sony", "x"), false, 3},
        {ligne("Uniview", "x"), false, 8},     {ligne("Brenvik", "x"), true, 1},     {ligne("Brenvik", "x"), false, 0},
        {ligne("Kelvaro", "ZEL-K41IR"), false, 5}, {ligne("Kelvaro", "ZEL-K5808"), true, 5},
        {ligne("Kelvaro", "ZEL-K41IR "), false, 5}, {ligne("Kelvaro", "ZEL-K41"), false, 0},
        {ligne("Kelvaro", "x"), false, 0},     {ligne("Autre", "x"), false, 0},
        // Only the brand column is looked at for the brand words.
        {ligne("Kelvaro", "Axis"), false, 0},
    };
    for (const auto& c : cas)
        EXPECT_EQ(FamilleMarque(c.ligne, c.brenvik), c.famille) << c.ligne << " brenvik " << c.brenvik;
}

// A MAC is compared as a whole column, so the beginning "00-4" does not match "00-40". The empty
// MAC matches the second line, whose column is blank.
TEST(ListeCameras, MacDejaListeeEtConflitIP)
{
    std::vector<std::string> lignes{LigneCameraTrouvee({"Axis", "a", "00-40", "10.0.0.2", 80}),
                                    LigneCameraTrouvee({"Axis", "b", "", "10.0.0.3", 80})};
    EXPECT_TRUE(CameraDejaListee(lignes, "00-40"));
    EXPECT_TRUE(CameraDejaListee(lignes, "")); // a second Axis answer without MAC
    EXPECT_FALSE(CameraDejaListee(lignes, "00-4"));
    EXPECT_FALSE(VerifieConflitsIP(lignes));
    // Takes the address of the second line under another MAC, which is enough for a conflict.
    lignes.push_back(LigneCameraTrouvee({"Sony", "s", "08-00", "10.0.0.3", 80}));
    EXPECT_TRUE(VerifieConflitsIP(lignes));
    EXPECT_FALSE(VerifieConflitsIP({}));
}

} // namespace
