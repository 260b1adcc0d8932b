// What fills the camera page from outside: the discovery pick file, the turret dialog and the
// audio message file picker, each run through the modal runner as the user would answer it.
#include <sys/stat.h>

#include "page_camera_fixture.h"
#include "zozivezo/pages/frame/saisies_admises.h"
#include "zozivezo/pages/d_param_tourelle.h"
#include "zozivezo/pages/form_liste_fic.h"
#include "zozivezo/pages/frame/execution_modale.h"
#include "zozivezo/window/camera/choix_camera.h"
#include "zozivezo/window/d_recherche_cameras.h"

namespace camera_test {

// Drives the camera page's click handlers with scripted answers in place of a user.
// FixeExecuteurModal installs a function that receives the dialog's class and the dialog itself,
// so a test installs it first, then clicks, then reads the page. The discovery pick comes back
// through the static CameraChoisie and a file on disk, while the turret and file pickers answer
// through the dialog object and its result. The last tests build a dialog directly and check it
// without the page.
class DialoguesPageCamera : public PageCamera {
protected:
    void SetUp() override
    {
        PageCamera::SetUp();
        // The discovery dialog probes as it opens: keep its probes on loopback.
        TDRechercheCameras::Parametres().broadcast = "127.255.255.255";
        TDRechercheCameras::Parametres().interfaceMulticast = "127.0.0.1";
    }
    void TearDown() override
    {
        // The installed functions capture the fixture or a test's locals, so the executor is
        // cleared before those go away and cannot be called by a later dialog.
        FixeExecuteurModal(nullptr);
        PageCamera::TearDown();
    }
    // The discovery dialog "picks" a camera whose pick file holds these bytes (none: no file).
    void ChoixDecouverte(std::optional<std::string> octets)
    {
        FixeExecuteurModal([this, octets](ClasseFiche classe, QDialog&) {
            EXPECT_EQ(classe, ClasseFiche::TDRechercheCameras);
            // Read while the dialog would be running, so this is the value the page set before
            // opening it.
            rechercheComplete = TDRechercheCameras::RechercheComplete;
            // Set even when no file is written: the page sees a choice made, and the missing file
            // is what the case tests.
            TDRechercheCameras::CameraChoisie = 1;
            if (octets)
                writeFile(*FichierChoixCamera(), *octets);
            // 0 is QDialog::Rejected, yet the pick is still applied: it travels by CameraChoisie
            // and the file, not by the dialog's result.
            return 0;
        });
        page->BoutonRechercheCamerasClick();
    }
    // The turret dialog answered by `reponse` on the shown dialog.
    void Tourelle(std::function<void(TDParamTourelle&)> reponse)
    {
        FixeExecuteurModal([reponse](ClasseFiche classe, QDialog& d) {
            EXPECT_EQ(classe, ClasseFiche::TDParamTourelle);
            // The cast to a reference throws if the page opened a dialog of another class.
            reponse(dynamic_cast<TDParamTourelle&>(d));
            return d.result();
        });
        page->BtnTourelleClick();
    }

    // Starts at -1 so that a check for 0 fails when the executor never ran.
    int rechercheComplete = -1;
};

TEST_F(DialoguesPageCamera, AWholePickFillsThePageAndIsDeleted)
{
    ChoixCamera choix{"10.0.0.77", 8081, "admin", "motdepasse", 1, 2};
    FixeExecuteurModal([&](ClasseFiche, QDialog&) {
        rechercheComplete = TDRechercheCameras::RechercheComplete;
        TDRechercheCameras::CameraChoisie = 1;
        // Written with EcritChoixCamera, not as raw bytes, so this test covers the writer and the
        // page's reader together.
        EXPECT_TRUE(EcritChoixCamera(*FichierChoixCamera(), choix));
        struct stat s {};
        EXPECT_EQ(::stat(FichierChoixCamera()->c_str(), &s), 0);
        // The file holds a password, so only its owner may read or write it; the mask drops the
        // file type bits of st_mode.
        EXPECT_EQ(s.st_mode & 0777, 0600u);
        return 0;
    });
    page->BoutonRechercheCamerasClick();
    EXPECT_EQ(rechercheComplete, 0);
    EXPECT_EQ(page->EditAdresseIp->text(), "10.0.0.77");
    EXPECT_EQ(page->SpinHttpPort->valeur(), 8081);
    EXPECT_EQ(page->EditUser->text(), "admin");
    EXPECT_EQ(page->EditMdp->text(), "motdepasse");
    EXPECT_EQ(page->ModeleChoisi(), 1);
    EXPECT_EQ(page->CompressionChoisie(), 2);
    EXPECT_TRUE(page->DonneesModifiees);
    EXPECT_FALSE(fs::exists(*FichierChoixCamera()));
}

TEST_F(DialoguesPageCamera, APartialEmptyOrMissingPickAppliesOnlyTheFieldsItHolds)
{
    struct Cas {
        const char* nom;
        std::optional<std::string> octets;
        QString adresse, login, mdp;
        int port;
    };
    const std::vector<Cas> cas = {
        {"password without its TAB", "10.0.0.77\t8081\tadmin\tmdp", "10.0.0.77", "admin", "pass", 8081},
        {"fields cut to 20 characters", std::string(25, 'a') + "\t", QString(20, 'a'), "root", "pass", 80},
        {"empty file", "", "10.0.0.5", "root", "pass", 80},
        {"no file", std::nullopt, "10.0.0.5", "root", "pass", 80},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Reloads the page from the record, so that a case does not inherit the fields filled by
        // the one before.
        ASSERT_TRUE(page->AfficheDonnees());
        ChoixDecouverte(c.octets);
        EXPECT_EQ(page->EditAdresseIp->text(), c.adresse);
        EXPECT_EQ(page->EditUser->text(), c.login);
        EXPECT_EQ(page->EditMdp->text(), c.mdp);
        EXPECT_EQ(page->SpinHttpPort->valeur(), c.port);
        // No case reaches the fifth field, the model, so the record's choice stays.
        EXPECT_EQ(page->ModeleChoisi(), 0);
        EXPECT_FALSE(fs::exists(*FichierChoixCamera()));
    }
}

TEST_F(DialoguesPageCamera, APickedModelNotInTheListLeavesNoModelAndAnActiveCameraUnsaved)
{
    // The fifth field, 99, is the model that the list lacks; the address, port, login and password
    // before it are valid.
    ChoixDecouverte(std::string("10.0.0.77\t80\troot\tpass\t99\t1\t"));
    EXPECT_EQ(page->LstModeles->currentIndex(), -1);
    // Drops earlier boxes, so that the last one shown is the refusal of this save.
    messages.shown.clear();
    EXPECT_FALSE(page->ValideDonnees(false));
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_NE(messages.shown.back().texte.find(ansi("Modèle")), std::string::npos);
    EXPECT_EQ(Octets(Camera(5)), fixture);
}

TEST_F(DialoguesPageCamera, AnnulerAndTheCloseBoxChangeNothingAndOkMarksThePage)
{
    Tourelle([](TDParamTourelle& d) {
        d.EditUser->setText("autre");
        d.ButtonCancelClick();
    });
    Tourelle([](TDParamTourelle& d) {
        d.EditUser->setText("autre");
        d.close(); // the title-bar close
    });
    // Checked after both abandoned dialogs: the text typed in them must not have reached the
    // page's block.
    EXPECT_EQ(page->ParametresTourelle.Login, "");
    EXPECT_FALSE(page->DonneesModifiees);

    Tourelle([](TDParamTourelle& d) {
        EXPECT_EQ(d.EditMdp->echoMode(), QLineEdit::Password);
        EXPECT_EQ(d.SpinHttpPort->value(), 80);
        d.EditUser->setText("neuf");
        d.ButtonOkClick();
    });
    EXPECT_EQ(page->ParametresTourelle.Login, "neuf");
    EXPECT_TRUE(page->DonneesModifiees);
    // Each click starts again from the record.
    Tourelle([](TDParamTourelle& d) {
        // The Ok above left "neuf" in the page's block, but nothing is saved yet and the record
        // still has an empty login, which is what the dialog shows.
        EXPECT_EQ(d.EditUser->text(), "");
        d.EditUser->setText("neuf");
        d.ButtonOkClick();
    });
    // Only this save carries the turret block from the page into the camera's record.
    ASSERT_TRUE(page->ValideDonnees(false));
    EXPECT_EQ(Camera(5).LoginTourelle(), "neuf");
}

TEST(DialogueTourelle, AFortyCharacterAddressIsKeptWholeAndA41stIsCut)
{
    guiApp();
    // The last member starts at 1, so the 0 checked below proves that the constructor resets it
    // and the final 1 can only come from Ok.
    ParametresTourelleCamera bloc{"", 0, "", "", 1};
    TDParamTourelle dialogue(nullptr, bloc);
    EXPECT_EQ(bloc.Modifie, 0);
    dialogue.EditAdresseIp->setText(QString(41, 'x'));
    // The trailing space is part of the password and must not be trimmed.
    dialogue.EditMdp->setText("a b ");
    dialogue.SpinHttpPort->setValue(65535);
    dialogue.ButtonOkClick();
    EXPECT_EQ(bloc.Adresse, std::string(40, 'x'));
    EXPECT_EQ(bloc.MotDePasse, "a b ");
    EXPECT_EQ(bloc.Port, 65535);
    EXPECT_EQ(bloc.Modifie, 1);
}

TEST(DialogueTourelle, ACharacterTheRecordCannotHoldIsRefusedAndTheDialogStaysOpen)
{
    guiApp();
    ScriptedMessages boites;
    ParametresTourelleCamera bloc{"", 0, "", "", 1};
    TDParamTourelle dialogue(nullptr, bloc);
    // U+0141 has no place in Windows-1252, the record's encoding.
    dialogue.EditUser->setText(QString::fromUtf8("Łukasz"));
    dialogue.ButtonOkClick();
    EXPECT_EQ(bloc.Modifie, 0) << "nothing reaches the page";
    EXPECT_EQ(bloc.Login, "");
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].numeroMessage, 115);
    // rfind from position 0 can match only at the start, so this tests the beginning of the
    // message.
    EXPECT_EQ(boites.shown[0].texte.rfind(ansi("« Login » : le caractère U+0141 "), 0), 0u) << boites.shown[0].texte;
}

TEST_F(DialoguesPageCamera, TheAudioMessagePickerListsTheSoundsBesideTheWindowAndFillsTheEdit)
{
    const fs::path sons = Etat().Dossiers.RepMessages;
    fs::create_directories(sons);
    // The two spellings of system.wav show that only the lower-case one is left out, by exact
    // case, while Porte.WAV shows that the extension matches in either case.
    for (const char* nom : {"alarme.wav", "Porte.WAV", "system.wav", "System.wav", "note.txt"})
        writeFile(sons / nom, "x");
    QStringList lignes;
    FixeExecuteurModal([&](ClasseFiche classe, QDialog& d) {
        EXPECT_EQ(classe, ClasseFiche::TFormListeFic);
        auto& selecteur = dynamic_cast<TFormListeFic&>(d);
        const QPoint fenetre = page->window()->frameGeometry().topLeft();
        EXPECT_EQ(selecteur.PositionGauche, fenetre.x() + 600);
        EXPECT_EQ(selecteur.PositionHaut, fenetre.y() + 140);
        EXPECT_FALSE(selecteur.BtnAjout->isHidden());
        for (int i = 0; i < selecteur.ListBoxFic->count(); ++i)
            lignes << selecteur.ListBoxFic->item(i)->text();
        // The row comes from lignes while it still has the list box's order, which is why the sort
        // waits until after the click.
        selecteur.ListBoxFic->setCurrentRow(lignes.indexOf("Porte.WAV"));
        selecteur.ButtonOkClick();
        return d.result();
    });
    page->BtnSelAlarmeClick();
    lignes.sort();
    EXPECT_EQ(lignes, QStringList({"Porte.WAV", "System.wav", "alarme.wav"}));
    EXPECT_EQ(page->EditMsgAudio->text(), "Porte.WAV");
    EXPECT_TRUE(page->DonneesModifiees);
}

TEST_F(DialoguesPageCamera, AnAudioMessageWhoseNameTheRecordCannotHoldWholeIsRefused)
{
    // 27 letters and the 4 of ".wav" make 31, one more than the 30 the record holds.
    const std::string nom31 = std::string(27, 'a') + ".wav";
    FixeExecuteurModal([&](ClasseFiche, QDialog& d) {
        // Sets the choice directly and skips the list, so no file of that name has to exist.
        dynamic_cast<TFormListeFic&>(d).ChoixFichier = nom31;
        return int(QDialog::Accepted);
    });
    page->BtnSelAlarmeClick();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].texte, TexteNomTropLong(nom31, 30));
    EXPECT_EQ(page->EditMsgAudio->text(), "");
    EXPECT_FALSE(page->DonneesModifiees);
}

TEST(SelecteurFichiers, MasksListInTurnAndAnEmptyFieldEndsTheListing)
{
    guiApp();
    TempFolder dossier;
    for (const char* nom : {"a.wav", "b.txt", "system.wav"})
        writeFile(dossier / nom, "x");
    struct Cas {
        const char* masques;
        QStringList attendus;
    };
    // An empty mask lists the .wav files, and system.wav stays out of every listing. In
    // "*.wav;;*.txt" the empty field stops the reading before *.txt, so b.txt is missing; spaces
    // around a mask are ignored.
    for (const Cas& c : std::vector<Cas>{{"", {"a.wav"}},
                                         {"*.wav;*.txt", {"a.wav", "b.txt"}},
                                         {"*.wav;;*.txt", {"a.wav"}},
                                         {" *.txt ", {"b.txt"}}}) {
        SCOPED_TRACE(c.masques);
        TFormListeFic selecteur(nullptr);
        selecteur.Repertoire = dossier.path();
        selecteur.Masques = c.masques;
        EXPECT_TRUE(selecteur.RemplitListe());
        QStringList lignes;
        for (int i = 0; i < selecteur.ListBoxFic->count(); ++i)
            lignes << selecteur.ListBoxFic->item(i)->text();
        lignes.sort();
        EXPECT_EQ(lignes, c.attendus);
        EXPECT_EQ(selecteur.ChoixFichier, "");
    }
}

} // namespace camera_test
