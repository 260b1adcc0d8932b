/*
 * Rebuilds a full-size picture from its recorded origin. A JPEG origin carries its own copy of the
 * compressed bytes and is decoded again; a decoder origin is converted from the kept picture or,
 * without one, from the decoder instance. Failures come back as a null QImage.
 */
#include "viewer/panes/origine_image.h"

#include <QImage>
#include <QSize>

#include "libs/codec/decodeur_video.h"
#include "libs/codec/photo_jpeg.h"
#include "libs/codec/zel_h264.h"
#include "libs/codec/zel_mp4.h"

OrigineImage OrigineImage::DepuisJpeg(const uint8_t* jpeg, int32_t longueur, uint64_t source)
{
    // Without bytes the origin has no kind, but it still carries its source.
    if (jpeg == nullptr || longueur <= 0)
        return {.Source = source};
    return {Genre::Jpeg, -1, std::make_shared<const std::vector<uint8_t>>(jpeg, jpeg + longueur), source};
}

namespace {

QImage DepuisJpeg(const std::vector<uint8_t>& jpeg)
{
    const auto rvb = DecodeJpeg(jpeg.data(), jpeg.size());
    if (!rvb || rvb->largeur <= 0 || rvb->hauteur <= 0)
        return {};
    // The first QImage only borrows the decoded pixels; the conversion gives the result its own,
    // which outlive rvb.
    return QImage(rvb->pixels.data(), rvb->largeur, rvb->hauteur, qsizetype{rvb->largeur} * 3, QImage::Format_RGB888)
        .convertToFormat(QImage::Format_RGB32);
}

QImage DepuisDecodeur(const OrigineImage& o, QSize propre)
{
    if (propre.isEmpty())
        return {};
    QImage image(propre, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const auto pas = static_cast<int32_t>(image.bytesPerLine());
    // A kept picture decides alone: if its conversion fails, the decoder, which may have moved on,
    // is not tried.
    if (o.Gardee)
        return o.Gardee->Convertit(propre.width(), propre.height(), image.bits(), pas) ? image : QImage();
    const int32_t code = o.Type == OrigineImage::Genre::H264
        ? ZELH264_ConvertitImage(o.Instance, propre.width(), propre.height(), image.bits(), pas)
        : ZELMP4_DEC_ConvertitImage(o.Instance, propre.width(), propre.height(), image.bits(), pas);
    return code == 0 ? image : QImage();
}

} // namespace

QImage ImageEntiere(const OrigineImage& origine, QSize propre)
{
    switch (origine.Type) {
    case OrigineImage::Genre::Jpeg:
        return origine.Jpeg ? DepuisJpeg(*origine.Jpeg) : QImage();
    case OrigineImage::Genre::H264:
    case OrigineImage::Genre::Mpeg4:
        return DepuisDecodeur(origine, propre);
    case OrigineImage::Genre::Aucune:
        break;
    }
    return {};
}
