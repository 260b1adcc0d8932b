// The input/output labels of the demo's device typed with the mouse and the keyboard on the real
// window (parcours_reglages.h): a name the labels file cannot hold is refused with the box that
// names its column and the character, and the file keeps what it held; a Western European name
// is kept as typed and shows again at the next opening.
#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <filesystem>
#include <gtest/gtest.h>

#include "parcours_reglages.h"
#include "support/parcours/controles_lus.h"
#include "support/temp_folder.h"
#include "zozivezo/pages/sons/d_libelles_es.h"

using parcours_reglages::Reglages;

namespace {

namespace fs = std::filesystem;

TD_LibellesES* Dialogue() { return parcours_reglages::DialogueLibellesES(); }

// The dialog from the device's page: the tree's device, then its button.
void OuvreLibelles(Reglages& r)
{
    zr8::test::Parcours& p = r.P();
    ASSERT_TRUE(p.Deplie(QString::fromUtf8("Périphériques")));
    ASSERT_TRUE(p.CliqueElement(QString::fromUtf8("Périphériques > PERIPH 1")));
    ASSERT_TRUE(p.Clique(QString::fromUtf8("Libellés des entrées / sorties")));
    ASSERT_TRUE(p.Attend([] { return Dialogue() != nullptr; }, "the labels dialog", 20000));
}

// Input 1's name typed into its cell: a double click opens the cell, the keys replace its text.
void SaisitEntree1(Reglages& r, const QString& nom)
{
    zr8::test::Parcours& p = r.P();
    const auto cellule = []() -> QWidget* { return Dialogue() ? Dialogue()->Grille->viewport() : nullptr; };
    const auto centre = [](QWidget& viewport) {
        auto* grille = static_cast<QTableWidget*>(viewport.parentWidget());
        return grille->visualItemRect(grille->item(1, 1)).center();
    };
    ASSERT_TRUE(p.CliqueSur("input 1's cell", cellule, centre, 1, true, 2));
    const auto ouverte = [] {
        const QWidget* editeur = QApplication::focusWidget();
        return Dialogue() && qobject_cast<const QLineEdit*>(editeur) && Dialogue()->Grille->isAncestorOf(editeur);
    };
    ASSERT_TRUE(p.Attend(ouverte, "input 1's cell open for typing", 10000));
    ASSERT_TRUE(p.Tape(nom));
}

} // namespace

TEST(ParcoursReglages, ALabelTheFileCannotHoldIsRefusedAndAWesternOneIsKept)
{
    Reglages r;
    ASSERT_TRUE(r.Pret());
    zr8::test::Parcours& p = r.P();
    const fs::path fichier = p.Racine() / "DONNEES" / "PERIPH 1.csv";
    const std::string avant = zr8::test::readFile(fichier);
    r.Lance([&] {
        ASSERT_NO_FATAL_FAILURE(OuvreLibelles(r));
        ASSERT_NO_FATAL_FAILURE(SaisitEntree1(r, QString::fromUtf8("Łódź")));
        ASSERT_TRUE(p.Clique("Ok"));
        ASSERT_TRUE(r.Repond(QString::fromUtf8("« Entrées » : le caractère U+0141 ne peut pas être enregistré"), "OK"));
        ASSERT_TRUE(p.Attend([] { return Dialogue() && zr8::test::BoiteOuverte() == Dialogue(); },
                             "the box gone, the dialog still open", 10000));
        EXPECT_EQ(zr8::test::readFile(fichier), avant) << "nothing written";

        ASSERT_NO_FATAL_FAILURE(SaisitEntree1(r, QString::fromUtf8("Zürich")));
        ASSERT_TRUE(p.Clique("Ok"));
        ASSERT_TRUE(p.Attend([] { return !Dialogue(); }, "the dialog closed by its Ok", 10000));
        EXPECT_TRUE(zr8::test::readFile(fichier).starts_with("Z\xFCrich\t")) << "kept in Windows-1252";
        ASSERT_NO_FATAL_FAILURE(OuvreLibelles(r));
        EXPECT_TRUE(p.Attend([] { return Dialogue()->Cellule(1, 1) == QString::fromUtf8("Zürich"); },
                             "the name shown again", 10000));
        ASSERT_TRUE(p.Clique("Annuler"));
    });
}
