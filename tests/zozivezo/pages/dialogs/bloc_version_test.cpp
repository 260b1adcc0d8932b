// The version block reader: hand-made blocks for each way a block can fall short, and the block
// the build embeds in this very program.
#include <gtest/gtest.h>
#include <string>

#include "platform/bloc_version.h"
#include "zozivezo/pages/dialogs/informations_version.h"

using namespace std::string_literals;

namespace {

// One entry of a block: path, zero byte, text, zero byte. The zeros are added as characters,
// because a plain literal would end at them.
std::string entree(const std::string& chemin, const std::string& valeur) { return chemin + '\0' + valeur + '\0'; }

// The eight hexadecimal digits given here are also the folder name in the path of each text key,
// so cle must use the same ones.
const std::string Traduction = entree("\\VarFileInfo\\Translation", "040c04e4");
std::string cle(const std::string& nom, const std::string& valeur)
{
    return entree("\\StringFileInfo\\040c04e4\\" + nom, valeur);
}

} // namespace

TEST(BlocVersion, EveryKeyIsReadUnderTheFirstTranslation)
{
    // The entry of the other translation comes last on purpose: a reader that ignored the
    // translation would end with autre as FileVersion.
    const std::string bloc = Traduction + cle("CompanyName", "Société") + cle("FileDescription", "d") +
                             cle("FileVersion", "1.2") + cle("InternalName", "i") + cle("LegalCopyright", "c") +
                             cle("LegalTrademarks", "t") + cle("OriginalFilename", "o") + cle("ProductName", "p") +
                             cle("ProductVersion", "1.2 (abc)") + cle("Comments", "m") +
                             entree("\\StringFileInfo\\04090000\\FileVersion", "autre");
    InformationsVersion v;
    v.Lit(bloc);
    EXPECT_TRUE(v.Lu);
    const std::string lus[] = {v.CompanyName,     v.FileDescription,  v.FileVersion, v.InternalName,
                               v.LegalCopyright,  v.LegalTrademarks,  v.OriginalFilename,
                               v.ProductName,     v.ProductVersion,   v.Comments};
    const std::string attendus[] = {"Société", "d", "1.2", "i", "c", "t", "o", "p", "1.2 (abc)", "m"};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(lus[i], attendus[i]) << i;
}

TEST(BlocVersion, ABlockThatFallsShortLeavesItsTextsEmpty)
{
    struct Cas {
        const char* nom;
        std::string bloc;
        // True as soon as a well-formed translation is found, even if no text follows. It does not
        // promise that a given text is filled.
        bool lu;
        std::string version, produit;
    };
    // The s suffix keeps a zero byte inside a literal. In the entry cut short, the zero after 1.2
    // is absent, so that text is not taken, while the complete entry before it still is.
    const Cas cas[] = {
        {"no block", "", false, "", ""},
        {"no translation", cle("FileVersion", "1.2"), false, "", ""},
        {"translation not hexadecimal", entree("\\VarFileInfo\\Translation", "zz0c04e4") + cle("FileVersion", "1"),
         false, "", ""},
        {"translation too short", entree("\\VarFileInfo\\Translation", "040c") + cle("FileVersion", "1"), false, "",
         ""},
        {"a key missing", Traduction + cle("ProductName", "p"), true, "", "p"},
        {"keys of another translation", Traduction + entree("\\StringFileInfo\\04090000\\FileVersion", "2"), true,
         "", ""},
        {"last entry cut short",
         Traduction + cle("ProductName", "p") + "\\StringFileInfo\\040c04e4\\FileVersion\0"s + "1.2", true, "", "p"},
        {"path without its text", Traduction + "\\StringFileInfo\\040c04e4\\FileVersion"s, true, "", ""},
    };
    for (const Cas& c : cas) {
        InformationsVersion v;
        v.Lit(c.bloc);
        EXPECT_EQ(v.Lu, c.lu) << c.nom;
        EXPECT_EQ(v.FileVersion, c.version) << c.nom;
        EXPECT_EQ(v.ProductName, c.produit) << c.nom;
    }
}

TEST(BlocVersion, TheBuildEmbedsTheProjectVersionInTheProgram)
{
    ASSERT_FALSE(zr8::blocVersionProgramme().empty());
    InformationsVersion v;
    // Without an argument, Lit reads the block of the running program.
    v.Lit();
    ASSERT_TRUE(v.Lu);
    // rfind from position 0 returns 0 only when the text starts with the project version; the
    // build may add something after it.
    EXPECT_EQ(v.FileVersion.rfind(ZR8_VERSION_PROJET, 0), 0u) << v.FileVersion;
    EXPECT_EQ(v.ProductVersion, v.FileVersion);
    // This is the name of the test program itself, so renaming it means changing this line.
    EXPECT_EQ(v.InternalName, "test_dialogues_blocs");
    EXPECT_EQ(v.FileDescription, "Tests");
    EXPECT_FALSE(v.ProductName.empty());
    EXPECT_FALSE(v.CompanyName.empty());
}
