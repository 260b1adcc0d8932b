// The live wall: the stand-in serving the demo root, panes 0..15 given the 16 demo cameras by the camera
// copy (pane 1 MJPEG, pane 2 MPEG-4, the others H.264), the DirectX option off, and for each pane
// its transport, decode and overlay threads on the real clock, drawing on the real pane groups
// through the Qt event loop. Every pane shows moving pictures and its rate caption.
// With ZR8_CAPTURE=<file.png> the wall is also saved as a picture, and with ZR8_MEDIA_DEMO=<folder>
// the stand-in serves the demo media made by scripts/demo-media.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QPixmap>
#include <array>
#include <filesystem>
#include <memory>
#include <set>
#include <vector>

#include "services/recorder/configuration_demo.h"
#include "enregistreur_test.h"
#include "environnement_voies.h"
#include "platform/qt/fil_principal_qt.h"
#include "support/attente_qt.h"
#include "support/gui_app.h"
#include "support/loopback_port.h"
#include "support/temp_folder.h"
#include "viewer/panes/disposition_mosaique.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/table_voies.h"
#include "viewer/live/decode/th_decode_client.h"
#include "viewer/live/decode/th_transport_client.h"
#include "viewer/live/decode/th_visu_aff.h"
#include "viewer/live/decode/transports_voies.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/shell/voies/afficheur_groupes.h"
#include "viewer/base/etat_lecteur.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/shell/voies/groupe_voie.h"
#include "viewer/base/sections_critiques.h"

namespace live_test {
namespace {

constexpr int Voies = 16;
constexpr int64_t AttenteMaxMs = 60000;
constexpr std::size_t ImagesDistinctes = 10;

// The 16 panes in their 4 x 4 places, each title bar over its picture, as the viewer's mosaic
// sizing leaves them.
void PoseMur(QWidget& fenetre)
{
    for (const PlacePanneau& place : GeometrieMosaique(0, {fenetre.width(), fenetre.height(), 0, {}})) {
        auto* groupe = fenetre.findChild<TGroupeVoie*>(QString("Panel%1").arg(place.Emplacement));
        const RectanglePanneau& r = place.Rectangle;
        groupe->setGeometry(r.Left, r.Top, r.Width, r.Height);
        groupe->widget()->resize(r.Width, r.Height);
        static_cast<TTitreVoie*>(groupe->Titre)->Place(r.Width);
        groupe->Image->setGeometry(0, HauteurTitreVoie, r.Width, r.Height - HauteurTitreVoie);
    }
}

// The demo media of ZR8_MEDIA_DEMO, when given, in place of the test pattern.
void MediaDemo()
{
    const QByteArray dossier = qgetenv("ZR8_MEDIA_DEMO");
    if (dossier.isEmpty())
        return;
    namespace fs = std::filesystem;
    for (const auto& f : fs::directory_iterator(fs::path(dossier.toStdString())))
        fs::copy_file(f.path(), RacineDemo() / "media" / f.path().filename(), fs::copy_options::overwrite_existing);
}

// The pixels' own hash: a picture painted again with the same content counts once.
size_t Contenu(const QImage& image)
{
    return qHashBits(image.constBits(), static_cast<size_t>(image.sizeInBytes()));
}

// The threads of the wall, stopped and joined before the window goes.
struct Threads {
    std::vector<std::unique_ptr<TH_TransportClient>> transports;
    std::vector<std::unique_ptr<TH_DecodeClient>> decodeurs;
    std::vector<std::unique_ptr<Th_VisuAff>> overlays;
    ~Threads()
    {
        FinApplication = 1;
        overlays.clear();
        decodeurs.clear();
        for (int n = 0; n < Voies; ++n)
            PublieTransportVoie(n, nullptr);
        transports.clear();
        FinApplication = 0;
    }
};

TEST(MurVoies, SixteenPanesShowMovingPicturesWithTheirRateCaptions)
{
    ASSERT_FALSE(RacineDemo().empty());
    MediaDemo();
    EnvironnementVoies environnement;
    const uint16_t port = zr8::test::freeLoopbackPort();
    Enregistreur enregistreur("127.0.0.1", port, environnement.dossier / "enregistreur.log");
    ASSERT_TRUE(enregistreur.pret());
    EnvironnementVoies::Live(port);

    QWidget fenetre;
    fenetre.setWindowTitle("Monitoring");
    fenetre.resize(1280, 760);
    fenetre.setStyleSheet("QLabel[objectName^=\"Titre\"] { color: white; background: #303030; }");
    CreeGroupesVoies(&fenetre);
    PoseMur(fenetre);
    auto afficheur = std::make_unique<AfficheurGroupes>(&fenetre, &fenetre);
    fenetre.show();
    QApplication::processEvents();
    CopieCamerasDemo(port);
    for (int n = 0; n < Voies; ++n) {
        GardeSectionUnitaire garde(n);
        TableVoies[static_cast<std::size_t>(n)].EmplacementAffichage = n;
    }
    NombreVoiesMosaique = Voies;
    FenetrePrete = 1;
    {
        Threads t;
        for (int n = 0; n < Voies; ++n) {
            t.transports.push_back(std::make_unique<TH_TransportClient>(false, n));
            PublieTransportVoie(n, t.transports.back().get());
            t.decodeurs.push_back(std::make_unique<TH_DecodeClient>(false, n));
            t.overlays.push_back(std::make_unique<Th_VisuAff>(false, n));
        }
        std::array<std::set<size_t>, Voies> images;
        const auto complet = [&] {
            for (int n = 0; n < Voies; ++n) {
                const auto* image = fenetre.findChild<TImageVoie*>(QString("Image%1").arg(n + 1));
                if (!image->Picture().isNull())
                    images[static_cast<std::size_t>(n)].insert(Contenu(image->Picture()));
            }
            for (int n = 0; n < Voies; ++n) {
                const auto* titre = fenetre.findChild<QLabel*>(QString("Titre%1").arg(n + 1));
                if (images[static_cast<std::size_t>(n)].size() < ImagesDistinctes || !titre->text().contains("KB/s"))
                    return false;
            }
            return true;
        };
        zr8::test::attend(complet, AttenteMaxMs);
        for (int n = 0; n < Voies; ++n) {
            const auto* titre = fenetre.findChild<QLabel*>(QString("Titre%1").arg(n + 1));
            EXPECT_GE(images[static_cast<std::size_t>(n)].size(), ImagesDistinctes) << "pane " << n << " moves";
            EXPECT_TRUE(titre->text().startsWith(QString::fromStdString(LibelleCameraDemo(n) + " ("))) << titre->text().toStdString();
            EXPECT_TRUE(titre->text().contains("KB/s"));
        }
        if (const QByteArray capture = qgetenv("ZR8_CAPTURE"); !capture.isEmpty()) {
            EXPECT_TRUE(fenetre.grab().save(QString::fromLocal8Bit(capture)));
        }
    }
}

} // namespace
} // namespace live_test
