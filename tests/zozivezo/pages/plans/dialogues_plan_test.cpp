// The plan button and camera icon dialogs, alone and run by the plans page: the picture copied
// into the buttons folder under a numbered name, the preset names, a camera that lost its PTZ,
// the check, the cancel, the placement, and the page's additions and "maximum atteint".
#include "tests/zozivezo/pages/plans/fixture_plan.h"

#include <QGuiApplication>
#include <QScreen>

#include "zozivezo/pages/outputs/form_dlg_commande.h"
#include "zozivezo/pages/outputs/form_dlg_etat.h"
#include "zozivezo/pages/plans/d_dlg_bouton.h"
#include "zozivezo/pages/plans/d_dlg_cams.h"
#include "tests/zozivezo/pages/outputs/fixture_sorties.h"

namespace zr8::test {
namespace {

namespace fs = std::filesystem;
using plans::GenreIcone;

// Adds a picture picker to the plans page fixture, from which the tests take their tables, folders
// and recorded message boxes.
class DialoguesPlan : public PagePlan {
protected:
    // A picture of another folder given to the dialog's "..." button.
    template <class D> void choisit(D& dialogue, const std::string& nom)
    {
        // A folder other than the buttons folder, so that the dialog has to copy the picture
        // before a record can name it.
        const fs::path ailleurs = dossier / "ailleurs";
        fs::create_directories(ailleurs);
        image(ailleurs / nom, 16, 16, "BMP");
        // Stands in for the file chooser. The path is captured by value because the function stays
        // in the dialog after this helper has returned.
        dialogue.ChoixFichier = [f = ailleurs / nom](QWidget*, const QString&, const QString&) {
            return QString::fromStdString(f.string());
        };
        dialogue.BtnSelRepClick();
    }
};

TEST_F(DialoguesPlan, ALongPictureNameIsNumberedInTheButtonsFolder)
{
    // The target, kind, preset and picture that the dialog starts from. It is set before the
    // constructor runs, which reads it to fill the fields.
    Etat().ChoixBoutonPlan = {0, 1, 0, {}};
    TFormDlgBouton bouton(nullptr);
    choisit(bouton, "camera-hall-accueil-est.bmp");
    // A button's picture name holds 20 characters: 13 letters of the stem, three digits and ".bmp"
    // make exactly that. The number goes up while the name is taken, hence 002 on the next pick.
    EXPECT_EQ(bouton.EditCheminIcone->text(), "camera-hall-a001.bmp");
    EXPECT_TRUE(fs::exists(Etat().Dossiers.RepBoutons / "camera-hall-a001.bmp"));
    EXPECT_FALSE(bouton.ImageBouton->pixmap().isNull());
    choisit(bouton, "camera-hall-accueil-est.bmp");
    EXPECT_EQ(bouton.EditCheminIcone->text(), "camera-hall-a002.bmp");
    choisit(bouton, "vingt-caracteres.bmp");
    // Exactly 20 characters and not yet taken, so the name is kept as it is.
    EXPECT_EQ(bouton.EditCheminIcone->text(), "vingt-caracteres.bmp");

    Etat().ChoixCameraPlan = {};
    TFormDlgCams camera(nullptr);
    choisit(camera, "camera-hall-accueil-est.bmp");
    // A camera icon's name holds one character less, 19, so 12 letters of the stem remain before
    // the digits. The 20-character name a button accepted is shortened here.
    EXPECT_EQ(camera.EditCheminIcone->text(), "camera-hall-001.bmp");
    choisit(camera, "vingt-caracteres.bmp");
    EXPECT_EQ(camera.EditCheminIcone->text(), "vingt-caract001.bmp");
}

// A picked picture never replaces another: a name the buttons folder has is numbered, a picture
// of the folder itself is kept, or copied when its name does not fit, so that the record always
// names a file that exists. A name with a character the records cannot hold is refused with the
// box that names the field, and nothing is copied.
TEST_F(DialoguesPlan, APickedPictureNeverReplacesAnotherAndItsNameNamesAFile)
{
    const fs::path rep = Etat().Dossiers.RepBoutons;
    image(rep / "porte.bmp", 8, 8, "BMP");
    // The bytes are read before any pick, to prove later that the file was not overwritten by the
    // other picture of the same name.
    const std::string porte = readFile(rep / "porte.bmp");
    image(rep / "camera-hall-accueil-est.bmp", 8, 8, "BMP");
    Etat().ChoixBoutonPlan = {0, 1, 0, {}};
    TFormDlgBouton bouton(nullptr);
    // Picks a file by its full path, here one already in the buttons folder, where choisit would
    // create a new picture elsewhere.
    const auto dossierBoutons = [&bouton](const fs::path& f) {
        bouton.ChoixFichier = [f](QWidget*, const QString&, const QString&) { return QString::fromStdString(f.string()); };
        bouton.BtnSelRepClick();
    };
    choisit(bouton, "porte.bmp");
    EXPECT_EQ(bouton.EditCheminIcone->text(), "porte001.bmp");
    EXPECT_EQ(readFile(rep / "porte.bmp"), porte) << "the picture of that name is left as it was";
    // Already in the folder, but 27 characters long: it is copied under a numbered name that fits
    // the record.
    dossierBoutons(rep / "camera-hall-accueil-est.bmp");
    EXPECT_EQ(bouton.EditCheminIcone->text(), "camera-hall-a001.bmp");
    EXPECT_TRUE(fs::exists(rep / "camera-hall-a001.bmp"));
    // In the folder and short enough, so the file itself is named, without a copy or a number.
    dossierBoutons(rep / "porte.bmp");
    EXPECT_EQ(bouton.EditCheminIcone->text(), "porte.bmp");
    // Counted after the accepted picks and before the refused ones, so that an equal count at the
    // end means the refusals left no file behind.
    const std::size_t fichiers = std::distance(fs::directory_iterator(rep), fs::directory_iterator());
    EXPECT_TRUE(boites.shown.empty());

    Etat().ChoixCameraPlan = {};
    TFormDlgCams camera(nullptr);
    // Neither name can be written in code page 1252, which the records use. Both dialogs must
    // refuse it, which makes two boxes per name.
    for (const char* nom : {"Łódź.bmp", "東京.bmp"}) {
        SCOPED_TRACE(nom);
        boites.shown.clear();
        choisit(bouton, nom);
        choisit(camera, nom);
        ASSERT_EQ(boites.shown.size(), 2u);
        for (const DemandeMessage& b : boites.shown) {
            EXPECT_EQ(b.numeroMessage, 115);
            // The expected start is in code page 1252 bytes: AB and BB are the angle quotes, E8
            // the accented e. It stops before the character's code, which differs between the two
            // names.
            EXPECT_EQ(b.texte.rfind("\xAB Image \xBB : le caract\xE8re U+", 0), 0u) << b.texte;
        }
    }
    // A refused pick leaves the field as it was: the button keeps its earlier picture, and the
    // camera, which never had one, stays empty.
    EXPECT_EQ(bouton.EditCheminIcone->text(), "porte.bmp");
    EXPECT_EQ(camera.EditCheminIcone->text(), "");
    EXPECT_EQ(std::size_t(std::distance(fs::directory_iterator(rep), fs::directory_iterator())), fichiers)
        << "nothing copied";
    // A target is chosen first so that Ok is accepted, and the kept picture name then reaches the
    // shared choice.
    bouton.LstObjets->setCurrentIndex(0);
    bouton.LstObjetsChange();
    bouton.ButtonOkClick();
    EXPECT_EQ(Etat().ChoixBoutonPlan.Image, "porte.bmp");
}

TEST_F(DialoguesPlan, PresetCallsListThePtzCamerasAndTheirPresetNames)
{
    Etat().ChoixBoutonPlan = {0, 1, 0, {}};
    TFormDlgBouton d(nullptr);
    EXPECT_EQ(d.LstObjets->count(), 2); // the two plans
    // Target 0 matches no plan, so nothing is selected in advance.
    EXPECT_EQ(d.LstObjets->currentIndex(), -1);
    // Type 1 is the preset call. The object list has to be refilled after the type changes, since
    // it then holds cameras instead of plans.
    d.LstTypes->setCurrentIndex(1);
    d.RemplitObjets();
    ASSERT_EQ(d.LstObjets->count(), 1); // camera 7 is not PTZ
    EXPECT_EQ(d.LstObjets->itemText(0), "Quai");
    d.LstObjets->setCurrentIndex(0);
    d.LstObjetsChange();
    // A preset without a name is shown by its number; the third one has a name and shows it.
    EXPECT_EQ(d.LstPresets->itemText(0), "Preset 1");
    EXPECT_EQ(d.LstPresets->itemText(2), "Porte");
    // isVisibleTo asks whether the list would show with the dialog, which this test never opens;
    // isVisible would be false here.
    EXPECT_TRUE(d.LstPresets->isVisibleTo(&d));
}

TEST_F(DialoguesPlan, AButtonOnACameraThatLostItsPtzSelectsTheFirstPtzCameraOrNone)
{
    // Target 7 with kind 2 is a preset call to a camera that is not PTZ, so the first PTZ camera
    // is selected instead. Preset 3 is still kept and appears at index 2, as presets count from
    // one.
    Etat().ChoixBoutonPlan = {7, 2, 3, "b.bmp"};
    {
        TFormDlgBouton d(nullptr);
        EXPECT_EQ(d.LstObjets->currentText(), "Quai");
        EXPECT_EQ(d.LstPresets->currentIndex(), 2);
        EXPECT_EQ(d.EditCheminIcone->text(), "b.bmp");
    }
    // Takes PTZ away from the remaining camera, so the second dialog has none to fall back on and
    // selects nothing.
    Tables().ParametresCameras[1].FixePilotable(0);
    TFormDlgBouton d(nullptr);
    EXPECT_EQ(d.LstObjets->currentIndex(), -1);
}

TEST_F(DialoguesPlan, OkWithoutPictureIsRefusedAndAnnulerReturnsZero)
{
    Etat().ChoixCameraPlan = {8, ""};
    TFormDlgCams d(nullptr);
    EXPECT_EQ(d.LstCameras->currentText(), "Quai");
    d.ButtonOkClick();
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].texte, "Champ obligatoire\r\n\r\nL'image du bouton\r\n");
    // The refusal leaves the result at 0, the same value as a cancel, so the caller cannot take it
    // for an accepted dialog.
    EXPECT_EQ(d.result(), 0);
    d.ButtonAnnulerClick();
    // A cancel is reported by a camera of 0 in the shared choice.
    EXPECT_EQ(Etat().ChoixCameraPlan.Camera, 0);

    Etat().ChoixBoutonPlan = {2, 1, 0, "p.bmp"};
    TFormDlgBouton b(nullptr);
    ASSERT_TRUE(montre(b));
    // The focus is put on a list because a list could take the key for itself; Escape must still
    // cancel the dialog. The cancel zeroes target and kind but leaves the picture name.
    b.LstObjets->setFocus();
    QTest::keyClick(b.LstObjets, Qt::Key_Escape); // from a list: the button dialog previews keys
    EXPECT_EQ(Etat().ChoixBoutonPlan.Cible, 0);
    EXPECT_EQ(Etat().ChoixBoutonPlan.Genre, 0);
    EXPECT_EQ(Etat().ChoixBoutonPlan.Image, "p.bmp");
}

// The 250 x 250 preview shows whole in both dialogs: every widget from it up to the dialog holds
// it (a dialog of its design size alone would cut its lower part).
TEST_F(DialoguesPlan, ThePreviewShowsWholeInBothDialogs)
{
    Etat().ChoixBoutonPlan = {0, 1, 0, {}};
    Etat().ChoixCameraPlan = {};
    TFormDlgBouton bouton(nullptr);
    TFormDlgCams camera(nullptr);
    for (DlgIconePlan* d : {static_cast<DlgIconePlan*>(&bouton), static_cast<DlgIconePlan*>(&camera)}) {
        SCOPED_TRACE(d->objectName().toStdString());
        ASSERT_TRUE(montre(*d));
        EXPECT_EQ(d->ImageBouton->size(), QSize(250, 250));
        // Climbs from the preview to the dialog, checking at each step that the parent's area
        // holds the child whole. One container too small would be enough to cut the picture.
        for (QWidget* w = d->ImageBouton; w != d; w = w->parentWidget())
            EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()))
                << w->objectName().toStdString() << " in " << w->parentWidget()->objectName().toStdString();
        d->hide();
    }
    EXPECT_GE(bouton.width(), 653);
    EXPECT_GE(bouton.height(), 317);
    EXPECT_GE(camera.width(), 674);
    EXPECT_GE(camera.height(), 333);
}

TEST_F(DialoguesPlan, ADialogNearTheRightEdgeStaysOnTheDesktop)
{
    Etat().ChoixCameraPlan = {};
    TFormDlgCams d(nullptr);
    const int largeurBureau = QGuiApplication::primaryScreen()->availableGeometry().width();
    // The wanted position leaves 100 pixels of room, less than the dialog's width, so it is pushed
    // left until its right edge meets the desktop's. The height asked for, 140, needs no
    // correction and is kept.
    d.PositionGauche = largeurBureau - 100;
    d.PositionHaut = 140;
    ASSERT_TRUE(montre(d));
    EXPECT_EQ(d.x(), largeurBureau - d.width());
    EXPECT_EQ(d.y(), 140);
}

TEST_F(DialoguesPlan, ThePageAddsACameraAndAButtonThroughTheDialogs)
{
    ouvre(1);
    page->ExecuteDialogue = [](QDialog& dialogue) {
        if (auto* c = dynamic_cast<TFormDlgCams*>(&dialogue)) {
            c->LstCameras->setCurrentIndex(1);
            c->EditCheminIcone->setText("cam.bmp");
        } else if (auto* b = dynamic_cast<TFormDlgBouton*>(&dialogue)) {
            // The order matters: the type decides what the object list holds, and the chosen
            // camera decides the preset names, so a preset can be picked only at the end.
            b->LstTypes->setCurrentIndex(1);
            b->RemplitObjets();
            b->LstObjets->setCurrentIndex(0);
            b->LstObjetsChange();
            b->LstPresets->setCurrentIndex(2);
            b->EditCheminIcone->setText("preset.bmp");
        }
        static_cast<DlgIconePlan&>(dialogue).ButtonOkClick();
        return dialogue.result();
    };
    page->AjouteCamera();
    page->AjouteBouton();
    const auto cams = page->Tampon().IconesCameras();
    // Index 1 of the camera list is camera 8, and the new icon starts at 50 %, the middle of the
    // plan.
    EXPECT_EQ(cams.entier(0, P::IconeId), 8);
    EXPECT_EQ(cams.entier(0, P::IconeEnregistreur), 1);
    EXPECT_EQ(cams.entier(0, P::IconeX), 50);
    EXPECT_EQ(cams.octet(0, P::IconeLibelle), 'c');
    const auto boutons = page->Tampon().Boutons();
    EXPECT_EQ(boutons.entier(0, P::BoutonCible), 8);
    EXPECT_EQ(boutons.octet(0, P::BoutonGenre), 2);
    // Preset index 2 in the list is stored as 3. The tooltip below joins the camera's name and
    // that preset's name.
    EXPECT_EQ(boutons.octet(0, P::BoutonPreset), 3);
    EXPECT_EQ(page->IconesBoutons[0]->toolTip(), "Quai (Porte)");
    EXPECT_TRUE(modifiee());

    // A cancelled dialog changes nothing.
    page->ExecuteDialogue = [](QDialog& dialogue) {
        static_cast<DlgIconePlan&>(dialogue).ButtonAnnulerClick();
        return 0;
    };
    page->AjouteCamera();
    EXPECT_EQ(page->Tampon().IconesCameras().compte(), 1);
}

TEST_F(DialoguesPlan, AFullKindIsRefusedWithMaximumAtteint)
{
    // Fills the kinds to their limits, 16 cameras, 16 commands and 50 buttons, before the page
    // opens and loads them.
    for (std::size_t i = 0; i < 16; ++i) {
        placeCamera(plan(0), i, 7, 0, 0);
        plan(0).IconesCommandes().fixeEntier(i, P::IconeId, 3);
    }
    plan(0).IconesCommandes().fixeCompte(16);
    for (std::size_t i = 0; i < 50; ++i)
        placeBouton(plan(0), i, 2, 1, 0, 0, 0);
    ouvre(1);
    int dialogues = 0;
    // Counts the dialogs that get opened and answers 0, a cancel. The count staying at 0 shows
    // that the limit is checked before a dialog is run.
    page->ExecuteDialogue = [&](QDialog&) { return ++dialogues, 0; };
    page->AjouteCamera();
    page->AjouteBouton();
    EXPECT_EQ(dialogues, 0);
    ASSERT_EQ(boites.shown.size(), 2u);
    EXPECT_EQ(boites.shown[0].texte, "maximum atteint");

    // 16 commands and 49 buttons: a button is still accepted.
    plan(0).Boutons().fixeEntier(49, P::BoutonCible, 0);
    ouvre(1);
    page->AjouteBouton();
    EXPECT_EQ(dialogues, 1);
}

TEST_F(DialoguesPlan, CommandAndStateIconsComeFromTheOutputAndInputDialogs)
{
    PosePeripheriqueES(0, 9, "PORTE", 4, 4);
    ouvre(1);
    // The counts before the additions are also the indexes where the new icons must appear.
    const std::size_t commandes = std::size_t(page->Tampon().IconesCommandes().compte());
    const std::size_t etats = std::size_t(page->Tampon().IconesEtats().compte());
    page->ExecuteDialogue = [](QDialog& dialogue) {
        auto& d = static_cast<DlgChoixES&>(dialogue);
        d.LstPeriphs->setCurrentIndex(d.IndexListe(9, 3));
        d.LstPeriphsChange();
        if (auto* c = dynamic_cast<TFormDlgCommande*>(&dialogue)) {
            c->RbImpulsion->setChecked(true);
            c->SpinDuree->setValue(7);
        }
        d.ButtonOkClick();
        return 1;
    };
    page->AjouteCommande();
    // as_const selects the read-only access to the buffer, so looking at the icons cannot alter
    // the plan under test.
    const auto c = std::as_const(page->Tampon()).IconesCommandes();
    ASSERT_EQ(std::size_t(c.compte()), commandes + 1);
    EXPECT_EQ(c.entier(commandes, P::IconeX), 50);
    EXPECT_EQ(c.entier(commandes, P::IconeY), 50);
    EXPECT_EQ(c.entier(commandes, P::IconeId), 9);
    EXPECT_EQ(c.entier(commandes, P::IconeNumero), 3);
    // A toggle byte of 0 means an impulse, and the 7 entered in the dialog is stored as its
    // length.
    EXPECT_EQ(c.octet(commandes, P::CommandeBascule), 0) << "an impulse";
    EXPECT_EQ(c.entier(commandes, P::CommandeDureeImpulsion), 7);
    page->AjouteEtat();
    const auto e = std::as_const(page->Tampon()).IconesEtats();
    ASSERT_EQ(std::size_t(e.compte()), etats + 1);
    EXPECT_EQ(e.entier(etats, P::IconeId), 9);
    EXPECT_EQ(e.entier(etats, P::IconeNumero), 3);
    EXPECT_TRUE(page->DonneesModifiees);

    // A cancelled dialog adds nothing.
    page->ExecuteDialogue = [](QDialog& dialogue) {
        static_cast<DlgChoixES&>(dialogue).ButtonAnnulerClick();
        return 0;
    };
    page->AjouteCommande();
    page->AjouteEtat();
    EXPECT_EQ(std::size_t(page->Tampon().IconesCommandes().compte()), commandes + 1);
    EXPECT_EQ(std::size_t(page->Tampon().IconesEtats().compte()), etats + 1);
}

} // namespace
} // namespace zr8::test
