// The caption table on the window and on test forms, with a language file of the fixture.
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "controls/qjv_bouton.h"
#include "fenetre_test.h"
#include "platform/cp1252.h"
#include "zozivezo/pages/frame/fiche_reglage.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "libs/store/langue.h"
#include "zozivezo/window/form_reglage.h"
#include "zozivezo/window/hote_fiches.h"

namespace {

// A page of the given class holding controls named as the caption table names them.
class FicheTest final : public FicheReglage {
public:
    // The controls are created here, after the base constructor has run, under the object names by
    // which AppliqueLibelles and PlaceFiche find them. Only the button starts with a caption, so a
    // test can tell an untouched text from one that was emptied.
    FicheTest(ClasseFiche classe, QWidget* proprietaire) : FicheReglage(classe, proprietaire)
    {
        nomme(new TQJBouton(this), "ButtonOk")->SetCaption("Ok d'origine");
        nomme(new QLabel(this), "LabelForm");
        nomme(new QLabel(this), "DynLabelEntree007");
        nomme(new QLabel(this), "LabelJour7");
    }
    bool AfficheDonnees() override { return true; }
    bool ValideDonnees(bool) override { return true; }
    template <class W> W* nomme(W* w, const char* nom)
    {
        w->setObjectName(nom);
        return w;
    }
    // TQJBouton is tried first because its text is read through Caption() and not through QLabel.
    // A name found as neither kind would dereference a null pointer, so ask only for names given
    // in the constructor.
    QString texte(const char* nom) const
    {
        if (auto* b = findChild<TQJBouton*>(nom))
            return b->Caption();
        return findChild<QLabel*>(nom)->text();
    }
};

// Writes racine/langue/multilingue.xml with just the labels these tests read. With avecOk false
// the file has no label 99, which is the case of a caption without a text.
void ecritLangue(const std::filesystem::path& racine, bool avecOk)
{
    // The header declares windows-1252, so the accented text goes through zr8::ansi to match it;
    // the other texts are plain ASCII and need no conversion.
    std::string xml = "<?xml version=\"1.0\" encoding=\"windows-1252\"?><langues>"
                      "<libelle><id>14</id><fr>Fichier</fr><en>File</en></libelle>"
                      "<libelle><id>98</id><fr>Jours feries</fr><en>Holidays</en></libelle>"
                      "<libelle><id>105</id><fr>Reglages</fr><en>Settings</en></libelle>"
                      "<libelle><id>195</id><fr>Dimanche</fr><en>Sunday</en></libelle>"
                      "<libelle><id>274</id><fr>Langue</fr><en>Language</en></libelle>"
                      "<libelle><id>284</id><fr>Peripheriques</fr><en>Devices</en></libelle>"
                      "<libelle><id>293</id><fr>" + zr8::ansi("Entrée") + "</fr><en>Input</en></libelle>";
    if (avecOk)
        xml += "<libelle><id>99</id><fr>Valider</fr><en>Ok</en></libelle>";
    xml += "</langues>";
    zr8::test::writeFile(racine / "langue" / "multilingue.xml", xml);
}

} // namespace

class Libelles : public FormReglageTest {
protected:
    // Langue() is shared by the whole process. Emptying it before and after each test keeps the
    // labels of one language file from showing up in the next test.
    void SetUp() override
    {
        FormReglageTest::SetUp();
        Etat().Reglages.LangueInterface = "Francais";
        Langue() = TablesLangue{};
    }
    void TearDown() override
    {
        Langue() = TablesLangue{};
        FormReglageTest::TearDown();
    }
};

TEST_F(Libelles, OpenPagesTakeTheLanguageTexts)
{
    // The test does not call the loader itself, so the file is written before the form is built.
    ecritLangue(racine.path(), false);
    TFormReglage form(nullptr, {});
    auto* page = new FicheTest(ClasseFiche::TFormPeriphIO, &form);
    form.AppliqueLibelles();
    EXPECT_EQ(page->texte("ButtonOk"), "") << "a file without label 99 empties every Ok caption";
    EXPECT_EQ(page->texte("LabelForm"), "Peripheriques");
    EXPECT_EQ(page->windowTitle(), "Peripheriques");
    // The caption is label 293 followed by the number at the end of the object name without its
    // leading zeros: 007 gives "Entrée 7".
    EXPECT_EQ(page->texte("DynLabelEntree007"), QString::fromUtf8("Entrée 7"));
    EXPECT_EQ(page->texte("LabelJour7"), "") << "the device page has no weekly grid";
    EXPECT_EQ(form.LabelGrandTitre->text(), "Reglages");
    EXPECT_EQ(form.MenuFichier->title(), "Fichier");
    EXPECT_TRUE(form.MenuLang1->isChecked());
    EXPECT_FALSE(form.MenuLang2->isChecked());
    // The page goes before the form that was passed as its owner, since the form is only destroyed
    // at the end of the scope.
    delete page;
}

TEST_F(Libelles, EnglishKeepsTheFixedMenusAndReachesPagesPlacedLater)
{
    ecritLangue(racine.path(), true);
    Etat().Look.TitreLook = "Site Nord";
    TFormReglage form(nullptr, {});
    // Menus of later steps get their captions by existing under their names.
    QMenu* mesures = form.menuBar()->addMenu("x");
    mesures->setObjectName("MenuMesures");
    QMenu* visages = form.menuBar()->addMenu("y");
    visages->setObjectName("MenuRecoFaces");
    auto* ouverte = new FicheTest(ClasseFiche::TFormPlanning, &form);
    // The argument counts from 1, as the menu names do: 2 checks MenuLang2 and stores "English".
    // This one call changes the setting, loads the English texts and applies them, as nothing else
    // is called before the checks.
    form.MenuLangClick(2);
    EXPECT_EQ(Etat().Reglages.LangueInterface, "English");
    EXPECT_EQ(form.MenuFichier->title(), "File");
    EXPECT_EQ(form.MenuLangues->title(), "Language");
    EXPECT_TRUE(form.MenuLang2->isChecked());
    EXPECT_FALSE(form.MenuLang1->isChecked());
    // Neither this title nor the next is in the fixture file. They are fixed French texts, put in
    // place of "x" and "y" even when the interface is English.
    EXPECT_EQ(mesures->title(), "Points de mesures");
    EXPECT_EQ(visages->title(), "Reconnaissance faciale");
    EXPECT_EQ(form.LabelGrandTitre->text(), "Site Nord") << "the look's title before label 105";
    EXPECT_EQ(ouverte->texte("ButtonOk"), "Ok") << "a page open during the change gets the texts at once";
    // The planning caption joins two labels: 195 "Sunday" cut to "Sun", a line break, then 98
    // "Holidays".
    EXPECT_EQ(ouverte->texte("LabelJour7"), "Sun\r\nHolidays");
    delete ouverte;

    // This page is created after the language change and AppliqueLibelles is not called again, so
    // its texts arrive through PlaceFiche.
    auto* placee = new FicheTest(ClasseFiche::TFormPeriphIO, &form);
    form.Hote->PlaceFiche(placee);
    EXPECT_EQ(placee->texte("DynLabelEntree007"), "Input 7");
    EXPECT_EQ(placee->texte("ButtonOk"), "Ok");
    delete placee;
}

TEST_F(Libelles, NothingWithoutALoadedLanguage)
{
    ecritLangue(racine.path(), true);
    TFormReglage form(nullptr, {});
    auto* page = new FicheTest(ClasseFiche::TFormCamera, &form);
    // The flag is cleared after the form is built. AppliqueLibelles then leaves the captions
    // alone, whereas a loaded table that lacks label 99 would empty this one.
    Langue().LanguesChargees = false;
    form.AppliqueLibelles();
    EXPECT_EQ(page->texte("ButtonOk"), "Ok d'origine");
    delete page;
}
