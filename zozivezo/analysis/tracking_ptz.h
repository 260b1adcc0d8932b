#pragma once
// PTZ auto-tracking, the last step of every analysis pass: the camera zooms onto the blob
// nearest the picture's centre, one zoom step more per target up to a limit; after a quiet
// period it zooms back out one step per blob-free pass, then returns to preset index 1. The
// step only raises requests in the acquisition object's DemandePTZ, which its acquisition
// thread sends (TraitePTZ).
#include <cstdint>

struct ReglagesAnalyse;
class TH_analyse;

// n blobs x[], y[] of the pass in a picture of h x w pixels. r is the pass's copy of the camera's
// detection settings (taken under the camera lock): TrackingActif switches the tracking on, ZoomMaxTracking is the
// zoom limit and DureeTracking the quiet period in seconds. Nothing happens while tracking is off or
// when the slot has no acquisition object; no exception leaves the step.
void TrackingPTZ(TH_analyse& o, const ReglagesAnalyse& r, int n, const int32_t x[], const int32_t y[], int32_t h,
                 int32_t w);
