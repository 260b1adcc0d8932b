// The settings program started with LIMITEE on the demo configuration, in this process with
// scripted boxes: remote administration refuses the users group and opens the recorder group,
// and the zone pickers the program creates are hidden by the page host.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/cp1252.h"
#include "tests/support/programme_demo.h"
#include "libs/store/etat_programme.h"
#include "zozivezo/window/arbre_reglage.h"
#include "zozivezo/window/form_reglage.h"

namespace {

QWidget* fenetreNommee(const char* nom)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nom)
            return w;
    return nullptr;
}

} // namespace

TEST(LimiteeDemo, UsersGroupRefusedRecorderGroupOpenedPickersHidden)
{
    zr8::test::ProgrammeDemo demo;
    ASSERT_TRUE(demo.Ecrite());
    zr8::test::ScriptedMessages& boites = demo.Boites;

    std::vector<zr8::DemandeMessage> groupeUtilisateurs, groupeEnregistreur;
    bool selecteursCaches = false;
    EXPECT_TRUE(demo.Lance(
        [&](TFormReglage& f) {
            auto choisit = [&f](const char* objet, const char* id, const char* propriete) {
                f.Arbre->SelectionneNoeud(ChercheNoeudPropriete(f.Arbre->ListBoxTreeData, objet, id, propriete));
            };
            choisit("UTILISATEUR", "0", "ROOT");
            groupeUtilisateurs = boites.shown;
            boites.shown.clear();
            choisit("RECORDER", "0", "ROOT");
            groupeEnregistreur = boites.shown;
            QWidget* d = fenetreNommee("DRectangle");
            QWidget* r = fenetreNommee("Rectangle2");
            if (d && r) {
                d->show();
                r->show();
                choisit("PLAN", "0", "ROOT");
                selecteursCaches = !d->isVisible() && !r->isVisible();
            }
        },
        {"LIMITEE"}));
    EXPECT_EQ(Etat().ModeLimite.load(), 1);
    ASSERT_EQ(groupeUtilisateurs.size(), 1u);
    EXPECT_EQ(groupeUtilisateurs[0].texte, zr8::ansi("Opération interdite"));
    EXPECT_EQ(groupeUtilisateurs[0].titre, zr8::ansi("Administration à distance"));
    EXPECT_TRUE(groupeEnregistreur.empty());
    EXPECT_TRUE(selecteursCaches);
    Etat().ModeLimite = 0;
}
