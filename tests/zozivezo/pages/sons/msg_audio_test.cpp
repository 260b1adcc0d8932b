// The sound-message dialog: the name's checks, the copy of the template, the replace question
// and the recorder started on the copy.
#include <QTest>

#include "sons_test.h"
#include "tests/support/attente.h"
#include "zozivezo/pages/sons/form_msg_audio.h"

namespace fs = std::filesystem;

namespace zr8::test {
namespace {

class MsgAudioTest : public SonsTest {
protected:
    MsgAudioTest() { dialogue.show(); }
    fs::path message(const char* nom) const { return Etat().Dossiers.RepMessages / nom; }
    TFormMsgAudio dialogue{nullptr};
};

TEST_F(MsgAudioTest, ANameMakesALowerCaseCopyOfTheTemplateOpenedInTheRecorder)
{
    placeEnregistreur();
    dialogue.EditNomFichier->setText("  Accueil ");
    // Return in the name field does the same as pressing "Ok".
    QTest::keyClick(dialogue.EditNomFichier, Qt::Key_Return);
    EXPECT_EQ(dialogue.result(), QDialog::Accepted);
    // The name is trimmed and lowered, and the field itself shows the result.
    EXPECT_EQ(dialogue.EditNomFichier->text(), "accueil");
    EXPECT_EQ(readFile(message("accueil.wav")), Modele);
    EXPECT_TRUE(boites.shown.empty());
    // The recorder is a separate program that logs its own start, so the line may arrive after the
    // dialog has closed.
    ASSERT_TRUE(waitUntil([&] { return lancements().size() == 1; }));
    // The recorder runs in the messages folder and gets the full path of the copy. The folder is
    // made canonical because a program reports its working directory with symbolic links resolved.
    EXPECT_EQ(lancements()[0], fs::canonical(Etat().Dossiers.RepMessages).string() + "|" + message("accueil.wav").string());
}

TEST_F(MsgAudioTest, WithoutTheRecorderTheCopyStaysAndNothingIsReported)
{
    // Nothing was placed in the folder at the head of PATH, so the start fails; the message counts
    // as created all the same.
    dialogue.EditNomFichier->setText("Porte");
    dialogue.ButtonOkClick();
    EXPECT_EQ(dialogue.result(), QDialog::Accepted);
    EXPECT_EQ(readFile(message("porte.wav")), Modele);
    EXPECT_TRUE(boites.shown.empty());
}

TEST_F(MsgAudioTest, RefusedNamesKeepTheDialogOpenWithABox)
{
    struct Cas {
        const char* nom;
        const char* boite;
    };
    // Blanks are dropped before the length is checked, so " a " counts as one character and falls
    // below the minimum of 2. A separator put in by setText, not typed, gets the same box as a
    // wrong length.
    for (const Cas& c : {Cas{" a ", "Le nom de fichier doit comporter entre 2 et 26 caract\xE8res (hors extension)"},
                         Cas{"", "Le nom de fichier doit comporter entre 2 et 26 caract\xE8res (hors extension)"},
                         Cas{"dossier/x", "Le nom de fichier doit comporter entre 2 et 26 caract\xE8res (hors extension)"},
                         Cas{"Łódź", "\xAB Fichier \xBB : le caract\xE8re U+0141 ne peut pas \xEAtre enregistr\xE9, les "
                                     "fichiers ne gardent que les caract\xE8res d'Europe de l'Ouest. Rien n'est "
                                     "enregistr\xE9."}}) {
        SCOPED_TRACE(c.nom);
        boites.shown.clear();
        dialogue.EditNomFichier->setText(c.nom);
        dialogue.ButtonOkClick();
        ASSERT_EQ(boites.shown.size(), 1u);
        EXPECT_EQ(boites.shown[0].texte, c.boite);
        EXPECT_TRUE(dialogue.isVisible());
    }
    // Checked once after all the cases: no refused name has left a file behind.
    EXPECT_TRUE(fs::is_empty(Etat().Dossiers.RepMessages));
}

TEST_F(MsgAudioTest, ATypedSeparatorBecomesABlank)
{
    // The name has to be typed key by key, as the separators are replaced during typing; setText
    // leaves them in, as the refused "dossier/x" shows.
    QTest::keyClicks(dialogue.EditNomFichier, "a/b\\c:d");
    EXPECT_EQ(dialogue.EditNomFichier->text(), "a b c d");
    dialogue.ButtonOkClick();
    EXPECT_TRUE(fs::exists(message("a b c d.wav")));
}

// The message is named on disk as typed (UTF-8), as every file made from a name; one an earlier
// version named with Windows-1252 bytes is the same message.
TEST_F(MsgAudioTest, AMessageIsNamedAsTyped)
{
    dialogue.EditNomFichier->setText(QString::fromUtf8("Café Zürich"));
    dialogue.ButtonOkClick();
    EXPECT_EQ(dialogue.result(), QDialog::Accepted);
    // Lowering keeps the accents, and the name on disk is UTF-8, with two bytes for "é" and for
    // "ü".
    EXPECT_EQ(readFile(message("caf\xC3\xA9 z\xC3\xBCrich.wav")), Modele);
    EXPECT_FALSE(fs::exists(message("caf\xE9 z\xFCrich.wav")));

    writeFile(message("\xE9t\xE9.wav"), "ancien"); // an earlier version's name
    // The answer is No, so the old recording must survive.
    boites.answers = {ReponseNon};
    // "Été" is lowered to "été", which the existing file already bears in Windows-1252 bytes; the
    // question must name that file.
    dialogue.EditNomFichier->setText(QString::fromUtf8("Été"));
    dialogue.ButtonOkClick();
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].texte, "Le fichier " + (Etat().Dossiers.RepMessages / "\xE9t\xE9.wav").string() +
                                         " existe d\xE9j\xE0. Voulez-vous le remplacer ?");
    // After the No, the old content is found under the UTF-8 name.
    EXPECT_EQ(readFile(message("\xC3\xA9t\xC3\xA9.wav")), "ancien");
}

TEST_F(MsgAudioTest, AnExistingMessageIsReplacedOnlyOnYes)
{
    writeFile(message("porte.wav"), "enregistrement");
    boites.answers = {ReponseNon};
    // The name is lowered before the search, so "PORTE" meets the existing "porte.wav".
    dialogue.EditNomFichier->setText("PORTE");
    dialogue.ButtonOkClick();
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].texte, "Le fichier " + message("porte.wav").string() +
                                         " existe d\xE9j\xE0. Voulez-vous le remplacer ?");
    // Only the low four bits are compared, as they tell which buttons the box has; the other style
    // bits are left free.
    EXPECT_EQ(boites.shown[0].style & 0x0F, BoiteOuiNon);
    EXPECT_TRUE(dialogue.isVisible());
    EXPECT_EQ(readFile(message("porte.wav")), "enregistrement");

    // The same dialog is used again: after the No it stayed open with its name, so a second "Ok"
    // asks the question once more.
    boites.answers = {ReponseOui};
    dialogue.ButtonOkClick();
    EXPECT_EQ(dialogue.result(), QDialog::Accepted);
    EXPECT_EQ(readFile(message("porte.wav")), Modele);
}

TEST_F(MsgAudioTest, WithoutTheTemplateNothingIsCreated)
{
    fs::remove(Etat().Dossiers.RepProgramme / "system.wav");
    dialogue.EditNomFichier->setText("Accueil");
    dialogue.ButtonOkClick();
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].texte, "Impossible de trouver le fichier system.wav");
    EXPECT_TRUE(dialogue.isVisible());
    EXPECT_TRUE(fs::is_empty(Etat().Dossiers.RepMessages));
}

TEST_F(MsgAudioTest, AFailedCopySaysSoAndStaysOpen)
{
    // The folder counts as an existing message, so the replace question comes first and needs a
    // Yes before the copy is tried and fails.
    fs::create_directory(message("bloque.wav")); // a folder in the way of the copy
    boites.answers = {ReponseOui};
    dialogue.EditNomFichier->setText("bloque");
    dialogue.ButtonOkClick();
    // The first box is the question, the second the failure.
    ASSERT_EQ(boites.shown.size(), 2u);
    EXPECT_EQ(boites.shown[1].texte, "Impossible de cr\xE9""er le fichier " + message("bloque.wav").string());
    EXPECT_EQ(boites.shown[1].titre, "Echec");
    EXPECT_TRUE(dialogue.isVisible());
}

} // namespace
} // namespace zr8::test
