// The camera page over records built byte by byte, in a program folder with a model list of two
// models: the golden save of every control, the load rules, the recorder channel, attached
// devices, the tree and folder steps of the save, Annuler, and the preview's reconnect flag.
#include "page_camera_fixture.h"

namespace camera_test {
namespace fs = std::filesystem;

// The test body loads nothing itself, so these checks read what the fixture's own load left on the
// page. The byte comparison at the end proves that showing a record does not rewrite it.
TEST_F(PageCamera, LoadShowsTheRecordUnmodifiedWithItsModelChannelAndHiddenOptions)
{
    EXPECT_FALSE(page->DonneesModifiees);
    EXPECT_TRUE(page->ButtonOk->isHidden());
    EXPECT_EQ(page->LstModeles->currentText(), "Zeta MJPEG");
    // ModeleChoisi gives the model's position in the model list file, not its row in the combo
    // box: Zeta is model 0 here, while row 0 of the combo is "Axis H264".
    EXPECT_EQ(page->ModeleChoisi(), 0);
    EXPECT_EQ(page->CompressionChoisie(), 1);
    EXPECT_EQ(page->EditLibelleVoie->text(), "Voie 003");
    EXPECT_TRUE(page->ImageWarningVoie->isHidden());
    EXPECT_FALSE(page->cbEncodageVolee->isHidden()); // MJPEG with the recorder's on-the-fly encoding
    EXPECT_TRUE(page->cbFluxReduit->isHidden());
    EXPECT_EQ(page->EditMdp->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Octets(Camera(5)), fixture);
}

// The expected record starts as a copy of the loaded bytes, is patched at absolute offsets and is
// then compared whole. A value written to the wrong place, a field that changes size or a stray
// byte fails the test just as a missing value does.
TEST_F(PageCamera, GoldenSaveWritesExactlyTheChangedControls)
{
    // 9 + 36 gives 45 characters, six more than the field keeps. The save cuts the text to the
    // address and 30 of its spaces: it is capped, not trimmed.
    const std::string adresse = "127.0.0.1" + std::string(36, ' '); // capped at 39 characters
    page->LstModeles->setCurrentIndex(0); // "Axis H264", line 1 of the list
    // The model comes before the other edits because its change handler sets controls that depend
    // on the model, such as the PTZ box, and would overwrite edits made earlier.
    page->LstModelesChange();
    page->EditLibelle->setText("CAM9");
    page->cbActive->setChecked(false);
    page->cbDistante->setChecked(true);
    page->EditAdresseIp->setText(QString::fromStdString(adresse));
    page->EditUser->setText("admin");
    page->EditMdp->setText("secret");
    page->ComboBoxEntree->setCurrentIndex(2);
    page->SpinHttpPort->setValeur(8080);
    page->SpinRtspPort->setValeur(8554);
    page->SpinRtspPortUnicast->setValeur(10002);
    page->spinPortTemperature->setValeur(22137);
    page->LstFamillesCam->setCurrentIndex(7);
    page->EditCheminStockage->setText("C:\\Stockage\\Autre");
    page->EditCheminStockageBis->setText("d:\\bis2\\cam9");
    page->EditMsgAudio->setText("alarme.wav");
    page->SpinDaysEnr->setValue(30);
    page->cbTourelle->setChecked(true);
    page->cbRebootDefaut->setChecked(true);
    page->cbAudio->setChecked(true); // hides "Audio local": its byte goes to 0
    page->cbUltraRapide->setChecked(true);
    page->cbDoubleFlux->setChecked(true);
    page->cbRotation90->setChecked(true);
    page->cbPrioritaireNVG->setChecked(true);
    page->SpinVarNVG->setValue(1234);
    page->cbCarteSD->setChecked(true);
    page->cbPtz->setChecked(true);
    page->cbFluxReduit->setChecked(true); // hidden for MJPEG: stays 0
    page->cbEncodageVolee->setChecked(true);
    page->ComboBoxQualiteEncodage->setCurrentIndex(2);
    page->cbStockageBis->setChecked(true);
    page->cbAmpliSon->setCurrentIndex(4);
    page->cbVignetteDynamique->setChecked(false);
    page->SpinFpsH264->setValue(12);
    page->SpinFpsFixe->setValue(15);
    page->SpinRetardAudio->setValue(500);
    page->GridNomsPresets->item(2, 1)->setText("ENTREE");
    // The five values are set together but saved apart: the address at 11406, the two texts at
    // 11447 and 11468, the port at 11489 and the last flag at 11493.
    page->ParametresTourelle = {"10.0.0.9", 81, "tl", "tp", 1};
    page->VoieEnregistreur = 7; // as the channel pick sets it
    // The channel and the turret settings are assigned to members, which raises no widget signal,
    // so the comparison of page and record has to be run by hand before the flag is read.
    page->VerifieModifications();
    ASSERT_TRUE(page->DonneesModifiees);
    messages.answers = {ReponseOui}; // the folder question
    page->ButtonOkClick();

    std::string attendu = fixture;
    PoseTexte(attendu, 8, "CAM9");
    PoseOctet(attendu, 39, 0);
    PoseEntier(attendu, 40, 1);
    PoseEntier(attendu, 44, 2);
    // The next text starts at 92, that is 52 + 40, which leaves one byte after the 39 characters.
    PoseTexte(attendu, 52, adresse.substr(0, 39));
    PoseTexte(attendu, 92, "admin");
    PoseTexte(attendu, 113, "secret");
    PoseEntier(attendu, 134, 8080);
    PoseEntier(attendu, 138, 8554);
    PoseEntier(attendu, 152, 30);
    PoseTexte(attendu, 156, "C:\\Stockage\\Autre"); // as picked: the folder keeps its name
    PoseOctet(attendu, 412, 1);
    PoseOctet(attendu, 413, 1);
    PoseTexte(attendu, 10672, "alarme.wav");
    PoseOctet(attendu, 10928, 0);
    PoseOctet(attendu, 10929, 1);
    PoseOctet(attendu, 10931, 0);
    // Each preset name takes 21 bytes, so grid row 2 lands at 10932 + 42 = 10974. The 16 names end
    // at 10932 + 336 = 11268, the next offset patched below.
    PoseTexte(attendu, 10932 + 2 * 21, "ENTREE");
    PoseOctet(attendu, 11268, 1);
    PoseEntier(attendu, 11269, 15);
    PoseOctet(attendu, 11273, 1);
    PoseEntier(attendu, 11274, 2);
    PoseEntier(attendu, 11279, 10002);
    PoseEntier(attendu, 11363, 22137);
    PoseEntier(attendu, 11367, 7);
    PoseEntier(attendu, 11371, 4);
    PoseOctet(attendu, 11375, 1);
    PoseEntier(attendu, 11385, 1234);
    PoseOctet(attendu, 11389, 1);
    PoseEntier(attendu, 11390, 500);
    PoseEntier(attendu, 11394, 12);
    PoseOctet(attendu, 11398, 1);
    PoseOctet(attendu, 11403, 1);
    PoseOctet(attendu, 11405, 1);
    PoseTexte(attendu, 11406, "10.0.0.9");
    PoseTexte(attendu, 11447, "tl");
    PoseTexte(attendu, 11468, "tp");
    PoseEntier(attendu, 11489, 81);
    PoseOctet(attendu, 11493, 1);
    PoseOctet(attendu, 11687, 1);
    PoseTexte(attendu, 11688, "d:\\bis2\\cam9");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].numeroMessage, 103); // the folder question, answered yes
    EXPECT_EQ(Octets(Camera(5)), attendu);
    // The channel table holds camera ids, with 0 for a free channel. Moving camera 5 from channel
    // 3 to channel 7 must free the old entry as well as fill the new one.
    EXPECT_EQ(Voie(3), 0);
    EXPECT_EQ(Voie(7), 5);
    // The first device entry follows the camera's new address, with the same cut at 39 characters,
    // and its new HTTP port. The second entry must keep its own address.
    EXPECT_EQ(Tables().ParametresPeripheriques[0].AdresseIp(), adresse.substr(0, 39));
    EXPECT_EQ(Tables().ParametresPeripheriques[0].PortHttp(), 8080);
    EXPECT_EQ(Tables().ParametresPeripheriques[1].AdresseIp(), "10.0.0.6");
    // The rename is noted for later as one line: the verb, the old folder and the new one,
    // separated by tabs and ended by CR LF.
    EXPECT_EQ(LignesDifferees(), "RenameDir\tc:\\stockage\\cam1\tC:\\Stockage\\Autre\r\n");
    EXPECT_EQ(ficheValidee, 1);
    EXPECT_EQ(timerArbre, 1); // label and PTZ changed: sorted, reloaded, tree rebuilt
    EXPECT_EQ(Tables().ConfigModifiee.load(), 1);
    EXPECT_FALSE(page->DonneesModifiees);
    EXPECT_TRUE(ConnexionProgramme().ReconnexionApercu);
}

// The load corrects the record in memory along with the page. As both then hold 20, the comparison
// finds no difference and the user is not asked to save a change they did not make.
TEST_F(PageCamera, AFixedH264RateBelowOneLoadsAsTwentyWithoutMarkingThePage)
{
    PoseEntier(fixture, 11394, 0);
    Pose(0, fixture);
    ASSERT_TRUE(page->AfficheDonnees());
    EXPECT_EQ(page->SpinFpsH264->value(), 20);
    EXPECT_EQ(Camera(5).CadenceH264(), 20);
    EXPECT_FALSE(page->DonneesModifiees);
}

TEST_F(PageCamera, AnUnreadableModelShowsTheDriverBoxAndLeavesNoCompression)
{
    // IndexModeleListe turns a position in the model file into a combo row. Passing 2 straight to
    // setCurrentIndex could select another model, since the two orders differ.
    page->LstModeles->setCurrentIndex(page->IndexModeleListe(2));
    page->LstModelesChange();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].texte, ansi("Problème de driver"));
    EXPECT_EQ(messages.shown[0].titre, "Erreur");
    EXPECT_EQ(page->cbCompression->count(), 0);
    EXPECT_FALSE(page->cbCompression->isEnabled());
    EXPECT_EQ(page->ModeleChoisi(), 2);
    EXPECT_TRUE(page->DonneesModifiees);
}

// The stored byte is set to 1 while the recorder is told it lacks the feature, so page and record
// disagree from the load onwards. The save then brings the byte back to 0, after the compression
// question.
TEST_F(PageCamera, WithoutTheRecordersOnTheFlyEncodingItsBoxIsHiddenAndSavedAsZero)
{
    PoseOctet(fixture, 11273, 1);
    Pose(0, fixture);
    Tables().ParametresEnregistreurs[0].FixeEncodageVoleeDisponible(0);
    ASSERT_TRUE(page->AfficheDonnees());
    EXPECT_TRUE(page->cbEncodageVolee->isHidden());
    EXPECT_FALSE(page->cbEncodageVolee->isChecked());
    // isVisibleTo asks whether the image would show if the page did, so the check does not depend
    // on the page being on screen.
    EXPECT_TRUE(page->ImageWarningCompression->isVisibleTo(page)); // the stored 1 differs from the page
    page->SpinDaysEnr->setValue(8);
    messages.answers = {ReponseOui}; // the compression question
    ASSERT_TRUE(page->ValideDonnees(false));
    EXPECT_EQ(Camera(5).EncodageVolee(), 0);
}

TEST_F(PageCamera, SavingOntoAChannelHeldByAnotherCameraTakesIt)
{
    // This 5 is a channel number; the 5 expected from Voie(5) below is the camera's id.
    page->VoieEnregistreur = 5;
    page->VerifieModifications();
    ASSERT_TRUE(page->DonneesModifiees);
    ASSERT_TRUE(page->ValideDonnees(false));
    EXPECT_EQ(Voie(5), 5);
    EXPECT_EQ(Voie(3), 0);
    // The loaded channel follows the save. If it stayed at 3, the page would still differ from
    // what was just written.
    EXPECT_EQ(page->VoieCharge, 5);
    EXPECT_FALSE(page->DonneesModifiees);
}

// The two saves share one fixture and its counters. The first must leave the tree counter at 0, so
// that the 1 seen after the second belongs to the PTZ change.
TEST_F(PageCamera, OnlyThePtzBoxReloadsAndRebuildsTheTreeAndOnlyTheDaysTouchNeitherTreeNorPreview)
{
    page->SpinDaysEnr->setValue(9);
    page->ButtonOkClick();
    EXPECT_EQ(Camera(5).NbJoursStockage(), 9);
    EXPECT_EQ(timerArbre, 0);
    EXPECT_FALSE(ConnexionProgramme().ReconnexionApercu);
    EXPECT_EQ(LignesDifferees(), "");

    // Camera 6 goes in the second slot with a label that sorts before CAM1. The save's sort swaps
    // the two records, which moves camera 5 from index 0 to index 1.
    Pose(1, RecordCamera(6, "AAA")); // out of order: the sort moves it first
    page->cbPtz->setChecked(true);
    page->ButtonOkClick();
    EXPECT_EQ(timerArbre, 1);
    EXPECT_EQ(Tables().ParametresCameras[0].Id(), 6);
    // An index kept from before the sort would now point at camera 6, and the next save would
    // write this page over the wrong record.
    EXPECT_EQ(page->IndexDonnees, 1); // reloaded: found again by id
    EXPECT_TRUE(page->cbPtz->isChecked());
    EXPECT_FALSE(page->DonneesModifiees);
}

TEST_F(PageCamera, AChangedFolderAppendsOneRenameLineAndDoubleStorageOnTheSameFolderIsRefused)
{
    page->EditCheminStockage->setText("c:\\stockage\\neuf");
    messages.answers = {ReponseOui}; // the folder question
    ASSERT_TRUE(page->ValideDonnees(false));
    page->EditCheminStockage->setText("C:\\STOCKAGE\\NEUF"); // the same folder ignoring case
    // The days edit gives the second save something to write, so the single rename line below
    // comes from the folder comparison and not from a save that did nothing.
    page->SpinDaysEnr->setValue(11);
    ASSERT_TRUE(page->ValideDonnees(false));
    EXPECT_EQ(LignesDifferees(), "RenameDir\tc:\\stockage\\cam1\tc:\\stockage\\neuf\r\n");

    // The snapshot is taken after the two accepted saves, because the record no longer equals the
    // fixture by then.
    const std::string avant = Octets(Camera(5));
    messages.shown.clear();
    page->cbStockageBis->setChecked(true);
    // The second folder differs from the main one in case alone, so the refusal also has to
    // compare without case.
    page->EditCheminStockageBis->setText("C:\\Stockage\\Neuf");
    EXPECT_FALSE(page->ValideDonnees(false));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].texte, ansi("Les répertoires de stockage doivent être différents"));
    EXPECT_EQ(Octets(Camera(5)), avant);
    EXPECT_TRUE(page->DonneesModifiees);
}

// A save that cannot complete notes no rename: a preset grid missing a row makes the record's
// write throw (a missing cell would erase the stored name), and a working copy that cannot be
// written keeps the rename from being noted. Either way the save says so (message 22), and the
// record, the channel table and the deferred actions are as they were while the page stays
// modified. Once the cause is gone, the save notes the rename once.
TEST_F(PageCamera, ASaveThatFailsNotesNoRenameAndChangesNothing)
{
    const fs::path travail = actions_differees::FichierTravail(Etat().Dossiers.RepDonnees);
    QTableWidget& grille = *page->GridNomsPresets;
    // Each case pairs the step that causes the failure with the one that removes it, so that both
    // cases can run in turn on the same page.
    struct Cas {
        const char* nom;
        std::function<void()> casse, repare;
    };
    // The second case creates a directory at the working copy's own path, with a child inside it.
    // No file can be opened for writing there, and the repair needs remove_all because the
    // directory is not empty.
    const std::vector<Cas> cas = {
        {"a record write that throws", [&] { grille.setRowCount(15); },
         [&] {
             grille.setRowCount(16);
             // setRowCount adds a row without items, so the last name has to be put back by hand.
             // Otherwise the cell would still be missing and the save would go on failing.
             grille.setItem(15, 1, new QTableWidgetItem("P16"));
         }},
        {"a working copy that cannot be written", [&] { fs::create_directories(travail / "occupe"); },
         [&] { fs::remove_all(travail); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        page->EditCheminStockage->setText("c:\\stockage\\neuf");
        page->VoieEnregistreur = 7;
        page->VerifieModifications();
        c.casse();
        messages.shown.clear();
        messages.answers = {ReponseOui}; // the folder question
        page->ButtonOkClick();
        // The rename is agreed to first and the failure is told afterwards, so a yes to the folder
        // question does not mean that anything was written.
        ASSERT_EQ(messages.shown.size(), 2u);
        EXPECT_EQ(messages.shown[0].numeroMessage, 103);
        EXPECT_EQ(messages.shown[1].numeroMessage, 22);
        EXPECT_EQ(Octets(Camera(5)), fixture);
        EXPECT_EQ(Voie(3), 5);
        EXPECT_EQ(Voie(7), 0);
        // This tests for a regular file rather than for existence, because in the second case the
        // path exists as a directory.
        EXPECT_FALSE(fs::is_regular_file(travail)) << "no RenameDir line";
        EXPECT_TRUE(page->DonneesModifiees);
        EXPECT_EQ(Tables().ConfigModifiee.load(), 0);
        EXPECT_EQ(ficheValidee, 0);
        c.repare();
    }
    // The edits were not entered again after the last failure: the page kept them, and one more
    // click is enough to save them.
    messages.answers = {ReponseOui};
    page->ButtonOkClick();
    EXPECT_EQ(LignesDifferees(), "RenameDir\tc:\\stockage\\cam1\tc:\\stockage\\neuf\r\n");
    EXPECT_EQ(Voie(7), 5);
    EXPECT_EQ(Camera(5).DossierStockage(), "c:\\stockage\\neuf");
}

// A rename the recorder must not make (from a relative folder, to a drive's root) is never noted;
// the page says so instead of promising a rename, with both folders: No keeps the page as it is,
// Yes saves the camera with its new folder and no line.
TEST_F(PageCamera, ARenameTheRecorderMustNotMakeIsToldAtThePage)
{
    struct Cas {
        const char* ancien;
        const char* nouveau;
    };
    for (const Cas c : {Cas{"stockage\\cam1", "c:\\stockage\\neuf"}, Cas{"c:\\stockage\\cam1", "d:\\"}}) {
        SCOPED_TRACE(c.nouveau);
        // The old folder is put straight into the record, so the page must be reloaded to take it
        // as its starting point. This also undoes the folder saved by the previous case.
        Tables().ParametresCameras[0].FixeDossierStockage(c.ancien);
        ASSERT_TRUE(page->AfficheDonnees());
        const std::string avant = Octets(Camera(5));
        page->EditCheminStockage->setText(c.nouveau);
        page->VerifieModifications();
        messages.shown.clear();
        messages.answers = {ReponseNon};
        EXPECT_FALSE(page->ValideDonnees(false));
        ASSERT_EQ(messages.shown.size(), 1u);
        const DemandeMessage& question = messages.shown[0];
        EXPECT_EQ(question.numeroMessage, 109);
        EXPECT_EQ(question.style, BoiteOuiNon);
        EXPECT_EQ(question.titre, "Stockage");
        // rfind with position 0 can match at the very start alone, so a result of 0 means that the
        // text begins with this sentence.
        EXPECT_EQ(question.texte.rfind(ansi("L'enregistreur ne peut pas renommer ce dossier"), 0), 0u) << question.texte;
        EXPECT_NE(question.texte.find(std::string(c.ancien) + " -> " + c.nouveau), std::string::npos) << question.texte;
        EXPECT_EQ(Octets(Camera(5)), avant);
        EXPECT_TRUE(page->DonneesModifiees);

        // The No left the page modified with its new folder, so the second call asks again without
        // a new edit.
        messages.answers = {ReponseOui};
        EXPECT_TRUE(page->ValideDonnees(false));
        EXPECT_EQ(Camera(5).DossierStockage(), c.nouveau);
        EXPECT_FALSE(fs::exists(actions_differees::FichierTravail(Etat().Dossiers.RepDonnees)));
    }
}

// The thumbnail is a file beside the data, not part of the record, so reloading the camera is not
// enough to cancel a capture: the file has to be written back too.
TEST_F(PageCamera, AnnulerNoKeepsTheEditsAndYesRestoresTheThumbnailAndReloads)
{
    const fs::path vignette = Etat().Dossiers.RepDonnees / "CAM1.bmp";
    QImage image(120, 90, QImage::Format_RGB888);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(QString::fromStdString(vignette.string()), "BMP"));
    ASSERT_TRUE(page->AfficheDonnees()); // keeps the thumbnail's bytes, with no copy on disk
    const std::string origine = readFile(vignette);
    EXPECT_FALSE(fs::exists(Etat().Dossiers.RepDonnees / "CAM1.bak"));
    EXPECT_EQ(page->VignetteAbsente, 0);

    writeFile(vignette, "captured"); // as the preview's capture replaces it
    // The flag is set by hand along with the file, since no real capture runs here.
    page->VignetteModifiee = 1;
    page->EditUser->setText("autre");
    messages.answers = {ReponseNon};
    page->ButtonCancelClick();
    EXPECT_EQ(page->EditUser->text(), "autre");
    EXPECT_TRUE(page->DonneesModifiees);
    EXPECT_EQ(readFile(vignette), "captured");

    messages.answers = {ReponseOui};
    page->ButtonCancelClick();
    EXPECT_EQ(messages.shown.back().numeroMessage, 30);
    EXPECT_EQ(page->EditUser->text(), "root");
    EXPECT_FALSE(page->DonneesModifiees);
    // With no copy on disk, the original bytes can come back only from what the load kept in
    // memory.
    EXPECT_EQ(readFile(vignette), origine);
    EXPECT_FALSE(fs::exists(Etat().Dossiers.RepDonnees / "CAM1.bak"));
}

TEST_F(PageCamera, ARecordGoneBeforeTheSaveShowsMessage22AndAnEmptyLabelIsRefused)
{
    page->EditLibelle->clear();
    EXPECT_FALSE(page->ValideDonnees(false));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].texte, "Champs obligatoires manquants\r\n\r\n" + ansi("Libellé") + "\r\n");
    page->EditLibelle->setText("CAM1");
    page->SpinDaysEnr->setValue(12);
    // With a count of 0 the lookup by id finds nothing, although the page still shows the camera.
    // The save must then say so instead of writing to a slot that no longer counts.
    Tables().NbCameras = 0;
    EXPECT_FALSE(page->ValideDonnees(false));
    // The list of boxes was not cleared, so the refusal of the empty label is still entry 0 and
    // the new message is entry 1.
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].numeroMessage, 22);
    EXPECT_EQ(messages.shown[1].titre, "Erreur");
}

// With true, ValideDonnees asks before saving. A No returns true as well, so the result means that
// the page may be left, not that the record was written.
TEST_F(PageCamera, TheSaveQuestionAnsweredNoDropsTheEditsFromTheRecordButKeepsThemShown)
{
    page->EditAdresseIp->setText("10.0.0.77");
    messages.answers = {ReponseNon};
    EXPECT_TRUE(page->ValideDonnees(true));
    EXPECT_EQ(Camera(5).Adresse(), "10.0.0.5");
    EXPECT_EQ(page->EditAdresseIp->text(), "10.0.0.77");
    EXPECT_FALSE(page->DonneesModifiees);
    // The preview is told to reconnect although nothing was saved.
    EXPECT_TRUE(ConnexionProgramme().ReconnexionApercu);
}

} // namespace camera_test

namespace camera_test {

TEST_F(PageCamera, TheSaveQuestionComesBeforeTheChecksSoThatNonLeavesAPageWithMissingFields)
{
    const std::string avant = Octets(Camera(5));
    page->EditLibelle->clear(); // a required field left empty, as on a new camera's page
    messages.answers = {ReponseNon};
    EXPECT_TRUE(page->ValideDonnees(true)) << "the page can be left";
    ASSERT_EQ(messages.shown.size(), 1u) << "no check runs for what is not saved";
    EXPECT_EQ(messages.shown[0].texte, "Enregistrer les modifications ?");
    EXPECT_EQ(Octets(Camera(5)), avant);
    EXPECT_EQ(Tables().ConfigModifiee, 0);

    // The first No cleared the modified flag and the label is already empty. Clearing it again
    // would change nothing, so a letter is set first to produce a real edit.
    page->EditLibelle->setText("X");
    page->EditLibelle->clear();
    messages.answers = {ReponseOui};
    EXPECT_FALSE(page->ValideDonnees(true)) << "what is to be saved is checked";
    // The three boxes are the first save question, the second one answered yes, and the refusal.
    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(messages.shown[2].texte, "Champs obligatoires manquants\r\n\r\n" + ansi("Libellé") + "\r\n");
    EXPECT_EQ(Octets(Camera(5)), avant);
    EXPECT_TRUE(page->DonneesModifiees);
}

} // namespace camera_test
