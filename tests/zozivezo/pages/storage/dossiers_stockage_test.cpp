// The five "..." buttons of the storage page over a temporary drives root: the folder the dialog
// opens on, the recorder's text of the choice, and the refusals that leave the edit and write
// the journal line.
#include <stdexcept>

#include "fixture_stockage.h"
#include "tests/support/selections_scriptees.h"
#include "zozivezo/pages/d_choix_dossier.h"
#include "zozivezo/pages/frame/saisies_admises.h"
#include "libs/store/journal_programme.h"

namespace {

using namespace stockage_test;
namespace fs = std::filesystem;

class DossiersStockage : public PageStockage {
protected:
    void SetUp() override
    {
        PageStockage::SetUp();
        fs::create_directories(disques / "d" / "Enregistrements" / "Cam");
        fs::create_directories(disques / "unc" / "srv" / "partage" / "x");
        charge(StockageComplet());
    }
    // The dialog answered with `choix` (or failing); the folder it opened on is kept.
    void Repond(std::function<fs::path()> choix)
    {
        selections.etapes.push_back([this, choix](QDialog& d) {
            auto& dialogue = dynamic_cast<TDChoixDossier&>(d);
            depart = fs::path(dialogue.directory().absolutePath().toStdString());
            dialogue.Choix = choix();
            return int(QDialog::Accepted);
        });
    }

    // The program journal's lines that name the folder button's handler.
    static int LignesJournal()
    {
        const std::string texte = zr8::test::readFile(FichierProgramme(".log"));
        int n = 0;
        for (std::size_t p = texte.find("BtnSelRepClick"); p != std::string::npos; p = texte.find("BtnSelRepClick", p + 1))
            ++n;
        return n;
    }

    TempFolder disques;
    TempFolder ailleurs;
    ScopedEnv drives{"ZR8_DRIVES", disques.path().string()};
    SelectionsScriptees selections;
    fs::path depart;
};

TEST_F(DossiersStockage, EachButtonPicksItsFolderUnderTheDrivesRoot)
{
    TFormStockage& f = *page;
    const std::pair<void (TFormStockage::*)(), QLineEdit*> boutons[] = {
        {&TFormStockage::BtnSelRepClick, f.EditRep},
        {&TFormStockage::QJBouton1Click, f.EditRepPoolingFtp},
        {&TFormStockage::QJBouton2Click, f.EditRepExport},
        {&TFormStockage::QJBouton3Click, f.EditRepExportSnapshot},
        {&TFormStockage::QJBouton4Click, f.EditRepExportVideo},
    };
    const struct {
        const char* avant;    // the edit's text before the click
        fs::path ouvert;      // the folder the dialog opens on
        std::function<fs::path()> choix;
        const char* apres;    // the edit's text after it
        bool ligneJournal;
    } cas[] = {
        {"d:\\enregistrements", disques / "d" / "Enregistrements", [&] { return disques / "d" / "Enregistrements"; },
         "d:\\enregistrements", false},
        {"e:\\absent", disques.path(), [&] { return disques / "d" / "Enregistrements" / "Cam"; },
         "d:\\enregistrements\\cam", false},
        {"", disques.path(), [&] { return disques / "unc" / "srv" / "partage" / "x"; }, "\\\\srv\\partage\\x", false},
        {"d:\\garde", disques.path(), [&] { return ailleurs.path(); }, "d:\\garde", true},
        {"d:\\garde", disques.path(), [&] { return disques.path(); }, "d:\\garde", true}, // the root is no drive
        {"d:\\garde", disques.path(), []() -> fs::path { throw std::runtime_error("no dialog"); }, "d:\\garde", true},
    };
    for (const auto& [clic, edit] : boutons) {
        for (const auto& c : cas) {
            SCOPED_TRACE(edit->objectName().toStdString() + " from \"" + c.avant + "\"");
            edit->setText(c.avant);
            journal.clear();
            const int lignesAvant = LignesJournal();
            Repond(c.choix);
            (f.*clic)();
            EXPECT_EQ(depart, c.ouvert);
            EXPECT_EQ(edit->text().toStdString(), c.apres);
            EXPECT_TRUE(journal.empty()) << "the handler's name is no text for the messages pane";
            EXPECT_EQ(LignesJournal() - lignesAvant, c.ligneJournal ? 1 : 0);
        }
        ASSERT_TRUE(f.AfficheDonnees());
    }
    EXPECT_TRUE(boites.shown.empty()) << "a refusal shows no box";
}

TEST_F(DossiersStockage, AFolderTheRecordCannotHoldWholeIsRefusedAtThePickAndTyped200AtMost)
{
    // "d:\\" and 196 characters make the 200 the record keeps; one more is refused, not cut.
    for (const std::size_t longueur : {200u, 201u}) {
        const std::string nom(longueur - 3, 'x');
        fs::create_directories(disques / "d" / nom);
        boites.shown.clear();
        Repond([&] { return disques / "d" / nom; });
        page->BtnSelRepClick();
        if (longueur == 200) {
            EXPECT_TRUE(boites.shown.empty());
            EXPECT_EQ(page->EditRep->text().toStdString(), "d:\\" + nom);
            continue;
        }
        ASSERT_EQ(boites.shown.size(), 1u);
        EXPECT_EQ(boites.shown[0].texte, zr8::TexteNomTropLong("d:\\" + nom, 200));
        EXPECT_EQ(page->EditRep->text().size(), 200) << "the edit keeps its folder";
    }
    page->EditRep->clear();
    QTest::keyClicks(page->EditRep, QString(201, 'y'));
    EXPECT_EQ(page->EditRep->text().size(), 200) << "no more characters than the record keeps, as typed";
}

TEST_F(DossiersStockage, ACancelledDialogChangesNothingAndWritesNoLine)
{
    page->BtnSelRepClick(); // no step: the dialog is closed without a choice
    EXPECT_EQ(page->EditRep->text(), "d:\\enregistrements");
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(page->DonneesModifiees);
}

} // namespace
