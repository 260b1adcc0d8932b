// What an idle pane shows: the logo (the look's own, else the program's, else a black picture),
// and the waiting pictures "noconnect.jpg" and "dejaconnect.jpg"; on the main window's pane
// groups (offscreen), with pictures of distinct colours in the program folder, and the pictures
// the build makes with ffmpeg.
#include <gtest/gtest.h>

#include <QColor>
#include <cstdio>

#include "tests/viewer/live/ecran_voies_fixture.h"
#include "libs/codec/lecture_bmp.h"
#include "viewer/panes/logo_voie.h"
#include "viewer/live/decode/th_decode_client.h"
#include "viewer/shell/fenetres_donnees.h"

using namespace live_test;

namespace {

// Paints a 64 x 48 picture in one colour and saves it; Qt takes the file format from the name's
// extension, so the same helper makes the .bmp, .png and .jpg files of these tests. A failed
// ASSERT leaves this helper only, and the calling test goes on with its failure recorded.
void EcritImage(const std::filesystem::path& fichier, QColor couleur)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(couleur);
    ASSERT_TRUE(image.save(QString::fromStdString(fichier.string())));
}

// The colour in the middle of the pane's picture; invalid when it has none.
QColor Couleur(TImageVoie& image)
{
    const QImage& p = image.Picture();
    return p.isNull() ? QColor() : p.pixelColor(p.width() / 2, p.height() / 2);
}

// Compares channel by channel with a margin below 24, because a colour saved as JPEG may come back
// slightly changed. An invalid colour, which Couleur gives for a pane without a picture, is near
// nothing, so an empty pane fails the check instead of passing for black.
bool ProcheLogoVoie(QColor a, QColor b)
{
    return a.isValid() && std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 &&
           std::abs(a.blue() - b.blue()) < 24;
}

// Pane records are counted from 0 in TableVoies while Image and Panneau are counted from 1: what
// is set with Camera(0, ...) is read on Image(1).
class LogoVoie : public EcranVoiesTest {
protected:
    LogoVoie() { Publie(); }
    // Writes the pane's record directly, with no camera table behind it. In these tests codec 1
    // stands for an MJPEG pane and codec 2 for an H.264 one. snprintf cuts a name that is too long
    // and keeps the closing zero.
    static void Camera(int voie, const char* nom, const char* adresse, int32_t codec)
    {
        FicheVoie& v = TableVoies[voie];
        std::snprintf(v.NomCamera, sizeof v.NomCamera, "%s", nom);
        std::snprintf(v.AdresseEnregistreur, sizeof v.AdresseEnregistreur, "%s", adresse);
        v.CodecDirect = codec;
    }
};

TEST(ImageNoire, IsABlack160By120BmpOfItsOwn)
{
    const std::vector<uint8_t> noire = ImageNoire();
    // A 54-byte header and 160 x 120 pixels of 3 bytes: 54 + 57600 = 57654. A row takes 480 bytes,
    // already a multiple of 4, so the BMP format adds no padding.
    ASSERT_EQ(noire.size(), 57654u);
    const auto bmp = LitBmp24(noire.data(), static_cast<int32_t>(noire.size()));
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->largeur, 160);
    EXPECT_EQ(bmp->hauteur, 120);
    for (std::size_t i = 54; i < noire.size(); ++i)
        ASSERT_EQ(noire[i], 0) << i;
}

TEST(CheminLogo, TheLooksLogoInTheDataFolderElseTheProgramsAndNeverOutsideTheDataFolder)
{
    // Only the path is worked out here: the test creates none of these folders or files, and the
    // answers do not depend on their existence.
    const std::filesystem::path donnees = "/r/DONNEES", programme = "/r";
    EXPECT_EQ(CheminLogo("", donnees, programme), programme / "Skins" / "logo.bmp");
    EXPECT_EQ(CheminLogo("client.bmp", donnees, programme), donnees / "client.bmp");
    EXPECT_EQ(CheminLogo("a\\b.bmp", donnees, programme), donnees / "a" / "b.bmp") << "sub-folders kept";
    // Joining an absolute path with the / operator of std::filesystem would replace the left side,
    // so the leading slash has to go before the join for the result to stay under the data folder.
    EXPECT_EQ(CheminLogo("/etc/passwd", donnees, programme), donnees / "etc" / "passwd");
    // Each of these climbs out of the data folder: the last goes down into "a" and then up twice.
    // The answer is an empty path, not a shortened or repaired one.
    for (const char* hostile : {"../Skins/logo.bmp", "..", "a\\..\\..\\x.bmp"})
        EXPECT_EQ(CheminLogo(hostile, donnees, programme), std::filesystem::path()) << hostile;
}

TEST_F(LogoVoie, WithoutALogoFileAnMjpegPaneShowsABlackPictureAndAPanelPaneNone)
{
    Camera(0, "CAM2", "127.0.0.1", 1);
    Camera(1, "CAM1", "127.0.0.1", 2);
    // The panel and the picture start the wrong way round, so that the checks below see
    // AfficheLogoVoie hide the one and show the other.
    Panneau(1).show();
    Image(1).hide();
    AfficheLogoVoie(0);
    EXPECT_TRUE(Panneau(1).isHidden());
    EXPECT_FALSE(Image(1).isHidden());
    EXPECT_EQ(Image(1).Picture().size(), QSize(160, 120));
    EXPECT_TRUE(ProcheLogoVoie(Couleur(Image(1)), Qt::black));

    AfficheLogoVoie(1);
    EXPECT_TRUE(Image(2).Picture().isNull()) << "an H.264 pane of the panel route gets no black picture";

    // The same pane and the same codec as just before: only the option changes, so the option
    // alone decides whether the black picture is set.
    Visu().Mots.ModeDirectX = 0;
    AfficheLogoVoie(1);
    EXPECT_EQ(Image(2).Picture().size(), QSize(160, 120)) << "without the option it draws on its picture";
}

TEST_F(LogoVoie, TheLooksLogoWinsOverTheProgramsAndAFaultyNameGivesTheBlackPicture)
{
    // Blue marks the program's logo and red the look's, so the colour in the pane tells which file
    // was loaded.
    EcritImage(dossier / "Skins" / "logo.bmp", Qt::blue);
    EcritImage(dossier / "DONNEES" / "client.png", Qt::red);
    AfficheLogoVoie(3);
    EXPECT_TRUE(ProcheLogoVoie(Couleur(Image(4)), Qt::blue));
    LookVisu().FichierLogo = "client.png";
    AfficheLogoVoie(3);
    EXPECT_TRUE(ProcheLogoVoie(Couleur(Image(4)), Qt::red));
    LookVisu().FichierLogo = "absent.bmp";
    AfficheLogoVoie(3);
    EXPECT_EQ(Image(4).Picture().size(), QSize(160, 120)) << "a missing look logo is not replaced by the program's";
    // The file this name leads to exists, and was written above, yet the pane gets the 160 x 120
    // black picture: the name is refused for leaving the data folder, not for want of a file.
    LookVisu().FichierLogo = "../Skins/logo.bmp";
    AfficheLogoVoie(5);
    EXPECT_EQ(Image(6).Picture().size(), QSize(160, 120));
}

TEST_F(LogoVoie, TheLogoHidesThePanesTicketWindowsAndPaneZerosFaceWindow)
{
    FenetresDonnees donnees;
    donnees.Familles.CaissesPresentes = true;
    donnees.Familles.RecoFacePresente = true;
    // Two ticket windows belong to each of the 16 panes, numbered pane + 1 and pane + 17: pane 2
    // hides numbers 3 and 19 and leaves the other thirty shown.
    for (int numero = 1; numero <= 32; ++numero)
        donnees.FenetresCaisses.push_back(std::make_unique<TDCaisses>(numero));
    donnees.FenetreRecoFace = std::make_unique<TD_RecoFace>();
    formes.Donnees = &donnees;
    for (auto& f : donnees.FenetresCaisses)
        f->show();
    donnees.FenetreRecoFace->show();

    AfficheLogoVoie(2);
    for (int numero = 1; numero <= 32; ++numero)
        EXPECT_EQ(donnees.FenetresCaisses[numero - 1]->isHidden(), numero == 3 || numero == 19) << numero;
    EXPECT_FALSE(donnees.FenetreRecoFace->isHidden());
    AfficheLogoVoie(0);
    EXPECT_TRUE(donnees.FenetreRecoFace->isHidden());
    // The forms only borrow the address of a local object, so it is taken back before that object
    // is destroyed at the end of the test.
    formes.Donnees = nullptr;
}

TEST_F(LogoVoie, OnASlowLinkTheLaterPaneOfACameraShowsDejaConnectAndTheFirstNoConnect)
{
    EcritImage(dossier / "Skins" / "noconnect.jpg", Qt::green);
    EcritImage(dossier / "Skins" / "dejaconnect.jpg", Qt::magenta);
    Camera(2, "CAM4", "127.0.0.1", 1);
    Camera(5, "CAM4", "127.0.0.1", 1);
    Camera(6, "CAM4", "127.0.0.2", 1); // the same name on another recorder
    // Panes 2 and 5 hold the same camera name and recorder address, so pane 5, the later one, gets
    // magenta. Pane 6 has the name but another address and counts as a first display, in green.
    Lecteur().LiaisonLente = 1;
    for (int voie : {2, 5, 6})
        AfficheImageNonConnectee(voie);
    EXPECT_TRUE(ProcheLogoVoie(Couleur(Image(3)), Qt::green));
    EXPECT_TRUE(ProcheLogoVoie(Couleur(Image(6)), Qt::magenta));
    EXPECT_TRUE(ProcheLogoVoie(Couleur(Image(7)), Qt::green));

    // The pane records stay as they were; playback and then the fast link are tried one at a time,
    // so each is shown to be enough to turn the answer to false.
    Lecteur().ModeLive = 0;
    EXPECT_FALSE(CameraDejaAffichee(5)) << "playback";
    Lecteur().ModeLive = 1;
    Lecteur().LiaisonLente = 0;
    EXPECT_FALSE(CameraDejaAffichee(5)) << "a fast link";
    AfficheImageNonConnectee(5);
    EXPECT_TRUE(ProcheLogoVoie(Couleur(Image(6)), Qt::green));
}

// A pane on the panel route gets the waiting picture on its picture, shown until the panel takes
// over, and on its panel, painted until the first picture in place of black; in playback the
// logo takes it back from the panel.
TEST_F(LogoVoie, PanesWithoutACameraOrOutsideTheMosaicGetNoWaitingPictureAndAPanelPaneOnBoth)
{
    EcritImage(dossier / "Skins" / "noconnect.jpg", Qt::green);
    Camera(0, "CAM1", "", 1);     // no recorder address
    Camera(1, "", "127.0.0.1", 1); // no camera
    Camera(2, "CAM1", "127.0.0.1", 2); // H.264 on the panel route
    Camera(9, "CAM1", "127.0.0.1", 1); // beyond the mosaic
    // Nine panes make 0 to 8 the valid ones: pane 9 has a full record but gets no picture, and
    // pane 8, filled at the end of the test, is the last that does.
    NombreVoiesMosaique = 9;
    // -1 and 16 lie outside the pane table and have no check of their own below: the test asks
    // that these calls return without harm.
    for (int voie : {0, 1, 2, 9, -1, 16})
        AfficheImageNonConnectee(voie);
    for (int s : {1, 2, 10})
        EXPECT_TRUE(Image(s).Picture().isNull()) << s;
    EXPECT_TRUE(ProcheLogoVoie(Couleur(Image(3)), Qt::green));
    ASSERT_FALSE(Panneau(3).Attente().isNull());
    EXPECT_TRUE(ProcheLogoVoie(Panneau(3).Attente().pixelColor(Panneau(3).Attente().rect().center()), Qt::green));
    EXPECT_TRUE(Panneau(1).Attente().isNull());
    // The mode is put back after the two logo calls, so that the last check runs in the mode the
    // fixture started with.
    const uint8_t mode = Lecteur().ModeLive;
    Lecteur().ModeLive = 1;
    AfficheLogoVoie(2);
    EXPECT_FALSE(Panneau(3).Attente().isNull()) << "live, the camera still connects";
    Lecteur().ModeLive = 0;
    AfficheLogoVoie(2);
    EXPECT_TRUE(Panneau(3).Attente().isNull()) << "in playback the panel waits in black";
    Lecteur().ModeLive = mode;
    Camera(8, "CAM1", "127.0.0.1", 1);
    AfficheImageNonConnectee(8);
    EXPECT_TRUE(ProcheLogoVoie(Couleur(Image(9)), Qt::green));
}

// The decode threads of the live thread set paint with the viewer's own tools: a stream given up
// shows "badstream.jpg" on the pane's picture, except on a pane drawn on its panel.
TEST_F(LogoVoie, TheDecodeThreadsPainterShowsTheBrokenStreamPicture)
{
    const auto image = dossier / "Skins" / "badstream.jpg";
    EcritImage(image, Qt::red);
    Camera(3, "CAM1", "127.0.0.1", 1);
    Camera(4, "CAM2", "127.0.0.1", 2);
    Visu().Mots.ModeDirectX = 1;
    const OutilsDecodage outils = OutilsDecodage::Defaut();
    for (int voie : {3, 4, 16})
        outils.AfficheImageDefaut(voie, image);
    // With the option off, pane 4 is no longer kept from a picture by the panel route, so its
    // empty picture after the next call is due to the missing file alone.
    Visu().Mots.ModeDirectX = 0;
    EXPECT_TRUE(ProcheLogoVoie(Couleur(Image(4)), Qt::red));
    EXPECT_TRUE(Image(5).Picture().isNull()) << "H.264 on the panel route";
    outils.AfficheImageDefaut(4, dossier / "Skins" / "absent.jpg");
    EXPECT_TRUE(Image(5).Picture().isNull()) << "a missing file is not shown";
}

TEST_F(LogoVoie, NothingIsLoadedWhileThePaneLockCannotBeHad)
{
    EcritImage(dossier / "Skins" / "noconnect.jpg", Qt::green);
    Camera(4, "CAM1", "127.0.0.1", 1);
    // Without the semaphores the pane lock cannot be taken, and the picture must be left alone
    // although its file and the camera record are both in order. They are created again at the end
    // for whatever runs next.
    FermeSemaphores();
    AfficheImageNonConnectee(4);
    EXPECT_TRUE(Image(5).Picture().isNull());
    CreeSemaphores();
}

#ifdef ZR8_TEST_BIN_DIR
TEST(ImagesSkins, TheBuildMakesTheLogoAsA24BitBmpAndTheWaitingPicturesAsJpeg)
{
    // This test has no fixture to start Qt, so it asks for the application itself before it loads
    // pictures.
    zr8::test::guiApp();
    const std::filesystem::path skins = std::filesystem::path(ZR8_TEST_BIN_DIR) / "Skins";
    if (!std::filesystem::exists(skins))
        GTEST_SKIP() << "built without ffmpeg";
    const auto logo = zr8::test::readFile(skins / "logo.bmp");
    EXPECT_TRUE(LitBmp24(reinterpret_cast<const uint8_t*>(logo.data()), static_cast<int32_t>(logo.size())));
    for (const char* nom : {"noconnect.jpg", "dejaconnect.jpg", "badstream.jpg"}) {
        const auto jpeg = zr8::test::readFile(skins / nom);
        ASSERT_GT(jpeg.size(), 2u) << nom;
        // FF D8 are the two bytes every JPEG file opens with. A file may begin well and still be
        // unreadable, hence the full load by QImage on the next line.
        EXPECT_EQ(jpeg.substr(0, 2), "\xFF\xD8") << nom;
        EXPECT_FALSE(QImage(QString::fromStdString((skins / nom).string())).isNull()) << nom;
    }
}
#endif

} // namespace
