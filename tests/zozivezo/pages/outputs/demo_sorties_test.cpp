// The settings program on the demo configuration, as a new user would try it: the demo's
// scheduled output given Monday 08H00 to 09H45 on its weekly grid and an impulse of 10
// seconds on the demo device's second output, Ok, then Fichier > Envoyer. The scheduled outputs
// file changes by exactly those bytes.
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
#include "tests/support/selections_scriptees.h"
#include "tests/support/temp_folder.h"
#include "zozivezo/entree.h"
#include "zozivezo/pages/grille_hebdo.h"
#include "zozivezo/pages/outputs/form_dlg_commande.h"
#include "zozivezo/pages/outputs/form_telecommande.h"
#include "libs/store/etat_programme.h"
#include "libs/store/tables/tables_parametres.h"
#include "zozivezo/window/arbre_reglage.h"
#include "zozivezo/window/form_reglage.h"
#include "zozivezo/window/hote_fiches.h"
#include "zozivezo/window/logique/noeuds.h"

namespace fs = std::filesystem;

namespace {

std::string lit(const fs::path& fichier)
{
    std::ifstream f(fichier, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

} // namespace

TEST(PagesSortiesDemo, AScheduledOutputEditedOnTheDemoReachesItsFile)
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
    const fs::path fichier = racine / "DONNEES" / "telecommandes_v1.dat";
    std::string octets = lit(fichier);
    ASSERT_EQ(octets.size(), 11117u);
    const int32_t id = LitEntier(octets, 4);
    int32_t peripherique = 0;
    ScriptedMessages boites;
    boites.answers = {zr8::ReponseOui};
    SelectionsScriptees selections;
    selections.etapes.push_back([&peripherique](QDialog& dialogue) {
        auto& d = dynamic_cast<TFormDlgCommande&>(dialogue);
        peripherique = Tables().ParametresPeripheriques[0].Id();
        d.LstPeriphs->setCurrentIndex(d.IndexListeSortie(peripherique, 2));
        d.RbImpulsion->click();
        d.SpinDuree->setValue(10);
        d.ButtonOkClick();
        return d.result();
    });
    bool page = false;
    QTimer::singleShot(0, [&] {
        TFormReglage* f = FormReglage();
        if (!f)
            return;
        f->Arbre->SelectionneNoeud(
            ChercheNoeudPropriete(f->Arbre->ListBoxTreeData, "TELECOMMANDE", std::to_string(id), "SETUP"));
        auto* p = dynamic_cast<TFormTelecommande*>(f->Hote->FicheCourante());
        if (!p)
            return;
        // The week as the editor holds it once Monday 08H00 to 09H45 is painted (the mouse work
        // of the editor has tests of its own).
        PlanningHebdo planning = p->PanelPlanning->Copie();
        for (std::size_t q = 32; q <= 39; ++q)
            planning[q] = 1;
        p->PanelPlanning->ChargePlanning(planning.data());
        p->PanelPlanning->TestModifications();
        p->BtnPeriphAjtClick();
        p->ButtonOkClick();
        EXPECT_FALSE(p->DonneesModifiees);
        EXPECT_TRUE(boites.shown.empty()) << "the page saved without a refusal";
        f->MenuFichierEnvoiClick();
        page = true;
        f->close();
    });
    EXPECT_EQ(WinMain({}), 0);
    EXPECT_TRUE(page);
    Etat().FlagFinApplication = 0;
    for (std::size_t q = 32; q <= 39; ++q)
        PoseOctet(octets, 29 + q, 1);
    PoseEntier(octets, 701, 1);
    PoseEntier(octets, 705 + 8, peripherique);
    PoseEntier(octets, 705 + 12, 2);
    PoseOctet(octets, 705 + 16, 0);
    PoseEntier(octets, 705 + 17, 10);
    EXPECT_EQ(lit(fichier), octets);
}
