// The input/output labels dialog: the grid loaded from the device's labels file, written back
// on "Ok", the file kept inside the data folder, and the device page's button opening it.
#include "sons_test.h"
#include "tests/support/selections_scriptees.h"
#include "zozivezo/pages/sons/d_libelles_es.h"
#include "zozivezo/pages/sons/libelles_es.h"

namespace fs = std::filesystem;

namespace zr8::test {
namespace {

// Drives the labels dialog through its grid and "Ok", then compares the bytes left in the data
// folder. Each test opens the dialog with ouvre(), which passes the device's label through the
// program state, so the label has to be set before the dialog is built. The folders, the captured
// message boxes and the cleanup of the state come from SonsTest. A test that needs stored names
// writes the file before opening the dialog.
class LibellesESTest : public SonsTest {
protected:
    fs::path donnees() const { return Etat().Dossiers.RepDonnees; }
    std::unique_ptr<TD_LibellesES> ouvre(const std::string& libelle)
    {
        Etat().LibellePeripheriqueES = libelle;
        auto d = std::make_unique<TD_LibellesES>(nullptr);
        d->show();
        return d;
    }
};

TEST_F(LibellesESTest, TheGridShowsHeadersNumbersAndTheStoredNames)
{
    writeFile(donnees() / "Periph 1.csv", "porte\tsirene\t\r\nsans tab\r\nseule\tsortie\r\n");
    auto d = ouvre("PERIPH 1");
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Libellé des entrées / sorties de PERIPH 1"));
    // One heading row and 136 name rows; the three columns are the number, the input and the
    // output.
    EXPECT_EQ(d->Grille->rowCount(), 137);
    EXPECT_EQ(d->Grille->columnCount(), 3);
    // Cellule and FixeCellule take the column first, then the row.
    EXPECT_EQ(d->Cellule(1, 0), QString::fromUtf8("Entrées"));
    EXPECT_EQ(d->Cellule(2, 0), "Sorties");
    EXPECT_EQ(d->Cellule(0, 1), "1");
    EXPECT_EQ(d->Cellule(0, 136), "136");
    EXPECT_EQ(d->Cellule(1, 1), "porte");
    EXPECT_EQ(d->Cellule(2, 1), "sirene");
    // The second line of the file has no TAB, so its row stays empty, and the third line still
    // lands on row 3.
    EXPECT_EQ(d->Cellule(1, 2), "");
    EXPECT_EQ(d->Cellule(1, 3), "seule");
    // No TAB closes "sortie" in the file, so the name is not taken.
    EXPECT_EQ(d->Cellule(2, 3), "");
}

TEST_F(LibellesESTest, OkOnAnEmptyGridWrites136EmptyLines)
{
    auto d = ouvre("Sas");
    d->ButtonOkClick();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    std::string attendu;
    for (int n = 0; n < 136; ++n)
        attendu += "\t\t\r\n";
    EXPECT_EQ(readFile(donnees() / "Sas.csv"), attendu);
}

TEST_F(LibellesESTest, TypedNamesAreStoredCutWithSeparatorsBlanked)
{
    auto d = ouvre("Sas");
    d->FixeCellule(1, 1, QString(101, 'x'));
    d->FixeCellule(2, 1, QString::fromUtf8("Sortie é"));
    d->FixeCellule(1, 2, "a\tb");
    d->ButtonOkClick();
    const std::string texte = readFile(donnees() / "Sas.csv");
    // In the file "é" is the single byte E9, so the line takes 100 + 1 + 8 + 1 + 2 = 112 bytes.
    EXPECT_EQ(texte.substr(0, 112), std::string(100, 'x') + "\tSortie \xE9\t\r\n");
    EXPECT_EQ(texte.substr(112, 7), "a b\t\t\r\n");
    // Index 2 is the third row: the TAB typed in the second one has not pushed anything down.
    EXPECT_EQ(LitLibellesES(donnees() / "Sas.csv")[2].Entree, "");
}

// A name the file's Windows-1252 cannot hold is refused with the box naming its column and the
// character, the cell made current; the file keeps what it held and the dialog stays open.
TEST_F(LibellesESTest, ANameTheFileCannotHoldIsRefusedAndTheFileKept)
{
    writeFile(donnees() / "Sas.csv", "porte\tsirene\t\r\n");
    // The cases cover both columns and both ends of the grid. The box names the first character
    // that does not fit: U+0141 for "Łódź", U+6771 for "東京".
    const struct {
        int colonne, ligne;
        const char* nom;
        const char* attendu;
    } cas[] = {{1, 1, "Łódź", "\xAB Entr\xE9""es \xBB : le caract\xE8re U+0141 "},
               {2, 136, "東京", "\xAB Sorties \xBB : le caract\xE8re U+6771 "}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        auto d = ouvre("Sas");
        boites.shown.clear();
        // "Zürich" fits Windows-1252, so the box must be about the other cell; the unchanged file
        // shows that one bad name also holds back the good ones.
        d->FixeCellule(1, 2, QString::fromUtf8("Zürich"));
        d->FixeCellule(c.colonne, c.ligne, QString::fromUtf8(c.nom));
        d->ButtonOkClick();
        ASSERT_EQ(boites.shown.size(), 1u);
        EXPECT_EQ(boites.shown[0].numeroMessage, 115);
        // rfind with position 0 tests for a prefix, so the rest of the message is left free.
        EXPECT_EQ(boites.shown[0].texte.rfind(c.attendu, 0), 0u) << boites.shown[0].texte;
        EXPECT_TRUE(d->isVisible());
        EXPECT_NE(d->result(), QDialog::Accepted);
        EXPECT_EQ(d->Grille->currentRow(), c.ligne);
        EXPECT_EQ(d->Grille->currentColumn(), c.colonne);
        EXPECT_EQ(readFile(donnees() / "Sas.csv"), "porte\tsirene\t\r\n");
    }
}

TEST_F(LibellesESTest, ALabelWithASeparatorStaysInsideTheDataFolder)
{
    auto d = ouvre("a/b");
    d->FixeCellule(1, 1, "porte");
    d->ButtonOkClick();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(readFile(donnees() / "a_b.csv").substr(0, 9), "porte\t\t\r\n");
    // Had the slash been taken as a path separator, a folder "a" would have been needed.
    EXPECT_FALSE(fs::exists(donnees() / "a"));
    // A second dialog finds the names again, so loading and saving turn the label into the same
    // file name.
    EXPECT_EQ(ouvre("a/b")->Cellule(1, 1), "porte");
}

TEST_F(LibellesESTest, AFileThatCannotBeWrittenGivesTheBoxAndKeepsTheDialog)
{
    // A folder of that name makes the write fail whatever rights the test runs with, where a
    // read-only file would not stop an administrator account.
    fs::create_directory(donnees() / "Sas.csv"); // stands in the way of the file
    auto d = ouvre("Sas");
    d->ButtonOkClick();
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].texte, "Erreur de cr\xE9""ation de fichier");
    EXPECT_EQ(boites.shown[0].titre, "ERREUR");
    EXPECT_TRUE(d->isVisible());
    EXPECT_NE(d->result(), QDialog::Accepted);
}

TEST_F(LibellesESTest, TheDevicePageButtonRunsTheDialogForTheTypedLabel)
{
    writeFile(donnees() / "Entrepot .csv", "quai\t\t\r\n");
    SelectionsScriptees script;
    QString vu;
    // The step is queued before the call because it is run in place of the user while the dialog
    // is asked for. It reads the cell there, as the dialog belongs to OuvreLibellesES.
    script.etapes.push_back([&](QDialog& d) {
        vu = dynamic_cast<TD_LibellesES&>(d).Cellule(1, 1);
        return int(QDialog::Rejected);
    });
    OuvreLibellesES(nullptr, "Entrepot ");
    EXPECT_EQ(script.demandes, std::vector<ClasseFiche>{ClasseFiche::TD_LibellesES});
    // The label goes into the program state exactly as given, with its trailing blank, which is
    // also part of the file name.
    EXPECT_EQ(Etat().LibellePeripheriqueES, "Entrepot ");
    EXPECT_EQ(vu, "quai") << "the trailing blank stays in the file name";
}

} // namespace
} // namespace zr8::test
