// The object commands as a new user tries them on the demo configuration: Fichier > Caméras >
// Supprimer on a demo camera asks twice and removes it; after Fichier > Envoyer it is in neither
// the camera file nor the recorder's channel table, and the deferred actions hold the removal of
// its folder. Then Fichier > Caméras > Ajouter shows the new camera's page, its node selected.
// The guide names the users' add item as the window shows it.
#include <QAction>
#include <QTreeWidget>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>

#include "platform/qt/texte_qt.h"
#include "tests/support/octets_enregistrement.h"
#include "tests/support/programme_demo.h"
#include "tests/zozivezo/window/commandes/declenche_menu.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_camera.h"
#include "libs/store/etat_programme.h"
#include "zozivezo/window/camera/form_camera.h"

namespace fs = std::filesystem;

namespace {

std::string colonne(TFormReglage& f, int c)
{
    const int i = f.Arbre->IndexNoeud(f.TreeViewRec->currentItem());
    return i < 0 ? std::string() : LitColonneTreeView(f.Arbre->ListBoxTreeData.Lignes[size_t(i)], c);
}

// The settings guide names the users' add item as the demo's window shows it, in the tree's
// pop-up and in Fichier > Utilisateurs (the language table's caption, not the designed one).
TEST(DemoCommandes, TheGuideNamesTheUsersAddItemAsTheWindowShowsIt)
{
    zr8::test::ProgrammeDemo demo;
    ASSERT_TRUE(demo.Ecrite());
    QString popup, menu;
    EXPECT_TRUE(demo.Lance([&](TFormReglage& f) {
        if (auto* a = f.findChild<QAction*>("MenuUtilisateursAjouter"))
            popup = a->text().remove('&');
        if (auto* a = f.findChild<QAction*>("MenuUtilAjout"))
            menu = a->text().remove('&');
    }));
    EXPECT_EQ(popup, "Ajouter");
    EXPECT_EQ(menu, "Ajouter");
    std::ifstream fichier(std::string(ZR8_SOURCE_DIR) + "/docs/settings/README.md", std::ios::binary);
    const std::string guide =
        std::regex_replace(std::string{std::istreambuf_iterator<char>(fichier), {}}, std::regex("\\s+"), " ");
    const std::string item = "\"" + popup.toStdString() + "\"";
    EXPECT_NE(guide.find("\"Utilisateurs\" > " + item), std::string::npos);
    EXPECT_NE(guide.find("\"Fichier\" > \"Utilisateurs\" > " + item), std::string::npos);
    EXPECT_EQ(guide.find("Ajouter utilisateur"), std::string::npos);
}

TEST(DemoCommandes, ACameraAddedShowsItsPageADemoCameraDeletedLeavesTheFiles)
{
    zr8::test::ProgrammeDemo demo;
    ASSERT_TRUE(demo.Ecrite());
    const auto avant = LitEnregistrements<ParametresCamera>(demo.Donnees() / "cameras_v1.dat");
    ASSERT_TRUE(avant && avant->size() >= 3);
    const ParametresCamera cam3 = (*avant)[2];
    ASSERT_EQ(cam3.Id(), 3);

    int32_t nouvelle = 0;
    std::string libelleAffiche, questions;
    EXPECT_TRUE(demo.Lance([&](TFormReglage& f) {
        Etat().Reglages.PingAvantConnexion = 0;
        f.Arbre->SelectionneNoeud(ChercheNoeud(f.Arbre->ListBoxTreeData, "CAMERA", 3, "SETUP"));
        demo.Boites.answers = {zr8::ReponseOui, zr8::ReponseOui};
        declenche(f, "MenuCameraSuppr");
        for (const zr8::DemandeMessage& d : demo.Boites.shown)
            questions += std::to_string(d.numeroMessage) + " ";
        demo.Boites.answers = {zr8::ReponseOui};
        f.MenuFichierEnvoiClick();

        declenche(f, "MenuCameraAjout");
        nouvelle = std::atoi(colonne(f, 2).c_str());
        auto* page = dynamic_cast<TFormCamera*>(FicheDeClasse(ClasseFiche::TFormCamera).Page);
        if (page && page->isVisible() && page->IdDonnees == nouvelle && colonne(f, 3) == "SETUP")
            libelleAffiche = zr8::depuisQString(page->EditLibelle->text());
    }));
    EXPECT_EQ(nouvelle, int32_t(avant->size()) + 1) << "the highest id plus one";
    EXPECT_EQ(libelleAffiche, "CAM3") << "the new camera's page, with the smallest free label";
    EXPECT_EQ(questions, "7 74 ");

    const auto apres = LitEnregistrements<ParametresCamera>(demo.Donnees() / "cameras_v1.dat");
    ASSERT_TRUE(apres);
    EXPECT_EQ(apres->size(), avant->size() - 1) << "saved before the add";
    for (const ParametresCamera& c : *apres)
        EXPECT_NE(c.Id(), 3);
    const std::string enregistreur = zr8::test::readFile(demo.Donnees() / "enregistreurs_v1.dat");
    ASSERT_EQ(enregistreur.size(), 7805u);
    for (std::size_t v = 0; v < 120; ++v)
        EXPECT_NE(zr8::test::LitEntier(enregistreur, 83 + 4 * v), 3) << "channel " << v + 1;
    EXPECT_EQ(zr8::test::readFile(demo.Donnees() / "filemanager.txt"),
              "RemoveDir\t" + cam3.DossierStockage() + "\r\n");
}

} // namespace
