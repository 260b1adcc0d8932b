// The settings program on the demo configuration, as a new user would try it: the demo device's
// model and one input's text message changed, Ok, then Fichier > Envoyer. The device file
// changes by exactly the model, the counts the model set and that message.
#include <QTimer>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#include "services/recorder/configuration_demo.h"
#include "tests/support/gui_app.h"
#include "tests/support/octets_enregistrement.h"
#include "tests/support/ports_de_test.h"
#include "tests/support/racine_demo.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_folder.h"
#include "zozivezo/entree.h"
#include "zozivezo/pages/devices/form_periph_io.h"
#include "libs/store/etat_programme.h"
#include "zozivezo/window/arbre_reglage.h"
#include "zozivezo/window/form_reglage.h"
#include "zozivezo/window/hote_fiches.h"
#include "zozivezo/window/logique/noeuds.h"

namespace fs = std::filesystem;

TEST(PagePeripheriqueDemo, ModelAndMessageReachTheDeviceFile)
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
    const fs::path fichier = racine / "DONNEES" / "peripheriques_v2.dat";
    const auto lit = [&] {
        std::ifstream f(fichier, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    std::string attendu = lit();
    ASSERT_EQ(attendu.size(), 27803u);
    ASSERT_EQ(LitEntier(attendu, 39), 0) << "the demo device is a NetIO 2";

    ScriptedMessages boites; // the window's own questions (save, quit) are answered Ok
    bool page = false;
    QTimer::singleShot(0, [&] {
        TFormReglage* f = FormReglage();
        if (!f)
            return;
        f->Arbre->SelectionneNoeud(ChercheNoeudPropriete(f->Arbre->ListBoxTreeData, "PERIPHERIQUE", "1", "SETUP"));
        auto* p = dynamic_cast<TFormPeriphIO*>(f->Hote->FicheCourante());
        if (!p)
            return;
        p->LstModeles->setCurrentIndex(p->IndexListeModele(2)); // NetIO-SX
        p->Lignes[2].DynEditTxtEntree->setText("Porte du quai");
        p->ButtonOkClick();
        EXPECT_FALSE(p->DonneesModifiees);
        EXPECT_TRUE(boites.shown.empty()) << "the page's check passes";
        f->MenuFichierEnvoiClick();
        page = true;
        f->close();
    });
    EXPECT_EQ(WinMain({}), 0);
    EXPECT_TRUE(page);
    Etat().FlagFinApplication = 0;

    PoseEntier(attendu, 39, 2);
    PoseEntier(attendu, 22799, 4); // 8 outputs do not fit NetIO-SX's steps: its minimum
    PoseTexte(attendu, 7563 + 81 * 2, "Porte du quai");
    EXPECT_EQ(LitEntier(lit(), 22795), 8) << "8 inputs fit NetIO-SX";
    EXPECT_EQ(lit(), attendu);
}
