#pragma once
// The picture route of a recorded JPEG camera: one JPEG picture cut out of the playback buffer,
// decoded through the codec layer at a scale that suits the pane, and handed to the main thread
// for the pane's picture. Runs on the playback channel's thread; no pane lock is held while
// decoding or handing over.
#include <cstdint>

#include "viewer/recordings/canal/sorties_magneto.h"

// The first FF D8 at debut and the first FF D9 after it at fin (its first byte), both searched
// below longueur - 1; debut -1 when there is no whole picture.
struct BornesJpeg {
    int32_t debut = -1;
    int32_t fin = -1;
};
BornesJpeg ChercheBornesJpeg(const uint8_t* donnees, int32_t longueur);

// The DCT divisor of a picture of pane `voie`: full size when the pane is the one enlarged over
// the mosaic or a motion re-analysis runs, else the rule on the learned picture height against
// the height of the pane's picture control when the mosaic has several panes and the picture
// size was learned.
struct EchelleJpeg {
    bool agrandie = false;      // the pane enlarged over the mosaic
    bool analyse = false;       // a motion re-analysis runs
    int32_t voiesMosaique = 0;
    int32_t hauteurImage = 0, largeurImage = 0; // learned, 0 unknown
    int32_t hauteurControle = 0;                // published by the main thread, 0 unknown
};
int DiviseurJpegMagneto(const EchelleJpeg& e);

// 0 when a picture was taken, shown or passed over (consomme = the first byte of its FF D9), -1
// when the data holds no whole picture or it does not decode (nothing consumed). In local mode
// from speed 2, outside a single-picture turn, only every speed-th picture is decoded. When the
// pane is bound: the picture shown, the counter reset, hauteur and largeur = the learned size,
// ImageAffichee set.
int ExtraitImageMJPEG(AffichageMagneto& a, const uint8_t* donnees, int32_t longueur, int32_t* consomme,
                      int32_t* hauteur, int32_t* largeur, bool imageUnique);

// The decoded picture to the bound picture (the search dialog's or the pane slot's), learning
// the pane's picture size while unknown. Nothing with the DirectX option for an H.264 pane,
// which its video panel draws.
void AfficheImageGDI(AffichageMagneto& a);
