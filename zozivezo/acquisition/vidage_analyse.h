#pragma once
// Emptying an acquisition object's analysis buffer from outside the analysis: the bytes the
// analysis is decoding stay in place until it lets them go, so that the fan-out's next copy
// never lands on them.
#include <cstdint>

class TH_RecupVideo;

// Empties the analysis buffer, or, while the analysis reads it, drops what it holds now once the
// analysis lets it go (the bytes copied after stay). The caller holds the camera lock.
void VideTamponAnalyseObjet(TH_RecupVideo& o);

// Drops the first n bytes of the analysis buffer (the rest moves to its start; n at or past its
// length empties it) and as many of the bytes an emptying still waits to drop. The caller holds
// the camera lock.
void RetireDebutAnalyse(TH_RecupVideo& o, int32_t n);
