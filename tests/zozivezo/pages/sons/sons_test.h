#pragma once
// What the dialog tests share: a temporary program root with its data, messages and
// instructions folders in the program state, the sound template, and the stand-in recorder
// placed as "sndrec32" in a folder of this test's own put first in PATH, which writes each
// start ("<cwd>|<argument>") to a file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/gui_app.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_folder.h"
#include "libs/store/etat_programme.h"

namespace zr8::test {

class SonsTest : public ::testing::Test {
protected:
    SonsTest()
    {
        guiApp();
        auto& d = Etat().Dossiers;
        d.RepProgramme = racine.path() / "prog";
        d.RepDonnees = racine.path() / "DONNEES";
        d.RepMessages = d.RepDonnees / "MESSAGES";
        d.RepConsignes = d.RepDonnees / "CONSIGNES";
        for (const auto& p : {d.RepProgramme, d.RepMessages, d.RepConsignes})
            std::filesystem::create_directories(p);
        writeFile(d.RepProgramme / "system.wav", Modele);
    }
    ~SonsTest() override
    {
        Etat().Dossiers = {};
        Etat().LibellePeripheriqueES.clear();
    }

    void placeEnregistreur()
    {
        std::filesystem::create_directories(Enregistreur.parent_path());
        std::filesystem::copy_file(std::filesystem::path(ZR8_TEST_BIN_DIR) / "zr8_record_args", Enregistreur);
    }
    // The recorder's starts so far.
    std::vector<std::string> lancements() const
    {
        std::vector<std::string> l;
        std::istringstream flux(readFile(appels));
        for (std::string ligne; std::getline(flux, ligne);)
            l.push_back(ligne);
        return l;
    }

    static inline const std::string Modele = "RIFF modele";
    TempFolder racine;
    const std::filesystem::path Enregistreur = racine.path() / "outils" / "sndrec32";
    ScopedEnv chemin{"PATH", Enregistreur.parent_path().string() + ":" + std::getenv("PATH")};
    const std::filesystem::path appels = racine.path() / "appels.txt";
    ScopedEnv fichierAppels{"ZR8_RECORD_FILE", appels.string()};
    ScriptedMessages boites;
};

} // namespace zr8::test
