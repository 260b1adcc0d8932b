// "Lire une plaque" against the stand-in plate engine on 127.0.0.1: the picture of the page
// goes to "tmp.jpg" in the work folder, and the box tells the plate read.
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include "libs/codec/photo_jpeg.h"
#include "platform/fichier_octets.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "platform/tcp_client.h"
#include "tests/support/attente.h"
#include "tests/support/loopback_port.h"
#include "tests/support/temp_folder.h"
#include "tests/zozivezo/pages/lecture_plaques/fixture_plaques.h"
#include "tests/zozivezo/pages/lecture_plaques/image_test_outils.h"
#include "zozivezo/pages/moteur_plaques.h"
#include "libs/store/etat_programme.h"

namespace fs = std::filesystem;

namespace {

using namespace zr8::test;

// A real engine process and a real client thread are put behind the page, so a click on the
// reading button crosses the whole path: the page's picture, the files in the work folder, the
// connection and the message box. The engine must be listening before the client is created, and
// the client must be connected before the button is used. When a test ends, the client is dropped
// before the engine is stopped.
const fs::path Moteur = fs::path(ZR8_TEST_BIN_DIR) / "ZEL_Plaques";

class LirePlaque : public PagePlaques {
protected:
    // Members are built in this order and before SetUp runs: the folder first, then the two
    // variables that point into it. The work folder asked for in SetUp therefore lies inside the
    // temporary one.
    TempFolder t;
    ScopedEnv racine{"ZR8_ROOT", t.path().string()};
    ScopedEnv execution{"ZR8_RUNTIME_DIR", (t / "run").string()};
    std::unique_ptr<zr8::ChildProgram> moteur;
    fs::path travail;

    void SetUp() override
    {
        PagePlaques::SetUp();
        Etat().FlagFinApplication = 0;
        const auto dossier = zr8::workFolder();
        ASSERT_TRUE(dossier);
        travail = *dossier;
    }
    void TearDown() override
    {
        // The client thread ends while its engine is still there, so it has no lost connection to
        // deal with.
        Plaques().ThreadPlaques.reset();
        if (moteur)
            moteur->terminate();
        // The plate port lives in the shared tables and is put back to 0 for the next test.
        Tables().ParametresEnregistreurs[0].FixePortMoteurPlaques(0);
        PagePlaques::TearDown();
    }
    // The stand-in in the work folder and the client thread connected to it.
    void DemarreMoteur(std::vector<std::string> options, bool portPlaques = true)
    {
        const uint16_t port = freeLoopbackPort();
        // The port comes last on the command line, after the options of the test.
        options.push_back(std::to_string(port));
        moteur = std::make_unique<zr8::ChildProgram>(Moteur, options, travail);
        // This probe only waits until the engine accepts connections, and is closed before the
        // real client connects.
        zr8::TcpClient sonde;
        ASSERT_TRUE(waitUntil([&] { return sonde.connect("127.0.0.1", port, 1000); }));
        sonde.close();
        // The table keeps the port less a fixed offset. With 0 the client below still connects,
        // but the page finds no plate port and reports no plate.
        Tables().ParametresEnregistreurs[0].FixePortMoteurPlaques(portPlaques ? port - DecalagePortPlaques : 0);
        Plaques().ThreadPlaques = std::make_unique<TH_Plaques>(false, port, "127.0.0.1", 0);
        ASSERT_TRUE(waitUntil([&] { return Plaques().ThreadPlaques->Connecte(); }));
    }
    // CAM1's page with a live picture of 704 x 576, its red zone a third by a half.
    void OuvreAvecImage(bool reduction)
    {
        // These values are set before the page opens, because opening is what loads them.
        Cam().FixeReductionPlaques(reduction ? 1 : 0);
        Cam().FixeZonePlaquesX(40);
        Cam().FixeZonePlaquesY(40);
        Cam().FixeZonePlaquesTailleX(3);
        Cam().FixeZonePlaquesTailleY(2);
        Ouvre();
        const std::vector<uint8_t> rvb = plaques_test::MotifRvb(704, 576);
        // QImage uses the vector's bytes without copying them, so the vector must live until
        // fromImage has made the pixmap.
        const QImage image(rvb.data(), 704, 576, 704 * 3, QImage::Format_RGB888);
        page->Image->setPixmap(QPixmap::fromImage(image));
        ImageArrive(704, 576);
    }
    std::optional<ImageRvb> TmpJpg()
    {
        const auto octets = zr8::readFileBytes(travail / "tmp.jpg");
        if (!octets)
            return std::nullopt;
        return DecodeJpeg(reinterpret_cast<const uint8_t*>(octets->data()), octets->size());
    }
    std::string Lit()
    {
        // Earlier boxes are cleared so that index 0 is the answer to this click.
        messages.shown.clear();
        page->BoutonLirePlaqueClick();
        EXPECT_EQ(messages.shown.size(), 1u);
        // EXPECT does not stop the function, so this return keeps the texts below from being read
        // out of an empty list.
        if (messages.shown.empty())
            return {};
        EXPECT_EQ(Titre(0), "Lecture de Plaque");
        return Texte(0);
    }
};

TEST_F(LirePlaque, TheZoneGoesToTheEngineAndItsPlateIsShown)
{
    DemarreMoteur({"--plate", "AB123CD"});
    OuvreAvecImage(true);
    EXPECT_EQ(Lit(), "Plaque lue : AB123CD");
    const auto jpeg = TmpJpg();
    ASSERT_TRUE(jpeg);
    // A third of 704 is 234 and half of 576 is 288: the engine was given the red zone and not the
    // full picture.
    EXPECT_EQ(jpeg->largeur, 234);
    EXPECT_EQ(jpeg->hauteur, 288);
    EXPECT_TRUE(fs::exists(travail / "tmp.bmp"));
}

TEST_F(LirePlaque, WithoutReductionTheWholePictureIsAJpeg)
{
    DemarreMoteur({"--plate", "AB123CD"});
    OuvreAvecImage(false);
    EXPECT_EQ(Lit(), "Plaque lue : AB123CD");
    const auto jpeg = TmpJpg();
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->largeur, 704);
    EXPECT_EQ(jpeg->hauteur, 576);
}

TEST_F(LirePlaque, NoPlateWithoutTheOptionOrWithoutAPlatePort)
{
    DemarreMoteur({});
    OuvreAvecImage(true);
    EXPECT_EQ(Lit(), "Plaque non lue");
    EXPECT_TRUE(TmpJpg()) << "the picture was handed over all the same";
    // The old client and its engine are ended before another pair starts. The page stays open and
    // keeps its picture for the second reading.
    Plaques().ThreadPlaques.reset();
    moteur->terminate();
    DemarreMoteur({"--plate", "AB123CD"}, false);
    EXPECT_EQ(Lit(), "Plaque non lue");
}

TEST_F(LirePlaque, WithoutAPictureNothingIsWrittenNorAsked)
{
    DemarreMoteur({"--plate", "AB123CD"});
    // The page opens but no picture size or pixmap is given to it.
    Ouvre();
    messages.shown.clear();
    // The button is called directly because Lit expects exactly one box, and here there must be
    // none.
    page->BoutonLirePlaqueClick();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(fs::exists(travail / "tmp.jpg"));
}

} // namespace
