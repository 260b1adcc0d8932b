/*
 * Builds the composite pixel by pixel, three bytes at a time after the header; one non-zero byte
 * in the motion view is enough to select the reference.
 */
#include "zozivezo/analysis/composite_objets.h"

#include <cstring>

#include "libs/codec/entete_bmp.h"

void ComposeImageObjets(const uint8_t* image, const uint8_t* vue, const uint8_t* reference, int32_t longueur,
                        uint8_t* composite)
{
    if (longueur < TailleEnteteBmp)
        return;
    std::memcpy(composite, image, TailleEnteteBmp);
    for (int32_t p = TailleEnteteBmp; p + 3 <= longueur; p += 3) {
        const bool calme = vue[p] == 0 && vue[p + 1] == 0 && vue[p + 2] == 0;
        std::memcpy(composite + p, (calme ? image : reference) + p, 3);
    }
}
