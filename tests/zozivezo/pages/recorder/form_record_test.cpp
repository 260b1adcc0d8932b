// The recorder page on Qt's offscreen platform: every field of the record through its control,
// the channel reduction question, the address check and the multi-site file choice.
#include <QTest>
#include <random>

#include "fixture_pages.h"
#include "tests/support/temp_folder.h"
#include "zozivezo/pages/frame/saisies_admises.h"
#include "zozivezo/pages/recorder/form_record.h"

namespace {

using namespace zr8::test;

// Byte offsets of the port fields in the recorder record. The order is a contract: entry k belongs
// to entry k of the `ports` spin array in the first test, and EnregistreurComplet stores 1000 + k
// there, so 2743 starts at 1000 and 4155, the seventeenth, at 1016. An offset added here needs its
// spin at the same place in that array.
constexpr std::size_t Ports[] = {2743, 2747, 2751, 2795, 2799, 2803, 2807, 2815, 2828, 2833,
                                 3100, 4118, 4129, 4133, 4137, 4143, 4155};
// Offsets of the bytes that hold 0 or 1 behind a check box, paired by index with `coches` in the
// first test. They start at k % 2, so neighbours differ and both directions of a toggle get
// exercised.
constexpr std::size_t Octets01[] = {2827, 2832, 3093, 3099, 3104, 3105, 3106, 3350, 3351, 3575,
                                    3576, 4115, 4116, 4117, 4122, 4128, 4172, 4173, 4174};

// A recorder record of random bytes whose every field holds a value its control can show.
std::string EnregistreurComplet()
{
    // The fixed seed gives the same bytes on each run. Noise in the places no control owns makes a
    // save that clears or shifts them show up in the comparison of the whole record.
    std::mt19937 alea(52);
    std::string r = RecordAleatoire(ParametresEnregistreur::Taille, alea);
    // The id must be 1, because charge() loads the page with IdDonnees = 1.
    PoseEntier(r, EnrId, 1);
    PoseTexte(r, 8, "127.0.0.1");
    PoseTexte(r, 48, "ZR8");
    PoseEntier(r, EnrNbVoies, 16);
    // All 120 channel slots are cleared, not just the 16 in use: a test that raises the count
    // would otherwise bring random camera ids into use.
    for (std::size_t c = 0; c < 120; ++c)
        PoseEntier(r, EnrVoies + 4 * c, 0);
    PoseTexte(r, 2755, "127.0.0.2");
    for (std::size_t k = 0; k < std::size(Ports); ++k)
        PoseEntier(r, Ports[k], int32_t(1000 + k));
    PoseEntier(r, 3094, 5000);
    PoseEntier(r, 4124, 7000);
    PoseEntier(r, 4151, 7100);
    PoseEntier(r, 2823, 500);
    PoseEntier(r, 3577, 2);
    for (std::size_t k = 0; k < std::size(Octets01); ++k)
        PoseOctet(r, Octets01[k], uint8_t(k % 2));
    // The web quality is spread over two bytes: 3098 at 1 is the maximum, 3108 at 1 the medium,
    // and both at 0 the minimum.
    PoseOctet(r, 3098, 1);
    PoseOctet(r, 3108, 0);
    PoseTexte(r, 3109, "c:\\zr8\\general.csv");
    Tables().NbEnregistreurs = 1;
    Pose(Tables().ParametresEnregistreurs[0], r);
    return r;
}

using PageEnregistreur = FixturePage<TFormRecord>;

// The expected bytes are built beside the edits: each control is changed, the same change is made
// by offset in `attendu`, and one comparison of the whole record after Ok catches both a missing
// write and a stray one.
TEST_F(PageEnregistreur, EveryControlChangedOnceWritesExactlyItsBytes)
{
    std::string attendu = EnregistreurComplet();
    TFormRecord& f = charge();
    EXPECT_FALSE(f.DonneesModifiees);
    EXPECT_TRUE(f.cbQualiteMaxWeb->isChecked());

    f.EditAdresseIp->setText("10.1.2.3");
    f.EditLibelle->setText(QString(25, 'L')); // 20 characters taken
    f.EditAlarmeGestionIp->setText("10.9.9.9");
    f.EditFicGeneral->setText(QString(250, 'x')); // 200 characters taken
    f.SpinNbVoies->setValue(20);
    QSpinBox* ports[] = {f.SpinServeurWebPort, f.SpinRedistVideoPort, f.SpinEnvoiAlameMonitoringPort,
                         f.SpinAlarmeGestionPort, f.SpinAlarmeNetIoPort, f.SpinAlarmeCameraPort,
                         f.SpinAlarmeConfigPort, f.SpinPortCaissesLeo, f.SpinPortAxc, f.SpinPortCaissesOmc,
                         f.SpinPortMesure, f.SpinServeurWebPortHttps, f.spinPortFtp, f.SpinPortCaissesStrator,
                         f.SpinPortDetectMvtSimp, f.SpinPortRecoFace, f.SpinPortSensivic};
    // The new value comes from what the spin shows, so loading is tested along with saving. A spin
    // that loaded offset 2743 but saved to 2747 would leave 1001 where 1002 is expected.
    for (std::size_t k = 0; k < std::size(Ports); ++k) {
        ports[k]->setValue(ports[k]->value() + 1);
        PoseEntier(attendu, Ports[k], int32_t(1001 + k));
    }
    f.SpinJournalMaxKo->setValue(5001);
    f.spinPortPlaques->setValue(0);
    f.spinPortInfoPlaques->setValue(7101);
    f.PotarCompressionStreaming->setValue(1500);
    f.PotarPTZAxis->setValue(5);
    QCheckBox* coches[] = {f.cbDeconAutoClientsAdsl, f.cbAccesAnonyme, f.cbInterdireNonHeberges,
                           f.cbEncodageMP4Adsl, f.cbNoEnregAudio, f.cbAdmDistance, f.cbAdmDistanceLimitee,
                           f.cbTrfMinuteDistant, f.cbJournaliserDetections, f.cbJournaliserPTZ, f.cbMasquerCPU,
                           f.cbReboot, f.cbRebootCam, f.cbRebootAdsl, f.cbBridage, f.cbNOCPU, f.cbAudioDblClick,
                           f.cbBipLocal, f.cbQualiteDoubleClick};
    for (std::size_t k = 0; k < std::size(Octets01); ++k) {
        // At k = 5 this unticks cbAdmDistance, which hides cbAdmDistanceLimitee. The hidden box is
        // still toggled at k = 6, and its byte at 3106 is expected to go from 0 to 1 like the
        // others.
        coches[k]->toggle();
        PoseOctet(attendu, Octets01[k], uint8_t(1 - k % 2));
    }
    f.cbQualiteMinWeb->setChecked(true);
    // This has to be checked before the click, since Ok is offered only while there are changes to
    // save.
    EXPECT_TRUE(f.ButtonOk->isVisibleTo(&f));
    f.ButtonOkClick();

    PoseTexte(attendu, 8, "10.1.2.3");
    PoseTexte(attendu, 48, std::string(20, 'L'));
    PoseTexte(attendu, 2755, "10.9.9.9");
    PoseTexte(attendu, 3109, std::string(200, 'x'));
    PoseEntier(attendu, EnrNbVoies, 20);
    PoseEntier(attendu, 3094, 5001);
    PoseEntier(attendu, 4124, 0);
    PoseEntier(attendu, 4151, 7101);
    PoseEntier(attendu, 2823, 1500);
    PoseEntier(attendu, 3577, 5);
    PoseOctet(attendu, 3098, 0); // "Faible": neither quality byte
    PoseOctet(attendu, 3108, 0);
    // Comparing the full record also proves that the random bytes between the fields came through
    // the save untouched.
    EXPECT_EQ(Octets(Tables().ParametresEnregistreurs[0]), attendu);
    EXPECT_EQ(Tables().ConfigModifiee, 1);
    EXPECT_FALSE(f.DonneesModifiees);
    ASSERT_EQ(rafraichis.size(), 1u);
    EXPECT_EQ(rafraichis[0], std::make_tuple(std::string("RECORDER"), 1, std::string("SETUP")));
    // Going from 16 to 20 channels frees none, so no reduction question may appear.
    EXPECT_TRUE(boites.shown.empty());
}

TEST_F(PageEnregistreur, WebQualityShowsItsTwoBytesAndMediumIsWritten)
{
    std::string attendu = EnregistreurComplet();
    PoseOctet(attendu, 3098, 0);
    Pose(Tables().ParametresEnregistreurs[0], attendu);
    TFormRecord& f = charge();
    EXPECT_TRUE(f.cbQualiteMinWeb->isChecked());
    EXPECT_TRUE(f.GroupQualiteWeb->isHidden());
    f.cbQualiteMoyWeb->setChecked(true);
    f.ButtonOkClick();
    // Only 3108 changes in the expected bytes: 3098 was already 0, and medium needs it to stay so.
    PoseOctet(attendu, 3108, 1);
    EXPECT_EQ(Octets(Tables().ParametresEnregistreurs[0]), attendu);
}

TEST_F(PageEnregistreur, AHundredAndTwentyChannelRecordLoadsUnchanged)
{
    // The record has room for 120 channels, so this is the top of the range. A spin with a lower
    // maximum would clamp the value while loading and so alter a record nobody edited.
    EnregistreurAvec({}, 120);
    TFormRecord& f = charge();
    EXPECT_EQ(f.SpinNbVoies->value(), 120);
    EXPECT_FALSE(f.DonneesModifiees);
    EXPECT_TRUE(f.ValideDonnees(true));
    EXPECT_TRUE(boites.shown.empty());
}

// A recorder with 16 channels whose page already shows 8 but is not saved yet. Cameras 1, 9 and 12
// sit on the channels of the same number, so the last two are on channels about to be freed and
// camera 1 must survive. Each test scripts the answer and then presses Ok.
class Reduction16A8 : public PageEnregistreur {
protected:
    void SetUp() override
    {
        // The base SetUp empties the tables, so it has to run before the cameras and the recorder
        // are put in them.
        PageEnregistreur::SetUp();
        for (int32_t id : {1, 9, 12})
            AjouteCamera(id);
        std::vector<int32_t> voies(16, 0);
        voies[0] = 1;
        voies[8] = 9;
        voies[11] = 12;
        avant = EnregistreurAvec(voies, 16);
        UtiliseCamera(9, 1);
        // Both calls fill panes from screen 0, so camera 12 replaces camera 9 there and ends up on
        // screens 0 and 1. Camera 9 stays in use through plan 0, and camera 12 is also on plan 1.
        UtiliseCamera(12, 2);
        // The count changes only after charge() has loaded the page and reset ConfigModifiee, so a
        // later 1 in that flag can come only from a save.
        charge().SpinNbVoies->setValue(8);
    }
    std::string avant;
};

TEST_F(Reduction16A8, NoKeepsTheRecordByteForByte)
{
    boites.answers = {zr8::ReponseNon};
    const std::string monitoring = Octets(Tables().ParametresMonitorings[0]);
    page->ButtonOkClick();
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].titre, "Downgrade");
    // The dropped cameras are named by label in channel order, one per line.
    EXPECT_NE(boites.shown[0].texte.find("\r\nCAM9\r\nCAM12\r\n"), std::string::npos);
    EXPECT_EQ(Octets(Tables().ParametresEnregistreurs[0]), avant);
    EXPECT_EQ(Octets(Tables().ParametresMonitorings[0]), monitoring);
    // Refusing cancels the save but not the edit: the page still holds 8 and stays modified, while
    // the store keeps 16.
    EXPECT_TRUE(page->DonneesModifiees);
    EXPECT_EQ(Tables().ConfigModifiee, 0);
}

TEST_F(Reduction16A8, YesClearsTheChannelsAndRemovesTheirCameras)
{
    boites.answers = {zr8::ReponseOui};
    page->ButtonOkClick();
    EXPECT_EQ(Tables().ParametresEnregistreurs[0].NbVoies(), 8);
    EXPECT_EQ(CameraVoie(0), 1);
    for (std::size_t c = 8; c < 16; ++c)
        EXPECT_EQ(CameraVoie(c), 0) << c;
    for (std::size_t s = 0; s < 2; ++s)
        EXPECT_EQ(CameraVolet(s), 0) << s;
    // Plan 0 carried the icon of camera 9 and plan 1 that of camera 12, so both icon counts must
    // fall to 0.
    for (int p = 0; p < 2; ++p)
        EXPECT_EQ(Tables().ParametresPlans[std::size_t(p)].entierA(PlanNbIcones), 0) << p;
    EXPECT_FALSE(page->DonneesModifiees);
}

TEST_F(PageEnregistreur, FreedChannelsWithoutCamerasAskNothing)
{
    // The only camera is on channel 1, which an 8-channel recorder keeps. The question depends on
    // cameras being lost, not on the count going down.
    AjouteCamera(1);
    EnregistreurAvec({1}, 16);
    charge().SpinNbVoies->setValue(8);
    page->ButtonOkClick();
    EXPECT_TRUE(boites.shown.empty());
    EXPECT_EQ(Tables().ParametresEnregistreurs[0].NbVoies(), 8);
}

TEST_F(PageEnregistreur, EmptyAddressesAreNamedAndNothingIsWritten)
{
    const std::string avant = EnregistreurAvec({}, 16);
    TFormRecord& f = charge();
    f.EditAdresseIp->clear();
    f.EditAlarmeGestionIp->clear();
    EXPECT_FALSE(f.ValideDonnees(false));
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].numeroMessage, 39);
    // One box names both empty addresses, so the user can correct them together instead of meeting
    // a second refusal.
    EXPECT_NE(boites.shown[0].texte.find("\r\n\r\nAdresse serveur\r\nAdresse serveur d'alarmes\r\n"), std::string::npos);
    EXPECT_EQ(Octets(Tables().ParametresEnregistreurs[0]), avant);
}

TEST_F(PageEnregistreur, AddressesTakeDigitsAndDotsOnly)
{
    EnregistreurAvec({}, 16);
    TFormRecord& f = charge();
    f.EditAdresseIp->clear();
    f.EditAdresseIp->setFocus();
    // The letters and the dash are dropped one by one and the rest is kept: "1a9.Z2-" leaves
    // "19.2".
    QTest::keyClicks(f.EditAdresseIp, "1a9.Z2-");
    EXPECT_EQ(f.EditAdresseIp->text(), "19.2");
    QTest::keyClicks(f.EditAdresseIp, "3333333333333333");
    EXPECT_EQ(f.EditAdresseIp->text().size(), 15);
}

TEST_F(PageEnregistreur, TypedTextDoesNotReachTheSpins)
{
    EnregistreurAvec({}, 16);
    TFormRecord& f = charge();
    f.SpinServeurWebPort->setFocus();
    // The digits are ignored and the port keeps the 1000 set by EnregistreurAvec. The arrow key
    // below still steps it, and that counts as a change.
    QTest::keyClicks(f.SpinServeurWebPort, "99");
    EXPECT_EQ(f.SpinServeurWebPort->value(), 1000);
    QTest::keyClick(f.SpinServeurWebPort, Qt::Key_Up);
    EXPECT_EQ(f.SpinServeurWebPort->value(), 1001);
    EXPECT_TRUE(f.DonneesModifiees);
}

TEST_F(PageEnregistreur, LimitedShowsExactlyWhileRemoteAdministrationIsTicked)
{
    EnregistreurAvec({}, 16);
    TFormRecord& f = charge();
    EXPECT_TRUE(f.cbAdmDistanceLimitee->isHidden());
    f.cbAdmDistance->click();
    EXPECT_FALSE(f.cbAdmDistanceLimitee->isHidden());
    EXPECT_TRUE(f.ButtonOk->isVisibleTo(&f));
    f.cbAdmDistance->click();
    EXPECT_TRUE(f.cbAdmDistanceLimitee->isHidden());
    // The second click brings the box back to its stored value, so there is nothing left to save
    // and Ok goes away again.
    EXPECT_FALSE(f.ButtonOk->isVisibleTo(&f));
}

TEST_F(PageEnregistreur, TheFileChosenUnderTheDrivesBecomesRecorderText)
{
    TempFolder lecteurs;
    // The folder named by ZR8_DRIVES stands for the recorder's drives: its subfolder `c` is read
    // as "c:\" and `unc/srv/partage` as "\\srv\partage".
    ScopedEnv drives("ZR8_DRIVES", lecteurs.path().string());
    EnregistreurAvec({}, 16);
    TFormRecord& f = charge();
    QString choix;
    QString dossierOuvert;
    // This replaces the file dialog. It captures `choix` by reference, so assigning a new path
    // below is enough to change what the next click picks.
    f.ChoixFichier = [&](QWidget*, const QString& dossier, const QString&) {
        dossierOuvert = dossier;
        return choix;
    };
    choix = QString::fromStdString((lecteurs / "c" / "zr8" / "general").string());
    f.BtnSelRepClick();
    EXPECT_EQ(dossierOuvert.toStdString(), lecteurs.path().string());
    EXPECT_EQ(f.EditFicGeneral->text(), "c:\\zr8\\general.csv");
    choix = QString::fromStdString((lecteurs / "unc" / "srv" / "partage" / "G.CSV").string());
    f.BtnSelRepClick();
    EXPECT_EQ(f.EditFicGeneral->text(), "\\\\srv\\partage\\G.CSV");
    // A path outside the drives folder has no recorder form, and an empty one is what a cancelled
    // choice returns. Both must leave the earlier text in place.
    for (const QString& refuse : {QString("/tmp/ailleurs.csv"), QString()}) {
        choix = refuse;
        f.BtnSelRepClick();
        EXPECT_EQ(f.EditFicGeneral->text(), "\\\\srv\\partage\\G.CSV");
    }
    EXPECT_TRUE(f.DonneesModifiees);
}

TEST_F(PageEnregistreur, AFileWhoseRecorderTextTheRecordCannotHoldWholeIsRefused)
{
    TempFolder lecteurs;
    ScopedEnv drives("ZR8_DRIVES", lecteurs.path().string());
    EnregistreurAvec({}, 16);
    TFormRecord& f = charge();
    QString choix;
    f.ChoixFichier = [&](QWidget*, const QString&, const QString&) { return choix; };
    // "c:\" and ".csv" around the folder names: 200 characters fit the record, 201 do not.
    for (const std::size_t longueur : {200u, 201u}) {
        // "c:\" takes 3 characters and ".csv" 4, so the name gets 193 letters for a text of 200
        // and 194 for 201.
        const std::string nom(longueur - 7, 'g');
        boites.shown.clear();
        choix = QString::fromStdString((lecteurs / "c" / nom).string());
        f.BtnSelRepClick();
        const std::string texte = "c:\\" + nom + ".csv";
        ASSERT_EQ(texte.size(), longueur);
        if (longueur == 200) {
            EXPECT_TRUE(boites.shown.empty());
            EXPECT_EQ(f.EditFicGeneral->text().toStdString(), texte);
            continue;
        }
        // The order of the two lengths matters: the refused 201 must leave the 200 characters
        // accepted on the first pass.
        ASSERT_EQ(boites.shown.size(), 1u);
        EXPECT_EQ(boites.shown[0].texte, zr8::TexteNomTropLong(texte, 200));
        EXPECT_EQ(f.EditFicGeneral->text().size(), 200) << "the field keeps the earlier file";
    }
}

} // namespace
