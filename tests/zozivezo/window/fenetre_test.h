#pragma once
// The settings window's tests: a temporary program root with a language file, empty tables, a
// clock that sleeps at once, and the window's modal dialogs counted instead of shown (the
// camera discovery of an empty configuration would otherwise wait for a user).
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <vector>

#include "tests/support/fake_clock.h"
#include "tests/support/attente_qt.h"
#include "tests/support/ecran_1280x800.h"
#include "tests/support/gui_app.h"
#include "tests/support/langue_minimale.h"
#include "tests/support/temp_folder.h"
#include "zozivezo/pages/frame/execution_modale.h"
#include "libs/store/dossiers.h"
#include "libs/store/etat_programme.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/verrous.h"

using zr8::test::attend;
using zr8::test::readFile;
using zr8::test::ScopedEnv;
using zr8::test::TempFolder;

class FormReglageTest : public ::testing::Test {
protected:
    TempFolder racine;
    ScopedEnv root{"ZR8_ROOT", racine.path().string()};
    ScopedEnv runtime{"ZR8_RUNTIME_DIR", (racine / "run").string()};
    zr8::test::FakeClock horloge;
    std::vector<ClasseFiche> dialogues; // the modal dialogs run, in order
    std::function<void(QDialog&)> pendantDialogue;

    void SetUp() override
    {
        // The window's least size (1024 x 768) fits on the smallest screen it is made for.
        zr8::test::Ecran1280x800();
        zr8::test::guiApp();
        zr8::setClock(&horloge);
        FixeExecuteurModal([this](ClasseFiche classe, QDialog& d) {
            dialogues.push_back(classe);
            if (pendantDialogue)
                pendantDialogue(d);
            return int(QDialog::Rejected);
        });
        Etat().NomProgramme = "zozivezo";
        Etat().FlagFinApplication = 0;
        Etat().UtilisateurConnecte = 0;
        Etat().Dossiers = DossiersDe(racine.path());
        Etat().Reglages = ReglagesProgramme{};
        Etat().Reglages.TitreFenetre = "ZR8";
        Etat().Look = ValeursLook{};
        CreeSemaphores();
        VideTables();
        // The window loads its language file at creation; without one it closes.
        zr8::test::EcritLangueMinimale(racine.path());
    }
    void TearDown() override
    {
        VideTables();
        Etat().FlagFinApplication = 0;
        FixeExecuteurModal(nullptr);
        zr8::setClock(nullptr);
    }
    std::string journal() { return readFile(racine / "zozivezo.log"); }
};
