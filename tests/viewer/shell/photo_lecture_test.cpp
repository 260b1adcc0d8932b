// The photo of a pane on the main window (Qt's offscreen platform, scripted boxes): where the
// JPEG goes (save dialog, name typed into the export folder, quiet mode), the journal line and the
// report, the plate-region copy "reduit.jpg", and the panes and failures that write nothing.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <fstream>
#include <new>

#include "platform/fichier_octets.h"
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
        image->SetPicture(degrade);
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
    EXPECT_NE(Journal().find("Enregistrement Photo Magn\xE9to"), std::string::npos);
    EXPECT_NE(Journal().find("le 12-05-2018 \xE0 10:31:04"), std::string::npos);
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].numeroMessage, 180);
    EXPECT_FALSE(fs::exists(racine / "DONNEES" / "reduit.jpg"));

    // Cancelled: nothing more.
    choix.reset();
    Photo();
    EXPECT_EQ(boites.shown.size(), 1u);
}

// A 640 x 360 camera alone on the screen, fitted with its shape kept. The pane's thread scaled
// its last picture for an earlier, wider pane (251 x 107): that picture sets neither the pane's
// shape nor the photo, which is the picture as the pane shows it, at its size.
TEST_F(PhotoLecture, APhotoIsThePanePictureAtItsSizeAndTheCamerasShape)
{
    TableVoies[0].VoieActive = 1;
    TableVoies[0].NumeroCamera = 0;
    f->CaseAjuster->setChecked(true);
    QImage camera(640, 360, QImage::Format_RGB32);
    camera.fill(QColor(40, 90, 160));
    image->SetPicture(camera.scaled(251, 107), camera.size());
    ASSERT_TRUE(Surface());
    Surface()->AjusteTailleVoie(0);
    const QSize montree = image->size();
    ASSERT_GT(montree.width(), 251);
    EXPECT_NEAR(double(montree.width()) / montree.height(), 640.0 / 360.0, 0.01)
        << montree.width() << "x" << montree.height();
    choix = (Visu().Dossiers.DossierPhotos / "grande").string();
    Photo();
    const QImage photo(QString::fromStdString((Visu().Dossiers.DossierPhotos / "grande.jpg").string()));
    EXPECT_EQ(photo.size(), montree);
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

TEST_F(PhotoLecture, APlateCameraAlsoWritesTheCutRegion)
{
    TableVoies[0].LecturePlaques = 1;
    const int32_t zone[6] = {25, 50, 2, 4, 64, 48}; // origin (16, 24), 32 x 12
    std::memcpy(TableVoies[0].ZonePlaques, zone, sizeof zone);
    choix = (racine / "plaque.jpg").string();
    Photo();
    EXPECT_TRUE(EstJpeg(racine / "plaque.jpg"));
    const QImage reduit(QString::fromStdString((racine / "DONNEES" / "reduit.jpg").string()));
    EXPECT_EQ(reduit.size(), QSize(32, 12));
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
