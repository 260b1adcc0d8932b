#pragma once
// The camera page's thumbnail taken from its live picture.
#include <cstdint>

class TFormCamera;

// When the page holds a live picture: waits pauseMs, stretches the picture over a grey
// thumbnail of ImageVignette's size, shows it and saves it to CheminVignette; a requested
// capture (the "Vignette" button) also marks the page modified, an automatic one (no file
// yet) does not. Both requests are then cleared. Without a picture nothing changes and both
// requests stay for the next picture, as they do when the file cannot be written. False when
// nothing was taken.
bool CaptureVignette(TFormCamera& page, int64_t pauseMs);
