// The camera page's checks before a save, its text filters and the model rules, on the camera
// page fixture with two more models: a thermal one and a four-input one.
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTest>

#include "page_camera_fixture.h"
#include "libs/store/langue.h"
#include "platform/qt/texte_qt.h"

namespace camera_test {

// These are positions counted from 0 in the model list written by SetUp: Zeta 0, Axis 1, Perdu 2,
// Thermo 3, Quad 4. Inserting a line before them there means changing these numbers too.
constexpr int ModeleThermique = 3, ModeleQuatreEntrees = 4;

// This fixture extends the model list, drives the two combo boxes by label or code, and replaces
// the warning sound with a counter.
class ReglesPageCamera : public PageCamera {
protected:
    void SetUp() override
    {
        PageCamera::SetUp();
        // The page already exists when the list is rewritten, so it has to read the list again and
        // then reload the camera to select its model in the new one. SetUp writes no absent.txt,
        // which makes Perdu a model that cannot be read.
        writeFile(racine / "DEVICES" / "modeles.lst", "Zeta MJPEG;zeta.txt\r\nAxis H264;axis.txt\r\nPerdu;absent.txt\r\n"
                                                      "Thermo;thermo.txt\r\nQuad;quad.txt\r\n");
        writeFile(racine / "DEVICES" / "thermo.txt", "#MP4:RTSP_THERMOVISION\r\n");
        writeFile(racine / "DEVICES" / "quad.txt", "#MJPEG:HTTP\r\n#CHANNELS:4\r\n#DECALAGE_SON:300\r\n");
        page->ChargeListeModeles();
        ASSERT_TRUE(page->AfficheDonnees());
        page->SonAvertissement = [this] { ++bips; };
    }
    // This is the second slot of the table, whichever camera holds it. The reference leads into
    // the table itself, so a test can change the neighbour without the page noticing.
    ParametresCamera& Autre() { return Tables().ParametresCameras[1]; }
    void ChoisitModele(const char* libelle)
    {
        page->LstModeles->setCurrentIndex(page->LstModeles->findText(libelle));
        // Qt sends no change signal when the row is already current. The direct call makes the
        // model's rules run in that case too.
        page->LstModelesChange();
    }
    void ChoisitCompression(int32_t code)
    {
        // The code stored in the record is not a row number, since the rows depend on what the
        // chosen model offers.
        page->cbCompression->setCurrentIndex(page->IndexCompressionListe(code));
        page->cbCompressionChange();
    }
    // A missing box gives an empty text, so the comparison fails with a readable message instead
    // of reading past the end of the list.
    std::string TexteBoite(std::size_t n = 0) const { return n < messages.shown.size() ? messages.shown[n].texte : ""; }

    int bips = 0;
};

struct CasVerification {
    const char* nom;
    // It runs after the load, on a page that already shows camera 5, and can change the page, the
    // other camera's record or both.
    std::function<void(ReglesPageCamera&, TFormCamera&, ParametresCamera& autre)> prepare;
    bool accepte;
    // The test compares it with the whole text of the box, so a second complaint in the same box
    // fails the case. It stays empty for accepted cases.
    std::string boite; // the start of the refusal box
};

TEST_F(ReglesPageCamera, TheChecksRefuseConflictsAndMissingFieldsInOneBox)
{
    const std::string refus = ansi("Saisie refusée") + "\r\n\r\n";
    const std::string manque = ansi("Champs obligatoires manquants") + "\r\n\r\n";
    // Two headings tell conflicts with another camera from missing fields. Several cases come in
    // pairs that differ in one condition, such as the neighbour being active, to show which
    // condition causes the refusal.
    const std::vector<CasVerification> cas = {
        {"same label in another case", [](auto&, TFormCamera&, ParametresCamera& a) {
             a.FixeLibelle("cam1");
         }, false, refus + ansi("Libellé déjà utilisé") + "\r\n"},
        {"folder of an active camera", [](auto&, TFormCamera&, ParametresCamera& a) {
             a.FixeDossierStockage("C:\\Stockage\\CAM1");
         }, false, refus + ansi("Dossier déjà utilisé par") + ": CAM2\r\n"},
        {"folder of an inactive camera", [](auto&, TFormCamera&, ParametresCamera& a) {
             a.FixeDossierStockage("C:\\Stockage\\CAM1");
             a.FixeActive(0);
         }, true, ""},
        {"unicast next to an active thermal camera", [](auto&, TFormCamera& p, ParametresCamera& a) {
             // The page's port 554 and the neighbour's 555 differ by one, and that is already a
             // conflict when the neighbour is an active thermal camera. The box names the
             // neighbour's port. The next case uses equal ports without a thermal model and is
             // accepted.
             a.FixeIndexModele(ModeleThermique);
             a.FixePortRtspUnicast(555);
             p.SpinRtspPortUnicast->setValeur(554);
         }, false, refus + "doublon port rtsp unicast : 555\r\n"},
        {"unicast equal to a non-thermal camera", [](auto&, TFormCamera& p, ParametresCamera& a) {
             a.FixePortRtspUnicast(554);
             p.SpinRtspPortUnicast->setValeur(554);
         }, true, ""},
        {"unicast next to an inactive thermal camera", [](auto&, TFormCamera& p, ParametresCamera& a) {
             a.FixeIndexModele(ModeleThermique);
             a.FixeActive(0);
             p.SpinRtspPortUnicast->setValeur(9999);
         }, true, ""},
        {"label of one dot", [](auto&, TFormCamera& p, ParametresCamera&) { p.EditLibelle->setText("."); }, false,
         manque + ansi("Libellé") + "\r\n"},
        {"label of two dots", [](auto&, TFormCamera& p, ParametresCamera&) { p.EditLibelle->setText(".."); }, false,
         manque + ansi("Libellé") + "\r\n"},
        {"active without address, model or compression", [](auto&, TFormCamera& p, ParametresCamera&) {
             p.EditAdresseIp->clear();
             // An index of -1 leaves a combo box without a selection. The three missing fields
             // must then appear in one box, in this order, rather than one box after another.
             p.LstModeles->setCurrentIndex(-1);
             p.cbCompression->setCurrentIndex(-1);
             p.VerifieModifications();
         }, false, manque + "Adresse IP\r\n" + ansi("Modèle") + "\r\nCompression\r\n"},
    };
    for (const CasVerification& c : cas) {
        SCOPED_TRACE(c.nom);
        // Both records are put back before each case, because an accepted case really saves and
        // the cases also edit the neighbour directly.
        Pose(0, fixture);
        Pose(1, RecordCamera(6, "CAM2"));
        messages.shown.clear();
        ASSERT_TRUE(page->AfficheDonnees());
        c.prepare(*this, *page, Autre());
        // A page without changes might pass without being checked, so each case gets an edit that
        // has nothing to do with its rule.
        page->SpinDaysEnr->setValue(9); // the page is modified in every case
        page->VerifieModifications();
        ASSERT_TRUE(page->DonneesModifiees);
        EXPECT_EQ(page->ValideDonnees(false), c.accepte);
        if (c.accepte) {
            EXPECT_TRUE(messages.shown.empty());
            EXPECT_FALSE(page->DonneesModifiees);
        } else {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(TexteBoite(), c.boite);
            EXPECT_EQ(messages.shown[0].titre, "Erreur");
            EXPECT_TRUE(page->DonneesModifiees);
            EXPECT_EQ(Octets(Camera(5)), fixture);
        }
    }
}

TEST_F(ReglesPageCamera, AnInactiveCameraSavesWithoutAddressModelCompressionOrFolder)
{
    page->cbActive->setChecked(false);
    page->EditAdresseIp->clear();
    // Nothing selected is saved as 0, for the model and for the compression alike. Both zeros are
    // also real values, Zeta's position and the MPEG-4 code, so the record alone cannot tell the
    // two apart.
    page->LstModeles->setCurrentIndex(-1);
    page->cbCompression->setCurrentIndex(-1);
    page->EditCheminStockage->clear();
    page->VerifieModifications();
    messages.answers = {ReponseOui}; // the folder changed
    ASSERT_TRUE(page->ValideDonnees(false));
    const ParametresCamera& c = Camera(5);
    EXPECT_EQ(c.Active(), 0);
    EXPECT_EQ(c.Adresse(), "");
    EXPECT_EQ(c.IndexModele(), 0);
    EXPECT_EQ(c.Compression(), 0);
    EXPECT_EQ(c.DossierStockage(), "");
}

// Both changes are pending for the first save, yet one box appears: a No to the folder question
// ends the save. Putting the old folder back leaves the compression change alone, which then
// brings up its own question.
TEST_F(ReglesPageCamera, AFolderChangeAsksOnlyTheFolderQuestionAndACompressionChangeItsOwn)
{
    ChoisitCompression(0); // MPEG-4 on the Zeta model
    page->EditCheminStockage->setText("c:\\stockage\\autre");
    page->VerifieModifications();
    messages.answers = {ReponseNon};
    EXPECT_FALSE(page->ValideDonnees(false));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].numeroMessage, 103);
    EXPECT_EQ(messages.shown[0].titre, Libelle(54, "Stockage"));
    EXPECT_TRUE(page->DonneesModifiees);
    EXPECT_EQ(Octets(Camera(5)), fixture);

    page->EditCheminStockage->setText("c:\\stockage\\cam1");
    page->VerifieModifications();
    messages.shown.clear();
    messages.answers = {ReponseNon};
    EXPECT_FALSE(page->ValideDonnees(false));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].numeroMessage, 104);
    EXPECT_EQ(messages.shown[0].titre, "Compression");
    EXPECT_TRUE(page->DonneesModifiees);
    EXPECT_EQ(Octets(Camera(5)), fixture);

    messages.answers = {ReponseOui};
    EXPECT_TRUE(page->ValideDonnees(false));
    EXPECT_EQ(Camera(5).Compression(), 0);
}

TEST_F(ReglesPageCamera, TheLabelIsTypedInUpperCaseWithUnderscoresAndPastedForbiddenCharactersBeep)
{
    page->EditLibelle->clear();
    QTest::keyClicks(page->EditLibelle, "cam 1");
    EXPECT_EQ(page->EditLibelle->text(), "CAM_1");
    EXPECT_EQ(bips, 0);
    EXPECT_EQ(page->LibellePrecedent, "CAM_1");
    // A typed slash becomes an underscore without a beep, and the x after it becomes a capital, so
    // CAM_1 grows to CAM_1_X.
    QTest::keyClicks(page->EditLibelle, "/x");
    EXPECT_EQ(page->EditLibelle->text(), "CAM_1_X");
    EXPECT_EQ(bips, 0);

    page->EditLibelle->selectAll();
    // insert changes the text without a key press, so the key filter does not see it and the text
    // has to be corrected afterwards. The whole paste gives one beep.
    page->EditLibelle->insert("a/b c"); // what a paste does
    EXPECT_EQ(page->EditLibelle->text(), "A_B_C");
    EXPECT_EQ(bips, 1);
    EXPECT_TRUE(page->DonneesModifiees);
    EXPECT_EQ(page->LibellePrecedent, "A_B_C");

    // While the panel is disabled (a load) nothing is filtered, but the previous label follows.
    page->PanelFenetreSaisie->setEnabled(false);
    page->EditLibelle->setText("x y");
    EXPECT_EQ(page->LibellePrecedent, "x y");
    page->PanelFenetreSaisie->setEnabled(true);
}

// Letters whose capital the files cannot hold, or that the case fold does not know, stay as
// typed or pasted; the accented letters of Windows-1252 take their capitals.
TEST_F(ReglesPageCamera, LettersWithoutACapitalInTheFilesStayAsTypedOrPasted)
{
    // The capital of µ is a Greek letter that Windows-1252 lacks, and ß has no single-letter
    // capital in common use, so both must come through as they are, while é becomes É.
    const QString attendu = QString::fromUtf8("CAFÉ_µßÿŒ");
    page->EditLibelle->clear();
    // Typed as a keyboard layout sends them: one key press with its character each.
    for (const QChar c : QString::fromUtf8("café µßÿŒ")) {
        // The event carries the character as its text under an unknown key code, so the field has
        // to go by the text and not by the key.
        QKeyEvent appui(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(page->EditLibelle, &appui);
    }
    EXPECT_EQ(page->EditLibelle->text(), attendu);
    page->EditLibelle->selectAll();
    page->EditLibelle->insert(QString::fromUtf8("café µßÿŒ"));
    EXPECT_EQ(page->EditLibelle->text(), attendu);
    EXPECT_EQ(page->LibellePrecedent, zr8::depuisQString(attendu));
    EXPECT_TRUE(messages.shown.empty()) << "nothing refused";
    EXPECT_EQ(bips, 0);
}

TEST_F(ReglesPageCamera, TheAddressLosesItsColonsTheFoldersKeepTheirNameAndTheRemoteBoxFlipsThePing)
{
    const QString avant = page->EditAdresseIp->text();
    QTest::keyClicks(page->EditAdresseIp, ":");
    EXPECT_EQ(page->EditAdresseIp->text(), avant);
    EXPECT_EQ(bips, 0);
    page->EditAdresseIp->selectAll();
    page->EditAdresseIp->insert("10.0.0.1:80");
    EXPECT_EQ(page->EditAdresseIp->text(), "10.0.0.180");
    EXPECT_EQ(bips, 1);

    page->EditCheminStockage->setText("C:\\Stockage\\CAM1");
    QFocusEvent sortie(QEvent::FocusOut);
    // The event is sent straight to the field, so the test needs neither a window on screen nor
    // real keyboard focus.
    QApplication::sendEvent(page->EditCheminStockage, &sortie);
    EXPECT_EQ(page->EditCheminStockage->text(), "C:\\Stockage\\CAM1") << "a folder is named as on the disk";

    // The ping setting belongs to the program's state, not to the camera record, and it flips as
    // soon as the box is ticked, without any save.
    Etat().Reglages.PingAvantConnexion = 1;
    page->cbDistante->setChecked(true);
    EXPECT_EQ(Etat().Reglages.PingAvantConnexion, 0);
    page->cbDistante->setChecked(false);
    EXPECT_EQ(Etat().Reglages.PingAvantConnexion, 1);
}

// The models are chosen one after another on the same page, so each step also checks that what the
// previous model set has been undone.
TEST_F(ReglesPageCamera, TheModelDecidesPtzAudioSdInputsAndDoubleStream)
{
    ASSERT_FALSE(page->cbPtz->isEnabled()); // Zeta has no PTZ
    EXPECT_TRUE(page->GridNomsPresets->isHidden());
    EXPECT_TRUE(page->cbAudio->isEnabled());
    EXPECT_TRUE(page->ComboBoxEntree->isHidden());

    ChoisitModele("Axis H264");
    EXPECT_TRUE(page->cbPtz->isEnabled());
    EXPECT_TRUE(page->cbPtz->isChecked());
    EXPECT_FALSE(page->GridNomsPresets->isHidden());
    EXPECT_FALSE(page->LabelGridPresets->isHidden());
    EXPECT_FALSE(page->cbAudio->isEnabled());
    EXPECT_FALSE(page->cbCarteSD->isEnabled());
    EXPECT_TRUE(page->cbDoubleFlux->isEnabled());

    ChoisitModele("Zeta MJPEG");
    EXPECT_FALSE(page->cbPtz->isEnabled());
    EXPECT_FALSE(page->cbPtz->isChecked());
    EXPECT_TRUE(page->GridNomsPresets->isHidden());
    EXPECT_TRUE(page->LabelGridPresets->isHidden());
    ChoisitModele("Axis H264");
    // The tick comes from the model again. Zeta had cleared it, and the page does not leave it
    // cleared once a model with PTZ returns.
    EXPECT_TRUE(page->cbPtz->isChecked());

    ChoisitModele("Quad");
    EXPECT_FALSE(page->ComboBoxEntree->isHidden());
    // The 300 comes from the DECALAGE_SON line of quad.txt, while its CHANNELS line of 4 makes the
    // input list appear.
    EXPECT_EQ(page->SpinRetardAudio->value(), 300);
    ChoisitModele("Thermo");
    EXPECT_TRUE(page->ComboBoxEntree->isHidden());
    // Hiding the input list also sets it back to the first entry, so an input chosen for Quad does
    // not stay behind on a model that has no such choice.
    EXPECT_EQ(page->ComboBoxEntree->currentIndex(), 0);
    EXPECT_FALSE(page->cbDoubleFlux->isEnabled());
    EXPECT_FALSE(page->cbDoubleFlux->isChecked());
}

TEST_F(ReglesPageCamera, H264TicksBothReducedStreamsAndShowsTheAxisRateWhichMjpegTakesAway)
{
    ChoisitModele("Axis H264");
    ChoisitCompression(2);
    for (QCheckBox* c : {page->cbFluxReduit, page->cbFluxReduitStocke}) {
        EXPECT_FALSE(c->isHidden());
        EXPECT_TRUE(c->isChecked());
    }
    EXPECT_FALSE(page->SpinFpsH264->isHidden());
    EXPECT_FALSE(page->LabelFpsH264->isHidden());
    // Going back to code 1 must untick the two boxes as well as hide them, so that no tick made
    // for H264 is left where the user cannot see it.
    ChoisitCompression(1);
    for (QCheckBox* c : {page->cbFluxReduit, page->cbFluxReduitStocke}) {
        EXPECT_TRUE(c->isHidden());
        EXPECT_FALSE(c->isChecked());
    }
    EXPECT_TRUE(page->SpinFpsH264->isHidden());
}

TEST_F(ReglesPageCamera, AModelWithoutCompressionRefusesAnActiveCamera)
{
    ChoisitModele("Perdu");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].texte, ansi("Problème de driver"));
    EXPECT_EQ(page->cbCompression->count(), 0);
    EXPECT_FALSE(page->cbCompression->isEnabled());
    EXPECT_FALSE(page->ValideDonnees(false));
    // The driver box is entry 0 and the refusal entry 1. The refusal names the compression alone
    // because the model itself is selected, even though its file cannot be read.
    EXPECT_EQ(TexteBoite(1), ansi("Champs obligatoires manquants") + "\r\n\r\nCompression\r\n");
    EXPECT_EQ(Octets(Camera(5)), fixture);
}

} // namespace camera_test
