// The file picker: reloading, the result by each way out (a play never becomes it), the play
// and "Ajouter" through the outside recorder, and its place on the desktop.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gmock/gmock.h>
#include <memory>

#include "sons_test.h"
#include "tests/support/attente.h"
#include "tests/support/dialogue_modal.h"
#include "tests/support/selections_scriptees.h"
#include "tests/support/souris.h"
#include "zozivezo/pages/form_liste_fic.h"
#include "zozivezo/pages/sons/form_msg_audio.h"

namespace fs = std::filesystem;

namespace zr8::test {
namespace {

class SelecteurFichiersTest : public SonsTest {
protected:
    std::unique_ptr<TFormListeFic> ouvre(const fs::path& dossier, const char* masques, bool ajout = true)
    {
        auto f = std::make_unique<TFormListeFic>(nullptr);
        f->MontreBoutonAjout(ajout);
        f->Repertoire = dossier;
        f->Masques = masques;
        f->RemplitListe();
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(montre(*f));
        return f;
    }
    // The rectangle is in the coordinates of the viewport, so clicks at this point must be sent to
    // viewport() and not to the list itself.
    static QPoint centreLigne(TFormListeFic& f, int ligne)
    {
        return f.ListBoxFic->visualItemRect(f.ListBoxFic->item(ligne)).center();
    }
    static QStringList lignes(const TFormListeFic& f)
    {
        QStringList l;
        for (int i = 0; i < f.ListBoxFic->count(); ++i)
            l << f.ListBoxFic->item(i)->text();
        return l;
    }
};

TEST_F(SelecteurFichiersTest, F5AndTheRefreshButtonReloadTheList)
{
    const fs::path sons = Etat().Dossiers.RepMessages;
    writeFile(sons / "a.wav", "x");
    auto f = ouvre(sons, "*.wav");
    ASSERT_EQ(lignes(*f), QStringList{"a.wav"});
    writeFile(sons / "b.wav", "x");
    // "b.wav" was created after the list was filled, so its presence shows that the key has read
    // the folder again.
    QTest::keyClick(f->ListBoxFic, Qt::Key_F5);
    EXPECT_EQ(lignes(*f), (QStringList{"a.wav", "b.wav"}));
    writeFile(sons / "c.wav", "x");
    cliqueCentre(*f->BtnRefresh);
    EXPECT_EQ(lignes(*f), (QStringList{"a.wav", "b.wav", "c.wav"}));
    EXPECT_TRUE(f->isVisible());
}

TEST_F(SelecteurFichiersTest, ADoubleClickReturnsTheItemTrimmed)
{
    writeFile(Etat().Dossiers.RepMessages / " x.wav ", "x");
    // The mask is "*" because the name on disk ends with a blank after ".wav". The choice comes
    // back without the blanks at either end.
    auto f = ouvre(Etat().Dossiers.RepMessages, "*");
    doubleClique(*f->ListBoxFic->viewport(), centreLigne(*f, 0));
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->ChoixFichier, "x.wav");
}

TEST_F(SelecteurFichiersTest, LeavingWithoutAChoiceReturnsNothingAlsoAfterAPlay)
{
    placeEnregistreur();
    writeFile(Etat().Dossiers.RepMessages / "alarme.wav", "x");
    // The three ways out are the Cancel button, Escape and the loss of activation.
    for (int facon = 0; facon < 3; ++facon) {
        SCOPED_TRACE(facon);
        auto f = ouvre(Etat().Dossiers.RepMessages, "*.wav");
        // A row is made current and then played, so an empty result shows that neither act counts
        // as choosing.
        f->ListBoxFic->setCurrentRow(0);
        clique(*f->ListBoxFic->viewport(), centreLigne(*f, 0), Qt::RightButton);
        // The log is kept from one turn to the next, so each turn waits for one more start: 1, 2,
        // then 3.
        ASSERT_TRUE(waitUntil([&] { return int(lancements().size()) == facon + 1; }));
        EXPECT_TRUE(f->isVisible()) << "the picker stays open while the file plays";
        if (facon == 0)
            cliqueCentre(*f->ButtonCancel);
        else if (facon == 1)
            QTest::keyClick(f->ListBoxFic, Qt::Key_Escape);
        else {
            // The event is sent directly, so the test does not depend on a window manager moving
            // the activation.
            QEvent desactivation(QEvent::WindowDeactivate);
            QCoreApplication::sendEvent(f.get(), &desactivation);
        }
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(f->ChoixFichier, "");
    }
}

TEST_F(SelecteurFichiersTest, APlayOpensTheListedFileInTheListedFolder)
{
    placeEnregistreur();
    writeFile(Etat().Dossiers.RepMessages / "sirene.wav", "x");
    writeFile(Etat().Dossiers.RepConsignes / "evacuation.txt", "x");
    // The second picker is opened while the first still exists; each play must use the folder of
    // its own picker.
    auto sons = ouvre(Etat().Dossiers.RepMessages, "*.wav");
    clique(*sons->ListBoxFic->viewport(), centreLigne(*sons, 0), Qt::RightButton);
    auto consignes = ouvre(Etat().Dossiers.RepConsignes, "*.txt", false);
    clique(*consignes->ListBoxFic->viewport(), centreLigne(*consignes, 0), Qt::RightButton);
    // The list holds a single item, so a point 3 pixels above the bottom of the viewport lies on
    // none.
    clique(*consignes->ListBoxFic->viewport(), QPoint(5, consignes->ListBoxFic->viewport()->height() - 3),
           Qt::RightButton); // below the last item: nothing to play
    ASSERT_TRUE(waitUntil([&] { return lancements().size() >= 2; }));
    // Each play is a program of its own: the two may record their start in either order.
    EXPECT_THAT(lancements(), ::testing::UnorderedElementsAre(
                                  fs::canonical(Etat().Dossiers.RepMessages).string() + "|sirene.wav",
                                  fs::canonical(Etat().Dossiers.RepConsignes).string() + "|evacuation.txt"));
}

TEST_F(SelecteurFichiersTest, WithoutTheRecorderAPlayReportsNothing)
{
    writeFile(Etat().Dossiers.RepMessages / "sirene.wav", "x");
    auto f = ouvre(Etat().Dossiers.RepMessages, "*.wav");
    // No recorder was placed, so the play cannot start; this is not reported and does not close
    // the picker.
    clique(*f->ListBoxFic->viewport(), centreLigne(*f, 0), Qt::RightButton);
    EXPECT_TRUE(boites.shown.empty());
    EXPECT_TRUE(f->isVisible());
}

TEST_F(SelecteurFichiersTest, AjouterCreatesAMessageOverThePickerWhichStaysOpenAndListsIt)
{
    SelectionsScriptees script;
    QPoint placeDialogue;
    // Queued before the click, since the step runs while "Ajouter" is being handled. The position
    // is copied out here because the dialog belongs to the picker's code and may be gone
    // afterwards.
    script.etapes.push_back([&](QDialog& d) {
        auto& dialogue = dynamic_cast<TFormMsgAudio&>(d);
        placeDialogue = {dialogue.PositionGauche, dialogue.PositionHaut};
        dialogue.EditNomFichier->setText("Accueil");
        dialogue.ButtonOkClick();
        return dialogue.result();
    });
    writeFile(Etat().Dossiers.RepMessages / "alarme.wav", "x");
    auto f = ouvre(Etat().Dossiers.RepMessages, "*.wav");
    cliqueCentre(*f->BtnAjout);
    EXPECT_EQ(script.demandes, std::vector<ClasseFiche>{ClasseFiche::TFormMsgAudio});
    // The dialog is placed a quarter of its own width to the left of the picker and 50 pixels
    // below its top: one 200 wide over a picker at x = 400 would start at 350. A fresh dialog
    // supplies the width.
    EXPECT_EQ(placeDialogue, QPoint(f->x() - TFormMsgAudio(nullptr).width() / 4, f->y() + 50));
    // The new message appears without F5 or the refresh button, and in its place in the order of
    // names.
    EXPECT_EQ(lignes(*f), (QStringList{"accueil.wav", "alarme.wav"}));
    EXPECT_TRUE(f->isVisible());
    // Creating a message does not choose it.
    EXPECT_EQ(f->ChoixFichier, "");
}

// Shown for real, the sound-message dialog takes the activation from the picker: that loss of
// activation does not end the picker.
TEST_F(SelecteurFichiersTest, ThePickerOutlivesItsShownSoundMessageDialog)
{
    auto f = ouvre(Etat().Dossiers.RepMessages, "*.wav");
    // The picker must hold the activation first, or it would have none to lose to the dialog.
    f->activateWindow();
    bool vu = false;
    // Registered before the click, as the click returns only once the dialog has closed. Return at
    // the end accepts the name and lets it close.
    pendantDialogue<TFormMsgAudio>([&](TFormMsgAudio& d) {
        vu = true;
        QTest::keyClicks(d.EditNomFichier, "Sortie");
        QTest::keyClick(d.EditNomFichier, Qt::Key_Return);
    });
    cliqueCentre(*f->BtnAjout);
    EXPECT_TRUE(vu);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(lignes(*f), QStringList{"sortie.wav"});
    cliqueCentre(*f->ButtonOk); // nothing chosen yet: ends without a choice
    EXPECT_EQ(f->ChoixFichier, "");
}

TEST_F(SelecteurFichiersTest, ThePopupEndsAtTheDesktopsRightEdge)
{
    // The width of the whole desktop, all screens together, not only that of the primary one.
    const int bureau = QGuiApplication::primaryScreen()->virtualGeometry().width();
    struct Cas {
        int gauche;
        int attendu;
    };
    // The popup is 240 wide. On a desktop of 1920, a left of 1820 would end at 2060, so the popup
    // moves back to 1680 and ends exactly at the edge. A negative left becomes 0, and a place that
    // fits is kept.
    for (const Cas& c : {Cas{100, 100}, Cas{bureau - 100, bureau - 240}, Cas{-30, 0}}) {
        SCOPED_TRACE(c.gauche);
        TFormListeFic f(nullptr);
        // The wanted place is set before the popup is shown, as it is applied and corrected on
        // showing.
        f.PositionGauche = c.gauche;
        f.PositionHaut = 77;
        ASSERT_TRUE(montre(f));
        EXPECT_EQ(f.width(), 240);
        EXPECT_EQ(f.pos(), QPoint(c.attendu, 77));
    }
}

// With "Ajouter" the three buttons share the bar from its left, each whole and apart, at the
// bar's width the skin's border leaves and narrower ones.
TEST_F(SelecteurFichiersTest, TheThreeButtonsFitTheBarWhole)
{
    auto f = ouvre(Etat().Dossiers.RepMessages, "*.wav");
    for (const int largeur : {238, 236, 230}) {
        SCOPED_TRACE(largeur);
        f->PanelBoutons->resize(largeur, f->PanelBoutons->height());
        // Lets pending layout work run, so the buttons have their places for the new width before
        // they are measured.
        QCoreApplication::processEvents();
        int fin = 0;
        for (const TQJBouton* b : {f->BtnAjout, f->ButtonOk, f->ButtonCancel}) {
            // Each button must start at or after the end of the one before it; after the loop, fin
            // is the right edge of the last one.
            EXPECT_GE(b->x(), fin);
            fin = b->x() + b->width();
        }
        EXPECT_LE(fin, largeur) << "\"Annuler\" cut by the bar's edge";
    }
}

} // namespace
} // namespace zr8::test
