#pragma once
// Where a video panel takes its picture from and where it puts it: the zoom's source rectangle
// in the video and the picture's place in the panel (letter-box or stretched). No Qt.
#include <cstdint>

#include "libs/codec/decodeur_video.h"

// The zoom in percent of the video: the source rectangle is W·x/100, H·y/100, w·W/100, h·H/100
// of a W x H video (integer arithmetic); w or h 0 gives the whole video. A rectangle reaching
// out of the video is cut to it; one left empty gives the whole video.
struct ZoomPourcent {
    int32_t x = 0;
    int32_t y = 0;
    int32_t largeur = 0;
    int32_t hauteur = 0;
};
RectangleImage SourceZoom(int32_t largeurVideo, int32_t hauteurVideo, ZoomPourcent zoom);

// The place of a source of that size in a panel of that size: the whole panel when etirer, else
// the largest rectangle of the source's shape, centred (letter-box).
RectangleImage PlaceDansPanneau(int32_t largeurSource, int32_t hauteurSource, int32_t largeurPanneau,
                                int32_t hauteurPanneau, bool etirer);
