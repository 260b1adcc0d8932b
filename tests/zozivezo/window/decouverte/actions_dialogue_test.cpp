// What the discovery dialog does with the cameras found: the import into the tables, the pick
// for the camera page, the bulk configuration against recording cameras on 127.0.0.2 and up,
// and the address change frame received on loopback. Boxes are scripted.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QTimer>
#include <QUdpSocket>
#include <sys/stat.h>

#include "platform/cp1252.h"
#include "platform/folders.h"
#include "tests/support/attente_qt.h"
#include "tests/support/gui_app.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_folder.h"
#include "zozivezo/acquisition/moteur_acquisition.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "tests/support/http/camera_factice.h"
#include "services/decouverte/repondeurs.h"
#include "tests/support/http/horloge_figee.h"
#include "zozivezo/pages/frame/execution_modale.h"
#include "libs/store/etat_programme.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/verrous.h"
#include "zozivezo/window/camera/choix_camera.h"
#include "zozivezo/pages/dialogs/d_param_ip_camera.h"
#include "zozivezo/window/d_recherche_cameras.h"
#include "zozivezo/window/decouverte/ligne_camera.h"
#include "zozivezo/window/decouverte/trame_change_ip.h"
#include "zozivezo/window/logique/liens.h"

using namespace zr8::test;
using namespace zr8::repondeurs;

namespace {

// The list keeps one line per MAC: without one given, the address stands for it.
std::string Ligne(const std::string& marque, const std::string& modele, const std::string& ip, int32_t port = 80,
                  const std::string& mac = "")
{
    return LigneCameraTrouvee({marque, modele, mac.empty() ? ip : mac, ip, port});
}

// Box texts arrive in cp1252 while the expected literals of these tests are UTF-8, so a text with
// accents only compares equal after this conversion.
std::string Utf8(const std::string& cp1252) { return zr8::cp1252ToUtf8(cp1252); }

// Gives a test the discovery dialog with nothing around it left to chance: emptied tables holding
// one recorder and one administrator, discovery settings kept on loopback, two temporary folders
// behind the environment variables, and scripted answers for the boxes. The settings, the tables
// and the search mode are shared by the whole process, so SetUp writes them afresh and TearDown
// undoes the hooks. The fixtures derived from this one must call both.
class ActionsDialogue : public ::testing::Test {
protected:
    // Runs once per suite, and the derived fixtures inherit it. Qt needs its application object
    // before the first widget is built.
    static void SetUpTestSuite()
    {
        guiApp();
        CreeSemaphores();
    }
    void SetUp() override
    {
        VideTables();
        // A reference to the settings the dialogs read, not a copy. They go back to their defaults
        // first, so that a value changed by an earlier test does not stay.
        ParametresDecouverte& p = TDRechercheCameras::Parametres();
        p = ParametresDecouverte{};
        p.broadcast = "127.255.255.255";
        p.interfaceMulticast = "127.0.0.1";
        // Hands out ports in pairs: the first probe gets 47300 and 47301, the second 47302 and
        // 47303, and so on. Up to twenty probes fit before 47340, where the fixed ports below
        // begin.
        uint16_t port = 47300;
        for (auto& ports : p.ports)
            ports = {port, uint16_t(port + 1)}, port = uint16_t(port + 2);
        p.portSondeHuatu = 47340;
        p.portEcouteHuatu = 47341;
        p.attenteHuatuMs = 50;
        // The address change frame leaves from 47351 for 47350, the port on which
        // AdresseIpDialogue binds its receiver.
        p.portLocalChangeIp = 47351;
        p.portDistantChangeIp = 47350;
        // The log goes under this test's own root folder, so a log found there was written by the
        // test itself.
        p.journalReglage = (racine / "config_cameras.log").string();
        TDRechercheCameras::RechercheComplete = 1;
        std::filesystem::create_directories(racine / "DEVICES");
        writeFile(racine / "DEVICES" / "modeles.lst", "ZEL-K62IR;zel.txt\r\nSony SNC;sony.txt\r\n");
        TablesParametres& t = Tables();
        t.NbEnregistreurs = 1;
        t.ParametresEnregistreurs[0].FixeId(1);
        t.ParametresEnregistreurs[0].FixeNbVoies(8);
        t.ParametresUtilisateurs[0].FixeId(1);
        t.ParametresUtilisateurs[0].FixeDroitAdministrer(1);
        t.NbUtilisateurs = 1;
        // Cleared last, once the tables are filled, so that a 1 read later comes from the action
        // under test.
        Tables().ConfigModifiee = 0;
    }
    void TearDown() override
    {
        ArreteThreadsHuatu(); // before a test's clock goes
        // Both hooks are global, and the tests install lambdas that capture the fixture. They are
        // removed here, while the fixture still exists.
        FixeExecuteurModal(nullptr);
        FixeLanceurLiens(nullptr);
        TDRechercheCameras::RechercheComplete = 1;
        VideTables();
    }
    // The dialog with the given lines, the first `coches` of them ticked.
    std::unique_ptr<TDRechercheCameras> Dialogue(const std::vector<std::string>& lignes, int coches = 0)
    {
        // Building the dialog already starts a search. The list is emptied and the Huatu timer
        // stopped so that the rows are those given by the test.
        auto d = std::make_unique<TDRechercheCameras>(nullptr);
        d->Liste->clear();
        d->TimerHuatu->stop();
        for (const std::string& l : lignes)
            d->AjouteLigne(l);
        // Ticks go by row once all the lines are in. As the list sorts itself, row 0 is the first
        // line in sorted order and not necessarily the first one passed.
        for (int i = 0; i < coches; ++i)
            d->Liste->item(i)->setCheckState(Qt::Checked);
        return d;
    }
    // Finds a camera's row by its address, since sorting moves the lines away from the order they
    // were given in. It relies on Lignes() following the rows of Liste. The result is -1 for an
    // unknown address, which is no valid row for item().
    static int Rang(const TDRechercheCameras& d, const std::string& ip)
    {
        const auto lignes = d.Lignes();
        for (std::size_t i = 0; i < lignes.size(); ++i)
            if (ColonneSansBlancs(lignes[i], ColonneIp) == ip)
                return int(i);
        return -1;
    }

    // Members are built in this order, so a folder must stand before the ScopedEnv that takes its
    // path. All of them exist before SetUp runs.
    TempFolder runtime;
    ScopedEnv envRuntime{"ZR8_RUNTIME_DIR", runtime.path().string()};
    TempFolder racine;
    ScopedEnv envRacine{"ZR8_ROOT", racine.path().string()};
    ScriptedMessages boites;
};

TEST_F(ActionsDialogue, ImportReplacesTheCamerasWithTheTickedLinesAndCloses)
{
    auto d = Dialogue({Ligne("Kelvaro", "ZEL-K62IR", "10.0.0.1"), Ligne("Sony", "SNC", "10.0.0.2"),
                       Ligne("Axis", "M1", "10.0.0.3")});
    d->Liste->item(Rang(*d, "10.0.0.1"))->setCheckState(Qt::Checked);
    d->Liste->item(Rang(*d, "10.0.0.3"))->setCheckState(Qt::Checked);
    // The first click is refused: the tables must stay empty and the dialog usable, since the same
    // ticked lines are imported by the second click.
    boites.answers = {zr8::ReponseNon};
    d->BoutonImportClick();
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(Utf8(boites.shown[0].texte), "Attention la configuration de vos caméras va être écrasée.\n"
                                           "Vous avez sélectionné 2 caméras.\nVoulez-vous continuer ?");
    EXPECT_EQ(Tables().NbCameras, 0);

    boites.answers = {zr8::ReponseOui};
    d->BoutonImportClick();
    const TablesParametres& t = Tables();
    ASSERT_EQ(t.NbCameras, 2);
    // In list order: the list is sorted, so the Axis line comes first.
    EXPECT_EQ(t.ParametresCameras[0].Libelle(), "CAM1");
    EXPECT_EQ(t.ParametresCameras[0].Adresse(), "10.0.0.3");
    EXPECT_EQ(t.ParametresCameras[0].Login(), "root");
    EXPECT_EQ(t.ParametresCameras[1].Libelle(), "CAM2");
    EXPECT_EQ(t.ParametresCameras[1].Adresse(), "10.0.0.1");
    EXPECT_EQ(t.ConfigModifiee.load(), 1);
    EXPECT_EQ(d->result(), QDialog::Accepted);
}

TEST_F(ActionsDialogue, ImportWithoutATickedLineOnlySays)
{
    auto d = Dialogue({Ligne("Kelvaro", "ZEL-K62IR", "10.0.0.1")});
    d->BoutonImportClick();
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(Utf8(boites.shown[0].texte), "Veuillez sélectionner au moins une caméra");
    EXPECT_EQ(Utf8(boites.shown[0].titre), "Recherche de caméras");
    // 0 is QDialog::Rejected and also the value before any closing, so the dialog was not
    // accepted.
    EXPECT_EQ(d->result(), 0);
}

// A model the list does not hold is handed as model 0.
TEST_F(ActionsDialogue, ThePickWritesAPrivateFileThatThePageReadsOnce)
{
    // 0 puts the dialog in pick mode, where one current row is handed to the camera page instead
    // of ticked rows going to the tables.
    TDRechercheCameras::RechercheComplete = 0;
    auto d = Dialogue({Ligne("Sony", "SNC-X", "10.0.0.5", 8080)});
    d->Liste->setCurrentRow(0);
    const auto fichier = FichierChoixCamera();
    ASSERT_TRUE(fichier);
    // An older file is put in place, longer than the new content and readable by others. The
    // checks below therefore also prove that the old text is gone and the rights are narrowed.
    writeFile(*fichier, std::string(400, 'x'));
    ::chmod(fichier->c_str(), 0644);
    boites.answers = {zr8::ReponseOui};
    d->BoutonImportCameraClick();
    EXPECT_EQ(Utf8(boites.shown.at(0).texte), "Voulez-vous initialiser l'écran avec cette caméra ?");
    EXPECT_EQ(fichier->parent_path(), *zr8::workFolder());
    // Six fields, each ended by a tab, the last one included. The reader must give back six
    // strings, with no empty seventh one.
    EXPECT_EQ(readFile(*fichier), "10.0.0.5\t8080\tadmin\tqetro\t0\t1\t");
    struct stat etat {};
    ASSERT_EQ(::stat(fichier->c_str(), &etat), 0);
    // The mask drops the file type bits and leaves the rights: read and write for the owner,
    // nothing for the others.
    EXPECT_EQ(etat.st_mode & 0777, 0600u);
    EXPECT_EQ(TDRechercheCameras::CameraChoisie, 1);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    const auto champs = LitEtSupprimeChoixCamera(*fichier);
    ASSERT_TRUE(champs);
    EXPECT_EQ(*champs, (std::vector<std::string>{"10.0.0.5", "8080", "admin", "qetro", "0", "1"}));
    EXPECT_FALSE(std::filesystem::exists(*fichier));
}

TEST_F(ActionsDialogue, APickFileThatCannotBeCreatedLeavesTheDialogOpen)
{
    TDRechercheCameras::RechercheComplete = 0;
    auto d = Dialogue({Ligne("Sony", "SNC-X", "10.0.0.5")});
    d->Liste->setCurrentRow(0);
    std::filesystem::create_directories(*FichierChoixCamera()); // a folder in the file's place
    boites.answers = {zr8::ReponseOui};
    d->BoutonImportCameraClick();
    // The dialog's constructor puts this static flag back to 0, so the 1 left by an earlier pick
    // does not show here. The failed write must not raise it.
    EXPECT_EQ(TDRechercheCameras::CameraChoisie, 0);
    EXPECT_EQ(d->result(), 0);
    // With the obstacle removed the file could be created, so its absence now comes from the
    // answer No alone.
    boites.answers = {zr8::ReponseNon};
    std::filesystem::remove(*FichierChoixCamera());
    d->BoutonImportCameraClick();
    EXPECT_FALSE(std::filesystem::exists(*FichierChoixCamera()));
}

class ReglageDialogue : public ActionsDialogue {
protected:
    void SetUp() override
    {
        ActionsDialogue::SetUp();
        ParametresAcquisition p{};
        apercu = std::make_unique<TH_RecupVideo>(true, &p, 0);
        // The engine gets a bare pointer while apercu keeps ownership. TearDown must empty the
        // slot before the fixture destroys the object.
        Moteur().ThreadsRecupVideo[0] = apercu.get();
        Moteur().NombreThreadsRecupVideo = 1;
        Etat().IndexVoieApercu = 0;
        // Notes the command instead of starting a program, and reports success.
        FixeLanceurLiens([this](const std::vector<std::string>& argv) {
            lance = argv;
            return true;
        });
    }
    void TearDown() override
    {
        Moteur().ThreadsRecupVideo[0] = nullptr;
        Moteur().NombreThreadsRecupVideo = 0;
        Etat().IndexVoieApercu = -1;
        ActionsDialogue::TearDown();
    }
    // A camera that reads the request, answers with its settings as text, then waits for the other
    // side to close.
    static CameraFactice::Scenario Repond()
    {
        return [](ConnexionFactice& c) {
            c.LitRequete();
            c.Envoie("HTTP/1.0 200 OK\r\n\r\nVideo_Input_Size=1920x1080<br>FpsMax=25<br>");
            c.AttendFermeture();
        };
    }
    // A camera that sends nothing back and waits for the close: the configuration must get through
    // these exchanges without a reply.
    static CameraFactice::Scenario Enregistre()
    {
        return [](ConnexionFactice& c) { c.AttendFermeture(); };
    }
    // The configuration runs from a timer after RegleCameras() has returned, so its end is seen
    // when that timer stops. False means the wait ran out first.
    bool Termine(TDRechercheCameras& d) { return attend([&] { return !d.TimerParametrage->isActive(); }); }

    HorlogeFigee horloge; // the pauses between a camera's requests pass at once
    std::unique_ptr<TH_RecupVideo> apercu;
    std::vector<std::string> lance;
};

TEST_F(ReglageDialogue, TheMakersCamerasAreConfiguredTickedCountedAndTheLogOpened)
{
    CameraFactice a({Repond(), Enregistre(), Enregistre()}, "127.0.0.2");
    CameraFactice b({Repond(), Enregistre(), Enregistre()}, "127.0.0.3");
    CameraFactice refuse({}, "127.0.0.4");
    ASSERT_TRUE(a.Ecoute() && b.Ecoute() && refuse.Ecoute());
    // Listening first yields a real port number. Closing it then makes the connection to that port
    // fail.
    refuse.FermeEcoute();
    auto d = Dialogue({Ligne("Kelvaro", "ZEL-K62IR", "127.0.0.2", a.Port()), Ligne("Sony", "SNC", "10.0.0.9"),
                       Ligne("Kelvaro", "ZEL-K62IR", "127.0.0.3", b.Port()),
                       Ligne("Kelvaro", "ZEL-K62IR", "127.0.0.4", refuse.Port())},
                      4);
    // In order: the general question, the confirmation that lists the cameras, and the final
    // count.
    boites.answers = {zr8::ReponseOui, zr8::ReponseOui, zr8::ReponseOk};
    d->RegleCameras();
    ASSERT_GE(boites.shown.size(), 2u);
    EXPECT_EQ(Utf8(boites.shown[0].texte), "Voulez-vous modifier le réglage des caméras Kelvaro ?");
    const std::string confirmation = Utf8(boites.shown[1].texte);
    EXPECT_NE(confirmation.find("127.0.0.2:" + std::to_string(a.Port()) + "\n"), std::string::npos);
    // The line of the other brand is ticked too, yet it must stay out of the confirmation.
    EXPECT_EQ(confirmation.find("10.0.0.9"), std::string::npos);
    EXPECT_TRUE(d->TimerParametrage->isActive());
    EXPECT_FALSE(d->Jauge->isHidden());
    for (int i = 0; i < d->Liste->count(); ++i)
        EXPECT_EQ(d->Liste->item(i)->checkState(), Qt::Unchecked) << "the marks are cleared at the start";
    ASSERT_TRUE(Termine(*d));

    // The ticks now carry the result: of the four lines ticked at first, the two cameras that
    // answered are marked again, while the refused one and the other brand's stay clear.
    EXPECT_EQ(d->Liste->item(Rang(*d, "127.0.0.2"))->checkState(), Qt::Checked);
    EXPECT_EQ(d->Liste->item(Rang(*d, "127.0.0.3"))->checkState(), Qt::Checked);
    EXPECT_EQ(d->Liste->item(Rang(*d, "127.0.0.4"))->checkState(), Qt::Unchecked);
    EXPECT_EQ(d->Liste->item(Rang(*d, "10.0.0.9"))->checkState(), Qt::Unchecked);
    ASSERT_EQ(boites.shown.size(), 3u);
    EXPECT_EQ(Utf8(boites.shown[2].texte), "2 caméras ont été configurées");
    EXPECT_TRUE(d->Jauge->isHidden());
    EXPECT_TRUE(d->LabelInfo->isHidden());
    EXPECT_EQ(lance, (std::vector<std::string>{"xdg-open", TDRechercheCameras::JournalReglage().string()}));
    const std::string journal = readFile(TDRechercheCameras::JournalReglage());
    EXPECT_NE(journal.find("127.0.0.2:" + std::to_string(a.Port()) + " fps demandée : 25\r\n"), std::string::npos);
    // The log names the camera and its port but must not hold the fourth field of the pick file.
    EXPECT_EQ(journal.find("qetro"), std::string::npos);
    EXPECT_EQ(journal.find("YWRtaW46"), std::string::npos);
}

TEST_F(ReglageDialogue, OneCameraIsSaidInTheSingular)
{
    CameraFactice a({Repond(), Enregistre(), Enregistre()}, "127.0.0.5");
    ASSERT_TRUE(a.Ecoute());
    // No line is ticked here and the camera is configured all the same: the brand chooses the
    // lines, not the tick.
    auto d = Dialogue({Ligne("Kelvaro", "ZEL-K62IR", "127.0.0.5", a.Port())});
    d->EditFPS->setCurrentIndex(5);
    boites.answers = {zr8::ReponseOui, zr8::ReponseOui, zr8::ReponseOk};
    d->RegleCameras();
    ASSERT_TRUE(Termine(*d));
    ASSERT_EQ(boites.shown.size(), 3u);
    EXPECT_EQ(Utf8(boites.shown[2].texte), "1 caméra a été configuré");
}

TEST_F(ReglageDialogue, WithoutAMakersLineNothingHappensAndNoLogIsDeleted)
{
    writeFile(TDRechercheCameras::JournalReglage(), "ancien\r\n");
    auto d = Dialogue({Ligne("Sony", "SNC", "10.0.0.9")}, 1);
    // Two answers are ready but one box is expected: without a line to configure, the confirmation
    // is not reached.
    boites.answers = {zr8::ReponseOui, zr8::ReponseOui};
    d->RegleCameras();
    EXPECT_EQ(boites.shown.size(), 1u);
    EXPECT_FALSE(d->TimerParametrage->isActive());
    EXPECT_EQ(readFile(TDRechercheCameras::JournalReglage()), "ancien\r\n");
    // The ticks are cleared when a configuration starts, so a tick still there shows that none
    // did.
    EXPECT_EQ(d->Liste->item(0)->checkState(), Qt::Checked);
}

// Plays the camera's side of an address change: a socket on loopback collects the frames, and a
// scripted executor stands for the user in the IP dialog.
class AdresseIpDialogue : public ActionsDialogue {
protected:
    void SetUp() override
    {
        ActionsDialogue::SetUp();
        // Bound before the test acts, so frames sent early wait in the socket. If the bind fails,
        // gtest does not run the test body.
        ASSERT_TRUE(recepteur.bind(QHostAddress("127.0.0.1"), TDRechercheCameras::Parametres().portDistantChangeIp));
    }
    // The frames received until `attendues` came or `ms` passed.
    std::vector<QByteArray> Recues(int attendues, int ms = 10000)
    {
        // Keeps the Qt events running while it drains the socket. When time runs out it returns
        // what has come, perhaps nothing, so the caller checks the count.
        std::vector<QByteArray> recues;
        attend(
            [&] {
                while (recepteur.hasPendingDatagrams()) {
                    // The buffer takes the size of the waiting datagram, because a read into a
                    // smaller one would lose the rest.
                    QByteArray d(int(recepteur.pendingDatagramSize()), '\0');
                    recepteur.readDatagram(d.data(), d.size());
                    recues.push_back(d);
                }
                return int(recues.size()) >= attendues;
            },
            ms);
        return recues;
    }
    // The IP dialog, when it opens, checks what it shows and is answered by `reponse`.
    void RepondParametres(std::function<void(TDParamIpCamera&)> reponse)
    {
        // Takes the place of the modal loop, so nothing blocks. The answer is captured by copy
        // since the executor is called after this function returns. A dialog of another type makes
        // the reference cast throw.
        FixeExecuteurModal([this, reponse](ClasseFiche classe, QDialog& dialogue) {
            ++ouvertures;
            EXPECT_EQ(classe, ClasseFiche::TDParamIpCamera);
            auto& ip = dynamic_cast<TDParamIpCamera&>(dialogue);
            reponse(ip);
            return dialogue.result();
        });
    }
    std::unique_ptr<TDRechercheCameras> DialogueChoisi(const std::string& ligne)
    {
        auto d = Dialogue({ligne});
        d->EditBroadcast->setText("127.0.0.1");
        d->Liste->setCurrentRow(0);
        // Stopped so that a timer found active later proves that a new search was launched.
        d->TimerRecherche->stop();
        return d;
    }

    QUdpSocket recepteur;
    int ouvertures = 0;
};

TEST_F(AdresseIpDialogue, TheEditedAddressLeavesTwiceInTheFrame)
{
    auto d = DialogueChoisi(Ligne("Kelvaro", "ZEL-K62IR", "192.168.1.20", 80, "0a-1b-2c-3d-4e-5f"));
    RepondParametres([](TDParamIpCamera& ip) {
        EXPECT_EQ(ip.EditMasque->text(), "255.255.255.0");
        EXPECT_EQ(ip.EditPasserelle->text(), "192.168.1.254");
        EXPECT_EQ(ip.EditLibelle->text(), "ZEL-K62IR");
        EXPECT_EQ(ip.EditPort->text(), "80");
        ip.EditIP->setText("192.168.1.50");
        ip.BoutonOKClick();
    });
    d->ListeDblClick();
    EXPECT_EQ(ouvertures, 1);
    const auto recues = Recues(2);
    ASSERT_EQ(recues.size(), 2u);
    // The expected bytes come from the same builder, given the new address, the MAC, the mask and
    // the gateway. What is checked is thus what the dialog passes on, such as the text 0a-1b read
    // as 0x0A, 0x1B, and not the frame's layout.
    const TrameIp attendue = TrameChangeIP({192, 168, 1, 50}, {0x0A, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F}, {255, 255, 255, 0},
                                           {192, 168, 1, 254});
    for (const QByteArray& r : recues)
        EXPECT_EQ(r, QByteArray(reinterpret_cast<const char*>(attendue.data()), int(attendue.size())));
    EXPECT_TRUE(d->TimerRecherche->isActive());
    EXPECT_TRUE(boites.shown.empty());
}

TEST_F(AdresseIpDialogue, NothingLeavesForAnotherBrandAWrongAddressOrACancel)
{
    auto autre = DialogueChoisi(Ligne("Sony", "SNC", "192.168.1.21"));
    // This executor would accept at once, so the zero openings below show that the brand was
    // refused before the IP dialog.
    RepondParametres([](TDParamIpCamera& ip) { ip.BoutonOKClick(); });
    autre->BoutonAdrIPClick();
    EXPECT_EQ(ouvertures, 0);
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(Utf8(boites.shown[0].texte), "Ce modèle n'est pas géré : utilisez la page WEB");

    auto d = DialogueChoisi(Ligne("Kelvaro", "ZEL-K62IR", "192.168.1.20"));
    RepondParametres([](TDParamIpCamera& ip) {
        // 300 does not fit in one byte of an IPv4 address, so OK must bring up a box and send no
        // frame.
        ip.EditIP->setText("300.1.1.1");
        ip.BoutonOKClick();
    });
    d->BoutonAdrIPClick();
    EXPECT_EQ(boites.shown.size(), 2u) << "the wrong address is said";
    RepondParametres([](TDParamIpCamera& ip) {
        ip.EditIP->setText("192.168.1.60");
        ip.BoutonFermerClick();
    });
    d->BoutonAdrIPClick();
    // A valid address was typed but the dialog was closed without OK, so the shared parameters
    // must not be marked valid.
    EXPECT_EQ(Etat().ParametresIpCamera.Valide, 0);
    // One opening for the wrong address and one for the cancel; the other brand added none.
    EXPECT_EQ(ouvertures, 2);
    EXPECT_TRUE(Recues(1, 300).empty()) << "the frame would have come back within 300 ms on loopback";
    // Still stopped since DialogueChoisi: without a frame sent, no new search starts.
    EXPECT_FALSE(d->TimerRecherche->isActive());
}

} // namespace
