// The start check of the program's folder: a $ZR8_ROOT that is not a folder is refused with a
// box naming it; an unset root or a folder passes without a word.
#include <gtest/gtest.h>

#include "libs/store/racine_programme.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"

namespace {

using namespace zr8::test;

TEST(RacineProgramme, ARootThatIsNoFolderIsRefusedWithABoxNamingIt)
{
    TempFolder dossier;
    writeFile(dossier.path() / "fichier", "x");
    struct Cas {
        std::string racine;
        bool refusee;
    };
    const Cas cas[] = {
        {"", false},
        {dossier.path().string(), false},
        {(dossier.path() / "absent").string(), true},
        {(dossier.path() / "fichier").string(), true},
        {(dossier.path() / "absent" / "DONNEES").string(), true},
    };
    for (const auto& c : cas) {
        ScopedEnv racine("ZR8_ROOT", c.racine);
        ScriptedMessages boites;
        EXPECT_EQ(VerifieRacineProgramme("Visualisateur"), !c.refusee) << c.racine;
        EXPECT_EQ(VerifieRacineProgramme("zr8_dis", false), !c.refusee) << c.racine;
        if (!c.refusee) {
            EXPECT_TRUE(boites.shown.empty()) << c.racine;
            continue;
        }
        // One box, from the program that may show one.
        ASSERT_EQ(boites.shown.size(), 1u) << c.racine;
        const zr8::DemandeMessage& boite = boites.shown.front();
        EXPECT_EQ(boite.texte, "Le dossier du programme \"" + c.racine +
                                   "\" (ZR8_ROOT) n'existe pas ou n'est pas un dossier.");
        EXPECT_EQ(boite.titre, "Visualisateur");
        EXPECT_EQ(boite.style, zr8::BoiteOk | zr8::BoiteIconeErreur);
    }
}

} // namespace
