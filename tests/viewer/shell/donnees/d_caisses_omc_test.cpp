// The OMC ticket windows on Qt's offscreen platform: blocks from their hand-off files, the
// properties file and dialog (scripted), the display modes on an injected clock, and the real
// zr8_dis relaying a loopback datagram to window 3.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QUdpSocket>

#include "platform/bus/qt/bus_qt.h"
#include "records_omc.h"
#include "support/attente_qt.h"
#include "support/fake_clock.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/shell/donnees/d_caisses_omc.h"
#include "viewer/shell/donnees/d_prop_ticket_omc.h"
#include "viewer/shell/enregistrements_visu.h"
#include "viewer/shell/fenetre_lecteur_test.h"
#include "viewer/base/programmes_lecteur.h"
#include "libs/store/enregistrements/parametres_enregistreur.h"

namespace fs = std::filesystem;
using namespace zr8::test;
using namespace omc_test;

namespace {

// Fixture with 32 windows on one fake clock. Window n, from 1 to 16, shows the text of register n
// and window n + 16 is its background, so register 3 owns windows 3 and 19. Tests call the timer
// handlers directly and advance the clock by hand, so no display rule depends on real waiting.
class CaissesOMC : public FenetreLecteurTest {
protected:
    CaissesOMC()
    {
        for (int n = 1; n <= 32; ++n) {
            fenetres.push_back(std::make_unique<TDCaissesOMC>(n));
            fenetres.back()->Horloge = &horloge;
        }
        // Pairing comes after the loop because the partner of window 3 is window 19, sixteen
        // places further on in the vector.
        FenetrePaire::Appaire(fenetres);
        // The dialog result is a global, so it is reset here to keep one test's outcome from
        // reaching the next.
        ResultatProprietes = 0;
    }
    ~CaissesOMC() override
    {
        // The scripted hooks outlive the fixture, and one of them captures a test's local vector
        // by reference. They are put back here so that no later test can call into a dead stack
        // frame.
        ReinitialiseSelecteursOMC();
        NombreVoiesMosaique = 0;
        // Panes 0 to 2 cover the entries that the tests link, 1 and 2. The pane table is global,
        // so a link left behind would make a window of the next test appear.
        for (int voie = 0; voie < 3; ++voie) {
            GardeSectionUnitaire garde(voie);
            TableVoies[voie].CodeCaisseOmc = 0;
            TableVoies[voie].LiensCaisses = {};
        }
    }

    // Numbers start at 1 and the vector at 0, so F(19) is fenetres[18]. n must stay within 1 to
    // 32, as nothing checks it.
    TDCaissesOMC& F(int n) { return *fenetres[n - 1]; }
    fs::path Donnees(const std::string& nom) { return racine / "DONNEES" / nom; }
    // Delivers the message to the 32 windows in turn, as the bus does, so the windows have to sort
    // out for themselves which one it concerns.
    void EnvoieATous(MessageZr8 message, uint32_t w, uint32_t l)
    {
        for (auto& f : fenetres)
            f->ApplicationEvents1Message(Visu().Messages[message], w, l);
    }
    // The file has to exist before the message goes out, because the message carries just the
    // number k and the register code. Use a new k for each block that must be shown: a number
    // repeated straight away is dropped.
    void Live(int k, const Record& r)
    {
        writeFile(Donnees("omc_" + std::to_string(k) + ".tmp"), r.Octets());
        EnvoieATous(MessageZr8::NEW_OMC, k, r.code);
    }
    // Sets the block kind and text and leaves the other fields at the Record defaults, including
    // the register code, which the tests expect to lead to window 3.
    static Record Bloc(int32_t genre, const std::string& texte)
    {
        Record r;
        r.genre = genre;
        r.texte = texte;
        return r;
    }
    // Links a pane to a register under that pane's guard. The label is cut to 20 characters plus
    // the terminator; code 0 with an empty label undoes the link.
    static void Voie(int voie, int32_t code, const char* libelle)
    {
        GardeSectionUnitaire garde(voie);
        TableVoies[voie].CodeCaisseOmc = code;
        std::snprintf(TableVoies[voie].LiensCaisses.Caisses[0].NomCaisse, 21, "%s", libelle);
    }
    // Writes a properties file in which the place, opacity, body section, minutes and mode vary.
    // The fixed 300 and 250 are height then width, so a window that loads it becomes 250 wide and
    // 300 high.
    void EcritProprietes(int n, int32_t gauche, int32_t haut, int32_t temps, int32_t mode,
                         const std::string& corps = SectionDefaut(), int32_t opacite = 200)
    {
        writeFile(Donnees("omc" + std::to_string(n) + ".ini"),
                  Proprietes(gauche, haut, 300, 250, opacite, SectionDefaut(), corps, SectionDefaut(), temps, mode));
    }

    // Declared before the windows so that it is destroyed after them; they hold a plain pointer to
    // it.
    FakeClock horloge;
    std::vector<std::unique_ptr<TDCaissesOMC>> fenetres;
};

// Sends numbered blocks to one register and checks what each changes. The numbers climb from 5 to
// 8 so that a refusal can be put down to the case under test and not to an old number.
TEST_F(CaissesOMC, LiveBlocksFillTheWindowOfTheirRegister)
{
    // The first header line keeps its tab and goes whole into one label. The second is split at
    // the tab, with "Caisse 3" on the left and "10:42" on the right.
    Live(5, Bloc(BlocEntete, "MAGASIN\tN 12\nCaisse 3\t10:42\n"));
    EXPECT_FALSE(fs::exists(Donnees("omc_5.tmp")));
    EXPECT_EQ(F(3).Entete1G->text(), "MAGASIN\tN 12");
    EXPECT_EQ(F(3).Entete2G->text(), "Caisse 3");
    EXPECT_EQ(F(3).Entete2D->text(), "10:42");
    EXPECT_EQ(F(3).Entete2D->x(), F(3).Entete->width() - F(3).Entete2D->width() - 33) << "right-aligned";
    EXPECT_EQ(F(19).Entete1G->text(), "") << "the background shows no text";
    EXPECT_EQ(F(4).Entete1G->text(), "");

    Record corps = Bloc(BlocCorps, "PAIN\t1.20\nLAIT\t0.95\n");
    // The explicit length of 4 matters: built from the literal alone, the string would end at the
    // first zero byte. The first byte set to 1 gives the bold checked below.
    corps.styles = std::string("\1\0\0\0", 4);
    corps.force = true;
    // Red sits in the low byte of these colour integers, so 0x0000FF is expected back as
    // QColor(255, 0, 0).
    corps.couleur = 0x0000FF;
    Live(6, corps);
    EXPECT_EQ(F(3).Gauche[0]->text(), "PAIN\t1.20") << "a whole line, then a split one";
    EXPECT_EQ(F(3).Gauche[1]->text(), "LAIT");
    EXPECT_EQ(F(3).Droite[1]->text(), "0.95");
    EXPECT_TRUE(F(3).Droite[1]->isVisibleTo(&F(3)));
    EXPECT_FALSE(F(3).Gauche[2]->isVisibleTo(&F(3)));
    EXPECT_TRUE(F(3).Gauche[0]->font().bold());
    EXPECT_EQ(F(3).Gauche[0]->font().pointSize(), 10);
    EXPECT_EQ(F(3).Gauche[0]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // The body keeps a right margin of 28 pixels where the header keeps 33.
    EXPECT_EQ(F(3).Droite[1]->x(), F(3).Corps->width() - F(3).Droite[1]->width() - 28);

    // REPETE is a single line, so showing it would bring the line count from 2 down to 1. The
    // count staying at 2 proves that the block was consumed without being displayed.
    writeFile(Donnees("omc_6.tmp"), Bloc(BlocCorps, "REPETE\n").Octets());
    EnvoieATous(MessageZr8::NEW_OMC, 6, 3);
    EXPECT_FALSE(fs::exists(Donnees("omc_6.tmp"))) << "the same number again is deleted";
    EXPECT_EQ(F(3).Ticket().NombreLignes, 2) << "unshown";

    // Number 7 is new and the register is right, so the cut to 958 bytes is the sole reason for
    // refusal. Unlike a repeated number, a file of the wrong length is left on disk.
    writeFile(Donnees("omc_7.tmp"), Bloc(BlocCorps, "COURT\n").Octets().substr(0, 958));
    EnvoieATous(MessageZr8::NEW_OMC, 7, 3);
    EXPECT_TRUE(fs::exists(Donnees("omc_7.tmp"))) << "a 958-byte file stays";
    EXPECT_EQ(F(3).Ticket().NombreLignes, 2);

    // An erase block carries no text and empties the body and the header together.
    Live(8, Bloc(BlocEfface, ""));
    EXPECT_FALSE(F(3).Gauche[0]->isVisibleTo(&F(3)));
    EXPECT_EQ(F(3).Entete1G->text(), "");
}

// Playback files carry the register and the number in their name, omc_mag_3_77 being register 3
// and number 77. The message gives the same two values, number first.
TEST_F(CaissesOMC, PlaybackBlocksShowOncePerNumber)
{
    writeFile(Donnees("omc_mag_3_77.tmp"), Bloc(BlocPied, "TOTAL\t2.15").Octets());
    EnvoieATous(MessageZr8::MAG_OMC, 77, 3);
    EXPECT_EQ(F(3).Pied1G->text(), "TOTAL");
    EXPECT_EQ(F(3).Pied1D->text(), "2.15");
    EXPECT_FALSE(fs::exists(Donnees("omc_mag_3_77.tmp")));
    // Same register and same number with another text: TOTAL staying in place shows that the
    // window remembers the last playback number.
    writeFile(Donnees("omc_mag_3_77.tmp"), Bloc(BlocPied, "ENCORE").Octets());
    EnvoieATous(MessageZr8::MAG_OMC, 77, 3);
    EXPECT_EQ(F(3).Pied1G->text(), "TOTAL") << "the last number is not shown twice";

    VideTicketsOMC();
    EXPECT_EQ(F(3).Pied1G->text(), "") << "the playback controls empty every window";
}

// Register 3 has no file and register 4 has one of 878 bytes, and the loop expects the same
// outcome from both: bounds left alone on loading, then a complete default file on saving.
TEST_F(CaissesOMC, AMissingOrWrongLengthFileGetsTheDefaultsWithTheWindowsPlace)
{
    writeFile(Donnees("omc4.ini"), std::string(878, '\7'));
    for (int n : {3, 4}) {
        F(n).move(40, 50);
        F(n).resize(320, 480);
        F(n).TimerAffichageTimer();
        EXPECT_EQ(F(n).pos(), QPoint(40, 50)) << "TimerAffichage changes nothing";
        F(n).SauveProprietesOMC();
        // The place is written as left, top, height, width, so a window resized to 320 by 480
        // gives 480 then 320. The defaults that follow are opacity 50, 3 minutes and mode 1,
        // manual.
        EXPECT_EQ(readFile(Donnees("omc" + std::to_string(n) + ".ini")),
                  Proprietes(40, 50, 480, 320, 50, SectionDefaut(), SectionDefaut(), SectionDefaut(), 3, 1));
    }

    // Opacity 0x1C8 is 456, more than a byte can hold. The window keeps the low byte 0xC8, which
    // is 200, and so gets an opacity of 200 / 255.
    EcritProprietes(5, 11, 22, 4, 2, Section(0xFFFFFF, "Arial", 12, SansStyle, 0x00FF00), 0x1C8);
    // Window 21 is the background of register 5 and reads the same omc5.ini as window 5.
    F(21).TimerAffichageTimer();
    EXPECT_EQ(F(21).pos(), QPoint(11, 22));
    EXPECT_EQ(F(21).size(), QSize(250, 300));
    EXPECT_DOUBLE_EQ(F(21).windowOpacity(), 0xC8 / 255.0) << "the opacity's low byte";
    EXPECT_EQ(F(21).Corps->viewport()->palette().color(QPalette::Window), QColor(0, 255, 0));
    F(5).TimerAffichageTimer();
    // The key is an integer with red in its low byte, so 0x00FFFE reads as red 0xFE, green 0xFF,
    // blue 0x00. The text window wears this key, while the section's own green appears on the
    // background window.
    EXPECT_EQ(F(5).Entete->palette().color(QPalette::Window), QColor(0xFE, 0xFF, 0x00)) << "white text: key 0x00FFFE";
    EXPECT_EQ(F(5).Proprietes.ModeAffichage(), 2);
}

// Opens the dialog on register 3 and validates for the 16 registers. Style, opacity, minutes and
// mode must reach the 16 files, while a register with a stored place, here 9, must keep it.
TEST_F(CaissesOMC, TheDialogLoadsTheFileAndValidatesForAllRegisters)
{
    EcritProprietes(3, 7, 8, 4, 0, Section(0x0000FF, "Courier New", 14, std::string("\1\0\0\1", 4), 0x112233));
    EcritProprietes(9, 90, 91, 1, 1);
    std::vector<std::string> lu;
    // Takes the place of the modal run. The shown values are copied first, because the setters
    // just after overwrite them; QJBouton3 then applies the new ones to the whole set of
    // registers.
    SelecteursProprietesOMC().Execute = [&](TDPropTicketOMC& d) {
        lu = {std::to_string(d.Opacite->value()), d.PoliceDetail->font().family().toStdString(),
              std::to_string(d.PoliceDetail->font().pointSize()), d.PoliceDetail->font().bold() ? "gras" : "",
              d.PoliceDetail->font().strikeOut() ? "barre" : "", std::to_string(d.CouleurFond(2)),
              d.TempsAffichage->text().toStdString(), std::to_string(d.ModeAffichage->currentIndex()),
              d.windowTitle().toStdString()};
        d.Opacite->setValue(150);
        d.TempsAffichage->setText("12");
        d.ModeAffichage->setCurrentIndex(2);
        d.QJBouton3Click();
    };
    Live(1, Bloc(BlocCorps, "A EFFACER\n"));
    QMouseEvent clic(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::NoButton,
                     Qt::NoModifier);
    // sendEvent delivers the right-button release synchronously, so the dialog has run and lu is
    // filled when it returns.
    QCoreApplication::sendEvent(F(3).Entete, &clic);
    EXPECT_EQ(lu, (std::vector<std::string>{"200", "Courier New", "14", "gras", "barre", std::to_string(0x112233),
                                            "4", "0", "Propriétés Caisse N°3"}));
    for (int n = 1; n <= 16; ++n) {
        const auto p = ProprietesTicketOMC::Lit(readFile(Donnees("omc" + std::to_string(n) + ".ini")));
        ASSERT_TRUE(p) << n;
        EXPECT_EQ(p->Opacite(), 150) << n;
        EXPECT_EQ(p->TempsAffichage(), 12) << n;
        EXPECT_EQ(p->ModeAffichage(), 2) << n;
        EXPECT_EQ(p->Section(SectionCorps).NomPolice, "Courier New") << n;
        EXPECT_TRUE(p->Section(SectionCorps).Barre) << n;
        EXPECT_EQ(p->Section(SectionCorps).CouleurFond, 0x112233) << n;
        // Register 9 had a file at 90, 91 and must still be there. The others had none and get 0,
        // 0. Register 3, whose dialog was open, is left out of this check.
        const std::pair<int, int> place = n == 9 ? std::pair{90, 91} : std::pair{0, 0};
        if (n != 3) {
            EXPECT_EQ(std::pair(p->Gauche(), p->Haut()), place) << n << " keeps its own place";
        }
    }
    EXPECT_EQ(F(25).Proprietes.Opacite(), 150) << "the background of register 9 took the block";
    EXPECT_TRUE(F(3).TimerEfface->isActive()) << "the ticket is cleared 50 ms later";
    // The background's load timer is rearmed at 50 ms, which makes it read the rewritten file soon
    // after the validation.
    EXPECT_EQ(F(19).TimerAffichage->interval(), 50);
    EXPECT_TRUE(F(19).TimerAffichage->isActive());
}

// The first opening validates with QJBouton1, which leaves a file on disk and a result of 0. The
// second is closed by its frame and must leave result -1, the same file and the same ticket.
TEST_F(CaissesOMC, ClosingTheDialogByItsFrameChangesNothing)
{
    SelecteursProprietesOMC().Execute = [](TDPropTicketOMC& d) { d.QJBouton1Click(); };
    F(3).OuvreProprietesOMC();
    ASSERT_EQ(ResultatProprietes, 0);
    // Validation armed this timer. Stopped here, it can neither clear the GARDE ticket nor spoil
    // the later check that closing does not arm it.
    F(3).TimerEfface->stop();
    Live(1, Bloc(BlocCorps, "GARDE\n"));
    const std::string avant = readFile(Donnees("omc3.ini"));

    SelecteursProprietesOMC().Execute = [](TDPropTicketOMC& d) {
        d.Opacite->setValue(250);
        d.close();
    };
    // The place is part of the file, so after this move even a save with unchanged settings would
    // alter it. The comparison with avant therefore catches any write.
    F(3).move(77, 88);
    F(3).OuvreProprietesOMC();
    EXPECT_EQ(ResultatProprietes, -1);
    EXPECT_FALSE(F(3).TimerEfface->isActive());
    EXPECT_EQ(F(3).Gauche[0]->text(), "GARDE");
    EXPECT_EQ(readFile(Donnees("omc3.ini")), avant);
}

// Each picker is replaced by a function that edits its arguments and returns true for accepted.
// The font goes to the footer and the colour to the header, so the body still has Tahoma as a
// control.
TEST_F(CaissesOMC, ThePickersChangeFontsAndColours)
{
    SelecteursProprietesOMC().Police = [](QFont& police, int32_t& couleur, QWidget*) {
        police.setFamily("Arial");
        police.setPointSize(16);
        police.setItalic(true);
        couleur = 0x00FFFF;
        return true;
    };
    SelecteursProprietesOMC().Couleur = [](int32_t& couleur, QWidget*) {
        couleur = 0x345678;
        return true;
    };
    SelecteursProprietesOMC().Execute = [](TDPropTicketOMC& d) {
        d.PoliceClick(SectionPied);
        d.FondClick(SectionEntete);
        d.QJBouton1Click();
    };
    F(2).OuvreProprietesOMC();
    const auto p = ProprietesTicketOMC::Lit(readFile(Donnees("omc2.ini")));
    ASSERT_TRUE(p);
    // The footer takes the picked text colour, font, size and italic, and keeps its 0xDFDFDF
    // background because FondClick was called for the header alone.
    EXPECT_EQ(p->Section(SectionPied), (StyleSectionOMC{0x00FFFF, "Arial", 16, false, true, false, false, 0xDFDFDF}));
    EXPECT_EQ(p->Section(SectionEntete).CouleurFond, 0x345678);
    EXPECT_EQ(p->Section(SectionCorps).NomPolice, "Tahoma");
}

// Goes through the three modes with registers 3, 4 and 5, the last argument of EcritProprietes
// being 0 for automatic, 2 for visible and 1 for manual. The file must be loaded by
// TimerAffichageTimer before the mode counts.
TEST_F(CaissesOMC, DisplayModesFollowTheClockAndThePanes)
{
    // Automatic, 3 minutes: a ticket shows the pair; it goes 3 minutes after.
    EcritProprietes(3, 0, 0, 3, 0);
    F(3).TimerAffichageTimer();
    Live(1, Bloc(BlocCorps, "X\n"));
    EXPECT_TRUE(F(3).isVisible());
    EXPECT_TRUE(F(19).isVisible());
    F(19).TimerAffichageTimer();
    // The limit is strict: at 180,000 ms, exactly 3 minutes, the ticket still shows, and one
    // second more hides it. Both windows get their own tick, since the hiding is done there.
    horloge.advance(180'000);
    F(3).TimerPositionTimer();
    EXPECT_TRUE(F(3).isVisible()) << "exactly 3 minutes";
    horloge.advance(1'000);
    F(3).TimerPositionTimer();
    F(19).TimerPositionTimer();
    EXPECT_FALSE(F(3).isVisible());
    EXPECT_FALSE(F(19).isVisible());

    // Always visible: exactly while a displayed pane has the register.
    EcritProprietes(4, 0, 0, 3, 2);
    F(4).TimerAffichageTimer();
    F(4).TimerPositionTimer();
    EXPECT_FALSE(F(4).isVisible());
    // Panes count from 0, so pane 2 is the third one. A mosaic of 2 displays panes 0 and 1 and
    // leaves it out; a mosaic of 4 includes it.
    Voie(2, 4, "CAISSE QUATRE");
    NombreVoiesMosaique = 2;
    F(4).TimerPositionTimer();
    EXPECT_FALSE(F(4).isVisible()) << "pane 2 is not on screen";
    NombreVoiesMosaique = 4;
    F(4).TimerPositionTimer();
    EXPECT_TRUE(F(4).isVisible());
    EXPECT_EQ(F(4).windowTitle(), "CAISSE QUATRE");

    // Manual: hidden once no pane shows the register; closing hides the pair.
    EcritProprietes(5, 0, 0, 3, 1);
    F(5).TimerAffichageTimer();
    Voie(1, 5, "CINQ");
    F(5).show();
    F(21).show();
    F(5).TimerPositionTimer();
    EXPECT_TRUE(F(5).isVisible());
    // Pane 1 is still on screen with the mosaic at 4, so the lost link is what hides the window.
    Voie(1, 0, "");
    F(5).TimerPositionTimer();
    EXPECT_FALSE(F(5).isVisible());
    F(5).show();
    F(5).close();
    EXPECT_FALSE(F(21).isVisible()) << "the close button hides the pair";
    // Window 4 is in mode 2, where the close is refused and the window stays.
    F(4).close();
    EXPECT_TRUE(F(4).isVisible()) << "only in manual mode";
}

TEST_F(CaissesOMC, TheRealDispatcherHandsALiveBlockToItsWindow)
{
    uint16_t port = 0;
    {
        // Binding to port 0 lets the system choose a free port. The inner scope closes the socket
        // so that the dispatcher can bind the same port.
        QUdpSocket essai;
        ASSERT_TRUE(essai.bind(QHostAddress::LocalHost, 0));
        port = essai.localPort();
    }
    ParametresEnregistreur enregistreur{};
    enregistreur.FixeAdresseServeur("127.0.0.2");
    enregistreur.FixePortAlarmeMonitoring(port);
    // The dispatcher is given its listening port through this file, so it must be written before
    // the launch.
    EcritFichier(racine / "DONNEES" / "enregistreurs_v1.dat", std::vector<ParametresEnregistreur>{enregistreur});
    zr8::bus::BusQt busQt(*bus);
    for (auto& f : fenetres)
        QObject::connect(&busQt, &zr8::bus::BusQt::messageRecu, f.get(),
                         [p = f.get()](quint32 id, quint32 w, quint32 l) { p->ApplicationEvents1Message(id, w, l); });
    LanceDispatcheur(racine.path(), false, false);
    // One entry belongs to the test's own bus and the second to the dispatcher. With the error
    // code, a directory that cannot be opened counts as 0 entries and is tried again. Sending
    // earlier could lose the datagram, as UDP does not repeat it.
    ASSERT_TRUE(attend([&] {
        std::error_code e;
        return std::distance(fs::directory_iterator(racine / "run" / "bus", e), fs::directory_iterator()) >= 2;
    })) << "the dispatcher's endpoint";

    const std::string datagramme = Bloc(BlocEntete, "DU QUAI\tN 3\n").Octets();
    QUdpSocket envoi;
    envoi.writeDatagram(QByteArray(datagramme.data(), static_cast<int>(datagramme.size())), QHostAddress::LocalHost,
                        port);
    EXPECT_TRUE(attend([&] { return F(3).Entete1G->text() == "DU QUAI\tN 3"; }));
    EXPECT_TRUE(attend([&] {
        // The dispatcher picks the number in the file name, so the search goes by the prefix
        // "omc_". Properties files such as omc3.ini have no underscore and do not match.
        for (const auto& e : fs::directory_iterator(racine / "DONNEES"))
            if (e.path().filename().string().rfind("omc_", 0) == 0)
                return false;
        return true;
    })) << "the hand-off file is gone";
    ArreteDispatcheur();
}

} // namespace
