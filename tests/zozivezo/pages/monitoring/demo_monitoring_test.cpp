// The settings program on the demo configuration, in this process with scripted boxes and
// pickers: the demo's first screen opened from the tree, a camera put in pane 1 and dragged to
// pane 2 (the two panes swap), the 2 x 2 mosaic picked, Ok, then the monitoring file written: only
// the layout and the two panes' values differ from the file as it was.
#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "depose_case.h"
#include "services/recorder/configuration_demo.h"
#include "tests/support/programme_demo.h"
#include "tests/support/selections_scriptees.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "zozivezo/pages/monitoring/case_mosaique.h"
#include "zozivezo/pages/monitoring/form_monitoring.h"
#include "zozivezo/pages/selections.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/etat_programme.h"
#include "libs/store/tables/sauveurs.h"
#include "libs/store/tables/tables_parametres.h"
#include "zozivezo/window/arbre_reglage.h"
#include "zozivezo/window/form_reglage.h"

namespace fs = std::filesystem;

namespace {

TEST(DemoMonitoring, ACameraDraggedAndAnotherLayoutChangeOnlyThoseBytesOfTheMonitoringFile)
{
    zr8::test::ProgrammeDemo demo;
    ASSERT_TRUE(demo.Ecrite());
    const fs::path fichier = demo.Donnees() / "monitorings_v1.dat";
    const auto avant = LitEnregistrements<ParametresMonitoring>(fichier);
    ASSERT_TRUE(avant && avant->size() == 1);
    zr8::test::SelectionsScriptees selections;
    int32_t idCamera = 0;
    selections.etapes.push_back([&](QDialog&) {
        idCamera = Tables().ParametresCameras[1].Id();
        EcritSelectionCameras(0, Tables().ParametresEnregistreurs[0].Id(), idCamera, 0);
        return 1;
    });

    bool pageOuverte = false, sauve = false;
    EXPECT_TRUE(demo.Lance([&](TFormReglage& f) {
        const VueEcranConst ecran = (*avant)[0].Ecran(0);
        const std::string id = std::to_string((*avant)[0].Id()) + "\t" + std::to_string(ecran.Id());
        f.Arbre->SelectionneNoeud(ChercheNoeudPropriete(f.Arbre->ListBoxTreeData, "MONITORING", id, "ECRAN"));
        auto* page = dynamic_cast<TFormMonitoring*>(FicheDeClasse(ClasseFiche::TFormMonitoring).Page);
        pageOuverte = page != nullptr;
        if (page) {
            QTest::mousePress(page->Panels[0], Qt::LeftButton, {}, QPoint(5, 5));
            page->MenuAjtCam->trigger();
            QTest::mousePress(page->Panels[0], Qt::LeftButton, {}, QPoint(5, 5));
            zr8::test::DeposeCase(1, *page->Panels[1]);
            page->findChild<QRadioButton*>("rbDispo03")->click();
            page->ButtonOkClick();
        }
        sauve = SauveParametresMonitorings(); // in place of "Fichier > Envoyer"
    }));
    ASSERT_TRUE(pageOuverte);
    ASSERT_TRUE(sauve);
    const auto apres = LitEnregistrements<ParametresMonitoring>(fichier);
    ASSERT_TRUE(apres && apres->size() == 1);
    ParametresMonitoring attendu = (*avant)[0];
    VueEcran ecran = attendu.Ecran(0);
    ecran.FixeMosaique(2);
    // The drag swaps the two panes: pane 0 takes what pane 1 held.
    const VueEcranConst ecranAvant = (*avant)[0].Ecran(0);
    for (const std::size_t champ : {ParametresEcran::VoletEnregistreur, ParametresEcran::VoletCamera,
                                    ParametresEcran::VoletPlan})
        ecran.Volets().fixeEntier(0, champ, ecranAvant.Volets().entier(1, champ));
    ecran.Volets().fixeEntier(1, ParametresEcran::VoletEnregistreur, Tables().ParametresEnregistreurs[0].Id());
    ecran.Volets().fixeEntier(1, ParametresEcran::VoletCamera, idCamera);
    EXPECT_NE(idCamera, 0);
    EXPECT_TRUE(std::equal(attendu.octets(), attendu.octets() + attendu.Taille, (*apres)[0].octets()));
}

} // namespace
