#include "zozivezo/window/apercu/vignette_apercu.h"

#include <QPainter>
#include <QPixmap>

#include "platform/clock.h"
#include "zozivezo/window/camera/form_camera.h"

bool CaptureVignette(TFormCamera& page, int64_t pauseMs)
{
    const QPixmap image = page.Image->pixmap();
    if (image.isNull())
        return false;
    zr8::clock().sleepMs(pauseMs);
    QPixmap vignette(page.ImageVignette->size());
    vignette.fill(QColor(0x80, 0x80, 0x80));
    {
        QPainter peintre(&vignette);
        peintre.drawPixmap(vignette.rect(), image);
    }
    page.ImageVignette->setPixmap(vignette);
    if (page.VignetteAbsente == 0) {
        page.VignetteModifiee = 1;
        page.VerifieModifications();
    }
    // A thumbnail that could not be saved is asked again at the next picture.
    if (!page.CheminVignette.empty() && !vignette.save(QString::fromStdString(page.CheminVignette.string()), "BMP"))
        return false;
    page.VignetteAbsente = 0;
    page.DemandeVignette = 0;
    return true;
}
