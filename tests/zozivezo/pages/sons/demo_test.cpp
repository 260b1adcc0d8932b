// The settings program on the demo configuration: the device page's "Libellés des entrées /
// sorties" opens the labels dialog for the saved label (the file follows a new one at the save),
// and its "Ok" writes the device's labels file in DONNEES.
#include <QTimer>
#include <gtest/gtest.h>

#include "services/recorder/configuration_demo.h"
#include "tests/support/dialogue_modal.h"
#include "tests/support/gui_app.h"
#include "tests/support/ports_de_test.h"
#include "tests/support/racine_demo.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_folder.h"
#include "zozivezo/entree.h"
#include "zozivezo/pages/devices/form_periph_io.h"
#include "zozivezo/pages/sons/d_libelles_es.h"
#include "libs/store/etat_programme.h"
#include "zozivezo/window/arbre_reglage.h"
#include "zozivezo/window/form_reglage.h"
#include "zozivezo/window/hote_fiches.h"
#include "zozivezo/window/logique/noeuds.h"

namespace fs = std::filesystem;

TEST(LibellesESDemo, TheDevicePageButtonWritesTheLabelsFile)
{
    using namespace zr8::test;
    guiApp();
    TempFolder racine;
    ScopedEnv root{"ZR8_ROOT", racine.path().string()};
    ScopedEnv runtime{"ZR8_RUNTIME_DIR", (racine / "run").string()};
    CopieRacineDemo(racine.path());
    ASSERT_TRUE(zr8::test::EcritDemoDeTest(racine.path()));
    Etat().NomProgramme = "zozivezo";
    Etat().FlagFinApplication = 0;
    Etat().Reglages = ReglagesProgramme{};

    ScriptedMessages boites;
    std::string libelle;
    QString titre;
    QTimer::singleShot(0, [&] {
        TFormReglage* f = FormReglage();
        if (!f)
            return;
        f->Arbre->SelectionneNoeud(ChercheNoeudPropriete(f->Arbre->ListBoxTreeData, "PERIPHERIQUE", "1", "SETUP"));
        auto* p = dynamic_cast<TFormPeriphIO*>(f->Hote->FicheCourante());
        if (!p)
            return;
        // Typed, not saved: the file keeps the saved label's name until the save renames it.
        p->EditLibelle->setText("Quai / Nord");
        libelle = "Quai / Nord";
        pendantDialogue<TD_LibellesES>([&](TD_LibellesES& d) {
            titre = d.windowTitle();
            d.FixeCellule(1, 1, "Porte du quai");
            d.FixeCellule(2, 136, "Sirène");
            d.ButtonOkClick();
        });
        p->BoutonLibESClick();
        f->FermeSansQuestion();
    });
    EXPECT_EQ(WinMain({}), 0);
    Etat().FlagFinApplication = 0;

    ASSERT_FALSE(libelle.empty()) << "the device page was shown";
    EXPECT_EQ(titre, QString::fromUtf8("Libellé des entrées / sorties de PERIPH 1"));
    EXPECT_FALSE(fs::exists(racine / "DONNEES" / "Quai _ Nord.csv"));
    const std::string texte = readFile(racine / "DONNEES" / "PERIPH 1.csv");
    ASSERT_EQ(texte.size(), 17u + 134 * 4 + 10);
    EXPECT_TRUE(texte.starts_with("Porte du quai\t\t\r\n\t\t\r\n"));
    EXPECT_TRUE(texte.ends_with("\t\t\r\n\tSir\xE8ne\t\r\n"));
    EXPECT_TRUE(boites.shown.empty());
}
