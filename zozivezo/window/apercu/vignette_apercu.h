#pragma once
// The camera page's thumbnail taken from its live picture.
#include <cstdint>

class TFormCamera;

// When the page holds a live picture: waits pauseMs, then the page captures its thumbnail from
// that picture (TFormCamera::CaptureVignette). False when nothing was taken.
bool CaptureVignette(TFormCamera& page, int64_t pauseMs);
