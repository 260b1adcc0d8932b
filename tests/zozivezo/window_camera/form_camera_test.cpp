// The camera page over records built byte by byte, in a program folder with a model list of two
// models: the golden save of every control, the load rules, the recorder channel, attached
// devices, the tree and folder steps of the save, Annuler, and the preview's reconnect flag.
#include <QTableWidget>
#include <cstring>
#include <gtest/gtest.h>
#include <random>

#include "platform/cp1252.h"
#include "support/fake_clock.h"
#include "support/gui_app.h"
#include "support/octets_enregistrement.h"
#include "support/scripted_messages.h"
#include "support/temp_folder.h"
#include "zozivezo/pages/frame/actions_hote.h"
#include "zozivezo/pages/frame/fiches_ouvertes.h"
#include "zozivezo/store/actions_differees.h"
#include "zozivezo/store/dossiers.h"
#include "zozivezo/store/etat_programme.h"
#include "zozivezo/store/tables/recherche.h"
#include "zozivezo/store/tables/tables_parametres.h"
#include "zozivezo/store/verrous.h"
#include "zozivezo/window/camera/form_camera.h"
#include "zozivezo/window/camera_apercu.h"

namespace {

using namespace zr8;
using namespace zr8::test;
namespace fs = std::filesystem;

// Size in bytes of the camera record. Pose copies a string of this length over a table entry, so
// it has to match ParametresCamera: a longer one would overrun the entry, a shorter one would
// leave its end unset.
constexpr std::size_t TailleCamera = 15928;

// Camera 5 "CAM1": model line 0 (MJPEG), MJPEG, on nothing else random where the page writes.
std::string RecordCamera(int32_t id, const std::string& libelle)
{
    // Seeding with the id gives a camera the same bytes on every run, so a failure can be
    // reproduced, while cameras 5 and 6 get different ones.
    std::mt19937 alea{uint32_t(id)};
    // Everything not set below stays random. A save that writes outside its own fields then shows
    // up as a difference, which zeros could hide.
    std::string r = RecordAleatoire(TailleCamera, alea);
    PoseEntier(r, 4, id);
    PoseTexte(r, 8, libelle);
    PoseOctet(r, 39, 1);
    PoseEntier(r, 40, 0);
    PoseEntier(r, 44, 0);
    PoseEntier(r, 48, 1);
    PoseTexte(r, 52, "10.0.0.5");
    PoseTexte(r, 92, "root");
    PoseTexte(r, 113, "pass");
    PoseEntier(r, 134, 80);
    PoseEntier(r, 138, 554);
    PoseEntier(r, 152, 7);
    // Any label other than "CAM1" gets the cam2 folder, including the "AAA" used by the sort test.
    PoseTexte(r, 156, "c:\\stockage\\" + std::string(libelle == "CAM1" ? "cam1" : "cam2"));
    // Random values here would switch options on by chance. In the golden save twelve of these
    // fourteen bytes go from 0 to 1; 11494 and 11566 stay at 0.
    for (std::size_t o : {412u, 413u, 10929u, 11268u, 11273u, 11375u, 11389u, 11398u, 11403u, 11405u, 11493u, 11494u,
                          11566u, 11687u})
        PoseOctet(r, o, 0);
    PoseOctet(r, 10928, 1);
    PoseOctet(r, 10931, 1);
    PoseTexte(r, 10672, "");
    // Sixteen names of 21 bytes each: the third starts at 10932 + 2 * 21 = 10974, and the last
    // ends at 11268, where the next field begins.
    for (std::size_t i = 0; i < 16; ++i)
        PoseTexte(r, 10932 + 21 * i, "P" + std::to_string(i + 1));
    for (auto [o, v] : std::vector<std::pair<std::size_t, int32_t>>{{11269, 20}, {11274, 0}, {11279, 10000},
                                                                      {11363, 22136}, {11367, 0}, {11371, 0},
                                                                      {11385, 0}, {11390, 0}, {11394, 25}, {11489, 80}})
        PoseEntier(r, o, v);
    PoseTexte(r, 11406, "");
    PoseTexte(r, 11447, "");
    PoseTexte(r, 11468, "");
    PoseTexte(r, 11688, "d:\\bis\\cam1");
    return r;
}

// The length is passed explicitly because the record contains zero bytes, at which a plain C
// string would stop.
std::string Octets(const ParametresCamera& c) { return std::string(reinterpret_cast<const char*>(c.octets()), c.Taille); }

// Sets up the state the camera page works on: a model list on disk, two cameras, a recorder with
// two channels in use and two attached devices, then shows camera 5. The tests change controls or
// table bytes, save or reload, and compare the table entry with the expected bytes. Tables(),
// Etat() and the host callbacks are shared by the whole process, so SetUp has to put them in a
// known state before the page is created.
class PageCamera : public ::testing::Test {
protected:
    void SetUp() override
    {
        Etat().NomProgramme = "zozivezo";
        Etat().Dossiers = DossiersDe(racine.path());
        Etat().Reglages = ReglagesProgramme{};
        CreeSemaphores();
        fs::create_directories(racine / "DEVICES");
        // RepDonnees comes from the Dossiers set above, so that assignment must come first for the
        // folder to be made under this test's own root.
        fs::create_directories(Etat().Dossiers.RepDonnees);
        // Lines in reverse order of their labels: the list shows "Axis" (line 1) first.
        writeFile(racine / "DEVICES" / "modeles.lst", "Zeta MJPEG;zeta.txt\r\nAxis H264;axis.txt\r\nPerdu;absent.txt\r\n");
        // No absent.txt is written for the list's third model, "Perdu". The unreadable model test
        // relies on that.
        writeFile(racine / "DEVICES" / "zeta.txt", "#MJPEG:HTTP\r\n#MP4:RTSP\r\n#CGI_AUDIO:1\r\n");
        writeFile(racine / "DEVICES" / "axis.txt", "#MJPEG:HTTP\r\n#H264:RTSP\r\n#PTZ:1\r\n");
        // Tables and open pages would otherwise carry over from an earlier test in the same
        // process.
        VideTables();
        VideFichesOuvertes();
        SupprimeActionsDifferees();
        TablesParametres& t = Tables();
        fixture = RecordCamera(5, "CAM1");
        Pose(0, fixture);
        Pose(1, RecordCamera(6, "CAM2"));
        t.NbCameras = 2;
        ParametresEnregistreur& e = t.ParametresEnregistreurs[0];
        e.FixeId(1);
        // Channel indexes start at 0: index 2 is the channel shown as "Voie 003", held by camera
        // 5. Index 4 below is channel 5, held by camera 6.
        e.FixeNbVoies(8);
        e.FixeCamerasVoies(2, 5);
        e.FixeCamerasVoies(4, 6);
        e.FixeEncodageVoleeDisponible(1);
        t.NbEnregistreurs = 1;
        t.ParametresPeripheriques[0].FixeIdCamera(5);
        // This second device belongs to camera 6 and has its own address, so that a save of camera
        // 5 that touched the wrong device would be noticed.
        t.ParametresPeripheriques[1].FixeIdCamera(6);
        t.ParametresPeripheriques[1].FixeAdresseIp("10.0.0.6");
        t.NbPeripheriques = 2;
        // Cleared before the test so that a true value afterwards comes from the page under test.
        ConnexionProgramme().ReconnexionApercu = false;
        // The first two callbacks only count their calls, in ficheValidee and timerArbre. They
        // capture this, so TearDown must remove them before the fixture goes away.
        ActionsHoteFiches() = ActionsHote{[this] { ++ficheValidee; }, [this] { ++timerArbre; }, {}, {}};
        setClock(&horloge);
        panelForm.resize(1200, 900);
        page = new TFormCamera(&panelForm);
        page->resize(panelForm.size());
        // AfficheDonnees finds its record by this id, so it has to be set before the load.
        page->IdDonnees = 5;
        ASSERT_TRUE(page->AfficheDonnees());
        page->show();
    }
    void TearDown() override
    {
        // The page goes first, while the clock and the callbacks it may use are still installed.
        delete page;
        setClock(nullptr);
        ActionsHoteFiches() = {};
    }
    // Writes raw bytes into the table without telling the page. A test that changes a record this
    // way calls AfficheDonnees, or causes a reload, before it checks the controls.
    static void Pose(int index, const std::string& octets)
    {
        std::memcpy(Tables().ParametresCameras[std::size_t(index)].octets(), octets.data(), octets.size());
    }
    // Looks the camera up by id because a save can sort the table and move it to another index.
    // The id must be present, since the search result is used directly as an index.
    static const ParametresCamera& Camera(int32_t id) { return Tables().ParametresCameras[std::size_t(ChercheCamera(id))]; }
    // Takes the channel number as displayed, counted from 1: Voie(3) reads index 2.
    static int32_t Voie(int n) { return Tables().ParametresEnregistreurs[0].CamerasVoies(std::size_t(n - 1)); }
    std::string LignesDifferees() const { return readFile(actions_differees::FichierTravail(Etat().Dossiers.RepDonnees)); }

    QApplication& application = guiApp();
    TempFolder racine;
    ScopedEnv root{"ZR8_ROOT", racine.path().string()};
    ScopedEnv runtime{"ZR8_RUNTIME_DIR", (racine / "run").string()};
    FakeClock horloge;
    ScriptedMessages messages;
    QWidget panelForm;
    TFormCamera* page = nullptr;
    std::string fixture;
    int ficheValidee = 0;
    int timerArbre = 0;
};

TEST_F(PageCamera, LoadShowsTheRecordUnmodifiedWithItsModelChannelAndHiddenOptions)
{
    EXPECT_FALSE(page->DonneesModifiees);
    EXPECT_TRUE(page->ButtonOk->isHidden());
    EXPECT_EQ(page->LstModeles->currentText(), "Zeta MJPEG");
    EXPECT_EQ(page->ModeleChoisi(), 0);
    EXPECT_EQ(page->CompressionChoisie(), 1);
    EXPECT_EQ(page->EditLibelleVoie->text(), "Voie 003");
    EXPECT_TRUE(page->ImageWarningVoie->isHidden());
    EXPECT_FALSE(page->cbEncodageVolee->isHidden()); // MJPEG with the recorder's on-the-fly encoding
    EXPECT_TRUE(page->cbFluxReduit->isHidden());
    EXPECT_EQ(page->EditMdp->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(messages.shown.empty());
    // Loading must leave the table entry untouched, random bytes included.
    EXPECT_EQ(Octets(Camera(5)), fixture);
}

TEST_F(PageCamera, GoldenSaveWritesExactlyTheChangedControls)
{
    // 9 characters of address and 36 spaces make 45. The save keeps the first 39, so 30 of the
    // spaces stay in the record: the text is cut, not trimmed.
    const std::string adresse = "127.0.0.1" + std::string(36, ' '); // capped at 39 characters
    page->LstModeles->setCurrentIndex(0); // "Axis H264", line 1 of the list
    // The handler is called directly, ahead of the other edits. It rebuilds the compression list
    // from the chosen model's file.
    page->LstModelesChange();
    page->EditLibelle->setText("CAM9");
    page->cbActive->setChecked(false);
    page->cbDistante->setChecked(true);
    page->EditAdresseIp->setText(QString::fromStdString(adresse));
    page->EditUser->setText("admin");
    page->EditMdp->setText("secret");
    page->ComboBoxEntree->setCurrentIndex(2);
    page->SpinHttpPort->setValue(8080);
    page->SpinRtspPort->setValue(8554);
    page->SpinRtspPortUnicast->setValue(10002);
    page->spinPortTemperature->setValue(22137);
    page->LstFamillesCam->setCurrentIndex(7);
    // Typed in mixed case but stored in lower case, as the expected bytes at 156 show.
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
    // Row 2 is the third preset, so the name is expected at 10932 + 2 * 21.
    page->GridNomsPresets->item(2, 1)->setText("ENTREE");
    page->ParametresTourelle = {"10.0.0.9", 81, "tl", "tp", 1};
    page->VoieEnregistreur = 7; // as the channel pick sets it
    // ParametresTourelle and VoieEnregistreur were assigned as plain members, which sends no
    // control signal, so the comparison with the record is run by hand.
    page->VerifieModifications();
    ASSERT_TRUE(page->DonneesModifiees);
    page->ButtonOkClick();

    // The expected record starts as a copy of the fixture, so a byte without a line below must
    // come through the save unchanged.
    std::string attendu = fixture;
    PoseTexte(attendu, 8, "CAM9");
    PoseOctet(attendu, 39, 0);
    PoseEntier(attendu, 40, 1);
    PoseEntier(attendu, 44, 2);
    PoseTexte(attendu, 52, adresse.substr(0, 39));
    PoseTexte(attendu, 92, "admin");
    PoseTexte(attendu, 113, "secret");
    PoseEntier(attendu, 134, 8080);
    PoseEntier(attendu, 138, 8554);
    PoseEntier(attendu, 152, 30);
    PoseTexte(attendu, 156, "c:\\stockage\\autre");
    PoseOctet(attendu, 412, 1);
    PoseOctet(attendu, 413, 1);
    PoseTexte(attendu, 10672, "alarme.wav");
    // This byte and 10931 start at 1 in the fixture, so clearing a field is covered as well as
    // setting one.
    PoseOctet(attendu, 10928, 0);
    PoseOctet(attendu, 10929, 1);
    PoseOctet(attendu, 10931, 0);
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
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Octets(Camera(5)), attendu);
    // Moving to channel 7 has to free channel 3 as well, or the camera would be on two channels.
    EXPECT_EQ(Voie(3), 0);
    EXPECT_EQ(Voie(7), 5);
    // The device attached to camera 5 receives the same 39-character address and the new port,
    // while camera 6's device keeps its own.
    EXPECT_EQ(Tables().ParametresPeripheriques[0].AdresseIp(), adresse.substr(0, 39));
    EXPECT_EQ(Tables().ParametresPeripheriques[0].PortHttp(), 8080);
    EXPECT_EQ(Tables().ParametresPeripheriques[1].AdresseIp(), "10.0.0.6");
    // Old folder first, then the new one, separated by tabs. The second storage folder changed
    // too, but adds no line.
    EXPECT_EQ(LignesDifferees(), "RenameDir\tc:\\stockage\\cam1\tc:\\stockage\\autre\r\n");
    EXPECT_EQ(ficheValidee, 1);
    EXPECT_EQ(timerArbre, 1); // label and PTZ changed: sorted, reloaded, tree rebuilt
    EXPECT_EQ(Tables().ConfigModifiee.load(), 1);
    EXPECT_FALSE(page->DonneesModifiees);
    EXPECT_TRUE(ConnexionProgramme().ReconnexionApercu);
}

TEST_F(PageCamera, AFixedH264RateBelowOneLoadsAsTwentyWithoutMarkingThePage)
{
    PoseEntier(fixture, 11394, 0);
    Pose(0, fixture);
    ASSERT_TRUE(page->AfficheDonnees());
    EXPECT_EQ(page->SpinFpsH264->value(), 20);
    // The load corrects the table entry as well as the control, 0 becoming 20 in both. The two
    // agree, so the page does not count as modified.
    EXPECT_EQ(Camera(5).CadenceH264(), 20);
    EXPECT_FALSE(page->DonneesModifiees);
}

TEST_F(PageCamera, AnUnreadableModelShowsTheDriverBoxAndLeavesNoCompression)
{
    page->LstModeles->setCurrentIndex(page->IndexModeleListe(2));
    page->LstModelesChange();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].texte, ansi("Problème de driver"));
    EXPECT_EQ(messages.shown[0].titre, "Erreur");
    EXPECT_EQ(page->cbCompression->count(), 0);
    EXPECT_FALSE(page->cbCompression->isEnabled());
    // The choice itself is kept even though its file could not be read.
    EXPECT_EQ(page->ModeleChoisi(), 2);
    EXPECT_TRUE(page->DonneesModifiees);
}

TEST_F(PageCamera, WithoutTheRecordersOnTheFlyEncodingItsBoxIsHiddenAndSavedAsZero)
{
    PoseOctet(fixture, 11273, 1);
    Pose(0, fixture);
    Tables().ParametresEnregistreurs[0].FixeEncodageVoleeDisponible(0);
    // SetUp has already loaded the page with the encoding available, so a second load is needed
    // for the recorder's change to show.
    ASSERT_TRUE(page->AfficheDonnees());
    EXPECT_TRUE(page->cbEncodageVolee->isHidden());
    EXPECT_FALSE(page->cbEncodageVolee->isChecked());
    EXPECT_TRUE(page->ImageWarningCompression->isVisibleTo(page)); // the stored 1 differs from the page
    // An edit to an unrelated field is saved, and the hidden box goes to the record as 0 with it.
    page->SpinDaysEnr->setValue(8);
    ASSERT_TRUE(page->ValideDonnees(false));
    EXPECT_EQ(Camera(5).EncodageVolee(), 0);
}

TEST_F(PageCamera, SavingOntoAChannelHeldByAnotherCameraTakesIt)
{
    // Channel 5 belongs to camera 6 in the fixture. The save overwrites that entry without any
    // question and frees channel 3.
    page->VoieEnregistreur = 5;
    page->VerifieModifications();
    ASSERT_TRUE(page->DonneesModifiees);
    ASSERT_TRUE(page->ValideDonnees(false));
    EXPECT_EQ(Voie(5), 5);
    EXPECT_EQ(Voie(3), 0);
    // VoieCharge is the channel the page compares against. It has to follow the save, or the page
    // would look modified straight away.
    EXPECT_EQ(page->VoieCharge, 5);
    EXPECT_FALSE(page->DonneesModifiees);
}

TEST_F(PageCamera, OnlyThePtzBoxReloadsAndRebuildsTheTreeAndOnlyTheDaysTouchNeitherTreeNorPreview)
{
    page->SpinDaysEnr->setValue(9);
    page->ButtonOkClick();
    EXPECT_EQ(Camera(5).NbJoursStockage(), 9);
    EXPECT_EQ(timerArbre, 0);
    EXPECT_FALSE(ConnexionProgramme().ReconnexionApercu);
    EXPECT_EQ(LignesDifferees(), "");

    Pose(1, RecordCamera(6, "AAA")); // out of order: the sort moves it first
    page->cbPtz->setChecked(true);
    page->ButtonOkClick();
    // The count is still 1 after two saves, so the one that changed only the days did not ask for
    // a rebuild.
    EXPECT_EQ(timerArbre, 1);
    EXPECT_EQ(Tables().ParametresCameras[0].Id(), 6);
    // Camera 5 was at index 0 and the sort pushed it behind "AAA". Keeping the old index would
    // have shown camera 6's record.
    EXPECT_EQ(page->IndexDonnees, 1); // reloaded: found again by id
    EXPECT_TRUE(page->cbPtz->isChecked());
    EXPECT_FALSE(page->DonneesModifiees);
}

TEST_F(PageCamera, AChangedFolderAppendsOneRenameLineAndDoubleStorageOnTheSameFolderIsRefused)
{
    page->EditCheminStockage->setText("c:\\stockage\\neuf");
    ASSERT_TRUE(page->ValideDonnees(false));
    page->EditCheminStockage->setText("C:\\STOCKAGE\\NEUF"); // the same folder ignoring case
    page->SpinDaysEnr->setValue(11);
    ASSERT_TRUE(page->ValideDonnees(false));
    EXPECT_EQ(LignesDifferees(), "RenameDir\tc:\\stockage\\cam1\tc:\\stockage\\neuf\r\n");

    // Taken after the two accepted saves, so that equality below proves the refused one wrote
    // nothing.
    const std::string avant = Octets(Camera(5));
    page->cbStockageBis->setChecked(true);
    // Differs from the main folder only in case, which is enough for the two to count as the same.
    page->EditCheminStockageBis->setText("C:\\Stockage\\Neuf");
    EXPECT_FALSE(page->ValideDonnees(false));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].texte, ansi("Les répertoires de stockage doivent être différents"));
    EXPECT_EQ(Octets(Camera(5)), avant);
    EXPECT_TRUE(page->DonneesModifiees);
}

TEST_F(PageCamera, AnnulerNoKeepsTheEditsAndYesRestoresTheThumbnailAndReloads)
{
    const fs::path vignette = Etat().Dossiers.RepDonnees / "CAM1.bmp";
    QImage image(120, 90, QImage::Format_RGB888);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(QString::fromStdString(vignette.string()), "BMP"));
    // SetUp's load ran before the image existed, so the page is loaded again to make the .bak
    // copy.
    ASSERT_TRUE(page->AfficheDonnees()); // backs the thumbnail up
    const std::string origine = readFile(vignette);
    EXPECT_EQ(readFile(Etat().Dossiers.RepDonnees / "CAM1.bak"), origine);
    EXPECT_EQ(page->VignetteAbsente, 0);

    writeFile(vignette, "captured"); // as the preview's capture replaces it
    // The file is overwritten behind the page's back, so the flag that marks the thumbnail as
    // replaced is set by hand.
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
    // Byte equality with the first image shows that the .bak copy was put back over the "captured"
    // file.
    EXPECT_EQ(readFile(vignette), origine);
}

TEST_F(PageCamera, ARecordGoneBeforeTheSaveShowsMessage22AndAnEmptyLabelIsRefused)
{
    page->EditLibelle->clear();
    EXPECT_FALSE(page->ValideDonnees(false));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].texte, "Champs obligatoires manquants\r\n\r\n" + ansi("Libellé") + "\r\n");
    // The label is restored so that the next refusal can only come from the missing record.
    page->EditLibelle->setText("CAM1");
    page->SpinDaysEnr->setValue(12);
    // The bytes stay in the table, but with a count of 0 the search no longer finds camera 5.
    Tables().NbCameras = 0;
    EXPECT_FALSE(page->ValideDonnees(false));
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].numeroMessage, 22);
    EXPECT_EQ(messages.shown[1].titre, "Erreur");
}

TEST_F(PageCamera, TheSaveQuestionAnsweredNoDropsTheEditsFromTheRecordButKeepsThemShown)
{
    page->EditAdresseIp->setText("10.0.0.77");
    messages.answers = {ReponseNon};
    // True makes the page ask before saving; the other tests pass false and get no question.
    // Answering no still returns true, because the caller may go on, even though nothing was
    // written.
    EXPECT_TRUE(page->ValideDonnees(true));
    EXPECT_EQ(Camera(5).Adresse(), "10.0.0.5");
    EXPECT_EQ(page->EditAdresseIp->text(), "10.0.0.77");
    EXPECT_FALSE(page->DonneesModifiees);
    // The preview is told to reconnect although the new address was dropped. SetUp had cleared the
    // flag.
    EXPECT_TRUE(ConnexionProgramme().ReconnexionApercu);
}

} // namespace
