#pragma once
// The small dialogs' tests: a temporary program folder, empty tables, the default skin and look,
// and the modal runner answering each dialog with a scripted action (none: the real modal loop).
#include <QDialog>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "tests/support/gui_app.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_folder.h"
#include "zozivezo/pages/frame/execution_modale.h"
#include "libs/store/dossiers.h"
#include "libs/store/etat_programme.h"
#include "libs/store/langue.h"
#include "libs/store/skin.h"
#include "libs/store/tables/tables_parametres.h"

namespace dialogues_test {

using zr8::test::readFile;
using zr8::test::TempFolder;
using zr8::test::writeFile;

class Dialogues : public ::testing::Test {
protected:
    TempFolder racine;
    zr8::test::ScopedEnv root{"ZR8_ROOT", racine.path().string()};
    zr8::test::ScriptedMessages boites;
    std::vector<ClasseFiche> classes; // the dialogs the runner was given, in order

    void SetUp() override
    {
        zr8::test::guiApp();
        Etat().NomProgramme = "zozivezo";
        Etat().Dossiers = DossiersDe(racine.path());
        Etat().Look = ValeursLook{};
        Skin() = ParametresSkin{};
        Langue() = TablesLangue{};
        VideTables();
    }
    void TearDown() override
    {
        FixeExecuteurModal(nullptr);
        VideTables();
        Langue() = TablesLangue{};
        Etat().Look = ValeursLook{};
    }
    // Every dialog run through the runner gets `action` and ends with the result it returns.
    void Repond(std::function<int(ClasseFiche, QDialog&)> action)
    {
        FixeExecuteurModal([this, action](ClasseFiche c, QDialog& d) {
            classes.push_back(c);
            return action(c, d);
        });
    }
};

// Sends a key to a widget as the keyboard would.
inline void touche(QWidget* w, Qt::Key k) { QTest::keyClick(w, k); }

} // namespace dialogues_test
