// A pane whose camera changes while its pictures arrive, on the real main window (offscreen): two
// cameras of the recorder stand-in burn their names on pictures of their own colour (CAM4 red,
// CAM5 blue); the pane goes back and forth between them, by the mosaic choice with the remembered
// screen and by the camera assignment on the live pane (as when its threads did not see the short
// idle time before it, on a loaded machine), while the pane's transport, decode and overlay
// threads run on the real clock; each change starts while the main thread is busy, as in a
// window of many panes. Every
// picture the window paints on the pane is checked against the pane's title at that moment, and
// when the change ends (the new title shown) the old camera's picture is gone.
#include <gtest/gtest.h>

#include <QLabel>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "fenetre_lecteur_test.h"
#include "platform/qt/fil_principal_qt.h"
#include "support/attente_qt.h"
#include "tests/support/ffmpeg/fixtures_ffmpeg.h"
#include "tests/support/recorder/enregistreur_demo.h"
#include "viewer/live/decode/th_decode_client.h"
#include "viewer/live/decode/th_transport_client.h"
#include "viewer/live/decode/th_visu_aff.h"
#include "viewer/live/decode/transports_voies.h"
#include "viewer/panes/afficheur_voies.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/shell/arbre/affecte_camera.h"
#include "viewer/shell/arbre/choix_mosaique.h"
#include "viewer/shell/voies/groupe_voie.h"

namespace {

namespace fs = std::filesystem;

constexpr int MosaiqueUneVoie = 5;
constexpr int Changements = 4;
constexpr int ImagesParCamera = 15;

// A camera's stream: its name burnt in white on a plain picture of its colour, H.264, two
// seconds at 25 pictures a second, a key picture each second; the stand-in loops it.
bool FaitCamera(const std::string& nom, const std::string& couleur)
{
    const fs::path sortie = recorder_test::RacineDemo() / "media" / (nom + ".264");
    fs::remove(sortie);
    return codec_test::Ffmpeg({"-f", "lavfi", "-i", "color=c=" + couleur + ":size=160x96:rate=25:duration=2", "-vf",
                               "drawtext=fontfile=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf:fontsize=24:"
                               "fontcolor=white:x=8:y=8:text=" + nom,
                               "-c:v", "libx264", "-bf", "0", "-g", "25", "-pix_fmt", "yuv420p", "-f", "h264",
                               sortie.string()});
}

// The camera a painted picture shows, by its colour away from the burnt name; empty for any other
// picture (logo, waiting picture).
std::string CameraVue(const QImage& image)
{
    if (image.isNull())
        return {};
    const QRgb p = image.pixel(image.width() * 3 / 4, image.height() * 3 / 4);
    if (qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90)
        return "CAM4";
    if (qBlue(p) > 150 && qRed(p) < 90 && qGreen(p) < 90)
        return "CAM5";
    return {};
}

// Stands between the pane threads and the window's own pane groups: each painted picture is
// checked against the title of its slot, then painted by the window as always.
class Temoin : public AfficheurVoies {
public:
    Temoin(AfficheurVoies& fenetre, QWidget& racine) : fenetre_(fenetre), racine_(racine) {}
    bool LieControles(int e) override { return fenetre_.LieControles(e); }
    void PeintImage(int e, const ImageVoie& image) override
    {
        const std::string vue = CameraVue(image.Montree);
        if (e == 0 && !vue.empty()) {
            const std::string titre = racine_.findChild<QLabel*>("Titre1")->text().toStdString();
            ++peintes[vue];
            if (!titre.starts_with(vue + " ") && titre != vue) {
                ++erreurs;
                premiereErreur = premiereErreur.empty() ? vue + " under \"" + titre + "\"" : premiereErreur;
            }
        }
        fenetre_.PeintImage(e, image);
    }
    void Legende(int e, const std::string& t) override { fenetre_.Legende(e, t); }
    void EtatTitre(int e, const EtatTitreVoie& etat) override { fenetre_.EtatTitre(e, etat); }
    bool MontreMarques() const override { return fenetre_.MontreMarques(); }
    void RafraichitListeAlarmes() override { fenetre_.RafraichitListeAlarmes(); }

    std::map<std::string, int> peintes;
    int erreurs = 0;
    std::string premiereErreur;

private:
    AfficheurVoies& fenetre_;
    QWidget& racine_;
};

class ChangementCamera : public FenetreLecteurTest {
protected:
    ChangementCamera()
    {
        Lecteur().ModeLive = 1;
        Droits().AccesLibre = 1; // panes without a user would be emptied as idle
        Lecteur().AdresseServeur = "127.0.0.1";
        Visu().Mots.ModeDirectX = 0;
        Live().MemoireMosaique.fill(-1);
        Live().MemoireSites = {};
        zr8::installeExecutionFilPrincipalQt();
    }
    ~ChangementCamera() override
    {
        if (temoin)
            InstalleAfficheurVoies(fenetreAfficheur);
        FinApplication = 1;
        overlay.reset();
        decodeur.reset();
        PublieTransportVoie(0, nullptr);
        transport.reset();
        FinApplication = 0;
        FenetrePrete = 0;
        zr8::setMainThreadRunner({}, {});
    }

    // The layout of one pane showing camera `cle`, as the remembered screen brings it back.
    void Montre(int32_t cle)
    {
        Live().MemoireMosaique[0] = cle;
        ChoisitMosaique(MosaiqueUneVoie, 1, 0);
    }

    std::unique_ptr<TH_TransportClient> transport;
    std::unique_ptr<TH_DecodeClient> decodeur;
    std::unique_ptr<Th_VisuAff> overlay;
    std::unique_ptr<Temoin> temoin;
    AfficheurVoies* fenetreAfficheur = nullptr;
};

TEST_F(ChangementCamera, EveryPaintedPictureIsTheCameraOfItsTitle)
{
    ASSERT_FALSE(recorder_test::RacineDemo().empty());
    ASSERT_TRUE(FaitCamera("CAM4", "red"));
    ASSERT_TRUE(FaitCamera("CAM5", "blue"));
    recorder_test::Enregistreur enregistreur("127.0.0.1", 0, racine / "enregistreur.log");
    ASSERT_TRUE(enregistreur.pret());
    Visu().PortServeur = enregistreur.port();
    TLecteurPrincipale& f = Fenetre();
    // The window's start empties the camera table: CAM1 .. CAM5 (keys 101 .. 105) after it.
    Cameras(5);
    for (int k = 0; k < 5; ++k) {
        TableCameras[static_cast<std::size_t>(k)].CodecDirect = 2;
        TableCameras[static_cast<std::size_t>(k)].PortEnregistreur = enregistreur.port();
    }
    f.resize(1000, 760);
    f.show();
    fenetreAfficheur = AfficheurInstalle();
    ASSERT_NE(fenetreAfficheur, nullptr);
    temoin = std::make_unique<Temoin>(*fenetreAfficheur, f);
    InstalleAfficheurVoies(temoin.get());
    FenetrePrete = 1;
    Montre(104);
    transport = std::make_unique<TH_TransportClient>(false, 0);
    PublieTransportVoie(0, transport.get());
    decodeur = std::make_unique<TH_DecodeClient>(false, 0);
    overlay = std::make_unique<Th_VisuAff>(false, 0);

    auto* image = f.findChild<TImageVoie*>("Image1");
    ASSERT_NE(image, nullptr);
    std::string montree = "CAM4";
    for (int n = 0; n <= Changements; ++n) {
        const int avant = temoin->peintes[montree];
        ASSERT_TRUE(zr8::test::attend([&] { return temoin->peintes[montree] >= avant + ImagesParCamera; }, 30000))
            << montree << " after change " << n << ": " << temoin->peintes[montree] - avant << " pictures";
        if (n == Changements)
            break;
        const std::string ancienne = montree;
        montree = montree == "CAM4" ? "CAM5" : "CAM4";
        // The main thread busy for a while, as a window of many panes is: the overlay waits
        // with the old camera's next picture for the main thread when the change starts.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        if (n % 2 == 0)
            Montre(montree == "CAM4" ? 104 : 105);
        else
            AffecteCameraVoie(0, montree == "CAM4" ? 3 : 4);
        EXPECT_NE(CameraVue(image->Picture()), ancienne) << "the old picture stays under the new title, change " << n;
    }
    EXPECT_EQ(temoin->erreurs, 0) << "first: " << temoin->premiereErreur;
}

} // namespace
