#pragma once
// The panel route of playback: one whole compressed picture of the playback buffer copied into
// the channel's panel buffer and pushed to the pane's video panel, with the digital zoom, the
// wait while the processor is loaded (never past the channel's next picture) and, in fast
// playback, key pictures only. The channel paces
// the pictures on its schedule. Runs on the playback channel's thread.
#include <cstdint>
#include <optional>

#include "viewer/panes/panneau/zoom_panneau.h"
#include "viewer/recordings/canal/sorties_magneto.h"

inline constexpr int32_t TailleTamponDX = 1048576;

// The picture [debut, fin) the scanner of `genre` finds: MPEG-4 key pictures only while a key
// picture is required or from speed 2, H.264 key pictures only from speed 2; debut -1 when none.
struct ImageDX {
    int32_t debut = -1;
    int32_t fin = 0;
};
ImageDX ChercheImageDX(const uint8_t* donnees, int32_t longueur, int genre, double vitesse, bool cleRequise);

// The processor is too loaded to take the next picture: the process above 50 % (80 % when the
// mosaic has one pane) or the system above 90 %.
bool ChargeExcessive(double chargeProcessus, double chargeSysteme, int32_t voiesMosaique);

// 0 when one picture was pushed (consomme = its end), -1 when none: not bound, the panel not in
// front, no panel buffer, no whole picture, or a picture larger than the panel buffer (never
// copied; nothing consumed, so that the channel's failure path moves past it).
int EnvoieImageDX(AffichageMagneto& a, const uint8_t* donnees, int32_t longueur, int32_t* consomme, int genre);
