// The cash-register ticket windows on Qt's offscreen platform: live and playback tickets from
// their hand-off files, the window pair and its position file, and the real zr8_dis relaying
// a loopback datagram to window 3.
#include <gtest/gtest.h>

#include <QUdpSocket>
#include <sstream>

#include "controls/contraste.h"
#include "platform/bus/qt/bus_qt.h"
#include "support/attente_qt.h"
#include "support/fake_clock.h"
#include "viewer/panes/table_voies.h"
#include "viewer/shell/donnees/d_caisses.h"
#include "viewer/shell/enregistrements_visu.h"
#include "viewer/shell/fenetres_donnees.h"
#include "viewer/shell/fenetre_lecteur_test.h"
#include "viewer/base/programmes_lecteur.h"
#include "libs/store/enregistrements/parametres_enregistreur.h"

namespace fs = std::filesystem;
using namespace zr8::test;

namespace {

// Builds one ticket record: six digits of register, nine blanks, a code padded or cut to four
// characters and one digit of type, 20 bytes in all, then the text. Leo(3, "NORM", 1, "CAISSE 3")
// starts with 000003, nine blanks and NORM1. In the tests type 1 fills the title panel and type 4
// the lines.
std::string Leo(int caisse, const char* code, int type, const std::string& texte)
{
    char entete[32];
    std::snprintf(entete, sizeof entete, "%06d%9s%-4.4s%d", caisse, "", code, type);
    return entete + texte + ";" + SeparateurTicket;
}

// Fixture for the paired ticket windows, the background of window n being n + 16. Time comes from
// the fake clock, and the style table, which is global, is filled before the windows and emptied
// after the test.
class Caisses : public FenetreLecteurTest {
protected:
    Caisses()
    {
        // A heading line, then one style row. For code GRAS the live test sees the R as red text
        // and the two OUI as bold and strike-out.
        std::istringstream codes("code\n"
                                 "GRAS\tR\tOUI\tOUI\tNON\tNON\n");
        TableCodesLeo() = LitCodesLeo(codes);
        for (int n = 1; n <= NombreFenetresSource; ++n) {
            fenetres.push_back(std::make_unique<TDCaisses>(n));
            fenetres.back()->Horloge = &horloge;
        }
        FenetrePaire::Appaire(fenetres);
    }
    ~Caisses() override { TableCodesLeo() = {}; }

    TDCaisses& F(int n) { return *fenetres[n - 1]; }
    fs::path Donnees(const std::string& nom) { return racine / "DONNEES" / nom; }
    // Addresses a single window, which lets a test show that window 4 leaves alone a ticket meant
    // for window 3.
    void Envoie(int n, MessageZr8 message, uint32_t w)
    {
        F(n).ApplicationEvents1Message(Visu().Messages[message], w, 0);
    }
    void EnvoieATous(MessageZr8 message, uint32_t w)
    {
        for (int n = 1; n <= NombreFenetresSource; ++n)
            Envoie(n, message, w);
    }

    FakeClock horloge;
    std::vector<std::unique_ptr<TDCaisses>> fenetres;
};

// Two records in one file: a title under NORM, then a text under GRAS that is split at its line
// ends into the lines PAIN and LAIT.
const std::string TicketLive = Leo(3, "NORM", 1, "CAISSE 3") + Leo(3, "GRAS", 4, "PAIN\r\nLAIT\r\n");

// Follows one window through accepted, repeated and badly sized files. Whether the file is still
// on disk tells if the window took it.
TEST_F(Caisses, ALiveTicketIsShownOnceByItsWindowAndItsFileRemoved)
{
    // The ticket itself is well formed, so the number 0 alone holds it back: it equals the initial
    // last number and passes for a repeat.
    writeFile(Donnees("caisse3_0.tmp"), TicketLive);
    EnvoieATous(MessageZr8::NEW_CAISSES, 0);
    EXPECT_TRUE(fs::exists(Donnees("caisse3_0.tmp"))) << "0 is the last number at first";

    writeFile(Donnees("caisse3_77.tmp"), TicketLive);
    EnvoieATous(MessageZr8::NEW_CAISSES, 77);
    EXPECT_FALSE(fs::exists(Donnees("caisse3_77.tmp")));
    EXPECT_EQ(F(3).Panel1->text(), "CAISSE 3");
    EXPECT_TRUE(F(3).Ligne[1]->isVisibleTo(&F(3)));
    EXPECT_EQ(F(3).Ligne[1]->text(), "LAIT");
    EXPECT_TRUE(F(3).Ligne[1]->font().bold());
    EXPECT_TRUE(F(3).Ligne[1]->font().strikeOut());
    // The code's red, in the shade of red that reads on the ticket's grey.
    const QColor rouge = F(3).Ligne[1]->palette().color(QPalette::WindowText);
    // Hue 0 means red whatever the shade, so the test fixes the colour family and a minimum
    // contrast and leaves the exact shade free.
    EXPECT_EQ(rouge.hsvHue(), 0);
    EXPECT_GE(zr8::contraste(rouge, QColor(0xDF, 0xDF, 0xDF)), zr8::ContrasteMinimal);
    EXPECT_FALSE(F(3).Ligne[2]->isVisibleTo(&F(3)));
    EXPECT_TRUE(F(3).Panel2->text().isEmpty()) << "the playback set is untouched";
    EXPECT_TRUE(F(19).Panel1->text().isEmpty()) << "backgrounds show no ticket";

    // A repeated number leaves the file where it is, whereas the OMC windows delete it in the same
    // case.
    writeFile(Donnees("caisse3_77.tmp"), Leo(3, "NORM", 1, "REPETE"));
    EnvoieATous(MessageZr8::NEW_CAISSES, 77);
    EXPECT_TRUE(fs::exists(Donnees("caisse3_77.tmp"))) << "the same number again is ignored";

    // This text is 19 bytes, 6 digits of register and 13 more, one short of the 20-byte record
    // header. The next file has 5,000 letters on top of its header, which puts it over the upper
    // limit.
    writeFile(Donnees("caisse3_78.tmp"), "0000031234567890123");
    writeFile(Donnees("caisse3_79.tmp"), Leo(3, "NORM", 1, std::string(5000, 'x')));
    EnvoieATous(MessageZr8::NEW_CAISSES, 78);
    EnvoieATous(MessageZr8::NEW_CAISSES, 79);
    EXPECT_TRUE(fs::exists(Donnees("caisse3_78.tmp"))) << "below 20 bytes";
    EXPECT_TRUE(fs::exists(Donnees("caisse3_79.tmp"))) << "above 5000 bytes";
    EXPECT_EQ(F(3).Panel1->text(), "CAISSE 3");
}

// Playback messages carry the register instead of a running number, and the file name has no
// number either. Repeats are therefore held off by time and not by comparing numbers.
TEST_F(Caisses, PlaybackTicketsGoToTheirWindowWithTheTwentyMillisecondGuard)
{
    AspectCaisses(fenetres, false);
    EXPECT_TRUE(F(3).Corps2->isVisibleTo(&F(3)));
    EXPECT_FALSE(F(3).Corps1->isVisibleTo(&F(3)));
    writeFile(Donnees("caisse_mag3.tmp"), TicketLive);
    Envoie(4, MessageZr8::MAG_CAISSES, 3);
    EXPECT_TRUE(fs::exists(Donnees("caisse_mag3.tmp"))) << "meant for window 3 only";
    Envoie(3, MessageZr8::MAG_CAISSES, 3);
    EXPECT_FALSE(fs::exists(Donnees("caisse_mag3.tmp")));
    EXPECT_EQ(F(3).Panel2->text(), "CAISSE 3");
    EXPECT_EQ(F(3).Label[0]->text(), "PAIN");

    // At 5 ms the message is ignored and the file waits. After 15 ms more, 20 have passed since
    // the last handled ticket and the same file is read. The ignored message did not restart the
    // count, or 15 ms would still be too soon.
    horloge.advance(5);
    writeFile(Donnees("caisse_mag3.tmp"), Leo(3, "NORM", 1, "SUIVANT"));
    Envoie(3, MessageZr8::MAG_CAISSES, 3);
    EXPECT_TRUE(fs::exists(Donnees("caisse_mag3.tmp"))) << "5 ms after the last one";
    horloge.advance(15);
    Envoie(3, MessageZr8::MAG_CAISSES, 3);
    EXPECT_EQ(F(3).Panel2->text(), "SUIVANT");

    AspectCaisses(fenetres, true);
    EXPECT_FALSE(F(3).Label[0]->isVisibleTo(&F(3))) << "the playback set is cleared";
    EXPECT_TRUE(F(3).Corps1->isVisibleTo(&F(3)));
}

TEST_F(Caisses, ThePairIsPlacedFromItsFileAndMovesTogether)
{
    // The four lines are left, top, height and width, so 300 then 250 gives a window 250 wide and
    // 300 high. Windows 3 and 19 share this file; window 4 has none and takes its default bounds.
    writeFile(Donnees("caisse3.ini"), "10\r\n20\r\n300\r\n250\r\n");
    for (int n : {3, 19, 4}) {
        F(n).TimerAffichageTimer();
        EXPECT_FALSE(F(n).TimerAffichage->isActive());
    }
    for (int n : {3, 19}) {
        EXPECT_EQ(F(n).pos(), QPoint(10, 20)) << n;
        EXPECT_EQ(F(n).size(), QSize(250, 300)) << n;
    }
    EXPECT_EQ(F(4).pos(), QPoint(0, 0)) << "no file";
    EXPECT_EQ(F(4).size(), QSize(400, 200));

    // A move reaches the partner through the position tick. EnDeplacement must be back at 0
    // afterwards.
    F(3).move(40, 50);
    F(3).TimerPositionTimer();
    EXPECT_EQ(F(19).pos(), QPoint(40, 50)) << "the background follows";
    EXPECT_EQ(F(19).EnDeplacement, 0);
    F(3).resize(260, 310);
    // The save tick carries the new size to the partner and writes the file, height 310 before
    // width 260.
    F(3).TimerSauveTimer();
    EXPECT_EQ(F(19).size(), QSize(260, 310));
    EXPECT_EQ(readFile(Donnees("caisse3.ini")), "40\r\n50\r\n310\r\n260\r\n");
}

TEST_F(Caisses, ClosingHidesThePairUnlessBlocked)
{
    for (int n : {3, 19}) {
        F(n).show();
        F(n).move(30, 40);
    }
    // While this is non-zero the close is refused, and the place is not saved either. Once it is
    // 0, the same close hides both windows and writes the file.
    F(3).BlocageFermeture = 1;
    F(3).close();
    EXPECT_TRUE(F(3).isVisible()) << "blocked";
    EXPECT_FALSE(fs::exists(Donnees("caisse3.ini")));
    F(3).BlocageFermeture = 0;
    F(3).close();
    EXPECT_FALSE(F(3).isVisible());
    EXPECT_FALSE(F(19).isVisible());
    EXPECT_TRUE(fs::exists(Donnees("caisse3.ini")));

    F(19).show();
    F(19).close();
    EXPECT_FALSE(F(19).isVisible());
    F(5).show();
    // The end message hides the window directly, without a call to close.
    Envoie(5, MessageZr8::FIN_DE_CAISSES, 0);
    EXPECT_FALSE(F(5).isVisible());
}

// Pane 2 links registers 3 and 17. Of these, 3 has a ticket window and gets a file; 17 is beyond
// the 16 registers and is passed over. Window 4 was moved too, but no link leads to it.
TEST_F(Caisses, TheCloseSavesThePlacesOfLinkedRegisters)
{
    {
        GardeSectionUnitaire garde(2);
        TableVoies[2].LiensCaisses.NombreCaisses = 2;
        TableVoies[2].LiensCaisses.Caisses[0].CodeCaisse = 3;
        TableVoies[2].LiensCaisses.Caisses[1].CodeCaisse = 17;
    }
    for (int n : {3, 4})
        F(n).move(12, 34);
    SauvePositionsCaissesLiees(fenetres);
    {
        // The fixture does not restore the pane table, so the links are removed here, before the
        // checks, under the pane's guard.
        GardeSectionUnitaire garde(2);
        TableVoies[2].LiensCaisses = {};
    }
    // The first 8 bytes hold left and top, two digits and a line end each; the size that follows
    // is not under test here.
    EXPECT_EQ(readFile(Donnees("caisse3.ini")).substr(0, 8), "12\r\n34\r\n");
    EXPECT_FALSE(fs::exists(Donnees("caisse4.ini"))) << "no pane links register 4";
    EXPECT_FALSE(fs::exists(Donnees("caisse17.ini"))) << "register 17 has no window";
}

// zr8_dis, started as the main window starts it, relays a loopback datagram to window 3.
TEST_F(Caisses, TheRealDispatcherHandsALiveTicketToItsWindow)
{
    uint16_t port = 0;
    {
        // The system picks the free port, and leaving the scope releases it for the dispatcher.
        QUdpSocket essai;
        ASSERT_TRUE(essai.bind(QHostAddress::LocalHost, 0));
        port = essai.localPort();
    }
    ParametresEnregistreur enregistreur{};
    enregistreur.FixeAdresseServeur("127.0.0.2");
    enregistreur.FixePortAlarmeMonitoring(port);
    EcritFichier(racine / "DONNEES" / "enregistreurs_v1.dat", std::vector<ParametresEnregistreur>{enregistreur});
    // The bus is connected to the 32 windows before the dispatcher starts, so its first message
    // already finds its receivers.
    zr8::bus::BusQt busQt(*bus);
    for (auto& f : fenetres)
        QObject::connect(&busQt, &zr8::bus::BusQt::messageRecu, f.get(),
                         [p = f.get()](quint32 id, quint32 w, quint32 l) { p->ApplicationEvents1Message(id, w, l); });
    LanceDispatcheur(racine.path(), false, false);
    // Waits for a second bus entry beside the test's own. The datagram must not leave before the
    // dispatcher is there to receive it.
    ASSERT_TRUE(attend([&] {
        std::error_code e;
        return std::distance(fs::directory_iterator(racine / "run" / "bus", e), fs::directory_iterator()) >= 2;
    })) << "the dispatcher's endpoint";

    QUdpSocket envoi;
    // On the wire the record follows the word CAISSE and a semicolon, in the same layout as Leo:
    // register, nine blanks, code NORM, type 1 and the text. It needs no closing separator.
    envoi.writeDatagram(QByteArray("CAISSE;000003         NORM1TICKET DU QUAI;"), QHostAddress::LocalHost, port);
    EXPECT_TRUE(attend([&] { return F(3).Panel1->text() == "TICKET DU QUAI"; }));
    EXPECT_TRUE(attend([&] {
        // The number after the underscore is chosen by the dispatcher, so the check looks for the
        // prefix of register 3.
        for (const auto& e : fs::directory_iterator(racine / "DONNEES"))
            if (e.path().filename().string().rfind("caisse3_", 0) == 0)
                return false;
        return true;
    })) << "the hand-off file is gone";
    ArreteDispatcheur();
}

} // namespace
