// Leaving a page: its commit before the selection moves, the answers to the save question, a
// refused check that keeps the selection on every way of moving it, and a commit that rebuilds
// the tree.
#include <QKeyEvent>

#include "hote_test.h"

namespace {

using zr8::test::HoteTest;
using zr8::test::JournalAppels;

// The committing tests open a page through modifie, queue the answer to the save question in
// boites, then move the tree selection. Three things tell what happened: courant() for the
// selection, the page's Ecrite flag for the write, and journal for the calls the pages received.
class VetoTest : public HoteTest {
protected:
    zr8::test::ScriptedMessages boites;

    // Opens the node's page and marks it modified.
    zr8::test::FicheEnregistreuse* modifie(const char* objet, const char* id, const char* propriete)
    {
        EXPECT_TRUE(choisit(objet, id, propriete));
        zr8::test::FicheEnregistreuse* p = page();
        EXPECT_NE(p, nullptr);
        // The EXPECT above only records a failure and goes on, so the pointer is tested before it
        // is used.
        if (p)
            p->DonneesModifiees = true;
        // Emptied after the page has opened, so that the journal then holds only what the test's
        // own move causes.
        journal.clear();
        return p;
    }
    int questions() const { return int(boites.shown.size()); }
};

} // namespace

TEST_F(VetoTest, NoDropsTheEditsAndTheSelectionMoves)
{
    // The move closes this page, and a QPointer turns null if it gets deleted. The ASSERT_TRUE
    // below makes sure it still exists before Ecrite is read.
    QPointer<zr8::test::FicheEnregistreuse> plan = modifie("PLAN", "10", "SETUP");
    boites.answers = {zr8::ReponseNon};
    ASSERT_TRUE(choisit("CAMERA", "5", "SETUP"));
    EXPECT_EQ(questions(), 1);
    EXPECT_EQ(courant(), noeud("CAMERA", "5", "SETUP"));
    EXPECT_EQ(page()->Classe(), ClasseFiche::TFormCamera);
    ASSERT_TRUE(plan);
    EXPECT_FALSE(plan->Ecrite);
    EXPECT_EQ(Tables().ConfigModifiee.load(), 0);
    EXPECT_EQ(bips, 0);
}

TEST_F(VetoTest, AFailingCheckKeepsTheSelectionWhateverMovesItAndBeeps)
{
    zr8::test::FicheEnregistreuse* camera = modifie("CAMERA", "5", "SETUP");
    camera->ControleOk = false;
    const int setup = courant();
    // choisit returns true even though the move is refused, so only courant() shows that the
    // selection stayed. The mouse press and the Down key are tried next, and bips goes up by one
    // each time.
    ASSERT_TRUE(choisit("PLAN", "10", "SETUP"));
    EXPECT_EQ(courant(), setup);
    EXPECT_EQ(bips, 1);
    form->Arbre->TreeViewRecMouseDown(form->Arbre->Noeud(noeud("CAMERA", "5", "SENSOR")));
    EXPECT_EQ(courant(), setup);
    EXPECT_EQ(bips, 2);
    QKeyEvent bas(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(form->TreeViewRec, &bas);
    EXPECT_EQ(courant(), setup);
    EXPECT_EQ(bips, 3);
    // QTreeWidget keeps the current item and the highlighted items separately. After a refused key
    // both must be on the same row again.
    EXPECT_EQ(form->TreeViewRec->selectedItems(), QList<QTreeWidgetItem*>{form->TreeViewRec->currentItem()});
    EXPECT_EQ(page(), camera);
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(), [](auto& l) { return l.starts_with("charge"); }), 0)
        << "the camera page keeps its edits";
    EXPECT_EQ(boites.shown.size(), 3u) << "the page's own message, no save question";

    camera->ControleOk = true;
    boites.answers = {zr8::ReponseOui};
    // The same key press now goes through: the check passes, the question gets ReponseOui, and the
    // selection reaches the next node, setup + 1.
    QCoreApplication::sendEvent(form->TreeViewRec, &bas);
    EXPECT_EQ(courant(), setup + 1);
    EXPECT_TRUE(camera->Ecrite);
}

TEST_F(VetoTest, CommittedPagesAreWrittenAndTheCameraAndUserPagesReloaded)
{
    struct Cas {
        const char* objet;
        const char* id;
        const char* propriete;
        // Whether the commit itself loads the page again, seen as a "charge" line with its class
        // name.
        bool rechargee;
    };
    for (const Cas& c : {Cas{"TELECOMMANDE", "6", "SETUP", false}, Cas{"CAMERA", "5", "SETUP", true},
                         Cas{"UTILISATEUR", "1", "SETUP", true}, Cas{"RECORDER", "1", "STOCKAGE", false}}) {
        SCOPED_TRACE(c.objet);
        // The previous turn left this at 1. Without the reset, the check for exactly 1 would not
        // prove that this commit counted.
        Tables().ConfigModifiee = 0;
        QPointer<zr8::test::FicheEnregistreuse> p = modifie(c.objet, c.id, c.propriete);
        boites.answers = {zr8::ReponseOui};
        // A group node opens no page, so a "charge" line found afterwards can only come from the
        // commit.
        ASSERT_TRUE(choisit("PLAN", "0", "ROOT"));
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->Ecrite);
        EXPECT_EQ(Tables().ConfigModifiee.load(), 1);
        const std::string nom(NomClasseFiche(p->Classe()));
        const bool rechargee = std::find_if(journal.begin(), journal.end(), [&](auto& l) {
                                   return l.starts_with("charge " + nom);
                               }) != journal.end();
        EXPECT_EQ(rechargee, c.rechargee);
        EXPECT_EQ(hote().FicheCourante(), nullptr) << "a group node empties the page area";
        libereFermees();
        EXPECT_TRUE(form->PanelForm->findChildren<FicheReglage*>().empty());
    }
}

TEST_F(VetoTest, AnotherRecordOfTheSameClassReusesTheOpenPage)
{
    ASSERT_TRUE(choisit("CAMERA", "5", "SENSOR"));
    FicheReglage* sensor = page();
    journal.clear();
    ASSERT_TRUE(choisit("CAMERA", "7", "SENSOR"));
    EXPECT_EQ(page(), sensor);
    // The journal is compared whole, so order counts too: record 5 is disconnected before record 7
    // is loaded.
    EXPECT_EQ(journal, (JournalAppels{"deconnecte 5", "charge TFormSensor id=7 id2=-1 montree=1", "change 5->7",
                                      "pousse TFormSensor"}));
}

TEST_F(VetoTest, ACommitThatRebuildsTheTreeStillReachesTheNodeAskedFor)
{
    zr8::test::FicheEnregistreuse* plan = modifie("PLAN", "10", "SETUP");
    // Refills the tree from inside the commit, while the move to the camera node is still under
    // way.
    plan->ApresEcriture = [this] {
        Tables().ParametresPlans[0].FixeLibelle("PLAN DU HALL");
        form->RemplitArbre(0);
    };
    boites.answers = {zr8::ReponseOui};
    ASSERT_TRUE(choisit("CAMERA", "5", "SETUP"));
    // The node is looked up again here, after the rebuild, instead of comparing with a position
    // taken before it.
    EXPECT_EQ(courant(), noeud("CAMERA", "5", "SETUP"));
    EXPECT_EQ(page()->Classe(), ClasseFiche::TFormCamera);
    libereFermees();
    EXPECT_EQ(form->PanelForm->findChildren<FicheReglage*>().size(), 1u);
    EXPECT_EQ(form->TreeViewRec->findItems("PLAN DU HALL", Qt::MatchRecursive).size(), 1);
}

TEST_F(VetoTest, NothingToCommitWhileTheTreeIsRebuiltOrWithoutPage)
{
    // No page is open yet, and having nothing to commit counts as success.
    EXPECT_TRUE(form->ValideFicheCourante());
    EXPECT_FALSE(form->FicheCouranteModifiee());
    zr8::test::FicheEnregistreuse* camera = modifie("CAMERA", "5", "SETUP");
    EXPECT_TRUE(form->FicheCouranteModifiee());
    camera->ControleOk = false;
    // With ArbrePret false the failing check is not consulted: the call returns true without a
    // beep. The final count of 1 comes only from the call made once the flag is back.
    arbre().ArbrePret = false;
    EXPECT_TRUE(form->ValideFicheCourante());
    arbre().ArbrePret = true;
    EXPECT_FALSE(form->ValideFicheCourante());
    EXPECT_EQ(bips, 1);
}
