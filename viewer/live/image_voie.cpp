/*
 * Turns a BMP or a raw RGB buffer into the picture a pane paints. Both entries wrap the caller's
 * bytes in a QImage without copying them, then go through Detache, which scales, flips if asked
 * and converts.
 */
#include "viewer/live/image_voie.h"

#include "libs/codec/entete_bmp.h"

QSize TailleMontree(QSize propre, QSize cible)
{
    return cible.isEmpty() ? propre : cible;
}

namespace {

// Scales a picture that still points into the caller's buffer; the result owns its pixels.
QImage Detache(const QImage& source, QSize taille, bool miroir)
{
    // A QImage built over a foreign buffer does not own its pixels, so the equal-size case needs
    // an explicit copy.
    QImage sortie = taille == source.size() ? source.copy()
                                            : source.scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (miroir)
        sortie.mirror(false, true);
    return sortie.convertToFormat(QImage::Format_RGB32);
}

} // namespace

ImageVoie ImageDepuisBmp(const uint8_t* bmp, int32_t taille, QSize cible)
{
    if (!TailleBmpAttendue(bmp, taille))
        return {};
    const TailleBmp t = LitTailleBmp(bmp, taille);
    // The stride is passed because QImage otherwise expects rows aligned to 4 bytes.
    const QImage source(bmp + TailleEnteteBmp, t.Largeur, t.Hauteur, t.Largeur * 3, QImage::Format_BGR888);
    const QSize propre(t.Largeur, t.Hauteur);
    return {Detache(source, TailleMontree(propre, cible), true), propre};
}

ImageVoie ImageDepuisRvb(const uint8_t* pixels, int largeur, int hauteur, QSize cible, const RectangleZoom& recadrage)
{
    if (pixels == nullptr || largeur <= 0 || hauteur <= 0)
        return {};
    QImage source(pixels, largeur, hauteur, largeur * 3, QImage::Format_RGB888);
    // Cropping precedes the size reading, so Propre is the size of the crop.
    if (!recadrage.Vide())
        source = source.copy(recadrage.X, recadrage.Y, recadrage.L, recadrage.H);
    const QSize propre = source.size();
    return {Detache(source, TailleMontree(propre, cible), false), propre};
}
