/*
 * Checks the dialog that asks the yes/no and yes/no/cancel questions: its captions, answers,
 * position and drawing. The fixture installs the skin's message service, so DemandeOuiNon and
 * DemandeOuiNonAnnuler open a real TFormMessage. Those calls block until the dialog closes, so
 * each test first hands pendantDialogue a callback, which notes what the dialog shows and then
 * answers it. The remaining tests build the dialog directly or check the position calculation
 * alone.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QScreen>
#include <QTest>

#include "controls/contraste.h"
#include "controls/qjv_bouton.h"
#include "support/dialogue_modal.h"
#include "support/gui_app.h"
#include "zozivezo/skin/form_message.h"
#include "zozivezo/skin/service_messages_skin.h"
#include "libs/store/etat_programme.h"
#include "libs/store/questions.h"
#include "libs/store/skin.h"

using zr8::test::pendantDialogue;

namespace {

// What the shown dialog looked like.
struct Vu {
    QString titre, texte, ok, non, annulerTout;
    bool troisBoutons = false;
    QPoint position;
};

// Copies the values out while the dialog is on screen; the tests compare them after the question
// has returned, when the dialog can no longer be read.
Vu regarde(const TFormMessage& f)
{
    return Vu{f.LabelForm->text(), f.LabelMsg->text(),     f.ButtonOk->Caption(),
              f.ButtonCancel->Caption(), f.ButtonAbort->Caption(), f.ButtonAbort->isVisible(), f.pos()};
}

class Questions : public ::testing::Test {
protected:
    ServiceMessagesSkin service;
    Vu vu;

    void SetUp() override
    {
        zr8::test::guiApp();
        Etat().Look = ValeursLook{};
        Skin() = ParametresSkin{};
        // The service is a member of the fixture and is registered by address, so TearDown
        // unregisters it before the fixture is destroyed.
        zr8::setMessageService(&service);
    }
    void TearDown() override { zr8::setMessageService(nullptr); }

    // Shows the question and answers it by a click on `bouton` (null: through the window frame).
    std::function<void(TFormMessage&)> repond(TQJBouton* TFormMessage::* bouton)
    {
        // The button is captured by value because the callback runs after repond has returned. It
        // is a pointer to member, as the dialog it will be applied to does not exist yet.
        return [this, bouton](TFormMessage& f) {
            // Read before answering: the click or the close hides the dialog, and isVisible would
            // then be false for the third button.
            vu = regarde(f);
            if (bouton)
                QTest::mouseClick(f.*bouton, Qt::LeftButton, {}, QPoint(10, 10));
            else
                f.close();
        };
    }
};

} // namespace

TEST(PositionMessage, TheLeftEdgeIsKeptOnTheDesktopAndTheTopIsNotCorrected)
{
    // The left edge is cut to the desktop width less the box width, then to 0 at least. For a box
    // 400 wide the limit is 1280 - 400 = 880, so 1000 becomes 880. A box 1500 wide would give
    // -220, hence 0. The top passes unchanged, even at -30 or 900.
    const QRect bureau(0, 0, 1280, 800);
    const struct {
        QPoint voulue;
        int largeur;
        QPoint attendue;
    } cas[] = {
        {{100, 50}, 400, {100, 50}},   {{880, 50}, 400, {880, 50}},    {{1000, 50}, 400, {880, 50}},
        {{1000, -30}, 400, {880, -30}}, {{1200, 900}, 400, {880, 900}}, {{-50, 10}, 400, {0, 10}},
        {{300, 10}, 1500, {0, 10}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(PositionMessage(c.voulue, c.largeur, bureau), c.attendue) << c.voulue.x() << " " << c.largeur;
}

TEST_F(Questions, DefaultCaptionsAndTheThirdButtonOnlyWhenAsked)
{
    pendantDialogue<TFormMessage>(repond(&TFormMessage::ButtonOk));
    EXPECT_EQ(DemandeOuiNon("Quitter", "Enregistrer les modifications ?", "", ""), 1);
    EXPECT_EQ(vu.titre, "Quitter");
    EXPECT_EQ(vu.texte, "Enregistrer les modifications ?");
    EXPECT_EQ(vu.ok, "Oui");
    EXPECT_EQ(vu.non, "Non");
    EXPECT_FALSE(vu.troisBoutons);

    // The third button answers 3, the first 1 and the second 2.
    pendantDialogue<TFormMessage>(repond(&TFormMessage::ButtonAbort));
    EXPECT_EQ(DemandeOuiNonAnnuler("Quitter", "Enregistrer ?", "", "", ""), 3);
    EXPECT_EQ(vu.ok, "Oui");
    EXPECT_EQ(vu.non, "Non");
    EXPECT_EQ(vu.annulerTout, "Annuler");
    EXPECT_TRUE(vu.troisBoutons);

    pendantDialogue<TFormMessage>(repond(&TFormMessage::ButtonCancel));
    EXPECT_EQ(DemandeOuiNonAnnuler("", "", "Sauver", "Perdre", "Rester"), 2);
    EXPECT_EQ(vu.ok, "Sauver");
    EXPECT_EQ(vu.non, "Perdre");
    EXPECT_EQ(vu.annulerTout, "Rester");
}

TEST_F(Questions, ClosingTheFrameAnswersCancel)
{
    pendantDialogue<TFormMessage>(repond(nullptr));
    EXPECT_EQ(DemandeOuiNon("", "?", "", ""), 2);
    pendantDialogue<TFormMessage>(repond(nullptr));
    EXPECT_EQ(DemandeOuiNonAnnuler("", "?", "", "", ""), 2);

    TFormMessage f;
    // The answer is 2 from construction on, so leaving by Escape or the frame, without a button,
    // gives the same result as the second button.
    EXPECT_EQ(f.ChoixMessage, 2);
    f.open();
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_EQ(f.ChoixMessage, 2);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(Questions, TheDialogShowsBelowAndRightOfTheActiveFormWithinTheDesktop)
{
    const QRect bureau = QGuiApplication::primaryScreen()->virtualGeometry();
    // The first position leaves room on the right. In the second the window's right edge lies 150
    // pixels past the desktop, so the box must be pulled back to the desktop's width less its own.
    for (int gauche : {100, bureau.width() - 150}) {
        QWidget actif;
        actif.resize(300, 200);
        actif.move(gauche, 60);
        actif.show();
        actif.activateWindow();
        // The position depends on the active window, and activation arrives asynchronously, so the
        // question must not be asked before it has happened.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&actif));
        int largeur = 0;
        pendantDialogue<TFormMessage>([&](TFormMessage& f) {
            vu = regarde(f);
            // The width is known only while the box is shown, and the expected left edge needs it.
            largeur = f.frameGeometry().width();
            f.ButtonOkClick();
        });
        DemandeOuiNon("", "", "", "");
        EXPECT_EQ(vu.position.y(), actif.y() + 140);
        EXPECT_EQ(vu.position.x(), std::min(actif.x() + 300, bureau.width() - largeur)) << gauche;
    }
}

TEST_F(Questions, WithoutAnActiveFormTheDialogShowsOnTheDesktop)
{
    // A window left active by another test would make this one check the wrong placement.
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    QSize taille;
    pendantDialogue<TFormMessage>([&](TFormMessage& f) {
        vu = regarde(f);
        taille = f.size();
        f.ButtonCancelClick();
    });
    EXPECT_EQ(DemandeOuiNon("", "", "", ""), 2);
    const QRect bureau = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(bureau.contains(QRect(vu.position, taille))) << vu.position.x() << "," << vu.position.y();
}

TEST_F(Questions, OtherBoxesAreNotTheQuestionDialog)
{
    bool question = false;
    // Waits for any QDialog rather than TFormMessage, so the callback runs whichever box opens and
    // can tell which kind it was.
    pendantDialogue<QDialog>([&](QDialog& d) {
        question = dynamic_cast<TFormMessage*>(&d) != nullptr;
        d.close();
    });
    zr8::DemandeMessage d;
    d.texte = "information";
    service.affiche(d);
    EXPECT_FALSE(question);
}

// Without a window manager's frame the box still stands out from the page under it: a title band
// of the look's button-panel colour with a title that reads on it, and its own outline.
TEST_F(Questions, TheBoxShowsATitleBandAndItsOwnOutline)
{
    TFormMessage f;
    f.LabelForm->setText("Quitter");
    f.show();
    const QImage image = f.grab().toImage();
    const QColor bande = zr8::versQColor(Etat().Look.CouleurPanneauBoutons);
    const QColor fond = zr8::versQColor(Etat().Look.CouleurFondFormulaire);
    EXPECT_GE(zr8::contraste(bande, fond), 3.0) << "the outline stands out";
    const int l = f.width(), h = f.height();
    // Sample points on the outline: two corners and the left, right and bottom edges. All must
    // have the band's colour.
    for (const QPoint p : {QPoint(0, 0), QPoint(1, h / 2), QPoint(l - 1, h / 2), QPoint(l / 2, h - 2), QPoint(l - 1, h - 1)})
        EXPECT_EQ(image.pixelColor(p), bande) << p.x() << "," << p.y();
    // Taken 10 pixels from the right end of the band, away from the short title's letters.
    const QPoint titre = f.PanelTitre->mapTo(&f, QPoint(f.PanelTitre->width() - 10, f.PanelTitre->height() / 2));
    EXPECT_EQ(image.pixelColor(titre), bande) << "the title band";
    EXPECT_GE(zr8::contraste(f.LabelForm->palette().color(QPalette::WindowText), bande), zr8::ContrasteMinimal);
    // childAt returns the topmost child that accepts the mouse, so an outline laid over the
    // buttons would show up here if it caught clicks.
    EXPECT_EQ(f.childAt(f.ButtonOk->mapTo(&f, QPoint(10, 10))), f.ButtonOk) << "the outline takes no click";
}

// The quit question's long captions show whole: each button at least as wide as its caption in
// any of its fonts, the short ones at the design width.
TEST_F(Questions, EachButtonIsWideEnoughForItsCaption)
{
    zr8::DemandeMessage d;
    d.titre = "Quitter";
    // The text is in single-byte Windows-1252, where E9 is the accented e. The escape ends there
    // because g is not a hexadecimal digit.
    d.texte = "Quitter le programme de r\xE9glage ?";
    d.style = BoiteQuestionOuiNonAnnuler;
    d.legendes = {"Enregistrer et quitter", "Annuler", "Quitter sans enregistrer"};
    TFormMessage f;
    PrepareQuestion(f, d);
    f.show();
    for (TQJBouton* b : {f.ButtonOk, f.ButtonCancel, f.ButtonAbort}) {
        SCOPED_TRACE(b->Caption().toStdString());
        // The three fonts may differ in width, and a button sized for one could cut the caption
        // when hovered or disabled. The 12 pixels are room beside the text.
        for (const Police* p : {&b->Font(), &b->OverFont(), &b->DisabledFont()})
            EXPECT_GE(b->width(), QFontMetrics(p->Font).horizontalAdvance(b->Caption()) + 12);
        EXPECT_GE(b->width(), 130);
    }
    EXPECT_LE(f.width(), 1280) << "the box fits the screen";
}
