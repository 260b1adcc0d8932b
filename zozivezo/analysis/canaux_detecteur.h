#pragma once
// The two detector channels of an analysis object: 2 x IndexDecodeur for motion, the next one
// for the reference picture, both prepared for the analysed picture's size.
#include <cstdint>

class TH_analyse;

int32_t CanalMouvement(const TH_analyse& o);
int32_t CanalReference(const TH_analyse& o);

// Prepares both channels for a picture of that size: initialised channels of another size (or
// after ReinitialiseAnalyse) are reset first, waiting AttenteResetCanal after each reset, and
// the object lists emptied.
void PrepareCanaux(TH_analyse& o, int32_t hauteur, int32_t largeur);

// Resets both channels when initialised, waiting attenteMs after each reset (the wait ends at
// once on a stopped thread).
void LibereCanaux(TH_analyse& o, int64_t attenteMs);
