// The access keypad and measures windows on Qt's offscreen platform: live and playback events
// from their hand-off files behind the message guard, the keypad pair's position file, the
// measures lines, and the real zr8_dis relaying loopback datagrams to both.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QUdpSocket>

#include "platform/bus/qt/bus_qt.h"
#include "support/attente_qt.h"
#include "support/fake_clock.h"
#include "viewer/panes/table_voies.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/shell/donnees/d_claviers.h"
#include "viewer/shell/donnees/d_mesures.h"
#include "viewer/shell/enregistrements_visu.h"
#include "viewer/shell/fenetre_lecteur_test.h"
#include "viewer/base/programmes_lecteur.h"
#include "libs/store/enregistrements/parametres_enregistreur.h"

namespace fs = std::filesystem;
using namespace zr8::test;

namespace {

// Makes the 32 paired windows of either class, n and n + 16 belonging together. The clock is
// handed to the constructor, so it must already exist and must outlive the windows.
template <class Fenetre> std::vector<std::unique_ptr<Fenetre>> Paires(zr8::Clock* horloge)
{
    std::vector<std::unique_ptr<Fenetre>> fenetres;
    for (int n = 1; n <= 32; ++n)
        fenetres.push_back(std::make_unique<Fenetre>(n, horloge));
    FenetrePaire::Appaire(fenetres);
    return fenetres;
}

// Fixture for keypad and measures windows on a shared fake clock. Keypad windows recognise their
// events by access point name, measures windows by the camera of their pane, and the constructor
// sets up two of each.
class ClaviersMesures : public FenetreLecteurTest {
protected:
    ClaviersMesures() : claviers(Paires<TDClaviers>(&horloge)), mesures(Paires<TDMesures>(&horloge))
    {
        // Wall time for the captions is fixed separately from horloge, which drives the message
        // guard. Advancing the guard's clock therefore leaves the expected caption unchanged.
        for (auto& f : claviers)
            f->Maintenant = [] { return std::time_t{1765000000}; };
        claviers[0]->NomAcces = "Porte A";
        claviers[1]->NomAcces = "Porte B";
        for (int voie : {0, 1}) {
            GardeSectionUnitaire garde(voie);
            // Panes 0 and 1 get cameras 5 and 6, so measures window 1 reads mesures_5.tmp and
            // window 2 reads mesures_6.tmp.
            TableVoies[voie].NumeroCamera = 5 + voie;
        }
    }
    ~ClaviersMesures() override
    {
        for (int voie : {0, 1}) {
            GardeSectionUnitaire garde(voie);
            TableVoies[voie].NumeroCamera = -1;
        }
    }

    fs::path Donnees(const std::string& nom) { return racine / "DONNEES" / nom; }
    // The first parameter is sent as 0; the second, l, carries the file number that playback
    // measures need.
    template <class Fenetre> void Envoie(Fenetre& f, MessageZr8 message, uint32_t l = 0)
    {
        f.ApplicationEvents1Message(Visu().Messages[message], 0, l);
    }
    // 20 ms later, past the guard.
    template <class Fenetre> void EnvoiePlusTard(Fenetre& f, MessageZr8 message, uint32_t l = 0)
    {
        horloge.advance(20);
        Envoie(f, message, l);
    }
    std::string Memo(QPlainTextEdit* memo) { return memo->toPlainText().toStdString(); }

    // Must come first among the members: the constructor passes its address while building the two
    // window lists, and it has to be destroyed after them.
    FakeClock horloge;
    std::vector<std::unique_ptr<TDClaviers>> claviers;
    std::vector<std::unique_ptr<TDMesures>> mesures;
};

// The file holds an event for each door, and the last line decides whose it is. Window A therefore
// leaves it for window B, and the window that accepts it deletes it.
TEST_F(ClaviersMesures, AKeypadEventWaitsForTheVisibleWindowOfItsPoint)
{
    TDClaviers &a = *claviers[0], &b = *claviers[1];
    writeFile(Donnees("clavier.tmp"), "CLAVIER;Porte A;Code 1;Ouverte;\r\nCLAVIER;Porte B;Badge 7;Refus;\r\n");
    EnvoiePlusTard(b, MessageZr8::NEW_CLAVIER);
    EXPECT_TRUE(fs::exists(Donnees("clavier.tmp"))) << "a hidden window reads nothing";
    a.show();
    b.show();
    EnvoiePlusTard(a, MessageZr8::NEW_CLAVIER);
    EXPECT_TRUE(fs::exists(Donnees("clavier.tmp"))) << "the last line is B's";
    EXPECT_TRUE(a.Panel1->text().isEmpty());
    EnvoiePlusTard(b, MessageZr8::NEW_CLAVIER);
    EXPECT_FALSE(fs::exists(Donnees("clavier.tmp")));
    EXPECT_EQ(Memo(b.Memo1), "Badge 7\nRefus");
    std::tm t{};
    const std::time_t instant = 1765000000;
    // The expected caption goes through the local time zone, like a wall clock, so the test holds
    // wherever it runs. Months count from 0 and years from 1900, hence the two additions.
    localtime_r(&instant, &t);
    char attendu[64];
    std::snprintf(attendu, sizeof attendu, "le %02d/%02d/%04d \u00e0 %02d:%02d:%02d", t.tm_mday, t.tm_mon + 1,
                  t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
    EXPECT_EQ(b.Panel1->text(), QString::fromUtf8(attendu));
    EXPECT_TRUE(b.Memo2->toPlainText().isEmpty()) << "the playback set is untouched";

    // Playback: the position of the event in the caption; the text window of a pair only.
    AspectClaviers(claviers, false);
    EXPECT_FALSE(a.isVisible()) << "entering playback hides the windows";
    a.show();
    claviers[16]->show();
    // In playback the caption is taken from this recorder position and not from the wall clock set
    // in the fixture.
    ModifiePositionMagneto([](PositionLecture& p) {
        p.DateMagneto = "14-12-2026";
        p.Heure = 10;
        p.Minute = 7;
        p.Seconde = 33;
    });
    writeFile(Donnees("clavier_mag.tmp"), "CLAVIER;Porte A;Code 1234;Ouverte;");
    EnvoiePlusTard(*claviers[16], MessageZr8::MAG_CLAVIER);
    EXPECT_TRUE(fs::exists(Donnees("clavier_mag.tmp"))) << "a background reads nothing";
    EnvoiePlusTard(a, MessageZr8::MAG_CLAVIER);
    EXPECT_EQ(a.Panel2->text(), QString::fromUtf8("le 14-12-2026 \u00e0 10:07:33"));
    EXPECT_EQ(Memo(a.Memo2), "Code 1234\nOuverte");
    EXPECT_TRUE(a.Memo2->isVisibleTo(&a));
    EXPECT_FALSE(a.Memo1->isVisibleTo(&a));
    VideClaviersLecture();
    EXPECT_TRUE(a.Memo2->toPlainText().isEmpty()) << "Play empties the playback set";
}

// Checks the limits of the guard at 0, 10 and 20 ms. The time counts from the last message
// handled, whichever of the live and playback kinds arrives next.
TEST_F(ClaviersMesures, TheGuardIgnoresAMessageOneToNineteenMillisecondsAfterTheLastOne)
{
    TDClaviers& a = *claviers[0];
    a.show();
    const auto ecrit = [&](const char* texte) {
        writeFile(Donnees("clavier.tmp"), std::string("CLAVIER;Porte A;") + texte + ";x;");
    };
    ecrit("premier");
    EnvoiePlusTard(a, MessageZr8::NEW_CLAVIER);
    ecrit("dix ms");
    horloge.advance(10);
    Envoie(a, MessageZr8::MAG_CLAVIER);
    EXPECT_TRUE(fs::exists(Donnees("clavier.tmp"))) << "both messages share the guard";
    EXPECT_EQ(Memo(a.Memo1), "premier\nx");
    Envoie(a, MessageZr8::NEW_CLAVIER);
    EXPECT_TRUE(fs::exists(Donnees("clavier.tmp")));
    // Two messages were ignored at 10 ms without restarting the guard, so 10 ms more make 20 since
    // the handled one and the waiting file is read.
    horloge.advance(10);
    Envoie(a, MessageZr8::NEW_CLAVIER);
    EXPECT_EQ(Memo(a.Memo1), "dix ms\nx") << "20 ms after the last handled one";
    // With no time elapsed the message is accepted: the guard blocks from 1 ms, so two messages in
    // the same millisecond both pass.
    ecrit("meme milliseconde");
    Envoie(a, MessageZr8::NEW_CLAVIER);
    EXPECT_EQ(Memo(a.Memo1), "meme milliseconde\nx");

    // The measures windows keep the same rule: 10 ms after "a", the line "b" is not taken.
    TDMesures& m = *mesures[0];
    writeFile(Donnees("mesures_5.tmp"), "ZR8_MESURES;5;1;a;");
    EnvoiePlusTard(m, MessageZr8::NEW_MESURES);
    writeFile(Donnees("mesures_5.tmp"), "ZR8_MESURES;5;1;b;");
    horloge.advance(10);
    Envoie(m, MessageZr8::NEW_MESURES);
    EXPECT_EQ(Memo(m.Memo1), "a");
}

TEST_F(ClaviersMesures, TheKeypadPairTakesThePlaceOfItsFile)
{
    // Height comes before width, so 237 then 247 gives a window 247 wide and 237 high, for the
    // text window and its background alike.
    writeFile(Donnees("clavier3.ini"), "100\r\n50\r\n237\r\n247\r\n");
    for (int n : {3, 19}) {
        claviers[n - 1]->TimerAffichageTimer();
        EXPECT_EQ(claviers[n - 1]->pos(), QPoint(100, 50)) << n;
        EXPECT_EQ(claviers[n - 1]->size(), QSize(247, 237)) << n;
    }
    claviers[3]->move(7, 8);
    claviers[3]->TimerAffichageTimer();
    EXPECT_EQ(claviers[3]->pos(), QPoint(7, 8)) << "no file: the bounds stay";
    EXPECT_EQ(claviers[0]->TimerAffichage->interval(), 1500);

    // A place left of the screen edge is legal and is written with its sign. The list starts at 0,
    // so claviers[2] is window 3 and claviers[18] its background.
    claviers[2]->move(-20, 30);
    SauvePositionClavier(*claviers[2]);
    EXPECT_EQ(readFile(Donnees("clavier3.ini")), "-20\r\n30\r\n237\r\n247\r\n");
    claviers[2]->show();
    claviers[2]->close();
    EXPECT_FALSE(claviers[2]->isVisible());
    EXPECT_FALSE(claviers[18]->isVisible());
}

// A measures text gives the camera, the line number from 1 and the content. One file replaces one
// line and leaves the others, so the order of the calls below matters.
TEST_F(ClaviersMesures, EachMeasuresFileSetsOneLineOfItsPanesWindow)
{
    TDMesures &m = *mesures[0], &m2 = *mesures[1];
    // Writes a live file, sends the message past the guard and requires the file to be gone, even
    // when its content changes nothing.
    const auto live = [&](TDMesures& f, int camera, const std::string& contenu) {
        writeFile(Donnees("mesures_" + std::to_string(camera) + ".tmp"), contenu);
        EnvoiePlusTard(f, MessageZr8::NEW_MESURES);
        EXPECT_FALSE(fs::exists(Donnees("mesures_" + std::to_string(camera) + ".tmp")));
    };
    live(m, 5, "ZR8_MESURES;5;3;trois;\r\n");
    EXPECT_EQ(Memo(m.Memo1), " \n \ntrois");
    live(m, 5, "ZR8_MESURES;5;1;un;\r\n");
    EXPECT_EQ(Memo(m.Memo1), "un\n \ntrois");
    live(m, 5, "ZR8_MESURES;5;2\r\n");
    EXPECT_EQ(Memo(m.Memo1), "un\n \ntrois") << "no text: unchanged, the file deleted";
    // A line is cut at 1,400 characters: of the 1,450 sent, the last 50 are dropped.
    live(m2, 6, "ZR8_MESURES;6;1;" + std::string(1450, 'x') + ";\r\n");
    EXPECT_EQ(Memo(m2.Memo1), std::string(1400, 'x')) << "pane 1's camera 6";
    // Line number 0 with an empty text clears the whole memo.
    live(m, 5, "ZR8_MESURES;5;0;;");
    EXPECT_TRUE(m.Memo1->toPlainText().isEmpty());

    AspectMesures(mesures, false);
    // The playback name holds the pane, counted from 0, then the number sent in the message, so
    // window 1 looks for pane 0 and number 9999.
    writeFile(Donnees("mesures_mag_0_9999.tmp"), "ZR8_MESURES;5;2;" + std::string(1450, 'y') + ";");
    EnvoiePlusTard(m, MessageZr8::MAG_MESURES, 9999);
    EXPECT_FALSE(fs::exists(Donnees("mesures_mag_0_9999.tmp")));
    EXPECT_EQ(Memo(m.Memo2), " \n" + std::string(1400, 'y'));
    EXPECT_TRUE(m.Memo2->isVisibleTo(&m));
    EXPECT_FALSE(m.Memo1->isVisibleTo(&m));
    // Index 16 is window 17, and the file name matches the pane it would have, so the refusal
    // comes from its being a background.
    writeFile(Donnees("mesures_mag_16_1.tmp"), "ZR8_MESURES;5;1;z;");
    EnvoiePlusTard(*mesures[16], MessageZr8::MAG_MESURES, 1);
    EXPECT_TRUE(fs::exists(Donnees("mesures_mag_16_1.tmp"))) << "backgrounds read nothing";
}

TEST_F(ClaviersMesures, TheBrandingMarkerTakesTheScrollBarsAway)
{
    EXPECT_EQ(mesures[0]->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    // The file is empty because its presence is what counts. It is looked up on construction, so a
    // new window is built after writing it; the fixture's window, made earlier, has the usual
    // scroll bars.
    writeFile(racine / "varnok.ini", "");
    TDMesures marque(1, &horloge);
    EXPECT_EQ(marque.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(marque.Memo2->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(marque.windowFlags() & Qt::FramelessWindowHint);
}

// zr8_dis, started as the main window starts it, relays loopback datagrams to both windows.
TEST_F(ClaviersMesures, TheRealDispatcherHandsKeypadAndMeasuresEventsOver)
{
    uint16_t port = 0;
    {
        QUdpSocket essai;
        ASSERT_TRUE(essai.bind(QHostAddress::LocalHost, 0));
        port = essai.localPort();
    }
    ParametresEnregistreur enregistreur{};
    enregistreur.FixeAdresseServeur("127.0.0.2");
    enregistreur.FixePortAlarmeMonitoring(port);
    EcritFichier(racine / "DONNEES" / "enregistreurs_v1.dat", std::vector<ParametresEnregistreur>{enregistreur});
    zr8::bus::BusQt busQt(*bus);
    TDClaviers& clavier = *claviers[0];
    TDMesures& mesure = *mesures[0];
    // The keypad window must be visible before the datagram arrives, since a hidden one leaves its
    // file unread. The measures window is not shown and still takes its event.
    clavier.show();
    QObject::connect(&busQt, &zr8::bus::BusQt::messageRecu, &clavier,
                     [&](quint32 id, quint32 w, quint32 l) { clavier.ApplicationEvents1Message(id, w, l); });
    QObject::connect(&busQt, &zr8::bus::BusQt::messageRecu, &mesure,
                     [&](quint32 id, quint32 w, quint32 l) { mesure.ApplicationEvents1Message(id, w, l); });
    LanceDispatcheur(racine.path(), false, false);
    // The second entry is the dispatcher's; until it appears, a datagram could be lost.
    ASSERT_TRUE(attend([&] {
        std::error_code e;
        return std::distance(fs::directory_iterator(racine / "run" / "bus", e), fs::directory_iterator()) >= 2;
    })) << "the dispatcher's endpoint";

    QUdpSocket envoi;
    horloge.advance(20); // past the guard
    envoi.writeDatagram(QByteArray("CLAVIER;Porte A;Code 1234;Ouverte;"), QHostAddress::LocalHost, port);
    EXPECT_TRUE(attend([&] { return clavier.Memo1->toPlainText() == "Code 1234\nOuverte"; }));
    horloge.advance(20);
    envoi.writeDatagram(QByteArray("ZR8_MESURES;5;2;21,5 C;"), QHostAddress::LocalHost, port);
    EXPECT_TRUE(attend([&] { return mesure.Memo1->toPlainText() == " \n21,5 C"; }));
    EXPECT_TRUE(attend([&] { return !fs::exists(Donnees("clavier.tmp")) && !fs::exists(Donnees("mesures_5.tmp")); }))
        << "the hand-off files are gone";
    ArreteDispatcheur();
}

} // namespace
