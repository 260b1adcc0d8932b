#pragma once
// The abandoned-object tracker: turns the blobs of the reference pictures into the analysis
// object's list of abandoned (or removed) objects. A blob becomes a candidate; a candidate seen
// at the same place in every picture for longer than the appear delay becomes an object; an
// object unseen for longer than the disappear delay goes. Both lists stay compact, in order of
// arrival, at most NbPointsAnalyse entries; times are seconds of HeureSecondes. Analysis
// thread only.
#include <cstdint>

struct ReglagesAnalyse;
class TH_analyse;

// Two points lie at the same place when they are at most this far apart on each axis.
constexpr int32_t EcartMemePlace = 20;

// Updates both lists from the n blob centres x[], y[] of one reference picture. r is the pass's
// copy of the camera's detection settings (taken under the camera lock): Complement2A is the
// appear delay, Complement2B the disappear delay, in seconds.
void SuitObjets(TH_analyse& o, const ReglagesAnalyse& r, int n, const int32_t x[], const int32_t y[]);

// Append an entry stamped now, unless the list is full or holds an entry at the same place.
void AjouteCandidat(TH_analyse& o, int32_t x, int32_t y);
void AjouteObjet(TH_analyse& o, int32_t x, int32_t y);
