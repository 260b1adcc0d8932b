// A pane whose camera changes while its pictures arrive, on the real main window (offscreen): two
// cameras of the recorder stand-in burn their names on pictures of their own colour (CAM4 red,
// CAM5 blue); the pane goes back and forth between them, by the mosaic choice with the remembered
// screen and by the camera assignment on the live pane (as when its threads did not see the short
// idle time before it, on a loaded machine), while the pane's transport, decode and overlay
// threads run on the real clock; each change starts while the main thread is busy, as in a
// window of many panes. Every picture the window paints on the pane, on its picture or on its
// video panel (the DirectX option), is checked against the pane's title at that moment, and when
// the change ends (the new title shown) the old camera's picture is gone. With the DirectX
// option the pane also changes camera while it sheds its decoding: it shows its logo or nothing
// meanwhile, and the new camera's pictures once the load falls.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <atomic>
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
#include "viewer/panes/panneau/graphes_directx.h"
#include "viewer/panes/panneau/qj_directx2.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/verrou_voie.h"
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

// The pictures painted on the pane, each checked against its slot's title when painted.
struct Controle {
    explicit Controle(QWidget& racine) : racine(racine) {}
    void Verifie(const std::string& vue)
    {
        if (vue.empty())
            return;
        const std::string titre = racine.findChild<QLabel*>("Titre1")->text().toStdString();
        ++peintes[vue];
        if (!titre.starts_with(vue + " ") && titre != vue) {
            ++erreurs;
            premiereErreur = premiereErreur.empty() ? vue + " under \"" + titre + "\"" : premiereErreur;
        }
    }
    QWidget& racine;
    std::map<std::string, int> peintes;
    int erreurs = 0;
    std::string premiereErreur;
};

// Stands between the pane threads and the window's own pane groups: each picture painted on
// slot 0 is checked, then painted by the window as always.
class Temoin : public AfficheurVoies {
public:
    Temoin(AfficheurVoies& fenetre, Controle& controle) : fenetre_(fenetre), controle_(controle) {}
    bool LieControles(int e) override { return fenetre_.LieControles(e); }
    void PeintImage(int e, const ImageVoie& image) override
    {
        if (e == 0)
            controle_.Verifie(CameraVue(image.Montree));
        fenetre_.PeintImage(e, image);
    }
    void Legende(int e, const std::string& t) override { fenetre_.Legende(e, t); }
    void EtatTitre(int e, const EtatTitreVoie& etat) override { fenetre_.EtatTitre(e, etat); }
    bool MontreMarques() const override { return fenetre_.MontreMarques(); }
    void RafraichitListeAlarmes() override { fenetre_.RafraichitListeAlarmes(); }

private:
    AfficheurVoies& fenetre_;
    Controle& controle_;
};

// Watches slot 1's video panel: each picture it paints is checked, and `derniere` is the camera
// of what its last paint left on screen (empty for black).
class TemoinPanneau : public QObject {
public:
    TemoinPanneau(TQJDirectX2& panneau, Controle& controle) : panneau_(panneau)
    {
        panneau_.installEventFilter(this);
        panneau_.Peinte = [this, &controle](const QImage& image) {
            derniere = CameraVue(image);
            controle.Verifie(derniere);
        };
    }
    ~TemoinPanneau() override { panneau_.Peinte = nullptr; }
    bool eventFilter(QObject*, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::Paint)
            derniere.clear();
        return false;
    }
    std::string derniere;

private:
    TQJDirectX2& panneau_;
};

// How the pane draws: its picture, its video panel, its video panel while it sheds its decoding
// around each change.
enum class Affichage { Image, Panneau, PanneauDeleste };

class ChangementCamera : public FenetreLecteurTest, public ::testing::WithParamInterface<Affichage> {
protected:
    ChangementCamera()
    {
        Lecteur().ModeLive = 1;
        Droits().AccesLibre = 1; // panes without a user would be emptied as idle
        Lecteur().AdresseServeur = "127.0.0.1";
        Visu().Mots.ModeDirectX = GetParam() == Affichage::Image ? 0 : 1;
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
        temoinPanneau.reset();
        FinApplication = 0;
        FenetrePrete = 0;
        InitialiseGraphes();
        Visu().Mots.ModeDirectX = 0;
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
    std::unique_ptr<TemoinPanneau> temoinPanneau;
    AfficheurVoies* fenetreAfficheur = nullptr;
    std::atomic<double> charge{0}; // the process load the decode thread sees, percent
};

TEST_P(ChangementCamera, EveryPaintedPictureIsTheCameraOfItsTitle)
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
    // The panels' graphs, as the window's start builds them with the DirectX option.
    CreeGraphesDirectX(Lecteur().DirectXH264Seul);
    Controle controle(f);
    fenetreAfficheur = AfficheurInstalle();
    ASSERT_NE(fenetreAfficheur, nullptr);
    temoin = std::make_unique<Temoin>(*fenetreAfficheur, controle);
    InstalleAfficheurVoies(temoin.get());
    auto* panneau = f.findChild<TQJDirectX2*>("QJDirectXH264_1");
    ASSERT_NE(panneau, nullptr);
    temoinPanneau = std::make_unique<TemoinPanneau>(*panneau, controle);
    FenetrePrete = 1;
    Montre(104);
    transport = std::make_unique<TH_TransportClient>(false, 0);
    PublieTransportVoie(0, transport.get());
    OutilsDecodage outils = OutilsDecodage::Defaut();
    outils.ChargeProcessus = [this] { return charge.load(); };
    decodeur = std::make_unique<TH_DecodeClient>(false, 0, zr8::clock(), std::move(outils));
    overlay = std::make_unique<Th_VisuAff>(false, 0);

    auto* image = f.findChild<TImageVoie*>("Image1");
    ASSERT_NE(image, nullptr);
    // What the pane leaves on screen: its panel's last paint while the panel is shown.
    const auto vue = [&] { return panneau->isVisible() ? temoinPanneau->derniere : CameraVue(image->Picture()); };
    const bool deleste = GetParam() == Affichage::PanneauDeleste;
    std::string montree = "CAM4";
    for (int n = 0; n <= Changements; ++n) {
        const int avant = controle.peintes[montree];
        ASSERT_TRUE(zr8::test::attend([&] { return controle.peintes[montree] >= avant + ImagesParCamera; }, 30000))
            << montree << " after change " << n << ": " << controle.peintes[montree] - avant << " pictures";
        if (n == Changements)
            break;
        const std::string ancienne = montree;
        montree = montree == "CAM4" ? "CAM5" : "CAM4";
        if (deleste) {
            // The pane sheds from before the change to a while after it.
            SousVerrouVoie(0, [](FicheVoie& v) { v.DernierDelestage = 0; });
            charge = 100;
            ASSERT_TRUE(zr8::test::attend([] {
                int32_t delestage = 0;
                SousVerrouVoie(0, [&](FicheVoie& v) { delestage = v.DernierDelestage; });
                return delestage != 0;
            }, 10000));
        }
        // The main thread busy for a while, as a window of many panes is: the overlay waits
        // with the old camera's next picture for the main thread when the change starts.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        if (n % 2 == 0)
            Montre(montree == "CAM4" ? 104 : 105);
        else
            AffecteCameraVoie(0, montree == "CAM4" ? 3 : 4);
        QCoreApplication::processEvents();
        EXPECT_NE(vue(), ancienne) << "the old picture stays under the new title, change " << n;
        if (deleste) {
            zr8::test::attend([] { return false; }, 1500);
            EXPECT_NE(vue(), ancienne) << "the old picture on the shedding pane, change " << n;
            charge = 0;
        }
    }
    EXPECT_EQ(controle.erreurs, 0) << "first: " << controle.premiereErreur;
    if (GetParam() != Affichage::Image) {
        EXPECT_GT(panneau->ImagesPeintes(), 0u) << "the pictures were painted on the panel";
    }
}

INSTANTIATE_TEST_SUITE_P(Surfaces, ChangementCamera,
                         ::testing::Values(Affichage::Image, Affichage::Panneau, Affichage::PanneauDeleste),
                         [](const auto& info) {
                             switch (info.param) {
                             case Affichage::Image: return "Picture";
                             case Affichage::Panneau: return "Panel";
                             case Affichage::PanneauDeleste: return "PanelShedding";
                             }
                             return "";
                         });

} // namespace
