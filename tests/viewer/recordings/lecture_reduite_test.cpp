// Reduced-rate playback of a fixture hour served by the recorder stand-in onto the main window's
// real pane groups (offscreen): the slow link set, playback started by the playback controls,
// four panes handed over; they play their pictures, decoded for the panes' pictures, and move to
// the next minute together through the display timer's minute advance. With ZR8_CAPTURES set,
// the panes are saved as lecture_reduite.png in that folder.
#include <QApplication>
#include <QImage>
#include <QScrollArea>

#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <regex>

#include "lecture_lente_fixture.h"
#include "support/vue_magneto_inerte.h"
#include "services/recorder/fixtures_minutes.h"
#include "tests/support/recorder/media_test.h"
#include "services/recorder/serveur_enregistreur.h"
#include "support/attente.h"
#include "support/gui_app.h"
#include "viewer/panes/afficheur_voies.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/image_voie.h"
#include "viewer/panes/panneau/qj_directx2.h"
#include "viewer/panes/panneau/sortie_panneau.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/recordings/affichage_lecture.h"
#include "viewer/recordings/controle_magneto.h"
#include "viewer/recordings/canal/remise_image_magneto.h"
#include "viewer/shell/voies/afficheur_groupes.h"
#include "viewer/shell/voies/groupe_voie.h"

namespace fs = std::filesystem;
using namespace lente_test;
using zr8::test::MinuteurInerte;
using zr8::test::VueMagnetoInerte;

namespace {

std::size_t Occurrences(const std::string& texte, const std::string& motif)
{
    std::size_t n = 0;
    for (std::size_t i = texte.find(motif); i != std::string::npos; i = texte.find(motif, i + 1))
        ++n;
    return n;
}

// A pane's real video panel behind the pane switch of the main window.
class PanneauReel final : public SortiePanneau {
public:
    explicit PanneauReel(TQJDirectX2& panneau) : panneau_(panneau) {}
    bool SurPanneau() override { return devant.load(); }
    void Montre(bool panneau) override { devant = panneau; }
    void Pousse(const uint8_t* image, int32_t taille, uint64_t) override { panneau_.SetPointeur(image, &taille); }
    void Zoom(int32_t, int32_t, int32_t, int32_t) override {}
    void BasculePanneau(int32_t) override
    {
        ++bascules;
        devant = true;
    }
    void RetourImage(int32_t) override { devant = false; }
    void Dimensionne() override {}
    std::atomic<bool> devant{false};
    std::atomic<int> bascules{0};

private:
    TQJDirectX2& panneau_;
};

class LectureReduite : public LectureLenteTest {
protected:
    LectureReduite()
    {
        zone.resize(800, 600);
        CreeGroupesVoies(&zone);
        for (int s = 1; s <= 16; ++s) {
            auto* groupe = zone.findChild<QScrollArea*>(QString("Panel%1").arg(s));
            groupe->setGeometry((s - 1) % 2 * 400, (s - 1) / 2 * 300, 400, 300);
            groupe->widget()->resize(400, 300);
        }
        afficheur = std::make_unique<AfficheurGroupes>(&zone, &zone);
        zone.show();
        for (int s = 1; s <= 16; ++s)
            Image(s)->setGeometry(0, 0, 400, 300);
        QApplication::processEvents();
        FenetrePrete = 1;
    }
    ~LectureReduite() override
    {
        fils.clear();
        afficheur.reset();
        FenetrePrete = 0;
        NombreCameras = 0;
        Lecteur().AdresseServeur.clear();
    }
    TImageVoie* Image(int s) { return zone.findChild<TImageVoie*>(QString("Image%1").arg(s)); }
    template <class F> bool Attends(F condition, int ms)
    {
        return zr8::test::waitUntil(
            [&] {
                QApplication::processEvents();
                return condition();
            },
            ms);
    }

    QApplication& app_ = zr8::test::guiApp();
    QWidget zone;
    std::unique_ptr<AfficheurGroupes> afficheur;
    std::vector<std::unique_ptr<TH_MagnetoADSLReduit>> fils;
};

TEST_F(LectureReduite, FourHandedOverPanesPlayTheirReducedPicturesAndMoveToTheNextMinuteTogether)
{
    zr8::test::TempFolder media;
    ASSERT_TRUE(recorder_test::FaitMedia(media.path(), "MJPG", ".mjpeg"));
    ASSERT_TRUE(recorder_test::FaitMedia(media.path(), "H264", ".264"));
    const fs::path disques = dossierTest.path() / "drives";
    std::vector<CameraServie> cameras;
    for (int i = 0; i < 4; ++i) {
        const std::string nom = "CAM" + std::to_string(i + 1);
        DescriptionFixture d;
        d.racine = "c:\\rec\\" + nom;
        d.codec = i % 2 == 0 ? CodecFlux::Mjpeg : CodecFlux::H264;
        d.flux = media.path() / (i % 2 == 0 ? "MJPG.mjpeg" : "H264.264");
        d.date = "14-12-2026";
        d.heure = 10;
        d.minutes = *LitMinutesFixture("P2000,P2000");
        std::string erreur;
        ASSERT_TRUE(EcritFixture(d, disques, erreur)) << erreur;
        CameraServie c;
        c.libelle = nom;
        c.stockage = d.racine;
        cameras.push_back(c);

        FicheCamera& camera = TableCameras[std::size_t(i)];
        camera = FicheCamera{};
        std::snprintf(camera.NomCamera, sizeof camera.NomCamera, "%s", nom.c_str());
        std::snprintf(camera.AdresseEnregistreur, sizeof camera.AdresseEnregistreur, "127.0.0.1");
        std::snprintf(camera.RacineEnregistrement, sizeof camera.RacineEnregistrement, "%s", d.racine.c_str());
        camera.CodecEnregistre = i % 2 == 0 ? 1 : 2;
        Voie(i, nom.c_str(), 0, camera.CodecEnregistre);
    }
    NombreCameras = 4;
    NombreVoiesMosaique = 4;
    JournalEnregistreur journal{dossierTest.path() / "recorder.log"};
    ParametresServeur p;
    p.disques = disques;
    ServeurEnregistreur serveur(p, cameras, journal, zr8::clock());
    ASSERT_TRUE(serveur.Demarre());
    // The default recorder, as a viewer that is not in multi-site mode reaches it.
    Visu().Mots.ModeMultiSites = 0;
    Lecteur().AdresseServeur = "127.0.0.1";
    Visu().PortServeur = serveur.Port();
    Live().FluiditeMjpeg = 4;

    VueMagnetoInerte vue;
    MinuteurInerte horlogeTimer;
    FabriqueMinuteurs minuteurs = [](int, bool, std::function<void()>) { return std::make_unique<MinuteurInerte>(); };
    ControleMagneto controle(vue, minuteurs, horlogeTimer, zr8::clock());
    controle.DemarreLecture();
    for (int v = 0; v < 4; ++v) {
        Lit(v, [](FicheVoie& f) { return f.Attente = 1; });
        OutilsReduit o = OutilsReduit::Defaut();
        o.AfficheLogo = [](int) {};
        fils.push_back(std::make_unique<TH_MagnetoADSLReduit>(false, v, zr8::clock(), std::move(o)));
    }
    // The position follows the reference pane's progress at each display step, and a pane that
    // takes its channel later joins at that position: the steps begin once all four have asked.
    const fs::path journalServeur = dossierTest.path() / "recorder.log";
    ASSERT_TRUE(Attends([&] { return Occurrences(zr8::test::readFile(journalServeur), ";10;0;0;") == 4; }, 60000));
    const int avant = PeinturesRemises();
    // The display timer's playback steps, every 200 ms, until the second minute has begun. How
    // many pictures get painted meanwhile is no measure of the playback: a slot keeps only its
    // newest picture until the main thread paints it, at most one per slot and step.
    ASSERT_TRUE(Attends(
        [&] {
            EtapesLectureAffichage(controle, true);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            return PositionMagneto().Minute == 1;
        },
        60000));
    EXPECT_GT(PeinturesRemises(), avant);
    // Each pane asks for the next minute from its own thread once the advance lets it go.
    ASSERT_TRUE(Attends([&] { return Occurrences(zr8::test::readFile(journalServeur), ";10;1;0;") == 4; }, 60000));
    const std::string capture = std::getenv("ZR8_CAPTURES") ? std::getenv("ZR8_CAPTURES") : "";
    if (!capture.empty()) {
        EXPECT_TRUE(zone.grab(QRect(0, 0, 800, 600)).save(QString::fromStdString(capture + "/lecture_reduite.png")));
    }
    fils.clear();

    for (int s = 1; s <= 4; ++s) {
        SCOPED_TRACE(s);
        const QImage image = Image(s)->Picture();
        ASSERT_FALSE(image.isNull());
        EXPECT_NE(image.pixel(image.width() / 2, image.height() / 2) & 0xFFFFFF, 0u) << "a picture, not black";
    }
    // Every pane's minute 0 was over before any pane asked for minute 1.
    const std::string log = zr8::test::readFile(journalServeur);
    std::size_t derniereFin = 0;
    for (int i = 1; i <= 4; ++i) {
        const std::string nom = "CAM" + std::to_string(i);
        EXPECT_NE(log.find("request MAG_ADSL_REDUIT;" + nom + ";4;14-12-2026;10;0;0;"), std::string::npos) << nom;
        const std::size_t fin = log.find("reduced-rate stream of " + nom + ": 25 pictures of 25 sent");
        ASSERT_NE(fin, std::string::npos) << nom;
        derniereFin = std::max(derniereFin, fin);
    }
    const std::size_t suivante = log.find(";10;1;0;");
    ASSERT_NE(suivante, std::string::npos);
    EXPECT_GT(suivante, derniereFin);
}

// In DirectX mode an H.264 pane takes its reduced-rate JPEG pictures on its video panel, whose
// graph is built as for every stream.
TEST_F(LectureReduite, AnH264PaneInDirectXModeShowsTheJpegPicturesOnItsRealPanel)
{
    zr8::test::TempFolder media;
    ASSERT_TRUE(recorder_test::FaitMedia(media.path(), "H264", ".264"));
    DescriptionFixture d;
    d.racine = "c:\\rec\\CAM1";
    d.codec = CodecFlux::H264;
    d.flux = media.path() / "H264.264";
    d.date = "14-12-2026";
    d.heure = 10;
    d.minutes = *LitMinutesFixture("P2000");
    std::string erreur;
    ASSERT_TRUE(EcritFixture(d, dossierTest.path() / "drives", erreur)) << erreur;
    JournalEnregistreur journal{dossierTest.path() / "recorder.log"};
    CameraServie camera;
    camera.libelle = "CAM1";
    camera.stockage = d.racine;
    ParametresServeur p;
    p.disques = dossierTest.path() / "drives";
    ServeurEnregistreur serveur(p, {camera}, journal, zr8::clock());
    ASSERT_TRUE(serveur.Demarre());

    TQJDirectX2 panneau;
    panneau.resize(320, 192);
    panneau.CreateGraph();
    ASSERT_TRUE(panneau.ConstruitGraph(ModeH264));
    panneau.Play();
    PanneauReel sortie(panneau);
    Visu().Mots.ModeDirectX = 1;
    Live().FluiditeMjpeg = 3;
    Voie(0, "CAM1", serveur.Port(), 2);
    Lit(0, [](FicheVoie& f) { return f.Attente = 1; });
    OutilsReduit o = OutilsReduit::Defaut();
    o.AfficheLogo = [](int) {};
    o.GraphesDirectXCrees = [] { return true; };
    o.Fenetres.Panneau = [&](int, int) -> SortiePanneau* { return &sortie; };
    fils.push_back(std::make_unique<TH_MagnetoADSLReduit>(false, 0, zr8::clock(), std::move(o)));
    ASSERT_TRUE(Attends([] { return Lit(0, [](FicheVoie& f) { return f.MinuteTerminee != 0; }); }, 30000));
    fils.clear();

    EXPECT_EQ(sortie.bascules.load(), 1);
    EXPECT_EQ(panneau.ImagesPoussees(), 17u) << "50 pictures, one in three";
    int32_t largeur = 0, hauteur = 0;
    panneau.GetSize(&largeur, &hauteur);
    EXPECT_EQ(QSize(largeur, hauteur), QSize(recorder_test::Largeur, recorder_test::Hauteur)) << "decoded";
    panneau.Stop();
}

} // namespace
