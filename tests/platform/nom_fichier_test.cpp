/*
 * Checks how a label becomes a single file name: separators and zero bytes turn into underscores,
 * and a result that is just . or .. is refused.
 */
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "platform/nom_fichier.h"

namespace {

struct Cas {
    std::string libelle;
    std::string extension;
    std::optional<std::string> attendu;
};

} // namespace

TEST(NomFichier, LabelBecomesANameOfItsFolder)
{
    // The refusal looks at the joined name, not at the label: .. with .bmp becomes ...bmp, an
    // ordinary name that no longer leads to the parent folder.
    const Cas cas[] = {
        {"CAM1", ".bmp", "CAM1.bmp"},
        {"Entr\xE9" "e 1", ".ref", "Entr\xE9" "e 1.ref"}, // Windows-1252 bytes kept
        {"..\\..\\etc\\x", ".bmp", ".._.._etc_x.bmp"},
        {"a/b", ".ref", "a_b.ref"},
        {std::string("a\0b", 3), ".bmp", "a_b.bmp"},
        {"..", "", std::nullopt},
        {".", "", std::nullopt},
        {"", "", std::nullopt},
        {"..", ".bmp", "...bmp"},
        {"/", "", "_"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(zr8::fileNameFromLabel(c.libelle, c.extension), c.attendu) << c.libelle;
}

TEST(NomFichier, PlainNames)
{
    EXPECT_TRUE(zr8::isPlainFileName("CAM1.bmp"));
    EXPECT_TRUE(zr8::isPlainFileName("...bmp"));
    for (const char* nom : {"", ".", "..", "a/b", "a\\b", "/etc"})
        EXPECT_FALSE(zr8::isPlainFileName(nom)) << nom;
}
