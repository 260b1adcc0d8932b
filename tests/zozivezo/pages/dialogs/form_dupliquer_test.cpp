// The duplicate dialog as the camera duplication runs it: the answer in NombreDuplicata after
// each way the user can end it, and its placement on the desktop.
#include <QLineEdit>
#include <QScreen>
#include <QSpinBox>

#include "fixture_dialogues.h"
#include "tests/support/dialogue_modal.h"
#include "tests/support/souris.h"
#include "controls/qjv_bouton.h"
#include "zozivezo/pages/dialogs/form_dupliquer.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"

namespace dialogues_test {

namespace {

// Drives the duplicate dialog through DemandeNombreDuplicata and checks the number it answers,
// then where the form lands on the desktop. The answer cases run the real modal loop with an
// action prepared beforehand. The placement cases show the form directly, and a last one uses the
// scripted runner to see the position that the caller asked for.
void tape(TFormDupliquer& d, const QString& texte)
{
    // Typing over the selection gives 7; without it the digit would be added to the 1 already
    // there.
    d.EditDuplicata->selectAll();
    QTest::keyClicks(d.EditDuplicata, texte);
}

} // namespace

TEST_F(Dialogues, TheDuplicateDialogAnswersTheNumberOnlyWhenConfirmed)
{
    struct Cas {
        const char* nom;
        std::function<void(TFormDupliquer&)> action;
        int attendu;
    };
    // The number starts at 1, hence 2 after the up arrow. Letters are refused and leave 1, the
    // last digit of 250 is refused and leaves 25, and 0 comes back as 1. Each way of cancelling
    // answers 0, even after a 7 was typed.
    const Cas cas[] = {
        {"Ok untouched", [](TFormDupliquer& d) { zr8::test::cliqueCentre(*d.ButtonOk); }, 1},
        {"Escape in the edit", [](TFormDupliquer& d) { touche(d.EditDuplicata, Qt::Key_Escape); }, 0},
        {"Escape on the form", [](TFormDupliquer& d) { touche(&d, Qt::Key_Escape); }, 0},
        {"Annuler", [](TFormDupliquer& d) { zr8::test::cliqueCentre(*d.ButtonCancel); }, 0},
        {"close box", [](TFormDupliquer& d) { d.close(); }, 0},
        {"7 and Enter", [](TFormDupliquer& d) { tape(d, "7"); touche(d.EditDuplicata, Qt::Key_Return); }, 7},
        {"7 and Ok", [](TFormDupliquer& d) { tape(d, "7"); zr8::test::cliqueCentre(*d.ButtonOk); }, 7},
        {"7 and Escape", [](TFormDupliquer& d) { tape(d, "7"); touche(d.EditDuplicata, Qt::Key_Escape); }, 0},
        {"up arrow",
         [](TFormDupliquer& d) {
             touche(d.EditDuplicata, Qt::Key_Up);
             touche(d.EditDuplicata, Qt::Key_Enter);
         },
         2},
        {"abc", [](TFormDupliquer& d) { tape(d, "abc"); touche(d.EditDuplicata, Qt::Key_Return); }, 1},
        {"250", [](TFormDupliquer& d) { tape(d, "250"); touche(d.EditDuplicata, Qt::Key_Return); }, 25},
        {"0", [](TFormDupliquer& d) { tape(d, "0"); touche(d.EditDuplicata, Qt::Key_Return); }, 1},
    };
    QWidget fenetre;
    for (const Cas& c : cas) {
        // No case expects 9, so a leftover value can't pass for an answer.
        Etat().NombreDuplicata = 9; // the caller's question starts from 0
        bool ouvert = false;
        zr8::test::pendantDialogue<TFormDupliquer>([&](TFormDupliquer& d) {
            // Read while the dialog is up, since it is registered as open only until the call
            // below returns.
            ouvert = FicheDeClasse(ClasseFiche::TFormDupliquer).Ouverte;
            c.action(d);
        });
        EXPECT_EQ(DemandeNombreDuplicata(&fenetre), c.attendu) << c.nom;
        EXPECT_EQ(Etat().NombreDuplicata, c.attendu) << c.nom;
        EXPECT_TRUE(ouvert) << c.nom;
        EXPECT_FALSE(FicheDeClasse(ClasseFiche::TFormDupliquer).Ouverte) << c.nom;
    }
}

TEST_F(Dialogues, TheDuplicateDialogStaysOnTheDesktop)
{
    QWidget fenetre;
    fenetre.show();
    // The virtual geometry spans all the screens of the desktop, so the right limit is that of the
    // whole desktop.
    const int bureau = fenetre.screen()->virtualGeometry().width();
    struct Cas {
        int gauche, haut;
        int attenduGauche;
    };
    // Built only to learn the form's width, from which the expected positions are computed.
    TFormDupliquer mesure(nullptr);
    const int largeur = mesure.width();
    ASSERT_LT(largeur, bureau);
    // The left edge is held between 0 and desktop width minus form width. With a desktop of 1920
    // and a form of 300, 1620 stays, 1621 and 2420 become 1620, and -40 becomes 0.
    const Cas cas[] = {
        {10, 20, 10},
        {bureau - largeur, 30, bureau - largeur},
        {bureau - largeur + 1, 30, bureau - largeur},
        {bureau + 500, 2000, bureau - largeur}, // the top is not limited
        {-40, 5, 0},
    };
    for (const Cas& c : cas) {
        TFormDupliquer d(nullptr);
        // The position is given before show(), because it is applied when the form appears.
        d.PositionGauche = c.gauche;
        d.PositionHaut = c.haut;
        d.show();
        EXPECT_EQ(d.pos(), QPoint(c.attenduGauche, c.haut)) << c.gauche;
    }
    // The camera duplication's own placement: the window's left + 600 and top + 140.
    fenetre.move(bureau - 700, 40);
    Repond([&](ClasseFiche c, QDialog& d) {
        EXPECT_EQ(c, ClasseFiche::TFormDupliquer);
        auto& dupliquer = dynamic_cast<TFormDupliquer&>(d);
        // The window's left is the desktop width minus 700, and adding 600 leaves 100 pixels to
        // the right edge. The form is wider than that, so showing it moves it left.
        EXPECT_EQ(dupliquer.PositionGauche, bureau - 100);
        EXPECT_EQ(dupliquer.PositionHaut, 180);
        // The scripted runner enters no modal loop, so the form has to be shown here to be placed.
        d.show();
        EXPECT_EQ(d.pos(), QPoint(bureau - d.width(), 180));
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(DemandeNombreDuplicata(&fenetre), 0);
    // An answer of 0 would also come from a dialog that never ran; the count rules that out.
    EXPECT_EQ(classes.size(), 1u);
}

} // namespace dialogues_test
