// The plate import dialog, offscreen, with scripted boxes and file picker, on a real text file:
// its refusals before anything changes, the confirmation, the cameras chosen in its list, and
// the File menu item that sorts the plates and rebuilds the tree after it.
#include <QAction>
#include <QMenu>
#include <fstream>
#include <gtest/gtest.h>

#include "platform/cp1252.h"
#include "tests/support/dialogue_modal.h"
#include "tests/support/gui_app.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_folder.h"
#include "zozivezo/pages/import_plaques/d_import_plaques.h"
#include "libs/store/etat_programme.h"
#include "libs/store/tables/tables_parametres.h"

namespace {

using namespace zr8;
using namespace zr8::test;

// Gives each test twelve camera slots, one stored plate and a three-line text file, then drives
// the dialog by calling its click handlers. Choisit replaces the file picker with a function that
// notes the folder and filter proposed and returns a fixed path. Message boxes go to
// ScriptedMessages, which supplies the answers and keeps what was shown, so the tests check the
// order of the boxes together with the state of the tables. The tables and the program state are
// global, hence the full reset in SetUp.
class DialogueImport : public ::testing::Test {
protected:
    void SetUp() override
    {
        VideTables();
        for (int i = 0; i < 12; ++i) {
            ParametresCamera& c = Tables().ParametresCameras[std::size_t(i)];
            // Slot 5 gets id 0, so the usable ids are 10 to 14 and 16 to 21: eleven cameras out of
            // twelve slots.
            c.FixeId(i == 5 ? 0 : 10 + i); // a slot without id gets no line
            c.FixeLibelle("CAM" + std::to_string(i + 1));
        }
        Tables().NbCameras = 12;
        ParametresPlaque& p = Tables().ParametresPlaques[0];
        p.FixeId(4);
        // The file also holds "zz1", which becomes this same plate, so a completing import must
        // skip it and a replacing one must take it.
        p.FixePlaque("ZZ1");
        Tables().NbPlaques = 1;
        Tables().ConfigModifiee = 0;
        Etat().ModeLimite = 0;
        Etat().Dossiers.RepProgramme = dossier.path();
        fichier = dossier.path() / "plaques.txt";
        // The last plate has no line end, and must still be imported.
        std::ofstream(fichier, std::ios::binary) << "ab-123-cd\r\nzz1\r\nEF456GH";
    }
    // The flag is global and must not reach the next test, even if a test ends while it is set.
    void TearDown() override { Etat().ModeLimite = 0; }

    std::vector<std::string> Plaques() const
    {
        std::vector<std::string> p;
        for (int32_t i = 0; i < Tables().NbPlaques; ++i)
            p.push_back(Tables().ParametresPlaques[std::size_t(i)].Plaque());
        return p;
    }
    std::string Texte(std::size_t i) const { return cp1252ToUtf8(messages.shown.at(i).texte); }
    void Choisit(TDImportPlaques& d, const std::filesystem::path& chemin)
    {
        // The path is captured by copy because the dialog keeps this function after Choisit has
        // returned.
        d.ChoixFichier = [chemin, this](QWidget*, const QString& initial, const QString& filtre) {
            dossierPropose = initial;
            filtrePropose = filtre;
            return QString::fromStdString(chemin.string());
        };
        d.BtnSelRepClick();
    }

    // Declared first so that the application exists before any widget is built; Qt requires this.
    QApplication& application = guiApp();
    ScriptedMessages messages;
    TempFolder dossier;
    std::filesystem::path fichier;
    QString dossierPropose, filtrePropose;
};

TEST_F(DialogueImport, RefusalsChangeNothing)
{
    const auto avant = Plaques();
    {
        TDImportPlaques d(nullptr);
        // With the flag set, choosing a file and pressing OK give one box between them, the
        // refusal.
        Etat().ModeLimite = 1;
        Choisit(d, fichier);
        d.ButtonOkClick();
        Etat().ModeLimite = 0;
        d.EditFichier->clear();
        d.ButtonOkClick();
        // The missing file is found out only after the user has confirmed, so this try shows two
        // boxes: the question, then the error.
        Choisit(d, dossier.path() / "absent.txt");
        messages.answers = {ReponseOk};
        d.ButtonOkClick();
        Choisit(d, fichier);
        // The file is valid this time, so the cancelled question is the sole reason why nothing is
        // imported.
        messages.answers = {ReponseAnnuler};
        d.ButtonOkClick();
        EXPECT_EQ(d.result(), 0) << "the dialog stays open";
    }
    // Four tries give five boxes: one for the restricted mode, one for the empty field, two for
    // the missing file and one for the cancelled question.
    ASSERT_EQ(messages.shown.size(), 5u);
    EXPECT_EQ(Texte(0), "Opération interdite");
    EXPECT_EQ(cp1252ToUtf8(messages.shown[0].titre), "Administration à distance");
    EXPECT_EQ(Texte(1), "Veuillez renseigner le fichier à importer");
    EXPECT_EQ(Texte(2), "Vous souhaitez compléter la base de plaques en attribuant 0 caméras ?");
    EXPECT_EQ(messages.shown[2].style, BoiteOkAnnuler);
    EXPECT_EQ(Texte(3), "Le fichier à importer est inaccessible");
    EXPECT_EQ(Texte(4), "Vous souhaitez compléter la base de plaques en attribuant 0 caméras ?");
    EXPECT_EQ(cp1252ToUtf8(messages.shown[4].titre), "Importation de Plaques");
    EXPECT_EQ(Plaques(), avant);
    EXPECT_EQ(Tables().ConfigModifiee.load(), 0);
}

TEST_F(DialogueImport, ElevenChosenCamerasGiveTheFirstTenInListOrder)
{
    TDImportPlaques d(nullptr);
    ASSERT_EQ(d.ListBoxCams->count(), 11);
    EXPECT_EQ(d.ListBoxCams->item(0)->text(), "CAM1") << "the name alone in sight, its ids behind it";
    Choisit(d, fichier);
    EXPECT_EQ(dossierPropose, QString::fromStdString(dossier.path().string()));
    EXPECT_TRUE(filtrePropose.contains("*.txt") && filtrePropose.contains("*.ini"));
    EXPECT_EQ(d.EditFichier->text(), QString::fromStdString(fichier.string()));
    // Selected from the bottom up, so that a result in list order cannot come from the order of
    // selection.
    for (int i = 10; i >= 0; --i)
        d.ListBoxCams->item(i)->setSelected(true);
    d.FlagRemplacer->setChecked(true);
    d.ButtonOkClick();
    ASSERT_EQ(messages.shown.size(), 2u);
    // Eleven are selected but the question already announces ten: the limit is applied before the
    // user confirms.
    EXPECT_EQ(Texte(0), "Vous souhaitez remplacer la base de plaques en attribuant 10 caméras ?");
    EXPECT_EQ(Texte(1), "Le fichier a été importé");
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
    // The plates stand in file order, since sorting belongs to the menu item and not to the
    // dialog. ZZ1 is no duplicate here because the old table is replaced.
    EXPECT_EQ(Plaques(), (std::vector<std::string>{"AB123CD", "ZZ1", "EF456GH"}));
    const auto liste = Tables().ParametresPlaques[2].ListeCameras();
    EXPECT_EQ(liste.compte(), 10);
    // 15 is missing because its slot has no id, and 21, the eleventh selected, is cut off.
    const int32_t attendus[10] = {10, 11, 12, 13, 14, 16, 17, 18, 19, 20};
    for (std::size_t k = 0; k < 10; ++k)
        EXPECT_EQ(liste.entier(k), attendus[k]) << k;
    // Replacing restarts the ids: the first plate gets 1, although the plate stored before had 4.
    EXPECT_EQ(Tables().ParametresPlaques[0].Id(), 1);
    EXPECT_EQ(Tables().ConfigModifiee.load(), 1);
}

TEST_F(DialogueImport, AFullTableSaysTheImportStopped)
{
    // The table is filled with plates that differ from AB123CD, so the file's first line is a new
    // plate with no room left.
    for (int i = 0; i < CapacitePlaques; ++i) {
        Tables().ParametresPlaques[std::size_t(i)].FixeId(i + 1);
        Tables().ParametresPlaques[std::size_t(i)].FixePlaque("P" + std::to_string(i));
    }
    Tables().NbPlaques = CapacitePlaques;
    TDImportPlaques d(nullptr);
    Choisit(d, fichier);
    d.ButtonOkClick();
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(Texte(1), "La table des plaques est pleine : l'importation s'est arrêtée avant la fin du fichier");
    EXPECT_EQ(cp1252ToUtf8(messages.shown[1].titre), "Importation de Plaques");
}

TEST_F(DialogueImport, TheMenuItemSortsThePlatesAndRebuildsTheTree)
{
    QWidget fenetre;
    QMenu fichierMenu;
    QAction* quitter = fichierMenu.addAction("Quitter");
    int arbre = 0;
    // The item goes before the action passed in, hence index 0 below, and the callback counts how
    // often the tree is rebuilt.
    QAction* item = AjouteMenuImportPlaques(&fichierMenu, quitter, &fenetre, [&arbre] { ++arbre; });
    ASSERT_EQ(fichierMenu.actions().indexOf(item), 0);
    EXPECT_EQ(item->text(), "Importer un fichier");
    const std::filesystem::path chemin = fichier;
    pendantDialogue<TDImportPlaques>([this, chemin](TDImportPlaques& d) {
        Choisit(d, chemin);
        d.ButtonOkClick();
    });
    item->trigger();
    EXPECT_EQ(arbre, 1);
    // The import completes ZZ1 with AB123CD and EF456GH and skips zz1; the sort then moves ZZ1
    // from first place to last.
    EXPECT_EQ(Plaques(), (std::vector<std::string>{"AB123CD", "EF456GH", "ZZ1"}));
}

} // namespace
