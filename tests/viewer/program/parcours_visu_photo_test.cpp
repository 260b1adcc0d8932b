// A live photo as a user takes it on the demo's 16-pane mosaic: the camera icon of CAM2's title
// bar, then the save dialog, answered once the pane has gone on to another picture. The JPEG holds
// the camera's picture of the click, at the camera's size.
#include <gtest/gtest.h>

#include <QEvent>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <cmath>
#include <filesystem>

#include "support/parcours/controles_lus.h"
#include "tools/viewer/pilote_visu.h"
#include "viewer/shell/voies/groupe_voie.h"
#include "parcours_visu.h"

namespace fs = std::filesystem;
using parcours_visu::Visu;

namespace {

// The MJPEG camera's pane (CAM2) on display slot 2.
constexpr const char* IconePhoto = "Photo2";
constexpr const char* ImageVoieMjpeg = "Image2";

template <typename T>
T* Controle(const char* nom)
{
    QWidget* f = FenetreVisible();
    return f ? f->findChild<T*>(nom) : nullptr;
}

// The pane's picture as shown now (program's thread).
QImage ImageMontree()
{
    auto* image = Controle<TImageVoie>(ImageVoieMjpeg);
    return image ? image->Picture().convertToFormat(QImage::Format_RGB32) : QImage();
}

// Keeps the pane's picture as shown when the icon gets the click's release: installed after the
// window's own handler, it runs before it.
class ImageAuClic : public QObject {
public:
    QImage image;

protected:
    bool eventFilter(QObject*, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::MouseButtonRelease && image.isNull())
            image = ImageMontree();
        return false;
    }
};

// Mean difference per channel of the photo brought to the pane picture's size against it.
double Ecart(const QImage& photo, const QImage& montree)
{
    const QImage a = photo.scaled(montree.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    double somme = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = montree.pixel(x, y);
            somme += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return somme / (3.0 * a.width() * a.height());
}

TEST(ParcoursVisu, ALivePhotoIsTheCamerasPictureOfTheClick)
{
    Visu visu(QSize(640, 360));
    ASSERT_TRUE(visu.Pret());
    zr8::test::Parcours& p = visu.P();
    const fs::path photo = p.Racine() / "PHOTOS" / "entree cam2.jpg";
    ImageAuClic auClic;
    visu.Lance([&] {
        ASSERT_TRUE(Visu::ModeLive());
        ASSERT_TRUE(visu.VoiesAnimees(16, "pictures in the 16 live panes"));
        p.SurProgramme([&] { Controle<QLabel>(IconePhoto)->installEventFilter(&auClic); });
        ASSERT_TRUE(p.CliqueSur("the camera icon of CAM2's title bar", [] { return Controle<QLabel>(IconePhoto); },
                                [](QWidget& icone) { return icone.rect().center(); }));
        ASSERT_TRUE(p.Attend([] { return qobject_cast<QFileDialog*>(zr8::test::BoiteOuverte()) != nullptr; },
                             "the save dialog", 10000));
        // The pane goes on while the user names the file: the file is named once the pane shows a
        // picture well apart from the click's (twice the JPEG's loss), however long the camera's
        // loop takes to get there on a busy machine.
        QImage plusTard;
        p.SurProgramme([&] { Controle<QLabel>(IconePhoto)->removeEventFilter(&auClic); });
        ASSERT_TRUE(p.Attend(
            [&] {
                plusTard = ImageMontree();
                return !auClic.image.isNull() && plusTard.size() == auClic.image.size() &&
                       Ecart(plusTard, auClic.image) > 6.0;
            },
            "another picture in CAM2's pane while the save dialog is open", 30000));
        ASSERT_TRUE(p.Saisit("Nom de fichier :", QString::fromStdString(photo.string())));
        ASSERT_TRUE(p.Clique("Enregistrer"));
        ASSERT_TRUE(p.Attend([] { return qobject_cast<QMessageBox*>(zr8::test::BoiteOuverte()) != nullptr; },
                             "the photo's report", 10000));
        ASSERT_TRUE(p.Clique("OK"));

        const QImage jpeg(QString::fromStdString(photo.string()));
        ASSERT_FALSE(jpeg.isNull()) << photo;
        ASSERT_FALSE(auClic.image.isNull());
        EXPECT_EQ(jpeg.size(), QSize(640, 360)) << "the camera's size, not the pane's " << auClic.image.width() << "x"
                                                << auClic.image.height();
        const double clic = Ecart(jpeg, auClic.image), tard = Ecart(jpeg, plusTard);
        // The photo went through a JPEG of quality 50 and two scalings: about 3 from the picture it
        // was; the later picture is more than 6 from the click's.
        EXPECT_LT(clic, 5.0) << "the picture shown at the click";
        EXPECT_GT(tard, 2 * clic) << "not the one shown when the file was named (" << tard << " against " << clic << ")";
    });
}

} // namespace
