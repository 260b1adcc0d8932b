// The face window on Qt's offscreen platform, with an injected steady clock and a counted beeper:
// recognitions from the dispatcher's hand-off file, their pictures (made by ffmpeg) under a
// temporary drives root, the time read from the picture's name, the repeat guard, and a path
// that the recorder-path mapping refuses; and the real zr8_dis relaying a loopback datagram.
#include <gtest/gtest.h>

#include <QApplication>
#include <QUdpSocket>

#include "platform/bus/qt/bus_qt.h"
#include "support/attente_qt.h"
#include "support/fake_clock.h"
#include "tests/support/ffmpeg/fixtures_ffmpeg.h"
#include "viewer/shell/donnees/d_recoface.h"
#include "viewer/shell/enregistrements_visu.h"
#include "viewer/shell/fenetre_lecteur_test.h"
#include "viewer/base/programmes_lecteur.h"
#include "libs/store/enregistrements/parametres_enregistreur.h"

namespace fs = std::filesystem;
using namespace zr8::test;

namespace {

class RecoFaceFenetre : public FenetreLecteurTest {
protected:
    RecoFaceFenetre() : drives_("ZR8_DRIVES", (racine / "drives").string())
    {
        fs::create_directories(racine / "drives" / "c" / "visages");
        fenetre_.Horloge = &horloge;
        fenetre_.Bip = [this] { ++bips; };
        horloge.advance(1000);
    }
    // A picture of that size at "c:\visages\<nom>" of the drives root.
    void Photo(const std::string& nom, int largeur)
    {
        ASSERT_TRUE(codec_test::Ffmpeg({"-f", "lavfi", "-i", "testsrc=size=" + std::to_string(largeur) + "x96", "-frames:v",
                                        "1", (racine / "drives" / "c" / "visages" / nom).string()}));
    }
    // The dispatcher's hand-off: lines appended to the file, then the message.
    void Remet(const std::string& lignes, MessageZr8 message = MessageZr8::NEW_RECO_FACE)
    {
        std::string contenu;
        if (fs::exists(Fichier()))
            contenu = readFile(Fichier());
        writeFile(Fichier(), contenu + lignes);
        fenetre_.ApplicationEvents1Message(Visu().Messages[message], 0, 0);
    }
    fs::path Fichier() const { return racine / "DONNEES" / "recoface.tmp"; }
    std::string Ligne(int i) const { return fenetre_.Liste->item(i)->text().toStdString(); }
    bool PhotoAffichee() const { return !fenetre_.Image1->pixmap().isNull(); }

    FakeClock horloge;
    int bips = 0;
    ScopedEnv drives_;
    TD_RecoFace fenetre_;
};

TEST_F(RecoFaceFenetre, ListsEveryRecognitionThenShowsTheNewestPicture)
{
    Photo("anne_10-00-01.jpg", 64);
    Photo("zoe_14-07-02.jpg", 128);
    Remet("ZR8_RECOFACE;1;10;Anne;c:\\visages\\anne_10-00-01.jpg\r\n"
          "ZR8_RECOFACE;1;11;Paul;c:\\visages\\paul_10-00-02.jpg\r\n"
          "ZR8_RECOFACE;1;12;Zoe;c:\\visages\\zoe_14-07-02.jpg\r\n");
    EXPECT_EQ(Ligne(0).substr(0, 4), "Anne");
    EXPECT_EQ(Ligne(1).substr(0, 4), "Paul");
    EXPECT_EQ(Ligne(2), "Zoe" + std::string(97, ' ') + "c:\\visages\\zoe_14-07-02.jpg");
    EXPECT_EQ(Ligne(3), "");
    EXPECT_EQ(fenetre_.Liste->currentRow(), 2);
    EXPECT_EQ(fenetre_.ProchaineLigne(), 3);
    EXPECT_EQ(bips, 3);
    EXPECT_FALSE(fs::exists(Fichier()));
    // The picture comes 250 ms later.
    EXPECT_EQ(fenetre_.TimerAffiche->interval(), 250);
    EXPECT_TRUE(fenetre_.TimerAffiche->isActive());
    EXPECT_FALSE(PhotoAffichee());
    ASSERT_TRUE(attend([&] { return PhotoAffichee(); }));
    EXPECT_EQ(fenetre_.Image1->pixmap().width(), 128);
    EXPECT_EQ(fenetre_.Panel1->text(), "14:07:02");

    // A click on a line whose picture is missing: picture and time stay.
    fenetre_.Liste->setCurrentRow(1);
    fenetre_.ListeClick();
    EXPECT_EQ(fenetre_.Image1->pixmap().width(), 128);
    EXPECT_EQ(fenetre_.Panel1->text(), "14:07:02");
    // Back on the first line: its own picture and time.
    fenetre_.Liste->setCurrentRow(0);
    fenetre_.ListeClick();
    EXPECT_EQ(fenetre_.Image1->pixmap().width(), 64);
    EXPECT_EQ(fenetre_.Panel1->text(), "10:00:01");
}

TEST_F(RecoFaceFenetre, AShortPathShowsThePictureAndKeepsTheTime)
{
    Photo("zoe_14-07-02.jpg", 128);
    Photo("a.jpg", 32);
    Remet("ZR8_RECOFACE;1;12;Zoe;c:\\visages\\zoe_14-07-02.jpg\r\n");
    fenetre_.AffichePhotoVisage();
    ASSERT_EQ(fenetre_.Panel1->text(), "14:07:02");
    horloge.advance(100);
    Remet("ZR8_RECOFACE;1;13;Court;c:\\visages\\a.jpg\r\n"); // 16 characters
    fenetre_.AffichePhotoVisage();
    EXPECT_EQ(fenetre_.Image1->pixmap().width(), 32);
    EXPECT_EQ(fenetre_.Panel1->text(), "14:07:02");
}

TEST_F(RecoFaceFenetre, AMessageWithinTwentyMsOfTheLastIsACopy)
{
    Remet("ZR8_RECOFACE;1;1;Un;c:\\visages\\un.jpg\r\n");
    horloge.advance(10);
    Remet("ZR8_RECOFACE;1;2;Deux;c:\\visages\\deux.jpg\r\n", MessageZr8::MAG_RECO_FACE);
    EXPECT_EQ(fenetre_.ProchaineLigne(), 1);
    EXPECT_TRUE(fs::exists(Fichier())) << "the file waits for the next message";
    horloge.advance(10); // 20 ms after the last one handled
    fenetre_.ApplicationEvents1Message(Visu().Messages[MessageZr8::MAG_RECO_FACE], 0, 0);
    EXPECT_EQ(fenetre_.ProchaineLigne(), 2);
    EXPECT_EQ(Ligne(1).substr(0, 4), "Deux");
    // Same millisecond: handled (another file); other messages: ignored.
    Remet("ZR8_RECOFACE;1;3;Trois;c:\\visages\\trois.jpg\r\n");
    EXPECT_EQ(fenetre_.ProchaineLigne(), 3);
    writeFile(Fichier(), "ZR8_RECOFACE;1;4;Quatre;c:\\visages\\q.jpg\r\n");
    fenetre_.ApplicationEvents1Message(Visu().Messages[MessageZr8::NEW_CLAVIER], 0, 0);
    EXPECT_EQ(fenetre_.ProchaineLigne(), 3);
}

TEST_F(RecoFaceFenetre, ARefusedPathLoadsNothing)
{
    // A picture that the refused texts would reach if they were opened as given.
    Photo("zoe_14-07-02.jpg", 128);
    const std::string dehors = (racine / "drives" / "c" / "visages" / "zoe_14-07-02.jpg").string();
    for (const std::string& chemin : {std::string("c:\\visages\\..\\visages\\zoe_14-07-02.jpg"), dehors, std::string("visages\\zoe_14-07-02.jpg")}) {
        SCOPED_TRACE(chemin);
        horloge.advance(100);
        Remet("ZR8_RECOFACE;1;1;Zoe;" + chemin + "\r\n");
        fenetre_.AffichePhotoVisage();
        EXPECT_FALSE(PhotoAffichee());
        EXPECT_EQ(fenetre_.Panel1->text(), "");
    }
}

TEST_F(RecoFaceFenetre, EmptiedListKeepsTheNextPlace)
{
    Remet("ZR8_RECOFACE;1;1;Un;c:\\visages\\un.jpg\r\nZR8_RECOFACE;1;2;Deux;c:\\visages\\deux.jpg\r\n");
    fenetre_.VideListe();
    EXPECT_EQ(Ligne(0), "");
    EXPECT_EQ(fenetre_.Liste->count(), 20);
    horloge.advance(100);
    Remet("ZR8_RECOFACE;1;3;Trois;c:\\visages\\trois.jpg\r\n");
    EXPECT_EQ(Ligne(0), "");
    EXPECT_EQ(Ligne(2).substr(0, 5), "Trois");
    // A missing hand-off file lists nothing; the selected line's picture is tried again.
    horloge.advance(100);
    fenetre_.ApplicationEvents1Message(Visu().Messages[MessageZr8::NEW_RECO_FACE], 0, 0);
    EXPECT_EQ(fenetre_.ProchaineLigne(), 3);
    EXPECT_TRUE(fenetre_.TimerAffiche->isActive());
}

// The real dispatcher: a datagram on its port reaches the window through the hand-off file and the bus.
TEST_F(RecoFaceFenetre, TheRealDispatcherHandsARecognitionToTheWindow)
{
    Photo("zoe_14-07-02.jpg", 128);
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
    QObject::connect(&busQt, &zr8::bus::BusQt::messageRecu, &fenetre_,
                     [this](quint32 id, quint32 w, quint32 l) { fenetre_.ApplicationEvents1Message(id, w, l); });
    LanceDispatcheur(racine.path(), false, false);
    ASSERT_TRUE(attend([&] {
        std::error_code e;
        return std::distance(fs::directory_iterator(racine / "run" / "bus", e), fs::directory_iterator()) >= 2;
    })) << "the dispatcher's endpoint";
    QUdpSocket envoi;
    envoi.writeDatagram(QByteArray("ZR8_RECOFACE;CAM1;97;Zoe;c:\\visages\\zoe_14-07-02.jpg"), QHostAddress::LocalHost, port);
    EXPECT_TRUE(attend([&] { return Ligne(0).substr(0, 3) == "Zoe"; }));
    EXPECT_TRUE(attend([&] { return PhotoAffichee(); }));
    EXPECT_EQ(fenetre_.Panel1->text(), "14:07:02");
    EXPECT_FALSE(fs::exists(Fichier()));
    ArreteDispatcheur();
}

} // namespace
