#pragma once
// The MPEG-4 part 2 decoder entry points of both programs (instances 0 to 63).
#include <cstdint>
#include <memory>

class ImageGardee;

// Opens the instance afresh; 0, or -1 out of range or when the decoder cannot be opened.
int32_t ZELMP4_DEC_Init(int32_t instance);
// Closes the instance.
void ZEVED4_ADE_Reziriv(int32_t instance);

// Decodes the first picture of the data into image (a BMP picture of at most 15,728,694 bytes,
// larger pictures scaled down to fit). 0 when decoded; a picture before the instance's first
// I-VOP is held back (0, its bytes used, picture length, width and height 0). The picture ends
// at the next VOP's headers, or at the end of the data when imageEntiere. Failure: -1; no
// picture end known: nothing used. inutilise is 0.
int32_t ZELMP4_DEC_GetFrame(int32_t instance, const uint8_t* donnees, int32_t longueur, uint8_t* image,
                            int32_t* tailleImage, int32_t inutilise, int32_t* octetsUtilises, uint8_t* cle,
                            int32_t* largeur, int32_t* hauteur, bool imageEntiere = false);

// Scales the instance's last decoded picture to largeur x hauteur pixels of 32 bits (0xffRRGGBB,
// rows of `pas` bytes), as ZELH264_ConvertitImage does. 0, or -1 without a picture, out of range
// or not open.
int32_t ZELMP4_DEC_ConvertitImage(int32_t instance, int32_t largeur, int32_t hauteur, uint8_t* pixels, int32_t pas);
// The instance's last decoded picture kept, as ZELH264_GardeImage gives one.
std::shared_ptr<const ImageGardee> ZELMP4_DEC_GardeImage(int32_t instance);
