#pragma once
// Decoding of the analysis input by stream family, into the object's ImageDecodee: the start of
// the MPEG-4 and H.264 streams (the decoder opened at a usable picture), one picture decoded per
// turn, and the decoder closed on request or after failures.
#include <cstdint>

class TH_analyse;

// What one decode gave: Resultat 0 for a picture, the input bytes it used, its size.
struct Decodage {
    int32_t Resultat = -1;
    int32_t Utilises = 0;
    int32_t Hauteur = 0;
    int32_t Largeur = 0;
};

// Offset of the first MPEG-4 start point of the data: a visual object sequence (00 00 01 B0),
// a visual object (00 00 01 00) or an intra-coded VOP (00 00 01 B6, top two bits of the next
// byte 0), searched below longueur - 5; -1 when none.
int32_t ChercheDebutMpeg4(const uint8_t* donnees, int32_t longueur);

// MPEG-4 input: with the decoder closed, the buffer is cut to its first start point and the
// decoder opened there. False when the turn ends (no input, no start point).
bool PrepareEntreeMpeg4(TH_analyse& o);
// H.264 input: with the decoder closed, the buffer is cut to its first reference picture and the
// decoder opened; ouvertureMs receives the clock at that moment. False when the turn ends.
bool PrepareEntreeH264(TH_analyse& o, int64_t& ouvertureMs);

// One picture of the input. MPEG-4 hands the decoder the whole input. H.264 decodes only once
// the picture after the first reference picture has begun, dropping the bytes ahead of that
// reference picture first. Motion-JPEG decodes above 20,000 bytes, and turns the first picture
// after a reset (IgnoreImageSuivante) into a failure. An exception gives a failure.
Decodage DecodeMpeg4(TH_analyse& o);
Decodage DecodeH264(TH_analyse& o);
Decodage DecodeMjpeg(TH_analyse& o);

// Closes the open MPEG-4 or H.264 decoder (the family it was opened for), if any.
void FermeDecodeur(TH_analyse& o);
