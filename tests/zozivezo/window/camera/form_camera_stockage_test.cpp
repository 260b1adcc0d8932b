// The camera page's storage folders, channel pick and thumbnail: the folder following the label
// and the picks made under a temporary drives root, the channel list and where the save puts
// the camera, the pictures the save moves or deletes, and the capture from a live picture.
#include <QBuffer>
#include <QImage>
#include <sstream>
#include <stdexcept>

#include "page_camera_fixture.h"
#include "tests/support/octets_enregistrement.h"
#include "tests/support/selections_scriptees.h"
#include "zozivezo/pages/d_choix_dossier.h"
#include "zozivezo/pages/form_liste.h"
#include "zozivezo/pages/liste_lignes.h"
#include "libs/store/journal_programme.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/langue.h"
#include "libs/store/tables/sauveurs.h"

namespace {

using namespace camera_test;

class StockagePageCamera : public PageCamera {
protected:
    void SetUp() override
    {
        PageCamera::SetUp();
        fs::create_directories(disques / "e" / "Video" / "Cam_1");
        Etat().MemoMessagesCible = [this](const std::string& ligne) { pane.push_back(ligne); };
        Etat().Reglages.PingAvantConnexion = 0; // the preview restart after a label change does not wait
    }
    void TearDown() override
    {
        Etat().MemoMessagesCible = {};
        PageCamera::TearDown();
    }
    // The folder dialog answered with `choix`; the folder it opened on is kept.
    void ChoisitDossier(fs::path choix)
    {
        selections.etapes.push_back([this, choix](QDialog& d) {
            auto& dialogue = dynamic_cast<TDChoixDossier&>(d);
            depart = fs::path(dialogue.directory().absolutePath().toStdString());
            dialogue.Choix = choix;
            return int(QDialog::Accepted);
        });
    }
    void TapeLibelle(const char* texte) { page->EditLibelle->setText(texte); }
    std::string Dossier() const { return page->EditCheminStockage->text().toStdString(); }
    std::string DossierBis() const { return page->EditCheminStockageBis->text().toStdString(); }
    fs::path Donnees(const std::string& nom) const { return Etat().Dossiers.RepDonnees / nom; }
    // The program journal's lines that hold `texte`.
    int LignesJournal(const std::string& texte) const
    {
        std::istringstream lignes(readFile(FichierProgramme(".log")));
        int n = 0;
        for (std::string ligne; std::getline(lignes, ligne);)
            n += ligne.find(texte) != std::string::npos;
        return n;
    }

    TempFolder disques;
    ScopedEnv drives{"ZR8_DRIVES", disques.path().string()};
    SelectionsScriptees selections;
    std::vector<std::string> pane; // the window's messages pane
    fs::path depart;
};

// A storage folder longer than its field shows its start (the drive and the root), after the
// label moved it and after a pick, not the end a line edit would show.
TEST_F(StockagePageCamera, ALongFolderShowsItsStart)
{
    page->show();
    const std::string racine = "d:\\enregistrements\\site principal\\batiment nord\\etage 2\\couloir";
    const auto montreDebut = [](const QLineEdit* champ) {
        EXPECT_GT(champ->fontMetrics().horizontalAdvance(champ->text()), champ->width()) << "longer than its field";
        return champ->cursorPosition() == 0;
    };
    TapeLibelle("CAM_1");
    page->EditCheminStockage->setText(QString::fromStdString(racine + "\\cam_1"));
    EXPECT_TRUE(montreDebut(page->EditCheminStockage));
    TapeLibelle("CAM_ENTREE_NORD");
    ASSERT_EQ(Dossier(), racine + "\\cam_entree_nord");
    EXPECT_TRUE(montreDebut(page->EditCheminStockage));
    fs::create_directories(disques / "e" / "Archives video du site principal");
    ChoisitDossier(disques / "e" / "Archives video du site principal");
    page->BtnSelRepClick();
    ASSERT_EQ(Dossier(), "e:\\Archives video du site principal\\cam_entree_nord");
    EXPECT_TRUE(montreDebut(page->EditCheminStockage));
    page->EditCheminStockageBis->setText(QString::fromStdString(racine + "\\cam_entree_nord"));
    EXPECT_TRUE(montreDebut(page->EditCheminStockageBis));
}

// A folder that would not fit its field of 255 characters is refused with a box naming the
// field, whether a pick or a label change makes it: the edit would cut it.
TEST_F(StockagePageCamera, AFolderLongerThanItsFieldIsRefusedNotCut)
{
    const fs::path long252 = disques / "e" / std::string(120, 'a') / std::string(128, 'b'); // "e:\..." 252 long
    fs::create_directories(long252);
    const std::string avant = Dossier();
    ChoisitDossier(long252);
    page->BtnSelRepClick();
    EXPECT_EQ(Dossier(), avant);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].texte.rfind(zr8::ansi("Répertoire de stockage : le dossier dépasse 255 caractères"), 0),
              0u)
        << messages.shown[0].texte;
    EXPECT_NE(messages.shown[0].texte.find("\\" + std::string(128, 'b') + "\\cam1"), std::string::npos);

    const std::string dossier250 = "e:\\" + std::string(120, 'a') + "\\" + std::string(121, 'c') + "\\cam1";
    page->EditCheminStockage->setText(QString::fromStdString(dossier250));
    TapeLibelle("CAM_ENTREE"); // the folder would take 6 more characters
    EXPECT_EQ(Dossier(), dossier250);
    EXPECT_EQ(messages.shown.size(), 2u);

    ChoisitDossier(long252);
    page->QJBouton1Click();
    EXPECT_EQ(DossierBis(), "d:\\bis\\cam1");
    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(messages.shown[2].texte.rfind("Double stockage : ", 0), 0u);
}

TEST_F(StockagePageCamera, TheFolderFollowsTheLabelAndEveryPick)
{
    TapeLibelle("CAM_1");
    EXPECT_EQ(Dossier(), "c:\\stockage\\cam_1");
    page->EditCheminStockage->setText("d:\\rec\\cam_1");
    TapeLibelle("CAM_2");
    EXPECT_EQ(Dossier(), "d:\\rec\\cam_2");
    TapeLibelle("CAM_1");
    EXPECT_FALSE(page->ImageWarningStockage->isHidden());

    // Folders as named on disk: the label's folder that exists there too.
    const struct {
        fs::path choix;
        const char* dossier;
    } choix[] = {
        {disques / "e" / "Video", "e:\\Video\\Cam_1"},
        {disques / "e" / "Video" / "Cam_1", "e:\\Video\\Cam_1"}, // the label's own folder picked
        {disques / "e", "e:\\cam_1"},
    };
    for (const auto& c : choix) {
        page->EditCheminStockage->setText("d:\\rec\\cam_1");
        ChoisitDossier(c.choix);
        page->BtnSelRepClick();
        EXPECT_EQ(Dossier(), c.dossier) << c.choix;
        EXPECT_EQ(depart, disques.path()) << "d:\\rec\\cam_1 does not exist under the drives";
    }
    // The dialog opens on the folder the text names when it exists there (found ignoring case).
    page->EditCheminStockage->setText("e:\\video\\cam_1");
    ChoisitDossier(disques / "e" / "Video");
    page->BtnSelRepClick();
    EXPECT_EQ(depart, disques / "e" / "Video" / "Cam_1");
    EXPECT_EQ(LignesJournal("BtnSelRepClick"), 0);
    EXPECT_TRUE(page->DonneesModifiees);
}

// The camera file's storage folder of camera `id`, as saved.
std::string DossierEnregistre(int32_t id)
{
    if (!SauveParametresCameras())
        return "not saved";
    const auto cameras = LitEnregistrements<ParametresCamera>(Etat().Dossiers.RepDonnees / "cameras_v1.dat");
    for (const ParametresCamera& c : cameras.value_or(std::vector<ParametresCamera>{}))
        if (c.Id() == id)
            return c.DossierStockage();
    return "missing";
}

// A folder stored in capitals (as the demo and older configurations write it) stays as stored
// through the page's load, a label changed and back, and an Ok; a pick of that same folder in
// another letter case changes nothing, as the recorder's disks ignore case.
TEST_F(StockagePageCamera, TheStoredFolderKeepsItsCaseThroughALabelChangeAndAPickOfItsRoot)
{
    Tables().ParametresCameras[std::size_t(ChercheCamera(5))].FixeDossierStockage("C:\\Stockage\\CAM1");
    ASSERT_TRUE(page->AfficheDonnees());
    EXPECT_EQ(Dossier(), "C:\\Stockage\\CAM1");
    TapeLibelle("CAM7");
    EXPECT_EQ(Dossier(), "C:\\Stockage\\cam7") << "the root as stored, the new label in lower case";
    TapeLibelle("CAM1");
    EXPECT_EQ(Dossier(), "C:\\Stockage\\CAM1");
    EXPECT_TRUE(page->ImageWarningStockage->isHidden());
    page->SpinDaysEnr->setValue(12);
    page->ButtonOkClick();
    EXPECT_FALSE(page->DonneesModifiees);
    EXPECT_TRUE(messages.shown.empty()) << "no folder question";
    EXPECT_EQ(DossierEnregistre(5), "C:\\Stockage\\CAM1");
    EXPECT_EQ(LignesDifferees(), "");

    for (const fs::path& choix : {disques / "c" / "stockage", disques / "c" / "stockage" / "Cam1"}) {
        SCOPED_TRACE(choix);
        fs::create_directories(choix);
        ChoisitDossier(choix);
        page->BtnSelRepClick();
        EXPECT_EQ(Dossier(), "C:\\Stockage\\CAM1");
        EXPECT_TRUE(page->ImageWarningStockage->isHidden());
        EXPECT_FALSE(page->DonneesModifiees);
    }
    page->SpinDaysEnr->setValue(13);
    page->ButtonOkClick();
    EXPECT_TRUE(messages.shown.empty()) << "no folder question";
    EXPECT_EQ(DossierEnregistre(5), "C:\\Stockage\\CAM1");
    EXPECT_EQ(LignesDifferees(), "");
}

// A pick of another existing folder: the folder as named on disk, the warning, and question 103
// naming the change before the one rename.
TEST_F(StockagePageCamera, APickOfAnotherExistingFolderKeepsItsNameAndTheQuestionNamesTheChange)
{
    fs::create_directories(disques / "d" / "Archives" / "CAM1");
    ChoisitDossier(disques / "d" / "Archives");
    page->BtnSelRepClick();
    EXPECT_EQ(Dossier(), "d:\\Archives\\CAM1");
    EXPECT_FALSE(page->ImageWarningStockage->isHidden());
    messages.answers = {ReponseOui};
    page->ButtonOkClick();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].numeroMessage, 103);
    const std::string& question = messages.shown[0].texte;
    EXPECT_NE(question.find("\r\n\r\nc:\\stockage\\cam1 -> d:\\Archives\\CAM1"), std::string::npos) << question;
    EXPECT_EQ(question.find(zr8::ansi("libellé")), std::string::npos) << "the label did not change: " << question;
    EXPECT_EQ(DossierEnregistre(5), "d:\\Archives\\CAM1");
    EXPECT_EQ(LignesDifferees(), "RenameDir\tc:\\stockage\\cam1\td:\\Archives\\CAM1\r\n");
}

// The second folder picked under the root of the first one, in another letter case: one folder
// for the recorder, refused as the same folder.
TEST_F(StockagePageCamera, ASecondFolderThatDiffersInCaseAloneIsTheSameFolder)
{
    Tables().ParametresCameras[std::size_t(ChercheCamera(5))].FixeDossierStockage("C:\\Stockage\\CAM1");
    ASSERT_TRUE(page->AfficheDonnees());
    const std::string avant = camera_test::Octets(Camera(5));
    fs::create_directories(disques / "c" / "stockage");
    page->cbStockageBis->setChecked(true);
    ChoisitDossier(disques / "c" / "stockage");
    page->QJBouton1Click();
    EXPECT_EQ(DossierBis(), "c:\\stockage\\cam1");
    page->ButtonOkClick();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].texte, zr8::ansi("Les répertoires de stockage doivent être différents"));
    EXPECT_EQ(camera_test::Octets(Camera(5)), avant);
    EXPECT_TRUE(page->DonneesModifiees);
}

TEST_F(StockagePageCamera, TheSecondFolderIsTheChoiceAndTheLabel)
{
    TapeLibelle("CAM_1");
    ChoisitDossier(disques / "e" / "Video");
    page->QJBouton1Click();
    EXPECT_EQ(DossierBis(), "e:\\Video\\Cam_1") << "the folder that exists, as named on disk";
    ChoisitDossier(disques / "e");
    page->QJBouton1Click();
    EXPECT_EQ(DossierBis(), "e:\\cam_1");
    EXPECT_EQ(Dossier(), "c:\\stockage\\cam_1"); // the first folder is not touched
    EXPECT_TRUE(page->DonneesModifiees);
}

TEST_F(StockagePageCamera, AChoiceOutsideTheDrivesOrAFailingDialogChangesNothing)
{
    TempFolder ailleurs;
    const std::string dossier = Dossier(), dossierBis = DossierBis();
    ChoisitDossier(ailleurs.path());
    page->BtnSelRepClick();
    ChoisitDossier(disques.path()); // the root itself is no drive
    page->QJBouton1Click();
    selections.etapes.push_back([](QDialog&) -> int { throw std::runtime_error("no dialog"); });
    page->BtnSelRepClick();
    // The handler's name is for the journal; the messages pane is the user's.
    EXPECT_EQ(LignesJournal("BtnSelRepClick"), 3);
    page->BtnSelRepClick(); // cancelled: no line
    EXPECT_EQ(LignesJournal("BtnSelRepClick"), 3);
    EXPECT_TRUE(pane.empty());
    EXPECT_EQ(Dossier(), dossier);
    EXPECT_EQ(DossierBis(), dossierBis);
    EXPECT_FALSE(page->DonneesModifiees);
}

TEST_F(StockagePageCamera, WithoutARecorderTheChannelWarnsAndTheRootIsTheDefault)
{
    Tables().NbEnregistreurs = 0;
    ASSERT_TRUE(page->AfficheDonnees());
    EXPECT_EQ(page->EditLibelleVoie->text().toStdString(), Message(51, "Aucune voie"));
    EXPECT_FALSE(page->ImageWarningVoie->isHidden());
    page->EditCheminStockage->clear();
    TapeLibelle("CAM_5");
    EXPECT_EQ(Dossier(), "c:\\stockage\\cam_5");
}

TEST_F(StockagePageCamera, TheChannelListShowsEveryChannelAndAPickMovesTheCameraAtTheSave)
{
    std::vector<std::string> lignes;
    selections.etapes.push_back([&](QDialog& d) {
        auto& liste = dynamic_cast<TFormListe&>(d);
        for (int i = 0; i < liste.ListBoxElts->count(); ++i)
            lignes.push_back(liste.ListBoxElts->item(i)->text().toStdString());
        liste.ListBoxElts->setCurrentRow(4);
        liste.ButtonOkClick();
        return liste.result();
    });
    page->BtnSelVoieClick();
    ASSERT_EQ(lignes.size(), 8u);
    const std::string voie = ::Libelle(10, "Voie");
    for (int n = 1; n <= 8; ++n) {
        const std::string camera = n == 3 ? "CAM1" : n == 5 ? "CAM2" : "";
        char debut[16];
        std::snprintf(debut, sizeof debut, " %03d ", n);
        EXPECT_EQ(lignes[std::size_t(n - 1)], voie + debut + camera + std::string(100 - camera.size(), ' ') + " \t1 \t" +
                                                  std::to_string(n));
    }
    EXPECT_EQ(page->VoieEnregistreur, 5);
    EXPECT_EQ(page->EditLibelleVoie->text().toStdString(), voie + " 005");
    EXPECT_TRUE(page->ImageWarningVoie->isHidden());
    EXPECT_TRUE(page->DonneesModifiees);

    messages.answers = {ReponseOui};
    page->ButtonOkClick();
    EXPECT_FALSE(page->DonneesModifiees);
    EXPECT_EQ(Voie(5), 5);
    EXPECT_EQ(Voie(3), 0);
    EXPECT_EQ(LignesDifferees(), ""); // no folder change

    page->BtnSelVoieClick(); // closed without a choice: nothing changes
    EXPECT_EQ(page->VoieEnregistreur, 5);
    EXPECT_FALSE(page->DonneesModifiees);
}

// The save's pictures with a label change: the reference picture follows, the thumbnail keeps its
// name until the send that commits the label.
TEST_F(StockagePageCamera, ALabelChangeMovesTheReferenceKeepsTheThumbnailAndRenamesTheFolderOnce)
{
    writeFile(Donnees("CAM1.ref"), "reference");
    writeFile(Donnees("CAM1.bmp"), "vignette");
    ASSERT_TRUE(page->AfficheDonnees());
    TapeLibelle("CAM9");
    EXPECT_EQ(Dossier(), "c:\\stockage\\cam9");
    messages.answers = {ReponseOui}; // the folder question
    page->ButtonOkClick();
    EXPECT_EQ(Camera(5).Libelle(), "CAM9");
    EXPECT_EQ(Camera(5).DossierStockage(), "c:\\stockage\\cam9");
    EXPECT_EQ(LignesDifferees(), "RenameDir\tc:\\stockage\\cam1\tc:\\stockage\\cam9\r\n");
    EXPECT_EQ(readFile(Donnees("CAM1.bmp")), "vignette");
    EXPECT_FALSE(fs::exists(Donnees("CAM9.bmp")));
    EXPECT_FALSE(fs::exists(Donnees("CAM1.ref")));
    EXPECT_EQ(readFile(Donnees("CAM9.ref")), "reference");
}

TEST_F(StockagePageCamera, AReferenceOfTheNewNameThatCannotBeDeletedKeepsTheOldOne)
{
    writeFile(Donnees("CAM1.ref"), "reference");
    fs::create_directories(Donnees("CAM9.ref") / "plein"); // a non-empty folder: no delete
    ASSERT_TRUE(page->AfficheDonnees());
    TapeLibelle("CAM9");
    messages.answers = {ReponseOui};
    page->ButtonOkClick();
    EXPECT_EQ(Camera(5).Libelle(), "CAM9");
    EXPECT_EQ(readFile(Donnees("CAM1.ref")), "reference");
    EXPECT_TRUE(fs::is_directory(Donnees("CAM9.ref") / "plein"));
}

QImage ImageUnie(QColor couleur)
{
    QImage image(64, 48, QImage::Format_RGB888);
    image.fill(couleur);
    return image;
}

// The BMP file header and info header of a thumbnail file: bits per pixel, width and height.
struct EnteteBmp {
    int bits, largeur, hauteur;
};

EnteteBmp LitEntete(const std::string& octets)
{
    EXPECT_GE(octets.size(), 54u);
    EXPECT_EQ(octets.substr(0, 2), "BM");
    return {LitEntier(octets, 28) & 0xFFFF, LitEntier(octets, 18), LitEntier(octets, 22)};
}

// Only "Vignette" takes a thumbnail, so every capture marks the page; Annuler puts back the one
// loaded, or none.
TEST_F(StockagePageCamera, ACaptureWritesA24BitThumbnailAndMarksThePage)
{
    for (const bool existait : {false, true}) {
        SCOPED_TRACE(existait ? "a thumbnail existed" : "no thumbnail yet");
        fs::remove(Donnees("CAM1.bmp"));
        if (existait) {
            ASSERT_TRUE(ImageUnie(Qt::white).save(QString::fromStdString(Donnees("CAM1.bmp").string()), "BMP"));
        }
        ASSERT_TRUE(page->AfficheDonnees());
        ASSERT_EQ(page->VignetteAbsente, existait ? 0 : 1);
        page->BtnVignetteClick();
        ASSERT_TRUE(page->CaptureVignette(ImageUnie(QColor(10, 200, 30))));
        const std::string fichier = readFile(Donnees("CAM1.bmp"));
        const EnteteBmp entete = LitEntete(fichier);
        EXPECT_EQ(entete.bits, 24);
        EXPECT_EQ(entete.largeur, 120);
        EXPECT_EQ(std::abs(entete.hauteur), 90);
        const QImage lue = QImage::fromData(QByteArray::fromStdString(fichier), "BMP");
        EXPECT_EQ(lue.pixel(60, 45), qRgb(10, 200, 30));
        EXPECT_EQ(page->ImageVignette->pixmap().toImage().pixel(0, 0), qRgb(10, 200, 30));
        EXPECT_EQ(page->DemandeVignette, 0);
        EXPECT_EQ(page->VignetteAbsente, 0);
        EXPECT_EQ(page->VignetteModifiee, 1);
        EXPECT_TRUE(page->DonneesModifiees);
        messages.answers = {ReponseOui}; // "Annuler les modifications ?"
        page->ButtonCancelClick();
        EXPECT_EQ(fs::exists(Donnees("CAM1.bmp")), existait);
        EXPECT_FALSE(page->DonneesModifiees);
    }
}

// An accented label's thumbnail is named in UTF-8 on this disk ("CAFÉ.bmp", not the record's
// Windows-1252 bytes) and the page loads it back; one an earlier version named "CAF\xC9.bmp"
// is found and renamed once.
TEST_F(StockagePageCamera, AnAccentedLabelsThumbnailIsNamedInUtf8AndAnOldNameIsRenamedOnce)
{
    const std::string utf8 = "CAF\xC3\x89.bmp", ancien = "CAF\xC9.bmp";
    TapeLibelle("CAFÉ");
    EXPECT_EQ(page->CheminVignette, Donnees(utf8));
    ASSERT_TRUE(page->CaptureVignette(ImageUnie(QColor(10, 200, 30))));
    EXPECT_TRUE(fs::is_regular_file(Donnees(utf8)));
    EXPECT_FALSE(fs::exists(Donnees(ancien)));
    messages.answers = {ReponseOui}; // the folder question
    page->ButtonOkClick();
    ASSERT_EQ(Camera(5).Libelle(), "CAF\xC9"); // the record keeps Windows-1252

    ASSERT_TRUE(page->AfficheDonnees());
    EXPECT_EQ(page->VignetteAbsente, 0);
    EXPECT_EQ(page->ImageVignette->pixmap().toImage().pixel(60, 45), qRgb(10, 200, 30));

    fs::rename(Donnees(utf8), Donnees(ancien)); // as an earlier version left it
    ASSERT_TRUE(page->AfficheDonnees());
    EXPECT_EQ(page->VignetteAbsente, 0);
    EXPECT_EQ(page->ImageVignette->pixmap().toImage().pixel(60, 45), qRgb(10, 200, 30));
    EXPECT_TRUE(fs::is_regular_file(Donnees(utf8)));
    EXPECT_FALSE(fs::exists(Donnees(ancien)));
    EXPECT_FALSE(fs::exists(Donnees("CAF\xC3\x89.bak"))); // the loaded thumbnail is kept in memory
    EXPECT_FALSE(fs::exists(Donnees("CAF\xC9.bak")));
}

TEST_F(StockagePageCamera, WithoutAPictureOrWhileTheLabelIsAnotherCamerasTheRequestsStay)
{
    page->BtnVignetteClick();
    EXPECT_FALSE(page->CaptureVignette(QImage()));
    EXPECT_EQ(page->DemandeVignette, 1);
    EXPECT_EQ(page->VignetteAbsente, 1);

    writeFile(Donnees("CAM2.bmp"), "vignette de CAM2");
    TapeLibelle("CAM2");
    EXPECT_TRUE(page->CheminVignette.empty());
    EXPECT_FALSE(page->CaptureVignette(ImageUnie(Qt::red)));
    EXPECT_EQ(readFile(Donnees("CAM2.bmp")), "vignette de CAM2");
    EXPECT_EQ(page->DemandeVignette, 1);
    EXPECT_EQ(page->VignetteAbsente, 1);

    TapeLibelle("CAM7"); // a label no camera has
    EXPECT_EQ(page->CheminVignette, Donnees("CAM7.bmp"));
    EXPECT_TRUE(page->CaptureVignette(ImageUnie(Qt::red)));
    EXPECT_TRUE(fs::is_regular_file(Donnees("CAM7.bmp")));
    EXPECT_EQ(readFile(Donnees("CAM2.bmp")), "vignette de CAM2");
    EXPECT_EQ(page->DemandeVignette, 0);
    TapeLibelle("CAM1"); // the page's own label again
    EXPECT_EQ(page->CheminVignette, Donnees("CAM1.bmp"));
    TapeLibelle("");
    EXPECT_TRUE(page->CheminVignette.empty());
}

// Camera 6 was sent as CAM2 and renamed CAM9 since: its thumbnail keeps the name CAM2.bmp until
// the next send. Camera 5 given the label CAM2 neither overwrites nor shows that picture, before
// or after its Ok; a capture under a label typed and then cancelled goes with the cancel.
TEST_F(StockagePageCamera, ALabelAnotherCameraHadAtTheLastSendTakesNoCapture)
{
    ASSERT_TRUE(SauveParametresCameras(Etat().Dossiers.RepDonnees));
    Tables().ParametresCameras[1].FixeLibelle("CAM9");
    Tables().ParametresCameras[1].FixeDossierStockage("c:\\stockage\\cam9");
    writeFile(Donnees("CAM2.bmp"), "vignette de CAM2");
    ASSERT_TRUE(ImageUnie(Qt::white).save(QString::fromStdString(Donnees("CAM1.bmp").string()), "BMP"));
    const std::string vignetteCam1 = readFile(Donnees("CAM1.bmp"));
    ASSERT_TRUE(page->AfficheDonnees());

    TapeLibelle("CAM7");
    page->BtnVignetteClick();
    ASSERT_TRUE(page->CaptureVignette(ImageUnie(Qt::red)));
    ASSERT_TRUE(fs::is_regular_file(Donnees("CAM7.bmp")));
    messages.answers = {ReponseOui};
    page->ButtonCancelClick();
    EXPECT_FALSE(fs::exists(Donnees("CAM7.bmp")));
    EXPECT_EQ(readFile(Donnees("CAM1.bmp")), vignetteCam1);

    TapeLibelle("CAM2");
    EXPECT_TRUE(page->CheminVignette.empty());
    page->BtnVignetteClick();
    EXPECT_FALSE(page->CaptureVignette(ImageUnie(Qt::red)));
    messages.answers = {ReponseOui}; // the folder question
    page->ButtonOkClick();
    ASSERT_EQ(Camera(5).Libelle(), "CAM2");
    ASSERT_TRUE(page->AfficheDonnees());
    EXPECT_TRUE(page->CheminVignette.empty());
    EXPECT_EQ(page->VignetteAbsente, 1); // camera 6's picture is not shown as this camera's
    EXPECT_FALSE(page->CaptureVignette(ImageUnie(Qt::red)));
    EXPECT_EQ(readFile(Donnees("CAM2.bmp")), "vignette de CAM2");
    EXPECT_EQ(readFile(Donnees("CAM1.bmp")), vignetteCam1);
}

} // namespace
