/*
 * Feeds ten drawn pictures through the motion analysis, then pictures the search dialog. Each step
 * shows a picture, advances a fake clock by a second, hands the pixels to the sampler, moves the
 * shared playback position and only then calls the tab's timer handler, so no real time has to
 * pass. The zone is drawn and the analysis started before the first step.
 */
#include "captures_analyse.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPainter>
#include <QTabWidget>

#include "tests/support/fake_clock.h"
#include "viewer/panes/analyse_magneto.h"
#include "viewer/recordings/echantillon_analyse.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/search/d_recherche_magneto.h"
#include "viewer/search/onglets/image_analyse.h"
#include "viewer/search/onglets/onglet_detection.h"
#include "tests/support/verif_ecran/verif_capture.h"

namespace {

constexpr int Largeur = 320, Hauteur = 240;

// The played picture at playback second s: a parking lot and a box that moves from second 3 on.
QImage Image(int s)
{
    QImage image(Largeur, Hauteur, QImage::Format_RGB888);
    image.fill(QColor(70, 80, 70));
    QPainter p(&image);
    p.fillRect(0, 150, Largeur, 90, QColor(110, 110, 110));
    p.setPen(QPen(Qt::white, 2, Qt::DashLine));
    p.drawLine(0, 195, Largeur, 195);
    // The box stays at x = 20 up to second 3, then moves 24 pixels a second: 44 at second 4, 164
    // at second 9.
    const int x = 20 + 24 * std::max(0, s - 3);
    p.fillRect(x, 165, 40, 22, QColor(230, 200, 40));
    p.end();
    return image;
}

ImageRvb Rvb(const QImage& image)
{
    ImageRvb rvb{image.width(), image.height(), {}};
    // Copied row by row because QImage aligns its scan lines to four bytes, while this buffer is
    // packed at three bytes a pixel.
    for (int y = 0; y < image.height(); ++y)
        rvb.pixels.insert(rvb.pixels.end(), image.constScanLine(y), image.constScanLine(y) + image.width() * 3);
    return rvb;
}

} // namespace

bool CaptureAnalyseMouvements(TDRechercheMagneto& dialogue, const std::filesystem::path& dossier)
{
    OngletDetection& t = *dialogue.PageDetection;
    dialogue.Onglet->setCurrentWidget(&t);
    for (QDateEdit* d : {t.DateDebD, t.DateFinD})
        d->setDate(QDate(2026, 12, 14));
    t.HeureDebD->setText("10");
    t.MinuteDebD->setText("05");
    t.HeureFinD->setText("11");
    t.MinuteFinD->setText("00");
    t.ListeCameraD->setCurrentIndex(0);
    t.ImageD->RemetImage(Image(0));
    // The zone around the road, drawn from its bottom right corner.
    t.ImageDMouseDown({316, 200});
    t.ImageDMouseMove({4, 152});
    t.ImageDMouseUp({4, 152});
    t.LanceArreteAnalyse();
    zr8::test::FakeClock horloge;
    EchantillonAnalyse echantillon(horloge);
    for (int s = 0; s < 10; ++s) {
        const QImage image = Image(s);
        t.ImageD->RemetImage(image);
        const ImageRvb rvb = Rvb(image);
        horloge.advance(1000);
        echantillon.ApresImage(0, false, false, {&rvb, nullptr, 0});
        ModifiePositionMagneto([s](PositionLecture& p) { p.Seconde = 12 + s; });
        t.TimerDTimer();
    }
    const bool reussi = zr8::test::SauveFenetreVerifiee(dialogue, dossier / "analyse-mouvements.png");
    t.LanceArreteAnalyse();
    // The zone flag is shared state: cleared only after the picture, it does not leave this zone
    // defined.
    EtatAnalyse().ZoneAnalyseDefinie = 0;
    return reussi;
}
