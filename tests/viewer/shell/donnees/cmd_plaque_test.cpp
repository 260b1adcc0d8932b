// The plate windows and the plate alarm on Qt's offscreen platform, with an injected wall clock,
// a counted beeper and scripted boxes: readings from the dispatcher's hand-off files, the jump
// to playback on the main window, the known-plates addition, the alarm's place, and the real
// zr8_dis relaying a loopback datagram.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QUdpSocket>
#include <ctime>

#include "platform/bus/qt/bus_qt.h"
#include "platform/cp1252.h"
#include "support/attente_qt.h"
#include "support/fake_clock.h"
#include "support/octets_enregistrement.h"
#include "support/scripted_messages.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/shell/donnees/alarme_plaque.h"
#include "viewer/shell/donnees/cmd_plaque.h"
#include "viewer/shell/donnees/saut_plaque.h"
#include "viewer/shell/enregistrements_visu.h"
#include "viewer/shell/fenetre_lecteur_test.h"
#include "viewer/shell/modes_lecteur.h"
#include "viewer/base/programmes_lecteur.h"
#include "libs/store/enregistrements/parametres_enregistreur.h"

namespace fs = std::filesystem;
using namespace zr8::test;

namespace {

// 5 March 2026, local time.
int64_t Ms(int heure, int minute, int seconde, int ms = 0)
{
    // tm_mon counts from 0, so 2 is March. mktime yields whole seconds, hence the milliseconds are
    // added after the conversion.
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 5;
    t.tm_hour = heure;
    t.tm_min = minute;
    t.tm_sec = seconde;
    t.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&t)) * 1000 + ms;
}

// Shared ground for the plate tests: it resets the global pane table before each test and drives
// one plate window through a settable clock and a beep counter. Derived fixtures add the jump to
// playback and the known-plates file.
class Plaques : public FenetreLecteurTest {
protected:
    Plaques()
    {
        // This clock returns seconds while the window's Horloge returns milliseconds. It stays at
        // noon on 5 March, the date a switch to playback then reports as today's.
        Modes().Maintenant = [] { return Ms(12, 0, 0) / 1000; };
        for (auto& v : TableVoies) {
            v.LecturePlaques = 0;
            v.NomCamera[0] = '\0';
            v.NumeroCamera = -1;
        }
    }
    // The pane count is global and a jump to playback sets it to 1, so it is put back for the
    // tests that follow.
    ~Plaques() override { NombreVoiesMosaique = 4; }

    // Window 1 (pane 0) for camera 7.
    TCmdPlaque& F()
    {
        // The window is built on first use, which lets a derived fixture set global state such as
        // EnregistreurLocal before it exists.
        if (!fenetre_) {
            fenetre_ = std::make_unique<TCmdPlaque>(1);
            fenetre_->NumeroCamera = 7;
            fenetre_->NomCamera = "Quai";
            // The lambda reads the member at each call, so a test moves time just by assigning
            // maintenant.
            fenetre_->Horloge = [this] { return maintenant; };
            fenetre_->Bip = [this] { ++bips; };
        }
        return *fenetre_;
    }
    fs::path Donnees(const std::string& nom) const { return racine / "DONNEES" / nom; }
    // The dispatcher's hand-off: the file, then the message.
    void Remet(int numero, int camera, const std::string& contenu)
    {
        // The file has to be in place before the message, because the handler reads it during the
        // call that follows.
        writeFile(Donnees("plaque_" + std::to_string(numero) + ".tmp"), contenu);
        F().ApplicationEvents1Message(Visu().Messages[MessageZr8::NEW_PLAQUE], numero, camera);
    }
    std::string Plaque(int ligne) { return PlaqueDeLigne(F().Lignes()[static_cast<std::size_t>(ligne)]); }
    std::string Texte(int ligne) { return F().Liste->item(ligne)->text().toStdString(); }

    // The 300 ms matter: the line's stamp keeps whole seconds, so the age of a reading is counted
    // from 14:07:02.000.
    int64_t maintenant = Ms(14, 7, 2, 300);
    int bips = 0;
    ScriptedMessages boites;

private:
    // Declared last, so it is destroyed before the clock value, the counter and the boxes its
    // callbacks may use.
    std::unique_ptr<TCmdPlaque> fenetre_;
};

TEST_F(Plaques, TenReadingsFillTheListAndTheEleventhOverwritesLineZero)
{
    EXPECT_EQ(F().Liste->count(), 10);
    EXPECT_EQ(F().size(), QSize(227, 432));
    // Ten different plates, AB103CD to AB193CD, all at the same instant, so none can pass for a
    // repeat of another.
    for (int i = 0; i < 10; ++i)
        F().AjouteLecturePlaque("AB1" + std::string(1, char('0' + i)) + "3CD");
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Plaque(i), "AB1" + std::string(1, char('0' + i)) + "3CD") << i;
    EXPECT_EQ(F().Liste->currentRow(), 9);
    F().AjouteLecturePlaque("XY456ZT");
    EXPECT_EQ(Plaque(0), "XY456ZT");
    EXPECT_EQ(Texte(0), F().Lignes()[0]) << "the whole line, stamp included";
    // The stamp starts at character 100 of the line, whatever the length of the plate.
    EXPECT_EQ(Texte(0).substr(100), "05/03/2026 14:07:02");
    EXPECT_EQ(F().Liste->currentRow(), 0);
    EXPECT_EQ(F().ProchaineLigne(), 1);
    EXPECT_EQ(bips, 11);
}

TEST_F(Plaques, HandOffFilesOfTheWindowsCameraAreNormalisedFilteredAndDeleted)
{
    // The 8 stands where a plate has a letter and is corrected to B.
    Remet(0, 7, "A8123CD\r\n");
    EXPECT_EQ(Plaque(0), "AB123CD") << "number 0 is read first";
    EXPECT_FALSE(fs::exists(Donnees("plaque_0.tmp")));
    EXPECT_EQ(bips, 1);

    // Reusing the number just read is ignored even though the content is new, and the file stays
    // where it is.
    Remet(0, 7, "XY456ZT\r\n");
    EXPECT_TRUE(fs::exists(Donnees("plaque_0.tmp"))) << "the number read last";
    Remet(1, 8, "XY456ZT\r\n");
    EXPECT_TRUE(fs::exists(Donnees("plaque_1.tmp"))) << "another camera";
    // Three characters are too few to list, but the file is consumed all the same.
    Remet(2, 7, "ABC\r\n");
    EXPECT_FALSE(fs::exists(Donnees("plaque_2.tmp")));
    // 14:07:06.900 is 4.9 s after the stamp, so the same plate is dropped. At 14:07:07.000 it is 5
    // s after the stamp and is listed, although just 4.7 s have passed since the reading itself.
    maintenant = Ms(14, 7, 6, 900);
    Remet(3, 7, "AB123CD\r\n");
    EXPECT_EQ(F().ProchaineLigne(), 1) << "3 characters ignored, the repeat dropped";
    EXPECT_EQ(bips, 1);
    maintenant = Ms(14, 7, 7);
    Remet(4, 7, "AB123CD\r\n");
    EXPECT_EQ(Plaque(1), "AB123CD") << "5 s after the stamp";

    F().FlagDetails->setChecked(true);
    Remet(5, 7, "A8123CD\r\n");
    Remet(6, 7, "A8123CD\r\n");
    EXPECT_EQ(Plaque(2), "A8123CD") << "the raw text";
    EXPECT_EQ(Plaque(3), "A8123CD") << "repeats listed too";
    EXPECT_EQ(F().Liste->currentRow(), 3);
    EXPECT_EQ(bips, 4);
}

TEST_F(Plaques, TheWindowKeepsItsSizeAndClosingHidesIt)
{
    F().show();
    F().resize(400, 100);
    // The check waits for the design size to come back instead of reading it straight after the
    // resize.
    EXPECT_TRUE(attend([&] { return F().size() == QSize(227, 432); }));
    F().close();
    EXPECT_TRUE(F().isHidden());
    // EnregistreurLocal is not set in this fixture; AjoutPlaques sets it and expects the button to
    // show.
    EXPECT_TRUE(F().BoutonEnreg->isHidden()) << "the recorder's files are not on this PC";
}

// --- The jump to playback ------------------------------------------------------------------

// The mode switch and the layout change wait on the process clock: a fake one, that moves.
class SautPlaques : public Plaques {
protected:
    SautPlaques() { zr8::setClock(&horloge); }
    ~SautPlaques() override
    {
        fenetre.reset(); // its threads hold the clock
        // The global clock pointer is cleared before the member it points to is destroyed.
        zr8::setClock(nullptr);
    }
    FakeClock horloge;
};

TEST_F(SautPlaques, ADoubleClickPlaysTheCameraBackFromFourSecondsBeforeTheReading)
{
    F().Principale = &Fenetre();
    F().AjouteLecturePlaque("AB123CD");
    maintenant = Ms(14, 7, 9);
    F().AjouteLecturePlaque("XY456ZT");
    // The jump takes 4 from the seconds and stops at 0 without borrowing from the minute: 14:07:02
    // plays from 14:07:00, and 14:07:09 from 14:07:05.
    struct Cas {
        int ligne, seconde;
    } cas[] = {{0, 0}, {1, 5}};
    for (const Cas& c : cas) {
        F().Liste->setCurrentRow(c.ligne);
        F().ListeDblClick();
        const PositionLecture p = PositionMagneto();
        EXPECT_EQ(p.DateMagneto, "05-03-2026");
        EXPECT_EQ((std::array{p.Heure, p.Minute, p.Seconde}), (std::array{14, 7, c.seconde})) << c.ligne;
        EXPECT_EQ(NombreVoiesMosaique.load(), 1);
        EXPECT_EQ(Lecteur().ModeLive, 0);
    }
    // An empty line does nothing.
    FixeDateMagneto("01-01-2000");
    F().Liste->setCurrentRow(5);
    F().ListeDblClick();
    EXPECT_EQ(PositionMagneto().DateMagneto, "01-01-2000");
}

TEST_F(SautPlaques, PaneZerosCameraIsBackAfterTheSwitchAndAnInvalidDateStopsThere)
{
    TLecteurPrincipale& f = Fenetre();
    std::snprintf(TableVoies[0].NomCamera, sizeof TableVoies[0].NomCamera, "Quai");
    TableVoies[0].NumeroCamera = 7;
    f.FlagAutoRemplissage->setChecked(true);
    // 31 February does not exist, so the jump gets past the mode switch and the layout change,
    // then stops at the date.
    MomentLecture m;
    m.Jour = 31;
    m.Mois = 2;
    m.Annee = 2026;
    m.Heure = 9;
    SautLecturePlaque(f, m, "Quai");
    EXPECT_STREQ(TableVoies[0].NomCamera, "Quai");
    EXPECT_EQ(TableVoies[0].NumeroCamera, 7);
    // The jump is not undone on a bad date: one pane remains, with the camera and the auto-fill
    // box restored, and the position stays at today's date and hour 0 instead of the requested 9.
    EXPECT_EQ(NombreVoiesMosaique.load(), 1) << "the layout changed";
    EXPECT_TRUE(f.FlagAutoRemplissage->isChecked()) << "auto-fill given back";
    EXPECT_EQ(PositionMagneto().DateMagneto, "05-03-2026") << "today's, from the switch";
    EXPECT_EQ(PositionMagneto().Heure, 0);
}

// --- The known-plates addition ---------------------------------------------------------------

std::string Fiche(int32_t id, const std::string& plaque, int32_t camera)
{
    // Builds a 573-byte record with values at offsets 4, 8, 29 and 33 and the rest as RecordVide
    // leaves it. Tests use it both as file content and as the expected result, so a stray byte
    // anywhere in an appended record fails the comparison.
    std::string r = RecordVide(573);
    PoseEntier(r, 4, id);
    PoseTexte(r, 8, plaque);
    PoseEntier(r, 29, 1);
    PoseEntier(r, 33, camera);
    return r;
}

class AjoutPlaques : public Plaques {
protected:
    AjoutPlaques()
    {
        // Set in the constructor, hence before F() first builds the window, whose button depends
        // on it.
        Visu().Mots.EnregistreurLocal = 1;
        Droits().AccesLibre = 1;
    }
    ~AjoutPlaques() override { Visu().Mots.EnregistreurLocal = 0; }
    std::vector<std::string> Textes() const
    {
        std::vector<std::string> t;
        // Box texts are Windows-1252; they are converted so that they compare with this file's
        // UTF-8 literals.
        for (const auto& b : boites.shown)
            t.push_back(zr8::cp1252ToUtf8(b.texte));
        return t;
    }
    fs::path Fichier() const { return Donnees("plaques_v1.dat"); }
};

TEST_F(AjoutPlaques, RightAndSelectionAreCheckedFirst)
{
    EXPECT_FALSE(F().BoutonEnreg->isHidden());
    F().BoutonEnregClick();
    F().AjouteLecturePlaque("AB123CD");
    // Adding a reading selects its line, so the selection is moved to an empty one, which is
    // answered like no selection at all.
    F().Liste->setCurrentRow(4);
    F().BoutonEnregClick();
    Droits().AccesLibre = 0;
    F().BoutonEnregClick();
    EXPECT_EQ(Textes(), (std::vector<std::string>{"Veuillez sélectionner une plaque", "Veuillez sélectionner une plaque",
                                                  "Opération non autorisée"}));
    for (const auto& b : boites.shown)
        EXPECT_EQ(b.titre, "quelvoZR8");
    EXPECT_FALSE(fs::exists(Fichier()));
}

// With the recorder's files on this PC the button shows beside the box, both whole inside the
// window's design width.
TEST_F(AjoutPlaques, TheBoxAndTheButtonLieSideBySideInsideTheWindow)
{
    const QRect boite = F().FlagDetails->geometry();
    const QRect bouton = F().BoutonEnreg->geometry();
    EXPECT_TRUE(F().rect().contains(boite));
    EXPECT_TRUE(F().rect().contains(bouton)) << bouton.right() << " in " << F().width();
    // QRect::right() is the last pixel inside the box, so a strict comparison means the two share
    // no column.
    EXPECT_LT(boite.right(), bouton.left());
    EXPECT_GE(boite.width(), F().FlagDetails->sizeHint().width());
}

TEST_F(AjoutPlaques, AKnownPlateIsRefusedAndANewOneIsAppendedAfterTheQuestion)
{
    // Free access is taken away and the user's own administration right given, which is enough to
    // add a plate.
    Droits().AccesLibre = 0;
    Droits().FicheUtilisateur.FixeDroitAdministrer(1);
    // The known plate belongs to camera 9 while the window shows camera 7: a plate is refused
    // whichever camera it is filed under. The identifiers 3 and 41 leave a gap, so the new
    // record's 42 follows 41 and is not the record count plus one.
    const std::string avant = Fiche(3, "AA111AA", 1) + Fiche(41, "AB123CD", 9);
    writeFile(Fichier(), avant);
    // The raw reading is corrected to AB123CD before the lookup, which is why it matches the
    // second record.
    F().AjouteLecturePlaque("A8123CD");
    F().BoutonEnregClick();
    EXPECT_EQ(readFile(Fichier()), avant);

    maintenant += 10000;
    F().AjouteLecturePlaque("XY456ZT");
    boites.answers = {zr8::ReponseNon};
    F().BoutonEnregClick();
    EXPECT_EQ(readFile(Fichier()), avant);
    boites.answers = {zr8::ReponseOui};
    F().BoutonEnregClick();
    // Four boxes for three clicks: the known plate is refused with no question, the "no" ends
    // after its question, and the "yes" is followed by the confirmation.
    EXPECT_EQ(Textes(), (std::vector<std::string>{
                            "Cette plaque est déjà en BDD",
                            "Souhaitez-vous ajouter la plaque <XY456ZT> en BDD pour la caméra Quai?",
                            "Souhaitez-vous ajouter la plaque <XY456ZT> en BDD pour la caméra Quai?",
                            "La plaque a été ajouté en BDD pour cette caméra"}));
    EXPECT_EQ(boites.shown[1].style, zr8::BoiteOuiNon);
    const std::string apres = readFile(Fichier());
    // Two records and the new one make 1719 bytes; the size is asserted first because the substr
    // calls below rely on it.
    ASSERT_EQ(apres.size(), 3u * 573);
    EXPECT_EQ(apres.substr(0, avant.size()), avant);
    EXPECT_EQ(apres.substr(avant.size()), Fiche(42, "XY456ZT", 7));
}

TEST_F(AjoutPlaques, AFailedReplaceKeepsTheFileAndSaysSo)
{
    const std::string avant = Fiche(1, "AA111AA", 1);
    writeFile(Fichier(), avant);
    // Makes the final rename fail. The file must still hold its old bytes, so new content may
    // reach it through that rename alone and not by writing in place.
    F().Renomme = [](const char*, const char*) { return -1; };
    F().AjouteLecturePlaque("XY456ZT");
    boites.answers = {zr8::ReponseOui};
    F().BoutonEnregClick();
    ASSERT_EQ(Textes().size(), 2u);
    EXPECT_EQ(Textes()[1], "La plaque n'a pas pu être ajoutée");
    EXPECT_EQ(readFile(Fichier()), avant);
}

// --- The plate alarm ---------------------------------------------------------------------------

TEST(RectangleAlarme, TheRegionFollowsThePercentagesAndTheReductionCodes)
{
    // Each zone is x and y in percent, then width and height codes: 0 is the whole, 1 three
    // quarters, 2 half and 9 a fifth. In the second case the usable height is 620 - 20 = 600, so x
    // = 200, y = 42 + 300 = 342, width 600 and height 120. No width, or no height left under the
    // title, gives no region.
    struct Cas {
        QRect image;
        int titre;
        ZonePlaque zone;
        std::optional<QRect> attendu;
    } cas[] = {
        {{10, 20, 800, 620}, 20, {50, 0, 2, 0}, QRect(410, 62, 400, 600)},
        {{0, 0, 800, 620}, 20, {25, 50, 1, 9}, QRect(200, 342, 600, 120)},
        {{0, 0, 0, 620}, 20, {50, 0, 2, 0}, std::nullopt},
        {{0, 0, 800, 20}, 20, {50, 0, 2, 0}, std::nullopt},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(RectangleAlarmePlaque(c.image, c.titre, c.zone), c.attendu) << c.zone[0] << "," << c.zone[1];
}

TEST_F(Plaques, TheAlarmCoversPaneZerosRegionAndL1PlacesOnlyAShownOne)
{
    TLecteurPrincipale& f = Fenetre();
    f.resize(1200, 900);
    f.show();
    TDAlarmePlaque alarme;
    EXPECT_EQ(alarme.TimerVisible->interval(), 1500);
    EXPECT_NEAR(alarme.windowOpacity(), 100 / 255.0, 0.01);
    BrancheL1DblClick(f, alarme);
    // Same zone as the first case of the table above: the right half of the image over its full
    // usable height.
    const int zone[4] = {50, 0, 2, 0};
    std::copy(std::begin(zone), std::end(zone), TableVoies[0].ZonePlaques);
    PlaceAlarmePlaque(f, &alarme);
    EXPECT_TRUE(alarme.isHidden()) << "pane 0 reads no plates";

    TableVoies[0].LecturePlaques = 1;
    const auto doubleClicL1 = [&] {
        QLabel* l1 = f.findChild<QLabel*>("L1");
        // ASSERT leaves just this lambda, not the test, so the lines after a call still run if the
        // label is not found.
        ASSERT_NE(l1, nullptr);
        QMouseEvent clic(QEvent::MouseButtonDblClick, QPointF(1, 1), l1->mapToGlobal(QPointF(1, 1)), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers the click before it returns, so the checks that follow need no wait.
        QApplication::sendEvent(l1, &clic);
    };
    doubleClicL1();
    EXPECT_TRUE(alarme.isHidden()) << "a hidden alarm stays hidden";
    PlaceAlarmePlaque(f, &alarme);
    ASSERT_TRUE(alarme.isVisible());
    // The alarm's geometry is in screen coordinates, so the pane area's origin is mapped to the
    // screen before comparing.
    const QPoint image = f.ZoneVoies->mapToGlobal(QPoint(0, 0));
    const int utile = f.ZoneVoies->height() - f.findChild<QLabel*>("Titre1")->height();
    EXPECT_EQ(alarme.geometry(), QRect(image.x() + f.ZoneVoies->width() / 2, image.y() + 42, f.ZoneVoies->width() / 2,
                                       utile));
    const QRect place = alarme.geometry();
    // The alarm is moved away while shown, so that finding it back at its place proves the double
    // click placed it.
    alarme.setGeometry(0, 0, 10, 10);
    doubleClicL1();
    EXPECT_EQ(alarme.geometry(), place) << "a shown alarm is placed again";
    // The timer's handler is called directly, which spares the test the 1500 ms wait.
    alarme.TimerVisibleTimer();
    EXPECT_TRUE(alarme.isHidden());
    alarme.close();
    TableVoies[0].LecturePlaques = 0;
}

// --- The real dispatcher ---------------------------------------------------------------------

TEST_F(Plaques, TheRealDispatcherHandsAReadingToTheWindowOfItsCamera)
{
    uint16_t port = 0;
    {
        // Binding to port 0 lets the system pick a free port. The socket closes at the end of this
        // block, which releases the port for the dispatcher.
        QUdpSocket essai;
        ASSERT_TRUE(essai.bind(QHostAddress::LocalHost, 0));
        port = essai.localPort();
    }
    ParametresEnregistreur enregistreur{};
    enregistreur.FixeAdresseServeur("127.0.0.2");
    enregistreur.FixePortAlarmeMonitoring(port);
    // The dispatcher learns its port from this file, so it is written before the launch.
    EcritFichier(racine / "DONNEES" / "enregistreurs_v1.dat", std::vector<ParametresEnregistreur>{enregistreur});
    zr8::bus::BusQt busQt(*bus);
    // Relays bus messages to the window's handler, as Remet does by hand in the other tests. The
    // window is the connection's context, so the link ends with it.
    QObject::connect(&busQt, &zr8::bus::BusQt::messageRecu, &F(),
                     [this](quint32 id, quint32 w, quint32 l) { F().ApplicationEvents1Message(id, w, l); });
    maintenant = Ms(14, 7, 2);
    LanceDispatcheur(racine.path(), false, false);
    // Waits for a second entry beside the test's own, since a datagram sent before the dispatcher
    // listens would be lost. The error code keeps a directory that does not exist yet from
    // throwing: it simply counts as 0 entries.
    ASSERT_TRUE(attend([&] {
        std::error_code e;
        return std::distance(fs::directory_iterator(racine / "run" / "bus", e), fs::directory_iterator()) >= 2;
    })) << "the dispatcher's endpoint";

    QUdpSocket envoi;
    // Camera 7 is the window's own, and the plate is sent raw: it has to arrive corrected to
    // AB123CD.
    envoi.writeDatagram(QByteArray("PLAQUE;7;A8123CD;"), QHostAddress::LocalHost, port);
    EXPECT_TRUE(attend([&] { return Plaque(0) == "AB123CD"; }));
    EXPECT_EQ(bips, 1);
    EXPECT_EQ(F().Liste->currentRow(), 0);
    EXPECT_TRUE(attend([&] {
        for (const auto& e : fs::directory_iterator(racine / "DONNEES"))
            if (e.path().filename().string().rfind("plaque_", 0) == 0)
                return false;
        return true;
    })) << "the hand-off file is gone";
    ArreteDispatcheur();
}

} // namespace
