// The pane pictures, per picture, on Qt's offscreen platform, median of rounds:
// 1. the live JPEG picture step (cut, DCT-scaled fast decode, conversion and scaling to the pane,
//    the paint request) at each scale 1/1 .. 1/8 on 1080p camera JPEGs, against a direct loop
//    over libjpeg-turbo's API decoding the same pictures at the same scale in the same fast mode;
//    (the two take turns round by round, so that the machine's load meets both alike);
// 2. the overlay route of one pane from the 1080p BMP hand-off to its painted picture control of
//    480 x 270 (conversion, scaling, paint), against a plain memcpy of the BMP.
#include <QApplication>
#include <QScrollArea>
#include <QVBoxLayout>
#include <turbojpeg.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "libs/codec/entete_bmp.h"
#include "tests/support/ffmpeg/fixtures_ffmpeg.h"
#include "libs/codec/photo_jpeg.h"
#include "libs/codec/taille_image.h"
#include "support/fake_clock.h"
#include "support/mesure_bench.h"
#include "support/temp_folder.h"
#include "viewer/panes/coupe_jpeg.h"
#include "viewer/panes/etape_jpeg.h"
#include "viewer/panes/etat_live.h"
#include "viewer/panes/table_voies.h"
#include "viewer/live/decode/th_visu_aff.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/shell/voies/afficheur_groupes.h"
#include "viewer/shell/voies/groupe_voie.h"
#include "viewer/base/sections_critiques.h"

using codec_test::Octets;
using zr8::test::mediane;
using zr8::test::secondesMaintenant;

namespace {

constexpr int Largeur = 1920, Hauteur = 1080, Images = 25, Tours = 9;
constexpr int LargeurVoie = 480, HauteurVoie = 270; // a cell of a 16-pane mosaic at 1920 x 1080

std::vector<Octets> JpegsCamera()
{
    zr8::test::TempFolder d;
    const auto f = d.path() / "cam.mjpeg";
    if (!codec_test::Ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=25", "-frames:v",
                             std::to_string(Images), "-c:v", "mjpeg", "-pix_fmt", "yuvj420p", "-q:v", "5", "-f",
                             "mjpeg", f.string()}))
        return {};
    const Octets flux = codec_test::Lit(f);
    std::vector<Octets> images;
    for (int32_t debut = 0;;) {
        const ImageJpegCoupee c = CoupeImageJpeg(flux.data() + debut, static_cast<int32_t>(flux.size()) - debut, 0);
        if (c.Resultat != ImageJpegCoupee::Etat::Trouvee)
            return images;
        images.emplace_back(flux.begin() + debut + c.Debut, flux.begin() + debut + c.Fin);
        debut += c.Fin;
    }
}

// Seconds per picture of `un` run once on every picture.
template <class F> double Tour(const std::vector<Octets>& images, F& un)
{
    const double debut = secondesMaintenant();
    for (const Octets& image : images)
        un(image);
    return (secondesMaintenant() - debut) / static_cast<double>(images.size());
}

// Medians over rounds of the time per picture of a and of b, their rounds taking turns so that a
// change of the machine's load meets both.
template <class A, class B> std::pair<double, double> CoteACote(const std::vector<Octets>& images, A a, B b)
{
    std::vector<double> ta, tb;
    for (int t = 0; t < Tours; ++t) {
        ta.push_back(Tour(images, a));
        tb.push_back(Tour(images, b));
    }
    return {mediane(ta), mediane(tb)};
}

// The live JPEG step on a pane that makes it decode at 1/diviseur, against libjpeg-turbo.
std::pair<double, double> Etape(const std::vector<Octets>& images, int diviseur, zr8::Clock& horloge)
{
    // Quality 4 chooses 1/d for a pane just below 1/d of the picture.
    const QSize pane = diviseur == 1 ? QSize(Largeur, Hauteur) : QSize(Largeur / diviseur - 8, Hauteur / diviseur - 8);
    PoseTailleEmplacement(0, pane);
    Live().QualiteMjpeg = 4;
    EtapeJpeg etape(0, horloge, [](const std::function<void()>& appel) { appel(); });
    EtapeJpeg::Sortie s;
    EtapeJpeg::Entree e;
    e.Travail = images[0].data();
    e.Remplissage = static_cast<int32_t>(images[0].size());
    etape.Execute(e, s); // learns the picture size
    tjhandle tj = tjInitDecompress();
    std::vector<uint8_t> pixels(static_cast<std::size_t>(Largeur) * Hauteur * 3);
    const tjscalingfactor echelle{1, diviseur};
    const auto temps = CoteACote(
        images,
        [&](const Octets& image) {
            e.Travail = image.data();
            e.Remplissage = static_cast<int32_t>(image.size());
            etape.Execute(e, s);
        },
        [&](const Octets& image) {
            tjDecompress2(tj, image.data(), image.size(), pixels.data(), TJSCALED(Largeur, echelle), 0,
                          TJSCALED(Hauteur, echelle), TJPF_RGB, TJFLAG_FASTDCT | TJFLAG_FASTUPSAMPLE);
        });
    tjDestroy(tj);
    if (etape.DernierDiviseur != diviseur)
        std::fprintf(stderr, "scale 1/%d chosen instead of 1/%d\n", etape.DernierDiviseur, diviseur);
    return temps;
}

Octets Bmp1080p(const Octets& jpeg)
{
    Octets bmp(static_cast<std::size_t>(TailleImageBmp(Largeur, Hauteur)));
    FormatJpeg format;
    format.bmp = true;
    int l = 0, h = 0;
    DecodeJpegDans(jpeg.data(), jpeg.size(), format, bmp.data() + TailleEnteteBmp, bmp.size() - TailleEnteteBmp, l, h);
    EcritEnteteBmp(bmp.data(), h, l);
    return bmp;
}

double Overlay(const std::vector<Octets>& bmps, TImageVoie& image, zr8::Clock& horloge)
{
    Th_VisuAff visu(true, 0, horloge);
    TamponsRemise& remise = TableVoies[0].Remise;
    remise.Alloue();
    std::vector<double> tours;
    for (int t = 0; t < Tours; ++t) {
        double duree = 0;
        for (const Octets& bmp : bmps) {
            uint8_t* tampon = remise.Libre();
            std::memcpy(tampon, bmp.data(), bmp.size()); // the decoder's writing, not counted
            const double debut = secondesMaintenant();
            remise.Remet(tampon, static_cast<int32_t>(bmp.size()));
            visu.Cycle();
            image.repaint();
            duree += secondesMaintenant() - debut;
        }
        tours.push_back(duree / static_cast<double>(bmps.size()));
    }
    remise.Libere();
    return mediane(tours);
}

double Memcpy(const std::vector<Octets>& bmps)
{
    Octets copie(bmps[0].size());
    auto copie1 = [&](const Octets& bmp) {
        std::memcpy(copie.data(), bmp.data(), bmp.size());
        asm volatile("" : : "r"(copie.data()) : "memory");
    };
    std::vector<double> tours;
    for (int t = 0; t < Tours; ++t)
        tours.push_back(Tour(bmps, copie1));
    return mediane(tours);
}

// The first pane's picture control at the size of a 16-pane cell, its box and contents around it.
TImageVoie* VoieReelle(QWidget* zone)
{
    auto* groupe = zone->findChild<QScrollArea*>("Panel1");
    auto* image = zone->findChild<TImageVoie*>("Image1");
    groupe->setGeometry(0, 0, LargeurVoie + 2, HauteurTitreVoie + HauteurVoie);
    groupe->widget()->resize(groupe->size());
    image->setGeometry(1, HauteurTitreVoie, LargeurVoie, HauteurVoie);
    groupe->show();
    image->show();
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zr8::test::TempFolder dossier;
    qputenv("ZR8_RUNTIME_DIR", QByteArray::fromStdString((dossier.path() / "run").string()));
    CreeSemaphores();
    const auto images = JpegsCamera();
    if (images.empty()) {
        std::fprintf(stderr, "no pictures (ffmpeg failed)\n");
        return 1;
    }
    QWidget fenetre;
    auto* zone = new QWidget(&fenetre);
    (new QVBoxLayout(&fenetre))->addWidget(zone);
    CreeGroupesVoies(zone);
    fenetre.resize(4 * 480, 4 * 288);
    fenetre.show();
    QApplication::processEvents();
    AfficheurGroupes afficheur(zone, &fenetre);
    zr8::test::FakeClock horloge;
    FenetrePrete = 1;
    NombreVoiesMosaique = 1;
    Live().FluiditeMjpeg = 5;
    TableVoies[0].VoieActive = 1;
    TableVoies[0].CodecDirect = 1;
    TableVoies[0].EmplacementAffichage = 0;

    std::printf("%d camera JPEGs of %dx%d, %zu bytes for the first; ms a picture, median of %d rounds\n",
                static_cast<int>(images.size()), Largeur, Hauteur, images[0].size(), Tours);
    std::printf("%-8s %12s %12s %8s\n", "scale", "JPEG step", "turbojpeg", "ratio");
    for (const int d : {1, 2, 4, 8}) {
        const auto [etape, turbo] = Etape(images, d, horloge);
        std::printf("1/%-6d %12.3f %12.3f %8.2f\n", d, etape * 1e3, turbo * 1e3, etape / turbo);
    }

    std::vector<Octets> bmps;
    for (std::size_t i = 0; i < 5; ++i)
        bmps.push_back(Bmp1080p(images[i]));
    TImageVoie* image = VoieReelle(zone);
    TableVoies[0].CodecDirect = 2;
    PoseTailleEmplacement(0, image->size());
    const double overlay = Overlay(bmps, *image, horloge), copie = Memcpy(bmps);
    std::printf("overlay route, 1080p BMP to a painted %dx%d pane%s: %.3f ms, memcpy of the BMP: %.3f ms, ratio %.1f\n",
                image->width(), image->height(), image->isVisible() ? "" : " (hidden)", overlay * 1e3, copie * 1e3,
                overlay / copie);
    FenetrePrete = 0;
    FermeSemaphores();
    return 0;
}
