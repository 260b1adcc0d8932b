/*
 * Copies the page's picture before the pause, so the thumbnail shows that picture even if another
 * arrives during the wait.
 */
#include "zozivezo/window/apercu/vignette_apercu.h"

#include <QPixmap>

#include "platform/clock.h"
#include "zozivezo/window/camera/form_camera.h"

bool CaptureVignette(TFormCamera& page, int64_t pauseMs)
{
    const QPixmap image = page.Image->pixmap();
    if (image.isNull())
        return false;
    zr8::clock().sleepMs(pauseMs);
    return page.CaptureVignette(image.toImage());
}
