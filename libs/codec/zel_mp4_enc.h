#pragma once
// The MPEG-4 part 2 encoder entry points of the film exports (libavcodec's encoder): bottom-up
// BGR pictures in, one coded picture out of each call, no B-pictures, so that each call's
// output is the picture handed in.
#include <cstdint>

// Opens the instance (0 to 3) afresh for pictures of that size: bit rate in bits a second,
// rateNumber the distance between key pictures (20, 40, 60). 0, or -1 out of range or when the
// encoder cannot be opened.
int32_t ZELMP4_ENC_InitEncoderMPEG4(int32_t instance, int32_t largeur, int32_t hauteur, int32_t debit,
                                    int32_t nombreCadence, int32_t inutilise);

// Encodes one picture (the BMP's pixels after its 54-byte header, longueur bytes: width x height
// x 3) into sortie (capacite bytes). The coded length; 0 when it could not be encoded or did not
// fit. cle, when given, tells whether it is a key picture.
int32_t ZELMP4_ENC_EncodeImageMP4(int32_t instance, const uint8_t* pixels, int32_t longueur, uint8_t* sortie,
                                  int32_t capacite, int32_t inutilise, bool* cle = nullptr);

// Closes the instance; 0, -1 when it was not open.
int32_t ZELMP4_ENC_Mp4Close(int32_t instance);
