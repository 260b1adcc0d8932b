// The open flags and page pointers of FichesOuvertes as pages and pickers come and go.
#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <gtest/gtest.h>

#include "fiche_enregistreuse.h"
#include "tests/support/gui_app.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"

namespace {

// The table of open pages is shared by the whole program, so it is emptied on both sides of each
// test. The journal is declared before the panel and so outlives it, along with any page the panel
// still owns.
struct FichesOuvertesTest : ::testing::Test {
    QApplication& application = zr8::test::guiApp();
    zr8::test::JournalAppels journal;
    QWidget panel;
    void SetUp() override { VideFichesOuvertes(); }
    void TearDown() override { VideFichesOuvertes(); }
};

} // namespace

TEST_F(FichesOuvertesTest, APageClosedAndFreedLaterLeavesItsSuccessorOpen)
{
    // A reference, not a copy: each check below reads the table's entry as it stands at that
    // moment.
    const FicheOuverte& plan = FicheDeClasse(ClasseFiche::TFormPlan);
    QPointer<FicheReglage> ancienne = new zr8::test::FicheEnregistreuse(ClasseFiche::TFormPlan, &panel, journal);
    EXPECT_TRUE(plan.Ouverte);
    EXPECT_EQ(plan.Page, ancienne.data());
    ancienne->Ferme();
    EXPECT_FALSE(plan.Ouverte) << "closed at once";
    EXPECT_EQ(plan.Page, nullptr);
    ASSERT_TRUE(ancienne) << "freed by the event loop";

    auto* nouvelle = new zr8::test::FicheEnregistreuse(ClasseFiche::TFormPlan, &panel, journal);
    // Runs the pending deletion of the old page here, as no event loop is turning. Its destructor
    // runs while the entry already names the new page, and must leave that entry alone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ancienne);
    EXPECT_TRUE(plan.Ouverte);
    EXPECT_EQ(plan.Page, nouvelle);
    delete nouvelle;
    EXPECT_FALSE(plan.Ouverte) << "a page destroyed without Ferme clears its flag";
}

TEST_F(FichesOuvertesTest, PickersKeepTheirFlagsInTheSameTable)
{
    for (ClasseFiche c : {ClasseFiche::TFormListe, ClasseFiche::TFormListeCams, ClasseFiche::TFormListePlans,
                          ClasseFiche::TFormDupliquer, ClasseFiche::TFormSkinGen}) {
        // These classes have an entry in the table but are not pages the host can show, so a plain
        // QDialog can be marked for them.
        EXPECT_FALSE(EstPageHote(c)) << NomClasseFiche(c);
        QDialog picker;
        MarqueFicheOuverte(c, &picker);
        EXPECT_TRUE(FicheDeClasse(c).Ouverte);
        MarqueFicheFermee(c, &picker);
        EXPECT_FALSE(FicheDeClasse(c).Ouverte);
    }
    EXPECT_TRUE(EstPageHote(ClasseFiche::TFormRecoFace));
    EXPECT_TRUE(EstPageHote(ClasseFiche::TFormBackup));
    EXPECT_EQ(NomClasseFiche(ClasseFiche::TFormBackup), "TFormBackup");
    EXPECT_EQ(NomClasseFiche(ClasseFiche::TFormListe), "TFormListe");
    EXPECT_EQ(NomClasseFiche(ClasseFiche::TDParamIpCamera), "TDParamIpCamera");
}
