// The settings program on the demo configuration, as a new user would try it: a text file of
// three plates imported with two cameras through "Fichier > Importer un fichier", then
// "Fichier > Envoyer": the tree lists the plates in order and plaques_v1.dat holds them with
// those cameras.
#include <QAction>
#include <fstream>
#include <gtest/gtest.h>

#include "tests/support/dialogue_modal.h"
#include "tests/support/programme_demo.h"
#include "zozivezo/pages/import_plaques/d_import_plaques.h"
#include "libs/store/fichier_plaques.h"
#include "zozivezo/window/logique/noeuds.h"

namespace {

using namespace zr8::test;

// Follows three plates from a text file through the import dialog to the tree and then to the
// saved file. The plate file is read before the program runs and again after it, while the tree is
// captured inside the run, between the import and the send. NoeudsPlaques keeps the tree lines
// whose columns 1 and 3 mark a plate of the setup branch and returns their labels in tree order,
// so the comparison covers order as well as content.
std::vector<std::string> NoeudsPlaques(const ListeNoeuds& arbre)
{
    std::vector<std::string> libelles;
    for (const std::string& l : arbre.Lignes)
        if (LitColonneTreeView(l, 1) == "BDD_PLAQUE" && LitColonneTreeView(l, 3) == "SETUP")
            libelles.push_back(LitColonneTreeView(l, 0));
    return libelles;
}

TEST(ImportPlaquesDemo, ThreePlatesWithTwoCamerasReachTheTreeAndTheFile)
{
    ProgrammeDemo demo;
    ASSERT_TRUE(demo.Ecrite());
    demo.Connexions = {{"administrateur", "demo"}};
    const auto avant = LitFichierPlaques(demo.Donnees());
    // The demo must already hold plates, otherwise the test could not show that an import keeps
    // them.
    ASSERT_TRUE(avant && !avant->empty());
    const std::filesystem::path texte = demo.Racine() / "liste.txt";
    // Binary mode keeps the CR LF pairs as written. The plates are neither sorted nor normalised,
    // so both steps have to be done by the program.
    std::ofstream(texte, std::ios::binary) << "ab-123-cd\r\nZZ-999-AA\r\nBC456DE\r\n";
    std::vector<std::string> arbre;
    int32_t cam1 = 0, cam2 = 0;
    ASSERT_TRUE(demo.Lance([&](TFormReglage& f) {
        // The ids are read while the program runs and kept outside the lambda, for the check of
        // the saved file at the end.
        cam1 = Tables().ParametresCameras[0].Id();
        cam2 = Tables().ParametresCameras[1].Id();
        auto* item = f.findChild<QAction*>("MenuImportPlaques");
        ASSERT_NE(item, nullptr);
        // The script is set before the menu item is triggered, since the dialog is modal and
        // trigger() does not return until it closes.
        pendantDialogue<TDImportPlaques>([texte](TDImportPlaques& d) {
            // Takes the place of the file picker, which would otherwise wait for a user.
            d.ChoixFichier = [texte](QWidget*, const QString&, const QString&) {
                return QString::fromStdString(texte.string());
            };
            d.BtnSelRepClick();
            d.ListBoxCams->item(0)->setSelected(true);
            d.ListBoxCams->item(1)->setSelected(true);
            d.ButtonOkClick();
        });
        item->trigger();
        demo.Boites.answers = {zr8::ReponseOui}; // "Enregistrer les modifications ?"
        // Taken before the send, so it shows what the import alone did to the tree.
        arbre = NoeudsPlaques(f.Arbre->ListBoxTreeData);
        f.MenuFichierEnvoiClick();
    }));
    std::vector<std::string> attendues{"AB123CD", "BC456DE", "ZZ999AA"};
    for (const ParametresPlaque& p : *avant)
        attendues.push_back(p.Plaque());
    // The tree must list old and new plates in one sorted order, not the new ones after the old.
    std::sort(attendues.begin(), attendues.end());
    EXPECT_EQ(arbre, attendues);

    const auto apres = LitFichierPlaques(demo.Donnees());
    ASSERT_TRUE(apres);
    // Three more than before: the plates already there stay, and none of the three was skipped as
    // a duplicate.
    ASSERT_EQ(apres->size(), avant->size() + 3);
    int importees = 0;
    for (const ParametresPlaque& p : *apres) {
        const std::string plaque = p.Plaque();
        if (plaque != "AB123CD" && plaque != "BC456DE" && plaque != "ZZ999AA")
            continue;
        ++importees;
        const auto liste = p.ListeCameras();
        EXPECT_EQ(liste.compte(), 2) << plaque;
        EXPECT_EQ(liste.entier(0), cam1) << plaque;
        EXPECT_EQ(liste.entier(1), cam2) << plaque;
        EXPECT_EQ(p.NumeroWiegand(), 0u) << plaque;
    }
    EXPECT_EQ(importees, 3);
}

} // namespace
