#pragma once
// The mosaic choice of the main window.

// The one-pane mosaic, where the recorder gives a camera's full stream.
inline constexpr int MosaiqueUneVoie = 5;

// Selects mosaic `code` (0 to 17; another code shows no pane on the layout of code 0): the
// window state, the panes made idle, restarted and emptied, then filled again from the
// remembered screen when `restaurer` is non-zero, else from the camera table when
// "auto-sél. depuis" is ticked, else left empty. The third argument is not used.
void ChoisitMosaique(int code, int restaurer, int b);
