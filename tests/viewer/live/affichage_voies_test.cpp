// The pane pictures on the real pane groups of the main window (offscreen): the overlay thread
// driven cycle by cycle on the main thread with a test clock, and the JPEG picture step fed with
// ffmpeg-made MJPEG pictures.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "libs/codec/entete_bmp.h"
#include "libs/codec/photo_jpeg.h"
#include "tests/support/ffmpeg/fixtures_ffmpeg.h"
#include "libs/codec/taille_image.h"
#include "platform/qt/texte_qt.h"
#include "support/fake_clock.h"
#include "support/gui_app.h"
#include "support/temp_folder.h"
#include "viewer/panes/analyse_magneto.h"
#include "viewer/panes/coupe_jpeg.h"
#include "viewer/panes/etape_jpeg.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/image_voie.h"
#include "viewer/panes/table_voies.h"
#include "viewer/live/decode/th_transport_client.h"
#include "viewer/live/decode/th_visu_aff.h"
#include "viewer/live/decode/transports_voies.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/shell/voies/afficheur_groupes.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/shell/voies/groupe_voie.h"
#include "viewer/base/sections_critiques.h"

namespace {

using Octets = std::vector<uint8_t>;

// A BMP as the codec layer writes it, each pixel's colour given top-down by couleur(x, y).
template <class Couleur> Octets BmpAffichageVoies(int largeur, int hauteur, Couleur couleur)
{
    // Rows are packed at exactly 3 bytes a pixel, without the usual BMP filler up to a multiple of
    // 4. At 162 pixels a row takes 486 bytes, so only widths like this one tell the two layouts
    // apart.
    Octets bmp(static_cast<std::size_t>(TailleImageBmp(largeur, hauteur)));
    // The header writer takes the height before the width, the reverse of this function's own
    // order. Swapping them would still compile.
    EcritEnteteBmp(bmp.data(), hauteur, largeur);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x) {
            const QColor c = couleur(x, y);
            // BMP rows are stored bottom first, so top-down row y lands at stored row hauteur - 1
            // - y. For 162 x 90, y = 0 goes to row 89, 43254 bytes after the header. The three
            // bytes are then written blue, green, red.
            uint8_t* p = bmp.data() + TailleEnteteBmp + ((hauteur - 1 - y) * largeur + x) * 3;
            p[0] = static_cast<uint8_t>(c.blue());
            p[1] = static_cast<uint8_t>(c.green());
            p[2] = static_cast<uint8_t>(c.red());
        }
    return bmp;
}
Octets Uni(int largeur, int hauteur, QColor c)
{
    return BmpAffichageVoies(largeur, hauteur, [c](int, int) { return c; });
}

// Compares channel by channel, the limit included, because scaling and JPEG decoding do not give
// exact colours back. The checks on drawn marks pass 40 instead of 12.
bool Proche(QRgb a, QColor b, int ecart = 12)
{
    return std::abs(qRed(a) - b.red()) <= ecart && std::abs(qGreen(a) - b.green()) <= ecart &&
           std::abs(qBlue(a) - b.blue()) <= ecart;
}

// ffmpeg's MJPEG pictures of the test pattern, cut one by one.
const std::vector<Octets>& ImagesMjpeg()
{
    // The static makes ffmpeg run once, on the first call, and the later tests share the result.
    // They index as far as the sixth picture. The pictures are copied out of the file, so they
    // outlive the temporary folder.
    static const std::vector<Octets> images = [] {
        zr8::test::TempFolder d;
        const auto f = d.path() / "a.mjpeg";
        EXPECT_TRUE(codec_test::EncodeMire(f, 320, 240, 8, {"-c:v", "mjpeg", "-q:v", "5"}, "mjpeg"));
        const Octets flux = codec_test::Lit(f);
        std::vector<Octets> sortie;
        int32_t debut = 0;
        for (;;) {
            // Debut and Fin count from the pointer passed in, not from the start of the stream, so
            // debut is added to both when copying. With debut at 5000 and a picture found at 0 to
            // 4800, bytes 5000 to 9799 are copied and the next search starts at 9800.
            const ImageJpegCoupee c =
                CoupeImageJpeg(flux.data() + debut, static_cast<int32_t>(flux.size()) - debut, 0);
            // Running out of bytes also ends here: whatever the cutter reports other than a
            // picture found stops the loop.
            if (c.Resultat != ImageJpegCoupee::Etat::Trouvee)
                break;
            sortie.emplace_back(flux.begin() + debut + c.Debut, flux.begin() + debut + c.Fin);
            debut += c.Fin;
        }
        return sortie;
    }();
    return images;
}

// Joins pictures back to back, as they follow each other in the receive buffer. The list holds
// pointers so that the pictures are not copied twice.
Octets Concatene(std::initializer_list<const Octets*> parties)
{
    Octets t;
    for (const Octets* p : parties)
        t.insert(t.end(), p->begin(), p->end());
    return t;
}

class AffichageVoies : public ::testing::Test {
protected:
    AffichageVoies() : runtime_("ZR8_RUNTIME_DIR", (dossier_ / "run").string())
    {
        // Created before anything touches the pane table and closed as the last act of the
        // destructor.
        CreeSemaphores();
        fenetre.resize(820, 640);
        auto* colonne = new QVBoxLayout(&fenetre);
        montrer = new QRadioButton("Montrer", &fenetre);
        // The button is never handed to the code under test: its object name and its place under
        // the window are the only ties between them.
        montrer->setObjectName("FlagVisuMontrer");
        colonne->addWidget(montrer);
        zone = new QWidget(&fenetre);
        colonne->addWidget(zone, 1);
        // This creates the PanelN and ImageN children that PlaceGroupes looks up by name, so the
        // order of these two calls matters.
        CreeGroupesVoies(zone);
        PlaceGroupes();
        // The callback counts the requests to rebuild the alarm list, which the mark expiry test
        // reads through listes.
        afficheur = std::make_unique<AfficheurGroupes>(zone, &fenetre, [this] { ++listes; });
        fenetre.show();
        QApplication::processEvents();
        // The pane table is global and outlives each test, so every pane is wiped before pane 0 is
        // set up as the one active camera.
        for (int n = 0; n < NombreVoies; ++n)
            Efface(TableVoies[n]);
        TableVoies[0].VoieActive = 1;
        // Positions count from 0 but the widgets are numbered from 1, so pane 0 is shown by
        // Image1, Titre1 and the rest.
        TableVoies[0].EmplacementAffichage = 0;
        std::strcpy(TableVoies[0].NomCamera, "CAM1");
        TableVoies[0].CleCamera = 1;
        FenetrePrete = 1;
        NombreVoiesMosaique = 1;
        Live().FluiditeMjpeg = 3;
        Live().QualiteMjpeg = 3;
    }
    ~AffichageVoies() override
    {
        // The displayer goes first, while the window and the pane widgets it was built on still
        // exist. The rest puts back the globals that tests change, so that the next fixture does
        // not start with them.
        afficheur.reset();
        FenetrePrete = 0;
        NombreVoiesMosaique = 0;
        Visu().Mots.ModeDirectX = 0;
        Lecteur().ModeLive = 0;
        Lecteur().Enregistreur.FixeMasqueSurchargeCpu(0);
        // The caption test publishes a transport that lives in its own body, so the table entry
        // must not stay behind.
        PublieTransportVoie(0, nullptr);
        FermeSemaphores();
    }

    // The mosaic sizing places the panes in the window; here each gets a 200 x 150 cell of a
    // 4 x 4 grid with its picture under a 20-pixel title.
    void PlaceGroupes()
    {
        // Positions are numbered from 1, left to right and then down. For s = 6 the column is 5 %
        // 4 = 1 and the row 5 / 4 = 1, which gives (200, 150). The 800 x 600 grid fits in the 820
        // x 640 window.
        for (int s = 1; s <= 16; ++s) {
            auto* groupe = zone->findChild<QScrollArea*>(QString("Panel%1").arg(s));
            groupe->setGeometry((s - 1) % 4 * 200, (s - 1) / 4 * 150, 200, 150);
            groupe->widget()->resize(200, 150);
            Image(s)->setGeometry(0, 20, 200, 130);
        }
    }

    static void Efface(FicheVoie& f)
    {
        f.VoieActive = f.LectureActive = f.RedessinComparaison = f.ImageAffichee = 0;
        f.Remise.Efface();
        f.CodecDirect = 0;
        f.FluxJpeg = f.CameraEnDefaut = 0;
        f.NomCamera[0] = 0;
        // Position 0 is a real one, so "nowhere" has to be -1. The camera key below follows the
        // same rule.
        f.EmplacementAffichage = -1;
        f.ZoomActif = f.ZoomManuel = f.ZoomApplique = 0;
        f.ZoomX = f.ZoomY = f.ZoomLargeur = f.ZoomHauteur = 0;
        f.NombrePointsZone = f.NombrePointsObjet = f.HauteurRefZone = f.LargeurRefZone = 0;
        f.HauteurRefObjet = f.LargeurRefObjet = 0;
        std::memset(f.LigneComptage, 0, sizeof f.LigneComptage);
        f.MarqueZone = f.MarqueMouvement = f.HeureZone = f.HeureMouvement = f.HeureObjet = 0;
        f.MarqueAlarme = f.AlarmeMaintenue = 0;
        f.HauteurImage = f.LargeurImage = f.CompteurImages = f.DernierDelestage = 0;
        f.AffichePlan = 0;
        f.CleCamera = -1;
    }

    // Lookups go by object name, numbered from 1. findChild returns null for an unknown name, and
    // the callers use the result directly.
    TImageVoie* Image(int s) { return zone->findChild<TImageVoie*>(QString("Image%1").arg(s)); }
    QWidget* Controle(const char* racine, int s) { return zone->findChild<QWidget*>(QString("%1%2").arg(racine).arg(s)); }
    // isVisibleTo asks whether the control would show if zone did, so the answer does not depend
    // on the state of the window above it.
    bool Visible(const char* racine) { return Controle(racine, 1)->isVisibleTo(zone); }
    // The pane's time marks are in whole seconds, so tests must build them from the same clock,
    // cut down the same way.
    int32_t Secondes() { return static_cast<int32_t>(horloge.nowMs() / 1000); }

    // Hands the BMP to pane 0's overlay as the decode thread does, then runs one cycle.
    void Remet(Th_VisuAff& visu, const Octets& bmp)
    {
        // An ASSERT in a helper leaves only the helper, so the test goes on after a failure here.
        // The buffer taken from Libre must be given back through Remet with its length, and the
        // cycle then runs on the calling thread, so its effects can be checked on return.
        TamponsRemise& remise = TableVoies[0].Remise;
        remise.Alloue();
        uint8_t* tampon = remise.Libre();
        ASSERT_NE(tampon, nullptr);
        std::memcpy(tampon, bmp.data(), bmp.size());
        remise.Remet(tampon, static_cast<int32_t>(bmp.size()));
        visu.Cycle();
    }

    // Declared first so that the QApplication exists before fenetre is built: Qt refuses widgets
    // without one.
    QApplication& app_ = zr8::test::guiApp();
    zr8::test::FakeClock horloge;
    QWidget fenetre;
    QWidget* zone = nullptr;
    QRadioButton* montrer = nullptr;
    std::unique_ptr<AfficheurGroupes> afficheur;
    int listes = 0;

private:
    // The folder must stay declared before runtime_, whose initialiser uses its path. Destruction
    // runs in reverse, so the environment variable is restored before the folder goes.
    zr8::test::TempFolder dossier_;
    zr8::test::ScopedEnv runtime_;
};

TEST_F(AffichageVoies, OverlayDrawsTheCodecLayersBmpUprightAndScaledToThePane)
{
    Th_VisuAff visu(true, 0, horloge);
    // Two halves of different colours make an upside-down picture fail the checks.
    Octets bmp = BmpAffichageVoies(162, 90, [](int, int y) { return y < 45 ? QColor(Qt::red) : QColor(Qt::blue); });
    Remet(visu, bmp);
    TImageVoie* image = Image(1);
    ASSERT_EQ(visu.Dessinees, 1);
    EXPECT_EQ(image->TaillePropre(), QSize(162, 90)) << "486 bytes a row pass the size test";
    EXPECT_EQ(image->Picture().size(), image->size()) << "scaled before the main thread";
    EXPECT_TRUE(Proche(image->Picture().pixel(5, 2), Qt::red)) << "the BMP's last row is the top";
    EXPECT_TRUE(Proche(image->Picture().pixel(5, image->height() - 3), Qt::blue));
    EXPECT_FALSE(TableVoies[0].Remise.Occupee());
    EXPECT_EQ(TableVoies[0].ImageAffichee, 1);

    // Filler rows (488 bytes a row): dropped without drawing.
    Octets rembourre(TailleEnteteBmp + 488 * 90);
    // The header is valid for 162 x 90 but the buffer holds 488 bytes a row, that is 180 bytes
    // more than 90 rows of 486. The length alone gives the filler away.
    EcritEnteteBmp(rembourre.data(), 90, 162);
    Remet(visu, rembourre);
    EXPECT_EQ(visu.Dessinees, 1);
    EXPECT_FALSE(TableVoies[0].Remise.Occupee()) << "handed back to the decode thread";
}

// A picture the decode thread made at the pane's size: shown as it is, its own size kept for the
// marks and the mouse; scaled again only when the pane changed size since; a header whose sizes
// do not match its length is dropped.
TEST_F(AffichageVoies, OverlayShowsAPaneSizePictureWithItsOwnSize)
{
    // The two sizes have different proportions, so mixing up the pane size and the camera's own
    // size cannot pass unnoticed.
    const QSize pane(200, 100), propre(1280, 720);
    Octets image(static_cast<std::size_t>(LongueurImagePanneau(pane)));
    EcritEntetePanneau(image.data(), pane, propre);
    // After the header come 4-byte QRgb pixels with the top row first, unlike the BMP. Of the
    // 20000 pixels the first 10000 are red, which is rows 0 to 49.
    auto* pixels = reinterpret_cast<QRgb*>(image.data() + EntetePanneau);
    for (int i = 0; i < pane.width() * pane.height(); ++i)
        pixels[i] = i < pane.width() * pane.height() / 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255);
    // The first size equals the picture's and needs no scaling. The second stands for a pane that
    // grew by half after the picture was made.
    for (const QSize emplacement : {pane, QSize(300, 150)}) {
        PoseTailleEmplacement(0, emplacement);
        Th_VisuAff visu(true, 0, horloge);
        Remet(visu, image);
        ASSERT_EQ(visu.Dessinees, 1);
        TImageVoie* montree = Image(1);
        EXPECT_EQ(montree->TaillePropre(), propre);
        EXPECT_EQ(montree->Picture().size(), emplacement);
        EXPECT_TRUE(Proche(montree->Picture().pixel(5, 2), Qt::red)) << "top-down rows";
        EXPECT_TRUE(Proche(montree->Picture().pixel(5, emplacement.height() - 3), Qt::blue));
    }
    // A default QSize is invalid and clears the size stored for this position.
    PoseTailleEmplacement(0, QSize());
    Th_VisuAff visu(true, 0, horloge);
    // One byte missing is enough to make the length disagree with the sizes in the header.
    image.pop_back();
    Remet(visu, image);
    EXPECT_EQ(visu.Dessinees, 0);
    EXPECT_FALSE(TableVoies[0].Remise.Occupee()) << "handed back to the decode thread";
}

TEST_F(AffichageVoies, OverlaySkipRuleByFluidityAndMosaic)
{
    struct Cas {
        int32_t fluidite, voies, dessinees;
    };
    // Each case hands over ten pictures. At fluidity 2, four panes draw one picture in two and
    // three panes draw them all. With sixteen panes, fluidity 4 draws half and fluidity 5 draws
    // all ten.
    const Cas cas[] = {{2, 4, 5}, {2, 3, 10}, {5, 16, 10}, {4, 16, 5}};
    for (const Cas& c : cas) {
        // A new overlay for each case starts its drawn count and its skipping from zero.
        Th_VisuAff visu(true, 0, horloge);
        Live().FluiditeMjpeg = c.fluidite;
        NombreVoiesMosaique = c.voies;
        Octets bmp = Uni(64, 48, Qt::green);
        for (int i = 0; i < 10; ++i)
            Remet(visu, bmp);
        EXPECT_EQ(visu.Dessinees, c.dessinees) << "fluidity " << c.fluidite << ", " << c.voies << " panes";
    }
}

TEST_F(AffichageVoies, OverlayLeavesPanesBeyondTheMosaicAndInactivePanes)
{
    Th_VisuAff visu(true, 0, horloge);
    Octets bmp = Uni(64, 48, Qt::green);
    // With no pane in the mosaic, pane 0 lies beyond it and its picture must stay in the
    // hand-over. That picture is still waiting when the next one arrives, so a second free buffer
    // is needed there.
    NombreVoiesMosaique = 0;
    Remet(visu, bmp);
    EXPECT_TRUE(TableVoies[0].Remise.ImageVisuPrete()) << "left alone";
    NombreVoiesMosaique = 1;
    TableVoies[0].VoieActive = 0;
    Remet(visu, bmp);
    EXPECT_FALSE(TableVoies[0].Remise.Occupee());
    EXPECT_EQ(visu.Dessinees, 0);
    // The request makes an inactive pane draw, and drawing clears it, so it serves for one
    // picture.
    TableVoies[0].RedessinComparaison = 1;
    Remet(visu, bmp);
    EXPECT_EQ(visu.Dessinees, 1) << "the comparison window asks for it";
    EXPECT_EQ(TableVoies[0].RedessinComparaison, 0);
}

TEST_F(AffichageVoies, MarksAtTheirPicturePositionsMappedToTheShownSize)
{
    montrer->setChecked(true);
    FicheVoie& f = TableVoies[0];
    f.NombrePointsZone = 5;
    f.LargeurRefZone = 100; // the picture is twice as large: positions double
    f.HauteurRefZone = 50;
    const int xs[] = {10, 40, 70, 10, 40}, ys[] = {10, 10, 10, 40, 40};
    for (int i = 0; i < 5; ++i) {
        f.PointZoneX[i] = xs[i];
        f.PointZoneY[i] = ys[i];
    }
    f.NombrePointsObjet = 1;
    // The reference is as large as the picture here, so the object point keeps its coordinates.
    f.LargeurRefObjet = 200;
    f.HauteurRefObjet = 100;
    f.PointObjetX[0] = 100;
    f.PointObjetY[0] = 30;
    // The line runs from (0, 95) to (100, 95) and has no reference size of its own: its ends are
    // picture positions.
    f.LigneComptage[0] = 0;
    f.LigneComptage[1] = 95;
    f.LigneComptage[2] = 100;
    f.LigneComptage[3] = 95;
    const QColor gris(128, 128, 128);
    const QColor couleurs[] = {Qt::red, QColor(0, 255, 0), Qt::blue, Qt::yellow, Qt::black};
    // At scale 2 the shown picture is 400 x 200, so positions double once more while the marks
    // keep their radius of about 10 shown pixels.
    for (const int echelle : {1, 2}) {
        PoseTailleEmplacement(0, QSize(200 * echelle, 100 * echelle));
        Th_VisuAff visu(true, 0, horloge);
        Octets bmp = Uni(200, 100, gris);
        Remet(visu, bmp);
        const QImage p = Image(1)->Picture();
        ASSERT_EQ(p.size(), QSize(200 * echelle, 100 * echelle));
        for (int i = 0; i < 5; ++i) {
            // Zone point 0 at 10, 10 becomes 20, 20 in the picture and 40, 40 at scale 2. Its ring
            // is then sampled at 50, 40 and its hollow centre at 40, 40.
            const QPoint c(xs[i] * 2 * echelle, ys[i] * 2 * echelle);
            EXPECT_TRUE(Proche(p.pixel(c.x() + 10, c.y()), couleurs[i], 40)) << "zone point " << i << " x" << echelle;
            EXPECT_TRUE(Proche(p.pixel(c), gris)) << "hollow";
        }
        EXPECT_TRUE(Proche(p.pixel(100 * echelle, 30 * echelle - 10), Qt::red, 40)) << "object point";
        EXPECT_TRUE(Proche(p.pixel(50 * echelle, 95 * echelle), Qt::yellow, 40)) << "counting line";
    }
    // A zero reference size draws no point; the line stays.
    f.LargeurRefZone = 0;
    // Only the widths are zeroed: one missing dimension is enough to leave the points out.
    f.LargeurRefObjet = 0;
    // With no stored size, the positions sampled below are those of the 200 x 100 picture itself.
    PoseTailleEmplacement(0, QSize());
    Th_VisuAff visu(true, 0, horloge);
    Octets bmp = Uni(200, 100, gris);
    Remet(visu, bmp);
    const QImage p = Image(1)->Picture();
    EXPECT_TRUE(Proche(p.pixel(30, 20), gris));
    EXPECT_TRUE(Proche(p.pixel(100, 50), gris));
    EXPECT_TRUE(Proche(p.pixel(50, 95), Qt::yellow, 40));
    // Without "Montrer" nothing is drawn.
    montrer->setAutoExclusive(false);
    // Qt ignores a request to uncheck the checked button of an exclusive group, so auto-exclusion
    // has to be off before this call.
    montrer->setChecked(false);
    Remet(visu, bmp);
    EXPECT_TRUE(Proche(Image(1)->Picture().pixel(50, 95), gris));
}

// The caption is written on every tenth refresh for as long as the stream runs, with the
// kilobytes per second the transport received since the caption before (the first interval from
// the first refresh).
TEST_F(AffichageVoies, RateCaptionEveryTenthRefreshWithTheKilobytesPerSecondOfItsInterval)
{
    // Built with true, the transport does not run by itself. The test raises its byte counter by
    // hand.
    TH_TransportClient transport(true, 0, horloge);
    PublieTransportVoie(0, &transport);
    Lecteur().ModeLive = 1;
    Th_VisuAff visu(true, 0, horloge);
    auto* titre = static_cast<QLabel*>(Controle("Titre", 1));
    std::set<int> ecrites;
    int64_t octets = 0, depuisMs = 0;
    for (int i = 1; i <= 1000; ++i) {
        // Growing amounts each 100 ms, so that each interval's rate differs from the one before.
        const int64_t recus = 1000 * i;
        transport.OctetsRecus += recus;
        horloge.advance(100);
        // The first refresh only sets the starting point of the measure, so its bytes and its 100
        // ms do not count. The first caption thus covers nine steps and the later ones ten.
        if (i > 1) {
            octets += recus;
            depuisMs += 100;
        }
        const QString avant = titre->text();
        visu.MiseAJourEtat(false);
        if (titre->text() != avant) {
            ecrites.insert(i);
            // Bytes per millisecond equal kilobytes of 1000 bytes per second, and adding half the
            // divisor rounds to the nearest. At the tenth refresh 54000 bytes over 900 ms give 60,
            // and at the twentieth 155000 over 1000 ms give 155.
            EXPECT_EQ(titre->text(), QString("CAM1 (%1 KB/s)").arg((octets + depuisMs / 2) / depuisMs)) << i;
            octets = depuisMs = 0;
        }
    }
    std::set<int> attendues;
    for (int i = 10; i <= 1000; i += 10)
        attendues.insert(i);
    EXPECT_EQ(ecrites, attendues);
    TableVoies[0].NomCamera[0] = 0;
    visu.MiseAJourEtat(false);
    EXPECT_EQ(visu.CompteurTitre, 0) << "no camera: the count starts again";
}

TEST_F(AffichageVoies, TitleBarIcons)
{
    Th_VisuAff visu(true, 0, horloge);
    FicheVoie& f = TableVoies[0];
    f.DernierDelestage = Secondes();
    f.EnregistrementLance = 1;
    f.PtzAutorise = 1;
    f.LecturePlaques = 1;
    f.ZoomActif = 1;
    visu.MiseAJourEtat(false);
    EXPECT_TRUE(Visible("NoAlarme"));
    EXPECT_TRUE(Visible("CPU"));
    EXPECT_TRUE(Visible("Rec"));
    EXPECT_FALSE(Visible("NoRec"));
    EXPECT_TRUE(Visible("P"));
    EXPECT_TRUE(Visible("L"));
    EXPECT_TRUE(Visible("Zoom"));
    EXPECT_EQ(Image(1)->cursor().shape(), Qt::PointingHandCursor);

    // One full second puts the clock in another whole second than DernierDelestage, which is
    // enough to take the CPU icon away.
    horloge.advance(1000);
    // EnregistrementLance is still 1, so the cut takes precedence over a started recording.
    f.EnregistrementCoupe = 1;
    f.PtzAutorise = 0;
    visu.MiseAJourEtat(false);
    EXPECT_FALSE(Visible("CPU")) << "only during the second of the last shedding";
    EXPECT_FALSE(Visible("Rec"));
    EXPECT_TRUE(Visible("NoRec"));
    // The zoom is still active, so it is not what keeps the hand cursor.
    EXPECT_EQ(Image(1)->cursor().shape(), Qt::ArrowCursor);

    // The shedding is made current again, so its expiry cannot explain the missing icon.
    f.DernierDelestage = Secondes();
    Lecteur().Enregistreur.FixeMasqueSurchargeCpu(1);
    visu.MiseAJourEtat(false);
    EXPECT_FALSE(Visible("NoAlarme")) << "the recorder masks the icon";
}

TEST_F(AffichageVoies, MarksExpireAfterFiveSecondsAndTheAlarmListIsRebuilt)
{
    Th_VisuAff visu(true, 0, horloge);
    FicheVoie& f = TableVoies[0];
    // The ages are chosen around the limit: the zone mark is exactly 5 s old, the movement is long
    // past but held by AlarmeMaintenue, and the object points are new.
    const int32_t t = Secondes();
    f.MarqueZone = 1;
    f.HeureZone = t - 5;
    f.MarqueAlarme = 1;
    f.AlarmeMaintenue = 1;
    f.HeureMouvement = t - 60;
    f.NombrePointsObjet = 2;
    f.HeureObjet = t;
    visu.MiseAJourEtat(false);
    EXPECT_EQ(f.MarqueZone, 1) << "5 s old: kept";
    EXPECT_EQ(listes, 0);
    horloge.advance(1000);
    visu.MiseAJourEtat(true);
    EXPECT_EQ(f.MarqueZone, 1) << "the caption-only refresh leaves the marks";
    // The zone mark is now 6 s old and goes, while the object points are 1 s old and stay. One
    // mark cleared means one rebuild of the list.
    visu.MiseAJourEtat(false);
    EXPECT_EQ(f.MarqueZone, 0);
    EXPECT_EQ(f.MarqueAlarme, 1) << "AlarmeMaintenue keeps the alarm mark";
    EXPECT_EQ(f.NombrePointsObjet, 2);
    EXPECT_EQ(listes, 1);
    f.AlarmeMaintenue = 0;
    // This brings the object points to 6 s, so they expire in the same refresh as the alarm mark,
    // yet the list is rebuilt once and not twice.
    horloge.advance(5000);
    visu.MiseAJourEtat(false);
    EXPECT_EQ(f.MarqueAlarme, 0);
    EXPECT_EQ(f.NombrePointsObjet, 0);
    EXPECT_EQ(listes, 2) << "rebuilt once a refresh";
}

TEST_F(AffichageVoies, StatusOnlyForPanesOfTheVideoPanel)
{
    Visu().Mots.ModeDirectX = 1;
    TableVoies[0].CodecDirect = 2;
    // The zoom icon serves as witness that the status refresh ran although no picture was drawn.
    TableVoies[0].ZoomActif = 1;
    Th_VisuAff visu(true, 0, horloge);
    Octets bmp = Uni(64, 48, Qt::green);
    // The overlay takes none of these pictures, so each hand-over must still find a free buffer
    // while one is waiting.
    for (int i = 0; i < 10; ++i)
        Remet(visu, bmp);
    EXPECT_EQ(visu.Dessinees, 0);
    EXPECT_TRUE(TableVoies[0].Remise.ImageVisuPrete()) << "the panel's pictures are not the overlay's";
    EXPECT_TRUE(Visible("Zoom")) << "refreshed on the 10th cycle";
}

// --- The JPEG picture step ---

class EtapeJpegTest : public AffichageVoies {
protected:
    EtapeJpegTest()
    {
        TableVoies[0].CodecDirect = 1;
        // Half the 320 x 240 test pictures in each direction, so that a learned size leads to
        // decoding at a reduced scale.
        PoseTailleEmplacement(0, QSize(160, 120));
    }
    // The entry holds a bare pointer into travail, which must live through the call. The default
    // of zero bytes waiting in the transport gives the step no backlog to catch up on.
    int Execute(EtapeJpeg& etape, const Octets& travail, EtapeJpeg::Sortie& sortie, int32_t transport = 0)
    {
        EtapeJpeg::Entree e;
        e.Travail = travail.data();
        e.Remplissage = static_cast<int32_t>(travail.size());
        e.RemplissageTransport = transport;
        return etape.Execute(e, sortie);
    }
    EtapeJpeg Etape(int voie = 0)
    {
        // The step receives a function that runs its calls on the spot, so the widgets are up to
        // date as soon as Execute returns.
        return EtapeJpeg(voie, horloge, [](const std::function<void()>& appel) { appel(); });
    }
};

TEST_F(EtapeJpegTest, ThreeWholePicturesWhileMoreThanTwiceTheReferenceWaitsDecodeTheThird)
{
    const auto& im = ImagesMjpeg();
    ASSERT_GE(im.size(), 4u);
    EtapeJpeg etape = Etape();
    EtapeJpeg::Sortie s;
    ASSERT_EQ(Execute(etape, im[0], s), 0);
    EXPECT_EQ(s.Consommes, static_cast<int32_t>(im[0].size()));
    EXPECT_EQ(etape.TailleDerniereJpeg, static_cast<int32_t>(im[0].size()));
    EXPECT_EQ(Image(1)->TaillePropre(), QSize(320, 240)) << "first picture at full size";
    const Octets trois = Concatene({&im[1], &im[2], &im[3]});
    // The reference is twice the last picture's size and the skip needs more than twice that. For
    // a last picture of 5000 bytes, l is 10000 and 20001 waiting bytes are the first amount to
    // trigger it.
    const int32_t l = 2 * etape.TailleDerniereJpeg;
    ASSERT_EQ(Execute(etape, trois, s, 2 * l + 1), 0);
    EXPECT_EQ(etape.DerniersSauts, 2);
    EXPECT_EQ(s.Consommes, static_cast<int32_t>(trois.size())) << "the third picture taken";
    // Skipped pictures count in ImagesJpeg (1 + 3), but only the decoded ones count in
    // CompteurImages (1 + 1).
    EXPECT_EQ(etape.ImagesJpeg, 4);
    EXPECT_EQ(TableVoies[0].CompteurImages, 2);
    EXPECT_EQ(TableVoies[0].CameraEnDefaut, 0);
}

TEST_F(EtapeJpegTest, StartWithoutEndWaitsAndNoStartIsAMiss)
{
    const auto& im = ImagesMjpeg();
    EtapeJpeg etape = Etape();
    EtapeJpeg::Sortie s;
    const Octets moitie(im[0].begin(), im[0].begin() + static_cast<long>(im[0].size() / 2));
    EXPECT_EQ(Execute(etape, moitie, s), 0);
    // Nothing is consumed, so the caller can keep the half picture and append the rest.
    EXPECT_EQ(s.Consommes, 0);
    EXPECT_EQ(etape.Peintes, 0);
    // JPEG markers begin with the byte 0xFF, so a buffer of 0x55 cannot contain a start.
    const Octets bruit(2000, 0x55);
    EXPECT_EQ(Execute(etape, bruit, s), -1);
}

TEST_F(EtapeJpegTest, QualityChangeForgetsTheLearnedSizeAndDecodesAtFullSize)
{
    const auto& im = ImagesMjpeg();
    EtapeJpeg etape = Etape();
    EtapeJpeg::Sortie s;
    Execute(etape, im[0], s);
    EXPECT_EQ(etape.DernierDiviseur, 1);
    EXPECT_EQ(TableVoies[0].LargeurImage, 320);
    EXPECT_EQ(TableVoies[0].HauteurImage, 240);
    Execute(etape, im[1], s);
    EXPECT_EQ(etape.DernierDiviseur, 2) << "quality 3, pane 120 high of 240: half";
    EXPECT_EQ(Image(1)->TaillePropre(), QSize(160, 120));
    // The change of quality costs one full-size decode, which learns the size again. The picture
    // after it uses the new divisor: 320 x 240 over 8 is 40 x 30.
    Live().QualiteMjpeg = 1;
    Execute(etape, im[2], s);
    EXPECT_EQ(etape.DernierDiviseur, 1) << "size forgotten";
    Execute(etape, im[3], s);
    EXPECT_EQ(etape.DernierDiviseur, 8);
    EXPECT_EQ(Image(1)->TaillePropre(), QSize(40, 30));
}

TEST_F(EtapeJpegTest, SlowLinkForcesQualityFour)
{
    Lecteur().LiaisonLente = 1;
    EtapeJpeg etape = Etape();
    EtapeJpeg::Sortie s;
    Execute(etape, ImagesMjpeg()[0], s);
    // Put back at once, since the fixture's destructor does not reset this flag. The forced
    // quality is checked both in the shared setting and in the step.
    Lecteur().LiaisonLente = 0;
    EXPECT_EQ(Live().QualiteMjpeg.load(), 4);
    EXPECT_EQ(etape.QualiteEnCours, 4);
}

TEST_F(EtapeJpegTest, FluidityOnePaintsEverySecondPicture)
{
    Live().FluiditeMjpeg = 1;
    EtapeJpeg etape = Etape();
    EtapeJpeg::Sortie s;
    for (int i = 0; i < 6; ++i)
        Execute(etape, ImagesMjpeg()[i], s);
    // All six pictures are decoded and counted, and only the painting is halved.
    EXPECT_EQ(etape.Peintes, 3);
    EXPECT_EQ(TableVoies[0].CompteurImages, 6);
}

TEST_F(EtapeJpegTest, UnboundPaneConsumesWithoutDecoding)
{
    FenetrePrete = 0;
    EtapeJpeg etape = Etape();
    EtapeJpeg::Sortie s;
    EXPECT_EQ(Execute(etape, ImagesMjpeg()[0], s), 0);
    // The bytes are taken all the same, so that the stream does not pile up behind a pane that
    // cannot show it.
    EXPECT_EQ(s.Consommes, static_cast<int32_t>(ImagesMjpeg()[0].size()));
    EXPECT_EQ(TableVoies[0].CompteurImages, 0);
    EXPECT_EQ(etape.Peintes, 0);
}

TEST_F(EtapeJpegTest, ZoomCropInDirectXModeRaisesTheWidthToAMultipleOfFive)
{
    Visu().Mots.ModeDirectX = 1;
    FicheVoie& f = TableVoies[0];
    f.ZoomActif = f.ZoomManuel = 1;
    f.ZoomX = 10;
    f.ZoomY = 20;
    f.ZoomLargeur = 33;
    f.ZoomHauteur = 50;
    EtapeJpeg etape = Etape();
    EtapeJpeg::Sortie s;
    Execute(etape, ImagesMjpeg()[0], s);
    EXPECT_EQ(f.ZoomLargeur, 35);
    EXPECT_EQ(f.ZoomApplique, 1);
    // The zoom values are percentages: the width of 33 is raised to 35, and 35 % of 320 is 112
    // while 50 % of 240 is 120.
    EXPECT_EQ(Image(1)->TaillePropre(), QSize(112, 120));
}

// PSNR in dB of two RGB32 pictures of one size.
double PsnrImages(const QImage& a, const QImage& b)
{
    // Sums the squared differences over three channels. Both pictures must have the same size, as
    // only a's bounds are used.
    double somme = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)})
                somme += double(d) * d;
        }
    // Identical pictures would divide by zero, so they return 99. A difference of 1 everywhere
    // gives about 48 dB, and the 30 dB asked for below allows a mean error of about 8 levels.
    return somme == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / (somme / (3.0 * a.width() * a.height())));
}

// The step's pane picture (decoded straight at the pane's size) against the way it was made
// before: the fast decode at the same scale to RGB rows, then cropped and scaled by Qt. On a table
// of panes at each scale, at and just below the scaled size, stretched to an odd size, and a zoom
// crop.
TEST_F(EtapeJpegTest, PanePictureMatchesTheRgbDecodeScaledByQt)
{
    struct Cas {
        QSize pane;
        int32_t qualite;
        int diviseur;
        bool zoom;
        double psnrMin;
    };
    // At 160 x 120, quality 3 takes the half scale that just fits while quality 4 stays at full
    // scale. Quality 4 takes the half scale for 152 x 112, which is a little smaller. The 201 x 77
    // pane is wider than its 160 x 120 decode and is stretched, hence the lower limit.
    const Cas table[] = {
        {{320, 240}, 4, 1, false, 30}, {{160, 120}, 3, 2, false, 30}, {{160, 120}, 4, 1, false, 30},
        {{152, 112}, 4, 2, false, 30}, {{72, 52}, 4, 4, false, 30},   {{32, 22}, 4, 8, false, 30},
        {{201, 77}, 4, 2, false, 27},  {{160, 120}, 4, 1, true, 30},
    };
    for (const Cas& c : table) {
        Live().QualiteMjpeg = c.qualite;
        SCOPED_TRACE(std::to_string(c.pane.width()) + "x" + std::to_string(c.pane.height()) + (c.zoom ? " zoomed" : ""));
        FicheVoie& f = TableVoies[0];
        Visu().Mots.ModeDirectX = c.zoom ? 1 : 0;
        f.ZoomActif = f.ZoomManuel = c.zoom ? 1 : 0;
        // Set again on each turn because the step writes to the zoom fields. The width is already
        // a multiple of 5, so the 55 passed to RectangleRecadrage below matches what the step
        // uses.
        f.ZoomX = 13;
        f.ZoomY = 21;
        f.ZoomLargeur = 55;
        f.ZoomHauteur = 47;
        PoseTailleEmplacement(0, c.pane);
        // A new step has no learned size, which is why each case decodes the picture twice.
        EtapeJpeg etape = Etape();
        EtapeJpeg::Sortie s;
        const Octets& jpeg = ImagesMjpeg()[3];
        Execute(etape, jpeg, s); // learns the picture size
        Execute(etape, jpeg, s);
        ASSERT_EQ(etape.DernierDiviseur, c.diviseur);
        FormatJpeg format;
        format.diviseur = c.diviseur;
        format.rapide = true;
        // Large enough for the undivided picture, so it serves every divisor. The decode reports
        // the reduced size in l and h.
        std::vector<uint8_t> rvb(320 * 240 * 3);
        int l = 0, h = 0;
        ASSERT_EQ(DecodeJpegDans(jpeg.data(), jpeg.size(), format, rvb.data(), rvb.size(), l, h), ResultatJpeg::Decode);
        const RectangleZoom r = c.zoom ? RectangleRecadrage(l, h, 13, 21, 55, 47) : RectangleZoom{};
        const ImageVoie avant = ImageDepuisRvb(rvb.data(), l, h, c.pane, r);
        const QImage& apres = Image(1)->Picture();
        ASSERT_EQ(apres.size(), c.pane);
        EXPECT_EQ(Image(1)->TaillePropre(), avant.Propre);
        EXPECT_GE(PsnrImages(apres, avant.Montree), c.psnrMin);
    }
}

TEST_F(EtapeJpegTest, PreviewPaneGetsAHalfScaleBmpWhenItFits)
{
    // The preview gets its picture as a BMP in the caller's buffer, so Cible and Capacite are
    // filled in here, unlike in the pane tests.
    EtapeJpeg etape = Etape(VoieApercu);
    std::vector<uint8_t> cible(TailleImageBmp(160, 120));
    EtapeJpeg::Entree e;
    e.Travail = ImagesMjpeg()[0].data();
    e.Remplissage = static_cast<int32_t>(ImagesMjpeg()[0].size());
    e.Cible = cible.data();
    e.Capacite = static_cast<int32_t>(cible.size());
    EtapeJpeg::Sortie s;
    ASSERT_EQ(etape.Execute(e, s), 0);
    EXPECT_EQ(s.TailleImage, TailleImageBmp(160, 120));
    EXPECT_TRUE(TailleBmpAttendue(cible.data(), s.TailleImage));
    // One byte short of the half-scale BMP. The call still succeeds and consumes the JPEG, and a
    // size of 0 tells the caller that no picture was written.
    e.Capacite = TailleImageBmp(160, 120) - 1;
    ASSERT_EQ(etape.Execute(e, s), 0);
    EXPECT_EQ(s.TailleImage, 0) << "does not fit";
    EXPECT_EQ(s.Consommes, e.Remplissage);
}

TEST(ImageVoie, CropOfOddWidthIsACopyOfTheRectangle)
{
    // An odd width gives rows of 483 bytes, which no 4-byte alignment divides, so a wrong row step
    // would shift the crop. Both sides are below 256, so each pixel can carry its own coordinates
    // in its colours.
    constexpr int L = 161, H = 75;
    std::vector<uint8_t> rvb(L * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < L; ++x) {
            uint8_t* p = &rvb[(y * L + x) * 3];
            p[0] = static_cast<uint8_t>(x);
            p[1] = static_cast<uint8_t>(y);
            p[2] = static_cast<uint8_t>(x ^ y);
        }
    for (const int zoomLargeur : {33, 35, 50}) {
        const RectangleZoom r = RectangleRecadrage(L, H, 7, 13, zoomLargeur, 41);
        // Without a pane size nothing is scaled, so the pixels can be compared exactly.
        const ImageVoie image = ImageDepuisRvb(rvb.data(), L, H, QSize(), r);
        ASSERT_EQ(image.Propre, QSize(r.L, r.H));
        // Wrong pixels are counted so that a bad crop gives one failure instead of thousands.
        int fausses = 0;
        for (int y = 0; y < r.H; ++y)
            for (int x = 0; x < r.L; ++x)
                fausses += image.Montree.pixel(x, y) != qRgb(r.X + x, r.Y + y, (r.X + x) ^ (r.Y + y));
        EXPECT_EQ(fausses, 0) << "width " << r.L;
    }
}

// During a motion re-analysis pane 0's pictures go to the search dialog's picture at their own
// size while the dialog shows its re-analysis tab; the title bar's refresh leaves the dialog's
// next-picture request to the next picture.
TEST_F(AffichageVoies, ReAnalysisPicturesGoToTheSearchDialog)
{
    std::vector<QImage> recues;
    BrancheImageRecherche([&recues](const QImage& i) { recues.push_back(i); });
    EtatAnalyse().RechercheDetectionVisible = 1;
    TableVoies[0].ImageSuivanteRecherche = 1;
    Th_VisuAff visu(true, 0, horloge);
    // These cycles carry no picture but are enough for a status refresh, which must leave the
    // request standing.
    for (int i = 0; i < Th_VisuAff::CyclesEtat; ++i)
        visu.Cycle();
    EXPECT_EQ(TableVoies[0].ImageSuivanteRecherche.load(), 1);
    Octets bmp = BmpAffichageVoies(162, 90, [](int, int) { return QColor(Qt::red); });
    Remet(visu, bmp);
    ASSERT_EQ(recues.size(), 1u);
    EXPECT_EQ(recues[0].size(), QSize(162, 90));
    EXPECT_EQ(visu.Dessinees, 0);
    EXPECT_EQ(TableVoies[0].ImageSuivanteRecherche.load(), 0);
    EXPECT_FALSE(TableVoies[0].Remise.Occupee());
    Remet(visu, bmp); // the request was for one picture
    EXPECT_EQ(visu.Dessinees, 1);
    TableVoies[0].ImagesAnalyseRecherche = 1; // a run: every picture
    Remet(visu, bmp);
    Remet(visu, bmp);
    EXPECT_EQ(recues.size(), 3u);
    // The run is still marked as active, so this shows that the hidden tab alone sends the picture
    // back to the pane.
    EtatAnalyse().RechercheDetectionVisible = 0; // the dialog shows another tab
    Remet(visu, bmp);
    EXPECT_EQ(recues.size(), 3u);
    EXPECT_EQ(visu.Dessinees, 2);
    TableVoies[0].ImagesAnalyseRecherche = 0;
    // The hook captures the local recues by reference and must be removed before the test ends.
    BrancheImageRecherche({});
}

} // namespace
