// The photo of a pane on the main window (Qt's offscreen platform, scripted boxes): where the
// JPEG goes (save dialog, name typed into the export folder, quiet mode), the journal line and the
// report, the plate-region copy "reduit.jpg", and the panes and failures that write nothing.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <fstream>
#include <new>

#include "platform/fichier_octets.h"
#include "platform/qt/texte_qt.h"
#include "support/fake_clock.h"
#include "support/scripted_messages.h"
#include "support/souris.h"
#include "viewer/shell/voies/commandes_titres.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/panneau/graphes_directx.h"
#include "viewer/panes/panneau/qj_directx2.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/shell/lecture/outils_lecture.h"
#include "viewer/shell/lecture/photo_lecture.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/shell/fenetre_lecteur_test.h"
#include "viewer/shell/annexes/formes_annexes.h"
#include "viewer/shell/voies/groupe_voie.h"
#include "libs/store/historique.h"
#include "viewer/shell/arbre/choix_mosaique.h"
#include "viewer/panes/mosaiques.h"
#include "libs/codec/photo_jpeg.h"
#include "libs/recordings/fichier_minute.h"
#include "support/temp_folder.h"
#include "tests/support/ffmpeg/fixtures_ffmpeg.h"
#include "viewer/panes/etape_jpeg.h"
#include "viewer/panes/source_voie.h"
#include "viewer/shell/voies/source_photo.h"

namespace fs = std::filesystem;
using namespace zr8::test;

namespace {

class PhotoLecture : public FenetreLecteurTest {
protected:
    PhotoLecture() : disques_("ZR8_DRIVES", (racine / "drives").string())
    {
        zr8::setClock(&horloge);
        for (FicheVoie& v : TableVoies) {
            v.~FicheVoie();
            new (&v) FicheVoie();
        }
        Live().MemoireMosaique.fill(-1);
        Live().MosaiqueCourante = 0;
        Lecteur().ModeLive = 0;
        Droits().AccesLibre = 1;
        ChoisitDossierHistorique(racine / "DONNEES");
        fs::create_directories(Visu().Dossiers.DossierPhotos);
        f = &Fenetre();
        f->resize(780, 760);
        EXPECT_TRUE(montre(*f->ZoneVoies));
        ChoisitMosaique(5, 0, 0);
        std::snprintf(TableVoies[0].NomCamera, sizeof TableVoies[0].NomCamera, "CAM1");
        ModifiePositionMagneto([](PositionLecture& p) {
            p.DateMagneto = "12-05-2018";
            p.Heure = 10;
            p.Minute = 31;
            p.Seconde = 4;
        });
        LieOutilsLecture(*f);
        image = f->ZoneVoies->findChild<TImageVoie*>("Image1");
        EXPECT_TRUE(image);
        QImage degrade(64, 48, QImage::Format_RGB32);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                degrade.setPixel(x, y, qRgb(x * 4, y * 5, 128));
        image->SetPicture(degrade, degrade.size()); // as a stream's picture
        image->show();
        services_ = ServicesPhotoLecteur();
        ServicesPhotoLecteur().ChoixSauvegarde = [this](const std::string& filtre, const std::string& dossier,
                                                        const std::string& defaut) -> std::optional<std::string> {
            demandes.push_back(filtre + " " + dossier + " " + defaut);
            return choix;
        };
        ServicesPhotoLecteur().SaisieNom = [this](const std::string&, const std::string&,
                                                  const std::string& defaut) -> std::optional<std::string> {
            demandes.push_back("saisie " + defaut);
            return saisie;
        };
    }
    ~PhotoLecture() override
    {
        ServicesPhotoLecteur() = services_;
        Visu().Mots.ModeDirectX = 0;
        fenetre.reset(); // its threads hold the clock
        zr8::setClock(nullptr);
    }
    std::string Journal() const { return zr8::readFileBytes(racine / "DONNEES" / "historique.txt").value_or(""); }
    static bool EstJpeg(const fs::path& p)
    {
        const std::string o = zr8::readFileBytes(p).value_or("");
        return o.size() > 4 && static_cast<uint8_t>(o[0]) == 0xFF && static_cast<uint8_t>(o[1]) == 0xD8;
    }
    void Photo() { f->BoutonPhoto->OnClick(nullptr); }

    FakeClock horloge;
    ScriptedMessages boites;
    TLecteurPrincipale* f = nullptr;
    TImageVoie* image = nullptr;
    std::optional<std::string> choix, saisie;
    std::vector<std::string> demandes;

private:
    ScopedEnv disques_;
    ServicesPhoto services_;
};

TEST_F(PhotoLecture, TheSaveDialogsChoiceGetsTheJpegTheJournalLineAndText180)
{
    choix = (Visu().Dossiers.DossierPhotos / "quai").string();
    Photo();
    ASSERT_EQ(demandes.size(), 1u);
    EXPECT_EQ(demandes[0], "Images (*.jpg)|*.jpg " + Visu().Dossiers.DossierPhotos.string() +
                               " CAM1 12-05-2018 10-31-04.jpg");
    EXPECT_TRUE(EstJpeg(Visu().Dossiers.DossierPhotos / "quai.jpg"));
    EXPECT_NE(Journal().find("Enregistrement Photo Magn\xC3\xA9to"), std::string::npos);
    EXPECT_NE(Journal().find("le 12-05-2018 \xC3\xA0 10:31:04"), std::string::npos);
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].numeroMessage, 180);
    EXPECT_FALSE(fs::exists(racine / "DONNEES" / "reduit.jpg"));

    // Cancelled: nothing more.
    choix.reset();
    Photo();
    EXPECT_EQ(boites.shown.size(), 1u);
}

// The playback photo is named and journalled at the time of the recorded picture the pane shows,
// whether the position's second (moved by the display timer, from whichever pane leads) is still
// behind it or already ahead; a picture that tells no time (the video panel's) takes the
// progress of the pane that plays it.
TEST_F(PhotoLecture, ThePlaybackPhotoIsNamedAtThePicturesOwnSecond)
{
    const double sept = 7 * 100.0 / 60; // the picture recorded at 10:31:07.000
    struct Cas {
        int seconde;        // the position's
        double image;       // the picture's own time, as progress; -1 none
        bool joue;          // the pane plays, its progress at second 7
    };
    for (const Cas c : {Cas{6, sept, false}, Cas{8, sept, false}, Cas{8, -1, true}}) {
        SCOPED_TRACE(c.seconde * 10 + (c.joue ? 1 : 0));
        ModifiePositionMagneto([&c](PositionLecture& p) { p.Seconde = c.seconde; });
        SousVerrouVoie(0, [&c, sept](FicheVoie& v) {
            v.LectureActive = c.joue ? 1 : 0;
            v.AvancementMinute = c.joue ? sept : 50;
        });
        OrigineImage origine;
        origine.Avancement = c.image;
        image->SetPicture(image->Picture(), image->Picture().size(), origine);
        demandes.clear();
        choix = (Visu().Dossiers.DossierPhotos / ("sept" + std::to_string(demandes.size()))).string();
        Photo();
        ASSERT_EQ(demandes.size(), 1u);
        EXPECT_EQ(demandes[0], "Images (*.jpg)|*.jpg " + Visu().Dossiers.DossierPhotos.string() +
                                   " CAM1 12-05-2018 10-31-07.jpg");
        EXPECT_TRUE(EstJpeg(*choix + ".jpg"));
    }
    const std::string journal = Journal();
    EXPECT_EQ(journal.find("10:31:06"), std::string::npos);
    EXPECT_EQ(journal.find("10:31:08"), std::string::npos);
    EXPECT_NE(journal.find("le 12-05-2018 \xC3\xA0 10:31:07"), std::string::npos);
}

TEST_F(PhotoLecture, WithTheFileNameOptionOnlyAPlainNameIsSavedInTheExportFolder)
{
    Lecteur().Enregistreur.FixeForceRepertoireExport(1);
    Lecteur().Enregistreur.FixeRepertoireExport("c:\\export");
    fs::create_directories(racine / "drives" / "c" / "export");
    saisie = "porte";
    Photo();
    EXPECT_EQ(demandes.at(0), "saisie CAM1 12-05-2018 10-31-04.jpg");
    EXPECT_TRUE(EstJpeg(racine / "drives" / "c" / "export" / "porte.jpg"));
    const std::string journal = Journal();
    for (const char* hostile : {"..\\x", "../x", "sous/x", ""}) {
        saisie = hostile;
        Photo();
        EXPECT_EQ(Journal(), journal) << hostile;
    }
    EXPECT_FALSE(fs::exists(racine / "drives" / "c" / "x.jpg"));
    EXPECT_FALSE(fs::exists(racine / "drives" / "c" / "export" / "sous"));
    Lecteur().Enregistreur.FixeForceRepertoireExport(0);
}

TEST_F(PhotoLecture, QuietModeSavesUnderTheDefaultNameAndTellsTheInformationWindow)
{
    TFenetreInfo info;
    f->TitresCommandes->PhotoClavier = 1;
    const std::string defaut = (racine / "clavier.jpg").string();
    SauvePhoto(*f, defaut, false);
    f->TitresCommandes->PhotoClavier = 0;
    EXPECT_TRUE(demandes.empty());
    EXPECT_TRUE(EstJpeg(defaut));
    EXPECT_EQ(info.Label1->text().toStdString(), defaut + " a été créé");
    EXPECT_TRUE(boites.shown.empty());
    EXPECT_EQ(Journal().find("Photo"), std::string::npos); // the live photo journals by itself
}

TEST_F(PhotoLecture, AHiddenPaneOrADirectXPaneWithoutItsGraphWritesNothing)
{
    choix = (racine / "rien.jpg").string();
    image->hide();
    Photo();
    image->show();
    ASSERT_TRUE(f->ZoneVoies->findChild<TQJDirectX2*>("QJDirectXH264_1"));
    Visu().Mots.ModeDirectX = 1;
    TableVoies[0].CodecEnregistre = 2;
    Graphes().GrapheCree[0] = 0;
    Photo();
    EXPECT_FALSE(fs::exists(racine / "rien.jpg"));
    EXPECT_TRUE(boites.shown.empty());
}

// ---- the photo of a pane fed by its decode thread's JPEG picture step ----

// A picture of one colour, or with a block of another colour over a rectangle.
std::vector<uint8_t> Jpeg(QSize taille, QColor fond, QRect bloc = {}, QColor couleurBloc = {})
{
    ImageRvb rvb{taille.width(), taille.height(), {}};
    rvb.pixels.resize(static_cast<std::size_t>(taille.width()) * taille.height() * 3);
    for (int y = 0; y < taille.height(); ++y)
        for (int x = 0; x < taille.width(); ++x) {
            const QColor c = bloc.contains(x, y) ? couleurBloc : fond;
            uint8_t* p = &rvb.pixels[(static_cast<std::size_t>(y) * taille.width() + x) * 3];
            p[0] = static_cast<uint8_t>(c.red());
            p[1] = static_cast<uint8_t>(c.green());
            p[2] = static_cast<uint8_t>(c.blue());
        }
    return EncodeJpeg(rvb).value_or(std::vector<uint8_t>{});
}

// Picture n of a numbered stream: its number held in its colour.
QColor Numero(int n) { return QColor(20 * n, 250 - 20 * n, 90); }

// The number of the picture a photo holds, read from its centre; -1 when none matches.
int NumeroLu(const QImage& photo)
{
    const QColor c = photo.pixelColor(photo.width() / 2, photo.height() / 2);
    for (int n = 0; n <= 12; ++n)
        if (std::abs(c.red() - Numero(n).red()) < 8 && std::abs(c.green() - Numero(n).green()) < 8)
            return n;
    return -1;
}

// One 320 x 240 H.264 picture made by ffmpeg; empty when ffmpeg fails.
codec_test::Octets MireH264()
{
    zr8::test::TempFolder flux;
    if (!codec_test::EncodeMire(flux / "a.h264", 320, 240, 1, {"-c:v", "libx264", "-bf", "0", "-pix_fmt", "yuv420p"},
                                "h264"))
        return {};
    return codec_test::Lit(flux / "a.h264");
}

class PhotoFlux : public PhotoLecture {
protected:
    PhotoFlux()
    {
        ChoisitMosaique(0, 0, 0); // 16 panes, each smaller than the cameras
        std::snprintf(TableVoies[0].NomCamera, sizeof TableVoies[0].NomCamera, "CAM1");
        FenetrePrete = 1;
        TableVoies[0].VoieActive = 1;
        TableVoies[0].CodecDirect = 1;
        TableVoies[0].EmplacementAffichage = 0;
    }
    ~PhotoFlux() override { FenetrePrete = 0; }
    // One picture handed to pane 0 as its decode thread hands it.
    void Montre(const std::vector<uint8_t>& jpeg)
    {
        EtapeJpeg::Entree e;
        e.Travail = jpeg.data();
        e.Remplissage = static_cast<int32_t>(jpeg.size());
        EtapeJpeg::Sortie sortie;
        const int32_t peintes = etape.Peintes;
        ASSERT_EQ(etape.Execute(e, sortie), 0);
        ASSERT_EQ(etape.Peintes, peintes + 1);
    }
    static QImage Lue(const std::string& nom) { return QImage(QString::fromStdString(nom)); }

    EtapeJpeg etape{0, horloge, [](const std::function<void()>& appel) { appel(); }};
};

// The save dialog answers after later pictures came: the file holds the picture shown at the
// click, live (title-bar icon) and in playback ("Photo" button).
TEST_F(PhotoFlux, ThePhotoIsThePictureOfTheClickWhateverCameWhileTheDialogWasOpen)
{
    for (const bool live : {true, false}) {
        SCOPED_TRACE(live ? "live" : "playback");
        Lecteur().ModeLive = live ? 1 : 0;
        for (int n = 1; n <= 4; ++n)
            Montre(Jpeg({640, 360}, Numero(n)));
        const std::string nom = (racine / (live ? "direct.jpg" : "magneto.jpg")).string();
        ServicesPhotoLecteur().ChoixSauvegarde = [&](const std::string&, const std::string&, const std::string&) {
            for (int n = 5; n <= 9; ++n)
                Montre(Jpeg({640, 360}, Numero(n)));
            return std::optional<std::string>(nom);
        };
        if (live)
            f->TitresCommandes->PrendPhotoVoie(0);
        else
            Photo();
        EXPECT_EQ(NumeroLu(image->ImagePhoto()), 9) << "the pane went on";
        EXPECT_EQ(NumeroLu(Lue(nom)), 4);
    }
    Lecteur().ModeLive = 0;
}

// The pane's title names a camera whose picture has not come yet: the live photo (title-bar icon)
// says so and saves nothing, never the picture the pane held before. On the video panel, the
// decoder's last picture is the camera before's (the new camera's stream has not reached it); on
// the picture control, the pane shows the "not connected" placeholder.
TEST_F(PhotoFlux, WithNoPictureOfThePanesCameraYetThePhotoSaysSoAndSavesNothing)
{
    Lecteur().ModeLive = 1;
    const codec_test::Octets h264 = MireH264();
    ASSERT_FALSE(h264.empty());
    auto* panneau = f->ZoneVoies->findChild<TQJDirectX2*>("QJDirectXH264_1");
    ASSERT_TRUE(panneau);
    struct Cas {
        const char* nom;
        bool directX;
    };
    for (const Cas& c : {Cas{"video panel", true}, Cas{"picture control", false}}) {
        SCOPED_TRACE(c.nom);
        std::snprintf(TableVoies[0].NomCamera, sizeof TableVoies[0].NomCamera, "CAM1");
        if (c.directX) {
            Visu().Mots.ModeDirectX = 1;
            Graphes().GrapheCree[0] = 1;
            TableVoies[0].CodecDirect = CodecH264;
            panneau->CreateGraph();
            ASSERT_TRUE(panneau->ConstruitGraph(ModeH264));
            panneau->Play();
            const auto longueur = static_cast<int32_t>(h264.size());
            panneau->SetPointeur(h264.data(), &longueur, SourceVoie(TableVoies[0]));
            ASSERT_EQ(panneau->ImagePhoto().size(), QSize(320, 240)) << "CAM1's picture";
        } else {
            TableVoies[0].CodecDirect = 1;
            Montre(Jpeg({640, 360}, Numero(3)));
            QImage attente(160, 120, QImage::Format_RGB32);
            attente.fill(Qt::gray);
            image->SetPicture(attente); // the placeholder of a pane that waits for its stream
        }
        std::snprintf(TableVoies[0].NomCamera, sizeof TableVoies[0].NomCamera, "CAM2");
        const fs::path nom = racine / (std::string(c.nom) + ".jpg");
        choix = nom.string();
        boites.shown.clear();
        f->TitresCommandes->PrendPhotoVoie(0);
        EXPECT_FALSE(fs::exists(nom));
        EXPECT_TRUE(demandes.empty()) << "no save dialog";
        ASSERT_EQ(boites.shown.size(), 1u);
        EXPECT_EQ(boites.shown[0].texte, TextePasDImage("CAM2"));
        EXPECT_NE(boites.shown[0].texte.find("Pas encore d'image de CAM2"), std::string::npos);
        // The box's words as written, once read from Windows-1252 as the box reads them.
        EXPECT_EQ(zr8::versQString(boites.shown[0].texte),
                  QString::fromUtf8("Pas encore d'image de CAM2 : aucune photo n'est enregistr\u00e9e."));
        EXPECT_EQ(Journal().find("Enregistrement Photo Monitoring"), std::string::npos) << "nothing was saved";
        panneau->Stop();
        Visu().Mots.ModeDirectX = 0;
        Graphes().GrapheCree[0] = 0;
    }
    Lecteur().ModeLive = 0;
}

// A camera in a pane smaller than its picture: the photo has the camera's size, not the pane's.
TEST_F(PhotoFlux, ThePhotoHasTheCamerasSizeInASmallPane)
{
    for (const QSize camera : {QSize(640, 360), QSize(1920, 1080)}) {
        SCOPED_TRACE(camera.width());
        Montre(Jpeg(camera, QColor(40, 90, 160)));
        ASSERT_LT(image->width(), camera.width());
        ASSERT_LT(image->Picture().width(), camera.width());
        choix = (racine / "camera.jpg").string();
        Photo();
        EXPECT_EQ(Lue(*choix).size(), camera);
    }
}

// The title-bar icon in playback: the photo window gets the camera's picture, not the pane's.
TEST_F(PhotoFlux, ThePlaybackPhotoWindowShowsTheCamerasPicture)
{
    TPhotoMagneto fenetrePhoto;
    f->Formes.Photo = &fenetrePhoto;
    Montre(Jpeg({1920, 1080}, QColor(40, 90, 160)));
    f->TitresCommandes->PrendPhotoVoie(0);
    f->Formes.Photo = nullptr;
    EXPECT_TRUE(fenetrePhoto.isVisible());
    EXPECT_EQ(fenetrePhoto.Image1->pixmap().size(), QSize(1920, 1080));
}

// A camera that records another codec than it shows live, in DirectX mode: the picture control
// holds a JPEG picture, the video panel an H.264 one decoded from an ffmpeg stream. In playback the
// photo window (title-bar icon) and the photo file ("Photo" button) both take the recorded stream's
// picture, whatever the live codec says.
TEST_F(PhotoFlux, ThePlaybackPhotoTakesTheRecordedStreamWhateverTheLiveCodec)
{
    Montre(Jpeg({640, 360}, Numero(3)));
    const codec_test::Octets h264 = MireH264();
    ASSERT_FALSE(h264.empty());
    auto* panneau = f->ZoneVoies->findChild<TQJDirectX2*>("QJDirectXH264_1");
    ASSERT_TRUE(panneau);
    panneau->CreateGraph();
    ASSERT_TRUE(panneau->ConstruitGraph(ModeH264));
    panneau->Play();
    const auto longueur = static_cast<int32_t>(h264.size());
    panneau->SetPointeur(h264.data(), &longueur);
    ASSERT_EQ(panneau->ImagePhoto().size(), QSize(320, 240));
    Graphes().GrapheCree[0] = 1;
    Visu().Mots.ModeDirectX = 1;
    struct Cas {
        const char* nom;
        int32_t enregistre, direct;
        QSize taille;
    };
    for (const Cas& c : {Cas{"mjpeg-recorded", CodecJpeg, CodecH264, {640, 360}},
                         Cas{"h264-recorded", CodecH264, CodecJpeg, {320, 240}}}) {
        SCOPED_TRACE(c.nom);
        TableVoies[0].CodecEnregistre = c.enregistre;
        TableVoies[0].CodecDirect = c.direct;
        TPhotoMagneto fenetrePhoto;
        f->Formes.Photo = &fenetrePhoto;
        f->TitresCommandes->PrendPhotoVoie(0);
        f->Formes.Photo = nullptr;
        EXPECT_TRUE(fenetrePhoto.isVisible());
        const QImage vue = fenetrePhoto.Image1->pixmap().toImage();
        EXPECT_EQ(vue.size(), c.taille);
        choix = (racine / (std::string(c.nom) + ".jpg")).string();
        Photo();
        const QImage fichier = Lue(*choix);
        EXPECT_EQ(fichier.size(), c.taille) << "the file and the window take the same source";
        if (c.enregistre == CodecJpeg) {
            EXPECT_EQ(NumeroLu(vue), 3);
            EXPECT_EQ(NumeroLu(fichier), 3);
        }
    }
    panneau->Stop();
    Graphes().GrapheCree[0] = 0;
}

// The plate region of the camera table (origin 50 %, 40 %, a quarter of the width, a third of the
// height) is a red block of the camera's picture; the pane is smaller than the camera. The cut
// holds that block, also when the camera sends a picture of another size than the table's.
TEST_F(PhotoFlux, ThePlateCutIsThePlateRegionOfTheSavedPicture)
{
    TableVoies[0].LecturePlaques = 1;
    struct Cas {
        QSize table, flux;
    };
    for (const Cas& c : {Cas{{1920, 1080}, {1920, 1080}}, Cas{{1920, 1080}, {960, 540}}}) {
        SCOPED_TRACE(c.flux.width());
        const int32_t zone[6] = {50, 40, 4, 3, c.table.width(), c.table.height()};
        std::memcpy(TableVoies[0].ZonePlaques, zone, sizeof zone);
        const QRect plaque(c.flux.width() / 2, c.flux.height() * 2 / 5, c.flux.width() / 4, c.flux.height() / 3);
        Montre(Jpeg(c.flux, QColor(128, 128, 128), plaque, Qt::red));
        ASSERT_LT(image->width(), c.flux.width());
        choix = (racine / "plaque.jpg").string();
        Photo();
        EXPECT_EQ(Lue(*choix).size(), c.flux);
        const QImage reduit = Lue((racine / "DONNEES" / "reduit.jpg").string());
        ASSERT_EQ(reduit.size(), plaque.size());
        int rouges = 0;
        for (int y = 0; y < reduit.height(); ++y)
            for (int x = 0; x < reduit.width(); ++x) {
                const QColor p = reduit.pixelColor(x, y);
                rouges += p.red() > 200 && p.green() < 60 && p.blue() < 60;
            }
        // Only the JPEG's smearing at the block's edges may differ.
        EXPECT_GT(rouges, reduit.width() * reduit.height() * 97 / 100);
    }
}

TEST(ZonePlaquePhoto, TheRegionIsInTheSavedPicturesPixels)
{
    struct Cas {
        RecadragePhoto r;
        int32_t largeur, hauteur;
        RegionPlaque attendue;
    };
    const Cas cas[] = {
        {{true, 25, 50, 2, 4, 64, 48}, 64, 48, {16, 24, 32, 12}},         // the table's size
        {{true, 25, 50, 2, 4, 640, 480}, 64, 48, {16, 24, 32, 12}},       // a smaller picture
        {{true, 50, 40, 4, 3, 1920, 1080}, 3840, 2160, {1920, 864, 960, 720}}, // a larger one
        {{true, 25, 50, 2, 4, 0, 0}, 64, 48, {16, 24, 32, 12}},           // no size in the table
        {{true, 0, 0, 0, 0, 0, 0}, 0, 0, {}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ZonePlaquePhoto(c.r, c.largeur, c.hauteur), c.attendue) << c.largeur << " " << c.r.Largeur;
}

TEST(EcritPhoto, AFailedOrOversizedConversionLeavesTheTargetUntouched)
{
    TempFolder d;
    const fs::path cible = d / "photo.jpg";
    std::ofstream(cible, std::ios::binary) << "ancienne photo";
    // A 1 x 1 picture: its 58-byte BMP is smaller than any JPEG of it.
    const std::vector<uint8_t> minuscule = {
        'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0,
        0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 20, 30, 0};
    for (const auto& bmp : {std::vector<uint8_t>(200, 7), minuscule, std::vector<uint8_t>{}})
        EXPECT_FALSE(EcritPhoto(bmp, cible, {}, d / "reduit.jpg"));
    EXPECT_EQ(zr8::readFileBytes(cible).value_or(""), "ancienne photo");
    EXPECT_FALSE(fs::exists(d / "reduit.jpg"));
}

} // namespace
