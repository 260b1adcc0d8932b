// The settings window's menus of these dialogs: "?" > "à propos de..." shows the About box with
// the build's version; the hidden "Skins" menu's "Définir" runs the skin editor with the caption
// table applied, then dresses the window with the skin it saved.
#include <QAction>
#include <QLabel>
#include <QMenu>

#include "controls/qjv_bouton.h"
#include "tests/zozivezo/window/fenetre_test.h"
#include "zozivezo/skin/panneau.h"
#include "libs/store/skin.h"
#include "zozivezo/window/form_a_propos_de.h"
#include "zozivezo/window/form_reglage.h"
#include "zozivezo/window/form_skin_gen.h"

class MenusFenetre : public FormReglageTest {};

TEST_F(MenusFenetre, DefinirRunsTheEditorThenTheWindowTakesTheNewSkin)
{
    zr8::test::writeFile(racine / "langue" / "multilingue.xml",
                         "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n"
                         "<langues><libelle><id>99</id><fr>Valider !</fr></libelle></langues>\n");
    TFormReglage fenetre(nullptr, {});
    ASSERT_NE(fenetre.MenuSkins, nullptr);
    EXPECT_FALSE(fenetre.MenuSkins->menuAction()->isVisible());
    EXPECT_EQ(fenetre.MenuSkinDef->parent(), fenetre.MenuSkins);
    QString legendeOk;
    pendantDialogue = [&](QDialog& d) {
        auto& editeur = dynamic_cast<TFormSkinGen&>(d);
        legendeOk = editeur.ButtonOk->Caption();
        editeur.Copie.Couleur("ShapeColorBordure") = 0x123456;
        editeur.ButtonOkClick();
    };
    fenetre.MenuSkinDef->trigger();
    EXPECT_EQ(legendeOk.toStdString(), "Valider !"); // the caption table reached the editor
    ASSERT_EQ(dialogues.back(), ClasseFiche::TFormSkinGen);
    EXPECT_EQ(Skin().FormColor, 0x123456);
    EXPECT_EQ(CouleurFond(&fenetre), 0x123456);
    EXPECT_EQ(CouleurFond(fenetre.PanelBandeau), 0x123456);
}

TEST_F(MenusFenetre, TheHelpMenuShowsTheAboutBoxWithTheBuildsVersion)
{
    TFormReglage fenetre(nullptr, {});
    std::string version;
    pendantDialogue = [&](QDialog& d) {
        version = dynamic_cast<TFormAProposDe&>(d).LabelInfoFileVersion->text().toStdString();
    };
    fenetre.MenuAideVersion->trigger();
    ASSERT_EQ(dialogues.back(), ClasseFiche::TFormAProposDe);
    EXPECT_EQ(version.rfind(ZR8_VERSION_PROJET, 0), 0u) << version;
}
