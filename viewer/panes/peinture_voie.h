#pragma once
// The paint of a pane's picture, on the main thread: the picture was made and scaled by the pane's
// thread; here the figures are drawn over it when "Montrer" is on and it is shown on the pane's
// slot. Nothing before the window is ready, for a pane that its video panel draws, for a picture
// of another camera than the pane's now, or when the pane lock cannot be taken.
#include "viewer/panes/image_voie.h"

// True when the picture was shown.
bool PeintVoie(int voie, ImageVoie image);

// A pane drawn by its video panel: DirectX option on, H.264, FluxJpeg clear.
bool VoiePanneauDirectX(int32_t codecDirect, bool fluxJpeg);
