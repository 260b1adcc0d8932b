#include "viewer/panes/panneau/images_noires.h"

// The pictures are the files of images_noires/, each turned into its byte list when the build is
// configured. Made once with Debian's ffmpeg 5.1:
//   noir.h264: ffmpeg -f lavfi -i color=black:s=640x480:r=25 -frames:v 4 -c:v libx264 -preset medium
//       -profile:v baseline -bf 0 -x264-params keyint=25:scenecut=0
//       -bsf:v filter_units=remove_types=6 -f h264 noir.h264
//     then 00 00 00 01 0B (end of stream) appended, so that the last P picture has an end too.
//   noir.m4v: ffmpeg -f lavfi -i color=black:s=320x240:r=25 -frames:v 1 -c:v mpeg4 -q:v 10 -f m4v noir.m4v
//   noir.jpg: ffmpeg -f lavfi -i color=black:s=320x240:r=25 -frames:v 1 -c:v mjpeg -pix_fmt yuvj420p
//       -q:v 10 -f mjpeg noir.jpg

const std::array<uint8_t, 999> BlackH264{{
#include "noir.h264.inc"
}};

const std::array<uint8_t, 935> BlackMPG4{{
#include "noir.m4v.inc"
}};

const std::array<uint8_t, 671> BlackMJPG{{
#include "noir.jpg.inc"
}};
