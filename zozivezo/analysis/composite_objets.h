#pragma once
// The composite picture that the reference channel compares with the reference on the odd
// abandoned-object passes: where the motion channel saw no change the picture as it came,
// elsewhere the reference.
#include <cstdint>

// All four pictures are longueur bytes (header included). composite takes the header of
// image; then for each pixel, image's pixel where vue (the motion channel's view of the same
// picture) is black, else reference's pixel. A trailing partial pixel is left as it was.
void ComposeImageObjets(const uint8_t* image, const uint8_t* vue, const uint8_t* reference, int32_t longueur,
                        uint8_t* composite);
