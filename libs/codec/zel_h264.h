#pragma once
// The H.264 decoder entry points of both programs (instances 0 to 63) and the picture searches
// of the byte stream. The recorder's in-band marker (a start code and "H264") is never a picture.
#include <cstdint>
#include <memory>

class ImageGardee;

// Opens the instance afresh; 0, or -1 out of range or when the decoder cannot be opened.
int32_t ZELH264_InitDecodeur(int32_t instance);
// Closes the instance.
void ZELH264_FermeDecodeur(int32_t instance);

// Decodes the first picture of the data (at most 9,000,000 bytes) into image (a BMP picture of
// at most 15,728,694 bytes, larger pictures scaled down to fit). 0 when decoded; a picture
// before the instance's first IDR is held back (0, its bytes used, picture length, height and
// width 0). The picture ends at the next picture's access unit, or at the end of the data when
// imageEntiere. affichage 1 (not shown) skips writing the picture. -2 for a stream that cannot
// be decoded at all, other failures -1; no picture end known: nothing used.
int32_t ZELH264_DecodePaquet(int32_t instance, const uint8_t* donnees, int32_t longueur, uint8_t* image,
                             int32_t* tailleImage, int32_t* octetsUtilises, int32_t affichage, int32_t* hauteur,
                             int32_t* largeur, bool imageEntiere = false);

// The next picture the instance still holds back (a stream whose pictures the decoder reorders),
// as ZELH264_DecodePaquet gives one; 0 with picture length 0 once none is left, after which the
// instance takes any picture that follows the last key picture it was given.
int32_t ZELH264_VideDecodeur(int32_t instance, uint8_t* image, int32_t* tailleImage, int32_t affichage);

// Scales the instance's last decoded picture (decoded with affichage 1 too) to largeur x hauteur
// pixels of 32 bits (0xffRRGGBB, rows of `pas` bytes): a pane's picture without the BMP at full
// size. 0, or -1 without a picture, out of range or not open.
int32_t ZELH264_ConvertitImage(int32_t instance, int32_t largeur, int32_t hauteur, uint8_t* pixels, int32_t pas);
// The instance's last decoded picture kept as it is while the instance decodes on (decodeur_video.h);
// none without a picture, out of range or not open.
std::shared_ptr<const ImageGardee> ZELH264_GardeImage(int32_t instance);

// What ZELH264_ChercheImageRef looks for.
enum class ImageCherchee {
    Reference, // any picture that others refer to (nal_ref_idc not 0)
    Cle,       // an IDR picture
};

// Offset of the access unit (its SPS, PPS, SEI, AUD included) of the first picture of that
// kind, negative when none; imagesPassees counts the pictures before it.
int32_t ZELH264_ChercheImageRef(const uint8_t* donnees, int32_t longueur, int32_t* imagesPassees,
                                ImageCherchee cherchee);

// Offset of the first picture's access unit, negative when none. Data that does not begin with a
// start code is taken to begin inside a picture (a search a few bytes past a picture's start
// for the next one): the headers met before its first slice, and that slice, are its own.
int32_t ZELH264_ChercheImage(const uint8_t* donnees, int32_t longueur);
