/*
 * Serves a looped media file's pictures by position.
 */
#include "services/recorder/images_servies.h"

std::optional<ImageServie> ImagesBouclees::Image(int64_t position) const
{
    const auto n = int64_t(media_.images.size());
    // With 10 pictures, position 23 gives 3 and position -3 gives 7.
    const ImageFlux& i = media_.images[std::size_t((position % n + n) % n)];
    return ImageServie{std::string_view(media_.octets).substr(i.debut, i.taille), i.cle, nullptr};
}
