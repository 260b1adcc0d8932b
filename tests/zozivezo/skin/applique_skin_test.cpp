/*
 * Checks how the skin functions dress buttons, panels, forms and the main window. The fixture
 * fills two global stores, Etat().Look and Skin(), with mostly different values, so an expected
 * colour tells which store it was read from. Tests then change a store or a widget before the
 * call, to show what the call overrides and what it leaves alone.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "controls/qjv_bouton.h"
#include "support/gui_app.h"
#include "zozivezo/skin/applique_skin.h"
#include "zozivezo/skin/panneau.h"
#include "libs/store/etat_programme.h"
#include "libs/store/skin.h"

namespace {

// A standard form: title, input and button panels, two buttons, two sub-panels.
struct Formulaire {
    // Members are built in this order, so each parent exists before its children. The panels,
    // label and buttons are freed by Qt along with form, which is why nothing deletes them.
    QWidget form;
    TPanel* titre = new TPanel(&form);
    QLabel* label = new QLabel(titre);
    TPanel* saisie = new TPanel(&form);
    TPanel* boutons = new TPanel(&form);
    TQJBouton* ok = new TQJBouton(boutons);
    TQJBouton* annuler = new TQJBouton(boutons);
    TPanel* sous1 = new TPanel(saisie);
    TPanel* sous2 = new TPanel(saisie);
};

// SetUp rewrites both stores before each test, so a test may change them, as the menu button and
// missing font tests do, without affecting the next.
class Habillage : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The Qt application has to exist before a test creates its first widget.
        zr8::test::guiApp();
        ValeursLook look;
        look.CouleurFondFormulaire = 0xE8F2FF;
        look.CouleurFondPanneau = 0x333333;
        // Colours are laid out as 0xBBGGRR: 0x0000FF is red, and the form test reads it back as
        // QColor(0xFF, 0, 0).
        look.CouleurPolice = 0x0000FF;
        look.CouleurTexteBouton = 0x00FF00;
        look.NomPolice = "DejaVu Serif";
        look.TaillePolice = 13;
        look.CouleurBoutonDe = 0x010101;
        look.CouleurBoutonA = 0x020202;
        look.CouleurBoutonSurvolDe = 0x030303;
        look.CouleurBoutonSurvolA = 0x040404;
        Etat().Look = look;
        ParametresSkin skin;
        skin.ButtonColorFrom = 0x102030;
        skin.ButtonColorTo = 0x405060;
        skin.ButtonOverColorFrom = 0x708090;
        skin.ButtonOverColorTo = 0xA0B0C0;
        // Both backgrounds are the same in the two stores but differ from each other, which
        // decides the input panel's border in the form test.
        skin.FormBackgroundColor = look.CouleurFondFormulaire;
        skin.PanelBackgroundColor = look.CouleurFondPanneau;
        skin.FormColor = 0x00FFFF;
        skin.TitleFontColor = 0xFF00FF;
        skin.BorderWidth = 5;
        Skin() = skin;
    }
};

} // namespace

TEST_F(Habillage, AButtonTakesTheSkinPairsAndTheButtonFont)
{
    TQJBouton b;
    AppliqueSkinBouton(&b);
    EXPECT_EQ(b.ColorFrom(), 0x102030);
    EXPECT_EQ(b.ColorTo(), 0x405060);
    EXPECT_EQ(b.OverColorFrom(), 0x708090);
    EXPECT_EQ(b.OverColorTo(), 0xA0B0C0);
    // Border and shadow have no colour of their own in the skin; they take the first colour of the
    // normal pair.
    EXPECT_EQ(b.BorderColor(), 0x102030);
    EXPECT_EQ(b.ShadowColor(), 0x102030);
    EXPECT_FALSE(b.BorderVisible());
    EXPECT_EQ(b.Font().Color, 0x00FF00);
    EXPECT_EQ(b.Font().Font.family(), "DejaVu Serif");
    EXPECT_EQ(b.Font().Font.pointSize(), 13);
    EXPECT_EQ(b.OverFont(), b.Font());
    EXPECT_TRUE(b.Enabled());
    EXPECT_EQ(b.CurrentColorFrom(), 0x102030);
    EXPECT_EQ(b.CurrentColorTo(), 0x405060);
}

TEST_F(Habillage, ADisabledButtonStaysDisabledAndShowsItsDisabledPair)
{
    TQJBouton b;
    b.resize(100, 30);
    b.SetDisabledColorFrom(0x111111);
    b.SetDisabledColorTo(0x222222);
    b.SetEnabled(false);
    AppliqueSkinBouton(&b);
    EXPECT_FALSE(b.Enabled());
    EXPECT_FALSE(b.isEnabled());
    // Renders the button at once, without showing it, so the current colours read next are those
    // of a disabled button that has been painted.
    b.grab();
    EXPECT_EQ(b.CurrentColorFrom(), 0x111111);
    EXPECT_EQ(b.CurrentColorTo(), 0x222222);
    // The normal pair was stored although the button was disabled, so enabling it below shows the
    // skin's colour without another call.
    EXPECT_EQ(b.ColorFrom(), 0x102030);

    b.SetEnabled(true);
    EXPECT_EQ(b.CurrentColorFrom(), 0x102030);
}

TEST_F(Habillage, AMenuButtonTakesTheLookPairsAndStoresThemInTheSkin)
{
    for (bool selectionne : {false, true}) {
        TQJBouton b;
        b.SetEnabled(false);
        AppliqueSkinBoutonMenu(&b, selectionne);
        // The pair depends on the selection and is used for both the normal and the hover state,
        // so a menu button keeps its colours under the pointer.
        const TColor de = selectionne ? 0x030303 : 0x010101;
        const TColor a = selectionne ? 0x040404 : 0x020202;
        EXPECT_EQ(b.ColorFrom(), de);
        EXPECT_EQ(b.OverColorFrom(), de);
        EXPECT_EQ(b.ColorTo(), a);
        EXPECT_EQ(b.OverColorTo(), a);
        EXPECT_EQ(b.BorderColor(), de);
        EXPECT_FALSE(b.Enabled());
    }
    // These held 0x102030 to 0xA0B0C0 after SetUp. The last call was for a selected button, yet
    // the normal pair is still the unselected one: both pairs are stored whatever the selection.
    EXPECT_EQ(Skin().ButtonColorFrom, 0x010101);
    EXPECT_EQ(Skin().ButtonColorTo, 0x020202);
    EXPECT_EQ(Skin().ButtonOverColorFrom, 0x030303);
    EXPECT_EQ(Skin().ButtonOverColorTo, 0x040404);
}

TEST_F(Habillage, CopyingAButtonStyleLeavesTheDisabledLookAndTheState)
{
    TQJBouton modele;
    AppliqueSkinBouton(&modele);
    TQJBouton cible;
    cible.SetDisabledColorFrom(0x121212);
    // Only the weight is changed, to show below that the copy brings the model's family and colour
    // but keeps the target's bold.
    QFont gras = cible.Font().Font;
    gras.setBold(true);
    cible.SetFont(Police{gras, 0});
    cible.SetEnabled(false);
    CopieStyleBouton(&modele, &cible);
    EXPECT_EQ(cible.ColorFrom(), modele.ColorFrom());
    EXPECT_EQ(cible.OverColorTo(), modele.OverColorTo());
    EXPECT_EQ(cible.BorderColor(), modele.ColorFrom());
    EXPECT_EQ(cible.DisabledColorFrom(), 0x121212);
    EXPECT_EQ(cible.Font().Color, modele.Font().Color);
    EXPECT_EQ(cible.Font().Font.family(), "DejaVu Serif");
    EXPECT_TRUE(cible.Font().Font.bold());
    EXPECT_FALSE(cible.Enabled());
}

TEST_F(Habillage, AStandardFormGetsTheLookColoursAndItsInputBorderFromTheBackgrounds)
{
    for (bool egaux : {true, false}) {
        // Equal backgrounds, both 0xE8F2FF, must give the input panel a single border and leave
        // sous2 raised; with 0x333333 against 0xE8F2FF neither has an edge.
        Skin().PanelBackgroundColor = egaux ? Skin().FormBackgroundColor : 0x333333;
        Formulaire f;
        // The lowered bevel must be gone after the call, whereas the disabled state set next must
        // survive it.
        f.saisie->SetBevelInner(bvLowered);
        f.ok->SetEnabled(false);
        AppliqueSkinFormulaireUtilisateur(&f.form, f.titre, f.label, f.saisie, f.boutons, f.sous1, f.sous2);
        EXPECT_EQ(CouleurFond(&f.form), 0xE8F2FF);
        EXPECT_EQ(f.titre->Color(), 0xE8F2FF);
        EXPECT_EQ(f.saisie->Color(), 0xE8F2FF);
        EXPECT_EQ(f.sous1->Color(), 0xE8F2FF);
        EXPECT_EQ(f.titre->Align(), alTop);
        EXPECT_EQ(f.titre->BevelOuter(), bvNone);
        EXPECT_EQ(f.saisie->BevelInner(), bvNone);
        EXPECT_EQ(f.saisie->BorderStyle(), egaux ? bsSingle : bsNone);
        EXPECT_EQ(f.boutons->BevelOuter(), bvNone);
        EXPECT_EQ(f.sous2->BevelOuter(), egaux ? bvRaised : bvNone);
        EXPECT_EQ(f.ok->ColorFrom(), 0x102030);
        EXPECT_FALSE(f.ok->Enabled());
        EXPECT_EQ(f.annuler->ColorFrom(), 0x102030);
        EXPECT_EQ(f.label->font().family(), "DejaVu Serif");
        EXPECT_EQ(f.label->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
        EXPECT_EQ(f.form.font().pointSize(), 13);
    }
}

TEST_F(Habillage, WithoutLookFontTheWidgetsKeepTheirOwn)
{
    // An empty name and a size of 0 stand for no font in the look.
    Etat().Look.NomPolice.clear();
    Etat().Look.TaillePolice = 0;
    Formulaire f;
    QFont titre("Arial");
    // A pixel size reveals any change: setting a point size on a QFont makes pixelSize() return
    // -1.
    titre.setPixelSize(19);
    f.label->setFont(titre);
    AppliqueSkinFormulaire(&f.form, f.titre, f.label, f.saisie, f.boutons);
    EXPECT_EQ(f.label->font().family(), "Arial");
    EXPECT_EQ(f.label->font().pixelSize(), 19);
}

TEST_F(Habillage, TheMainWindowTakesTheFormColourAndTheTitleColour)
{
    QWidget fenetre;
    // Children on the stack are declared after their parent, so they are destroyed first and
    // detach themselves; the parent would otherwise delete them. The banner is on the heap and is
    // left to the parent.
    QLabel titre(&fenetre);
    QLabel image(&fenetre);
    auto* bandeau = new TPanel(&fenetre);
    bandeau->SetCaption("Panel1");
    QWidget client(&fenetre);
    Skin().TitleBackgroundPicture = "/nonexistent/titre.bmp";
    AppliqueSkinFenetrePrincipale(&fenetre, &titre, bandeau, nullptr, &client, nullptr, nullptr, &image);
    // This is the skin's FormColor, not the FormBackgroundColor that standard forms get.
    EXPECT_EQ(CouleurFond(&fenetre), 0x00FFFF);
    EXPECT_EQ(bandeau->Color(), 0x00FFFF);
    EXPECT_EQ(bandeau->Caption(), "");
    EXPECT_EQ(bandeau->BevelOuter(), bvNone);
    EXPECT_EQ(CouleurFond(&client), 0x00FFFF);
    EXPECT_EQ(titre.palette().color(QPalette::WindowText), QColor(0xFF, 0, 0xFF));
    // The picture path names no file, so the label must stay without a pixmap.
    EXPECT_TRUE(image.pixmap().isNull());
}

TEST_F(Habillage, PanelsCopyTheirStyleAndLoseTheirBorders)
{
    QWidget parent;
    FixeCouleurFond(&parent, 0x0A0B0C);
    TPanel modele(&parent);
    modele.SetBevelOuter(bvLowered);
    modele.SetBorderStyle(bsSingle);
    // The copy carries the parent colour setting, so the target, under the same parent, ends up
    // with 0x0A0B0C.
    modele.SetParentColor(true);
    TPanel cible(&parent);
    CopieStylePanneau(&modele, &cible);
    EXPECT_EQ(cible.BevelOuter(), bvLowered);
    EXPECT_EQ(cible.BevelInner(), bvNone);
    EXPECT_EQ(cible.BorderStyle(), bsSingle);
    EXPECT_TRUE(cible.ParentColor());
    EXPECT_EQ(cible.Color(), 0x0A0B0C);
    // The margin makes room for the edges: 2 with this bevel and border, 0 once both are removed.
    EXPECT_EQ(cible.contentsMargins().left(), 2);
    EffaceBordsPanneau(&cible);
    EXPECT_EQ(cible.BevelOuter(), bvNone);
    EXPECT_EQ(cible.BorderStyle(), bsNone);
    EXPECT_EQ(cible.contentsMargins().left(), 0);
}

TEST_F(Habillage, PlacingThePanelsFollowsTheHostAndStopsForAFormWithoutParent)
{
    // Declared before the form, which becomes its child below: the form is then destroyed first
    // and is not deleted by its host.
    QWidget hote;
    hote.resize(800, 600);
    Formulaire f;
    f.form.resize(500, 400);
    f.saisie->setGeometry(7, 7, 10, 10);
    f.boutons->setGeometry(0, 350, 10, 40);
    PlacePanneaux(&f.form, f.titre, f.label, f.saisie, f.boutons);
    // Without a parent the input panel moves from (7, 7) to (0, 5) but keeps its 10 by 10 size,
    // and the button panel keeps its width.
    EXPECT_EQ(f.saisie->geometry(), QRect(0, 5, 10, 10));
    EXPECT_EQ(f.boutons->width(), 10);

    f.form.setParent(&hote);
    PlacePanneaux(&f.form, f.titre, f.label, f.saisie, f.boutons);
    // With a host, the input panel is 5 narrower than the form's 500, while the button panel below
    // is 5 narrower than the host's 800 and keeps its height of 40.
    EXPECT_EQ(f.saisie->geometry(), QRect(0, 5, 495, 390));
    EXPECT_EQ(f.boutons->size(), QSize(795, 40));
}
