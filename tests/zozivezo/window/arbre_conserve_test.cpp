// The settings program on the demo: the tree keeps the branches the user opened, its selection
// and the page shown through a saved label, changes of language, a send and a restore, which
// rebuild it.
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <set>

#include "platform/qt/texte_qt.h"
#include "tests/support/programme_demo.h"
#include "zozivezo/pages/backup/form_backup.h"
#include "zozivezo/pages/frame/actions_hote.h"
#include "zozivezo/window/camera/form_camera.h"
#include "zozivezo/window/logique/noeuds.h"

namespace {

// What the user sees of the tree and the page: the open branches and the selected node by their
// object, id and property (their labels follow the language), the page shown.
struct Vue {
    std::set<std::string> ouverts;
    std::string selection;
    QWidget* page = nullptr;
    bool pageVisible = false;

    bool operator==(const Vue&) const = default;
};

std::string cle(const std::string& noeud, int index)
{
    const std::string objet = LitColonneTreeView(noeud, 1);
    return objet.empty() ? "#" + std::to_string(index)
                         : objet + "/" + LitColonneTreeView(noeud, 2) + "/" + LitColonneTreeView(noeud, 3);
}

Vue vue(TFormReglage& f)
{
    Vue v;
    const auto& lignes = f.Arbre->ListBoxTreeData.Lignes;
    for (int i = 0; i < f.Arbre->NombreNoeuds(); ++i) {
        QTreeWidgetItem* n = f.Arbre->Noeud(i);
        if (n->isExpanded())
            v.ouverts.insert(cle(lignes[std::size_t(i)], i));
        if (n == f.TreeViewRec->currentItem())
            v.selection = cle(lignes[std::size_t(i)], i);
    }
    v.page = f.Hote->FicheCourante();
    v.pageVisible = v.page && v.page->isVisible();
    return v;
}

void PrintTo(const Vue& v, std::ostream* os)
{
    *os << "selection " << v.selection << ", page " << v.page << (v.pageVisible ? " shown" : " hidden") << ", open:";
    for (const std::string& o : v.ouverts)
        *os << " " << o;
}

} // namespace

TEST(ArbreDemo, BranchesSelectionAndPageStayThroughASavedLabelLanguagesASendAndARestore)
{
    zr8::test::ProgrammeDemo demo;
    ASSERT_TRUE(demo.Ecrite());
    const std::filesystem::path dossier = demo.Racine() / "sauvegardes";
    struct Etape {
        const char* nom;
        Vue avant, apres;
    };
    std::vector<Etape> etapes;
    std::string cam2;
    EXPECT_TRUE(demo.Lance([&](TFormReglage& f) {
        Etat().Reglages.PingAvantConnexion = 0;
        ActionsHoteFiches().EnvoieReload = [] {}; // the restore's reload: no datagram to the recorder's port
        const auto noeud = [&](const char* objet, const std::string& id, const char* propriete) {
            return f.Arbre->Noeud(ChercheNoeudPropriete(f.Arbre->ListBoxTreeData, objet, id, propriete));
        };
        const std::string cam1 = std::to_string(Tables().ParametresCameras[0].Id());
        cam2 = std::to_string(Tables().ParametresCameras[1].Id());
        f.TreeViewRec->setCurrentItem(noeud("CAMERA", cam1, "SETUP"));
        // The user opens the alarms and turns every other camera's branch over (a closed one
        // opens, an open one closes).
        noeud("ENVOIALARME", "0", "ROOT")->setExpanded(true);
        for (int32_t i = 1; i < Tables().NbCameras; ++i) {
            QTreeWidgetItem* camera = noeud("CAMERA", std::to_string(Tables().ParametresCameras[std::size_t(i)].Id()), "CAMERA");
            camera->setExpanded(!camera->isExpanded());
        }
        const auto fait = [&](const char* nom, const std::function<void()>& action) {
            const Vue avant = vue(f);
            action();
            QApplication::processEvents();
            etapes.push_back({nom, avant, vue(f)});
        };
        fait("label saved", [&] {
            auto* camera = dynamic_cast<TFormCamera*>(f.Hote->FicheCourante());
            if (!camera)
                return;
            camera->EditLibelle->setText("CAM1B");
            demo.Boites.answers = {zr8::ReponseOui}; // the folder question
            camera->ButtonOkClick();
            QTest::qWaitFor([&] { return !f.Arbre->TimerArbre->isActive(); }); // the tree's rebuild
        });
        fait("German", [&] { f.MenuLangClick(3); });
        fait("French", [&] { f.MenuLangClick(1); });
        fait("send", [&] {
            Tables().ConfigModifiee = 1;
            demo.Boites.answers = {zr8::ReponseOui}; // "Enregistrer les modifications ?"
            f.MenuFichierEnvoiClick();
        });
        // A backup, then its restore from the restore page.
        f.TreeViewRec->setCurrentItem(noeud("BACKUP", "0", "SETUP"));
        auto* page = dynamic_cast<TFormBackup*>(f.Hote->FicheCourante());
        if (!page)
            return;
        page->ChoixDossier = [&](QWidget*, const QString&) { return zr8::versQString(dossier.string()); };
        page->BtnSelRepClick();
        demo.Boites.answers = {zr8::ReponseOui, zr8::ReponseOk};
        page->ButtonOkClick();
        f.TreeViewRec->setCurrentItem(noeud("RESTORE", "0", "SETUP"));
        fait("restore", [&] {
            demo.Boites.answers = {zr8::ReponseOui, zr8::ReponseOk};
            page->ButtonOkClick();
        });
    }));
    ASSERT_EQ(etapes.size(), 5u);
    for (const Etape& e : etapes) {
        SCOPED_TRACE(e.nom);
        EXPECT_FALSE(e.avant.selection.empty());
        EXPECT_TRUE(e.avant.pageVisible);
        EXPECT_EQ(e.apres, e.avant);
    }
    EXPECT_EQ(etapes[0].avant.ouverts.count("CAMERA/" + cam2 + "/CAMERA"), 1u);
    EXPECT_EQ(etapes[0].avant.ouverts.count("ENVOIALARME/0/ROOT"), 1u);
}
