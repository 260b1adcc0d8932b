// TFormListe, the generic picker, shown on Qt's offscreen platform and used with the mouse and
// keys: its sorted list, the lines it takes into SelectionListe, the ways it ends, its place on
// the desktop, its button pair and its captions.
#include <gtest/gtest.h>

#include "platform/cp1252.h"
#include "selecteurs_test.h"
#include "zozivezo/pages/form_liste.h"

namespace {

using namespace zr8;
using namespace zr8::test;

class FormListeTest : public SelecteurTest {
protected:
    // A fatal assertion in this helper returns from the helper alone, so the calling test carries
    // on after a failed show.
    void Montre()
    {
        forme.PositionGauche = 20;
        forme.PositionHaut = 30;
        ASSERT_TRUE(montre(forme));
    }
    void Ajoute(const std::string& texte, int32_t v1, int32_t v2) { forme.AjouteElement(LigneListe(texte, v1, v2)); }

    // As a member, this picker is constructed before SetUp runs. Tests that prepare the language
    // texts or the blocks beforehand create a picker of their own.
    TFormListe forme{nullptr};
};

// Ok closes the picker but the result is Rejected, because the result tells whether something was
// taken and not which button was used. The block is 800 bytes: 100 entries of two 32-bit numbers.
TEST_F(FormListeTest, EmptySingleSelectionListOkClosesWithNothingTaken)
{
    Montre();
    forme.ListBoxElts->setFocus(); // a focused empty list has no current line
    cliqueCentre(*forme.ButtonOk);
    EXPECT_FALSE(forme.isVisible());
    EXPECT_EQ(forme.result(), QDialog::Rejected);
    EXPECT_EQ(forme.NbSelection, 0);
    EXPECT_EQ(OctetsSelectionListe(), std::string(800, '\0'));
}

// A Qt item view can make a row current when it gains focus, without selecting it. Ok must not
// take such a row for a choice.
TEST_F(FormListeTest, OkWithoutAChosenLineTakesNothingEvenWhenTheListHasFocus)
{
    Ajoute("Alpha", 1, 0);
    Montre();
    forme.ListBoxElts->setFocus();
    cliqueCentre(*forme.ButtonOk);
    EXPECT_FALSE(forme.isVisible());
    EXPECT_EQ(forme.NbSelection, 0);
    EXPECT_EQ(EntreeListe(0), std::make_pair(0, 0));
}

// In Windows-1252 "É" is byte C9 and folds to E9, above "z" at 7A, so "École" comes after "zeta"
// while "ecole" stays among the plain letters. The lines are already in order before any show.
TEST_F(FormListeTest, LinesAreSortedByTextIgnoringCaseWithTheWindows1252Folding)
{
    for (const char* texte : {"zeta", "École", "Alpha", "ecole", "beta", "ALPHA"})
        Ajoute(ansi(texte), 1, 0);
    // "É" folds to "é", which sorts after the plain letters; equal texts keep their order.
    EXPECT_EQ(Lignes(*forme.ListBoxElts), (QStringList{"Alpha", "ALPHA", "beta", "ecole", "zeta", "École"}));
    forme.EffaceElements();
    EXPECT_EQ(forme.ListBoxElts->count(), 0);
}

// A line is skipped when both numbers are zero; one zero is not enough, as (0, 7) shows. The
// skipped line leaves no gap: (12, 3) from row 1 goes into entry 0.
TEST_F(FormListeTest, ALineWhoseNumbersAreBothZeroIsNeverTaken)
{
    Ajoute("Aucun", 0, 0);
    Ajoute("Entrée 3", 12, 3);
    Ajoute("Voie", 0, 7);
    forme.SelectionMultiple = 1;
    Montre();
    for (int ligne = 0; ligne < 3; ++ligne)
        CliqueLigne(*forme.ListBoxElts, ligne, Qt::ControlModifier);
    cliqueCentre(*forme.ButtonOk);
    EXPECT_EQ(forme.result(), QDialog::Accepted);
    ASSERT_EQ(forme.NbSelection, 2);
    EXPECT_EQ(EntreeListe(0), std::make_pair(12, 3));
    EXPECT_EQ(EntreeListe(1), std::make_pair(0, 7));
    EXPECT_EQ(EntreeListe(2), std::make_pair(0, 0));
}

// A selection made up of the zero line alone counts as no choice: the picker closes and the block
// stays zero.
TEST_F(FormListeTest, OnlyTheZeroLineSelectedInASingleList)
{
    Ajoute("Aucun", 0, 0);
    Ajoute("Un", 1, 1);
    Montre();
    CliqueLigne(*forme.ListBoxElts, 0);
    cliqueCentre(*forme.ButtonOk);
    EXPECT_FALSE(forme.isVisible());
    EXPECT_EQ(forme.NbSelection, 0);
    EXPECT_EQ(OctetsSelectionListe(), std::string(800, '\0'));
}

// Sorting puts alpha, Bravo and Charlie in rows 0 to 2. They are clicked in the order 2, 0, 1, yet
// the entries follow the rows.
TEST_F(FormListeTest, SelectedLinesComeInListOrderNotClickOrder)
{
    Ajoute("Charlie", 3, 30);
    Ajoute("alpha", 1, 10);
    Ajoute("Bravo", 2, 20);
    forme.SelectionMultiple = 1;
    Montre();
    for (int ligne : {2, 0, 1}) // Charlie, alpha, Bravo
        CliqueLigne(*forme.ListBoxElts, ligne, Qt::ControlModifier);
    cliqueCentre(*forme.ButtonOk);
    ASSERT_EQ(forme.NbSelection, 3);
    EXPECT_EQ(EntreeListe(0), std::make_pair(1, 10));
    EXPECT_EQ(EntreeListe(1), std::make_pair(2, 20));
    EXPECT_EQ(EntreeListe(2), std::make_pair(3, 30));
}

// SelectionMultiple keeps its initial 0 here. The Ctrl click on row 1 then replaces the selection
// of row 0 instead of adding to it, so Bravo's (2, 20) is taken.
TEST_F(FormListeTest, ASingleListTakesOneLineEvenWhenTheCallerAskedForNone)
{
    Ajoute("alpha", 1, 10);
    Ajoute("Bravo", 2, 20);
    Montre();
    CliqueLigne(*forme.ListBoxElts, 0);
    CliqueLigne(*forme.ListBoxElts, 1, Qt::ControlModifier);
    cliqueCentre(*forme.ButtonOk);
    ASSERT_EQ(forme.NbSelection, 1);
    EXPECT_EQ(EntreeListe(0), std::make_pair(2, 20));
}

TEST_F(FormListeTest, DoubleClickOrEnterTakesTheLineAndCloses)
{
    for (bool parDoubleClic : {true, false}) {
        // Both passes expect (1, 11). Without this clearing, the entry left by the double click
        // could satisfy the check on the Enter key.
        EffaceSelectionListe();
        TFormListe f(nullptr);
        f.AjouteElement(LigneListe("Un", 1, 11));
        f.AjouteElement(LigneListe("Deux", 2, 22));
        ASSERT_TRUE(montre(f));
        if (parDoubleClic) {
            DoubleCliqueLigne(*f.ListBoxElts, 1);
        } else {
            CliqueLigne(*f.ListBoxElts, 1);
            QTest::keyClick(f.ListBoxElts, Qt::Key_Return);
        }
        EXPECT_FALSE(f.isVisible()) << parDoubleClic;
        EXPECT_EQ(f.result(), QDialog::Accepted) << parDoubleClic;
        EXPECT_EQ(f.NbSelection, 1) << parDoubleClic;
        EXPECT_EQ(EntreeListe(0), std::make_pair(1, 11)) << parDoubleClic; // "Un" sorts after "Deux"
    }
}

TEST_F(FormListeTest, MoreSelectedLinesThanTheBlockHoldsFillItAndStop)
{
    for (int i = 1; i <= 105; ++i)
        Ajoute(QStringLiteral("Ligne %1").arg(i, 3, 10, QChar('0')).toStdString(), i, 1000 + i);
    forme.SelectionMultiple = 1;
    Montre();
    forme.ListBoxElts->selectAll();
    // The current row is the last one, past what the block can hold, so being current must not win
    // it an entry. The Select flag keeps the other rows selected.
    forme.ListBoxElts->setCurrentRow(104, QItemSelectionModel::Select);
    cliqueCentre(*forme.ButtonOk);
    ASSERT_EQ(forme.NbSelection, 100);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(EntreeListe(i), std::make_pair(i + 1, 1001 + i)) << i;
}

TEST_F(FormListeTest, EscapeAnnulerLossOfActivationAndClosingEndWithoutTaking)
{
    for (int facon = 0; facon < 5; ++facon) {
        EffaceSelectionListe();
        TFormListe f(nullptr);
        f.AjouteElement(LigneListe("Un", 1, 11));
        ASSERT_TRUE(montre(f));
        CliqueLigne(*f.ListBoxElts, 0);
        if (facon == 0)
            QTest::keyClick(f.ListBoxElts, Qt::Key_Escape);
        else if (facon == 1)
            QTest::keyClick(&f, Qt::Key_Escape);
        else if (facon == 2)
            cliqueCentre(*f.ButtonCancel);
        else if (facon == 3) {
            // sendEvent delivers the event before it returns, so no other window has to take the
            // activation for this case.
            QEvent desactivation(QEvent::WindowDeactivate);
            QCoreApplication::sendEvent(&f, &desactivation);
        } else
            f.close(); // the window's own close
        EXPECT_FALSE(f.isVisible()) << facon;
        EXPECT_EQ(f.result(), QDialog::Rejected) << facon;
        EXPECT_EQ(OctetsSelectionListe(), std::string(800, '\0')) << facon;
        // The picker is still alive here, so closing it is what clears the open mark.
        EXPECT_FALSE(FicheDeClasse(ClasseFiche::TFormListe).Ouverte) << facon;
    }
}

TEST_F(FormListeTest, PlacedAtTheCallersPositionKeptOnTheDesktop)
{
    struct {
        int gauche, attendu;
    } cas[] = {{100, 100}, {LargeurBureau() - 100, LargeurBureau() - 235}, {-40, 0}};
    for (const auto& c : cas) {
        TFormListe f(nullptr);
        // The clamp must use the picker's own 235 and not this 400: asked for 100 short of the
        // desktop's right edge, it lands 235 short of it.
        f.resize(400, 300); // the show gives the picker its own width
        f.PositionGauche = c.gauche;
        f.PositionHaut = 77;
        ASSERT_TRUE(montre(f));
        EXPECT_EQ(f.width(), 235);
        EXPECT_EQ(f.pos(), QPoint(c.attendu, 77)) << c.gauche;
    }
}

// Each button stands 20 from the middle of the panel, which leaves 40 between them. With a panel
// of 200 and buttons of 75, Ok would be at 100 - 75 - 20 = 5 and Annuler at 120.
TEST_F(FormListeTest, OkAndAnnulerAreACentredPair)
{
    Montre();
    const int moitie = forme.PanelBoutons->width() / 2;
    EXPECT_EQ(forme.ButtonOk->x(), moitie - forme.ButtonOk->width() - 20);
    EXPECT_EQ(forme.ButtonCancel->x(), moitie + 20);
}

TEST_F(FormListeTest, CreationMarksItOpenClearsTheCameraBlockAndTakesTheLanguageTexts)
{
    // The pattern and the texts have to be in place before the constructor runs, as it clears the
    // camera block and reads the captions.
    std::memset(SelectionCameras().octets(), 0x5A, 512);
    // Text numbers count from 1 and the table from 0, hence the - 1.
    Langue().MessagesLangue[6 - 1] = "Choix";
    Langue().MessagesLangue[12 - 1] = ansi("Entrées");
    Langue().LibellesLangue[238 - 1] = "Prendre";
    TFormListe f(nullptr);
    EXPECT_TRUE(FicheDeClasse(ClasseFiche::TFormListe).Ouverte);
    EXPECT_EQ(FicheDeClasse(ClasseFiche::TFormListe).Page, &f);
    EXPECT_EQ(OctetsSelectionCameras(), std::string(512, '\0'));
    EXPECT_EQ(f.SelectionMultiple, 0);
    EXPECT_EQ(f.LabelForm->text(), "Choix");
    EXPECT_EQ(f.LabelListe->text(), QStringLiteral("Entrées"));
    EXPECT_EQ(f.ButtonOk->Caption(), "Prendre");
    EXPECT_EQ(f.ButtonCancel->Caption(), "Annuler"); // no text in the table: the design caption
    EXPECT_TRUE(f.LabelAide->isHidden());
}

TEST_F(FormListeTest, PressesOnItsMarginNeverMoveIt)
{
    QWidget appelante;
    appelante.setGeometry(0, 0, LargeurBureau(), 600);
    // The calling page is set, as in the drag test of the camera picker, so the picker does not
    // stay put merely for want of a page to move in.
    forme.FicheAppelante = &appelante;
    Montre();
    const QPoint avant = forme.pos();
    appuie(forme, QPoint(0, 5)); // on the margin (a null point would be the centre)
    QTest::mouseMove(fenetreDe(forme), QPoint(30, 20));
    relache(forme, QPoint(30, 20));
    EXPECT_EQ(forme.pos(), avant);
}

} // namespace
