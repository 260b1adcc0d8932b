// The camera duplication as a new user tries it on the demo configuration: a right click on
// CAM2, "Dupliquer caméra" and 2 show CAM2(001) and CAM2(002) in the tree; after
// Fichier > Envoyer the camera file holds them with their own ids, folders and channels.
#include <QAction>
#include <QMenu>
#include <QSpinBox>
#include <QTreeWidget>
#include <algorithm>
#include <gtest/gtest.h>

#include "tests/support/dialogue_modal.h"
#include "tests/support/octets_enregistrement.h"
#include "tests/support/programme_demo.h"
#include "tests/support/souris.h"
#include "zozivezo/pages/dialogs/form_dupliquer.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/enregistrements/parametres_camera.h"

namespace {

using namespace zr8::test;

// Takes the label in column 0 of the lines whose columns 1 and 3 both read "CAMERA"; a line
// matching in only one of them is left out. The labels keep the order of the tree's lines.
std::vector<std::string> CamerasArbre(const ListeNoeuds& arbre)
{
    std::vector<std::string> libelles;
    for (const std::string& l : arbre.Lignes)
        if (LitColonneTreeView(l, 1) == "CAMERA" && LitColonneTreeView(l, 3) == "CAMERA")
            libelles.push_back(LitColonneTreeView(l, 0));
    return libelles;
}

// The popup a right click on the node opens; null when none.
QMenu* CliqueDroit(TFormReglage& f, int index)
{
    QTreeWidgetItem* noeud = f.Arbre->Noeud(index);
    if (!noeud)
        return nullptr;
    // The node must be in view first: visualItemRect() gives viewport coordinates, and the click
    // would miss an item scrolled out.
    f.TreeViewRec->scrollToItem(noeud);
    clique(*f.TreeViewRec->viewport(), f.TreeViewRec->visualItemRect(noeud).center(), Qt::RightButton);
    // A popup that is not a QMenu also gives null here, so the caller has a single case to check.
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

TEST(DemoDuplication, TwoCopiesOfCam2ReachTheTreeAndTheCameraFile)
{
    ProgrammeDemo demo;
    ASSERT_TRUE(demo.Ecrite());
    demo.Connexions = {{"administrateur", "demo"}};
    // Filled inside the callback and checked once Lance has returned. An ASSERT in the lambda
    // leaves only the lambda, so the checks below still run, on whatever was filled by then.
    std::vector<std::string> arbre;
    QString popup;
    bool importEnFin = false;
    ASSERT_TRUE(demo.Lance([&](TFormReglage& f) {
        Etat().Reglages.PingAvantConnexion = 0;
        // The demo's 16 cameras fill its recorder's 16 channels: the user gives it two more, as
        // its channel page would, so that the copies find free channels.
        Tables().ParametresEnregistreurs[0].FixeNbVoies(18);
        auto* plaques = f.findChild<QMenu*>("MenuPlaques");
        importEnFin = plaques && plaques->actions().last()->objectName() == "MenuImportPlaques";
        // The tree is searched by id, so the label is turned into an id first; it stays 0 when no
        // camera is called CAM2.
        int32_t cam2 = 0;
        for (int i = 0; i < Tables().NbCameras; ++i)
            if (Tables().ParametresCameras[size_t(i)].Libelle() == "CAM2")
                cam2 = Tables().ParametresCameras[size_t(i)].Id();
        QMenu* menu = CliqueDroit(f, ChercheNoeud(f.Arbre->ListBoxTreeData, "CAMERA", cam2, "CAMERA"));
        ASSERT_NE(menu, nullptr);
        popup = menu->objectName();
        // Prepared before the trigger, because the count is entered and confirmed while trigger()
        // is still running.
        pendantDialogue<TFormDupliquer>([](TFormDupliquer& d) {
            d.UpDownDuplicata->setValue(2);
            d.ButtonOkClick();
        });
        QAction* dupliquer = menu->findChild<QAction*>("MenuCamDupliquer");
        ASSERT_NE(dupliquer, nullptr);
        // The action is fetched while the menu is open but triggered after the close, so that the
        // dialog does not open under an active popup.
        menu->close();
        dupliquer->trigger();
        // Read before the sending, which shows that the tree gets the copies without waiting for
        // it.
        arbre = CamerasArbre(f.Arbre->ListBoxTreeData);
        demo.Boites.answers = {zr8::ReponseOui};
        f.MenuFichierEnvoiClick();
    }));
    EXPECT_TRUE(importEnFin) << "\"Importer un fichier\" closes the plates' submenu";
    EXPECT_EQ(popup, "PopupMenuCam");
    EXPECT_NE(std::find(arbre.begin(), arbre.end(), "CAM2(001)"), arbre.end());
    EXPECT_NE(std::find(arbre.begin(), arbre.end(), "CAM2(002)"), arbre.end());

    const auto cameras = LitEnregistrements<ParametresCamera>(demo.Donnees() / "cameras_v1.dat");
    ASSERT_TRUE(cameras);
    const std::string enregistreur = readFile(demo.Donnees() / "enregistreurs_v1.dat");
    // The exact size also keeps the raw reads below in bounds: the last one ends at byte 83 + 4 *
    // 119 + 4 = 563.
    ASSERT_EQ(enregistreur.size(), 7805u);
    std::vector<int32_t> ids, voies;
    for (const char* libelle : {"CAM2(001)", "CAM2(002)"}) {
        SCOPED_TRACE(libelle);
        const auto copie = std::find_if(cameras->begin(), cameras->end(),
                                        [&](const ParametresCamera& c) { return c.Libelle() == libelle; });
        ASSERT_NE(copie, cameras->end());
        for (const ParametresCamera& c : *cameras) {
            // Compares addresses, not ids, so only the copy itself is skipped and another record
            // with the same id is caught.
            if (&c != &*copie) {
                EXPECT_NE(c.Id(), copie->Id()) << "an id of its own";
            }
        }
        std::string dossier = copie->DossierStockage();
        std::string finAttendue = std::string("\\") + libelle;
        std::transform(finAttendue.begin(), finAttendue.end(), finAttendue.begin(), ::tolower);
        // Strictly longer: the folder needs a parent before "\cam2(001)", and the unsigned
        // subtraction below must not wrap.
        ASSERT_GT(dossier.size(), finAttendue.size());
        EXPECT_EQ(dossier.substr(dossier.size() - finAttendue.size()), finAttendue) << "its own folder";
        // The channel table is 120 four-byte camera ids from byte 83, entry v being channel v + 1:
        // v = 16 is read at byte 147 and gives channel 17.
        for (std::size_t v = 0; v < 120; ++v) {
            if (LitEntier(enregistreur, 83 + 4 * v) == copie->Id())
                voies.push_back(int32_t(v + 1));
        }
        ids.push_back(copie->Id());
    }
    EXPECT_NE(ids[0], ids[1]);
    // Channels 1 to 16 were taken, so the copies get 17 and 18 in order; a copy on two channels or
    // on none would change the list's length.
    EXPECT_EQ(voies, (std::vector<int32_t>{17, 18})) << "one free channel each";
}

} // namespace
