#pragma once
// The pane operations that the alarm reactions and the message hook call: the dispatcher's zoom
// request and the thumbnail drop. The pane groups of the main window
// do not place themselves yet: these change the pane records and the shared state only.
#include <cstdint>
#include <functional>

// For the live H.264 panes showing camera lParam: the point packed in wParam (x in the high word,
// y in the low word), the time and the zoom request.
void DemandeZoomNumerique(uint32_t wParam, uint32_t lParam, int64_t maintenant);
// A thumbnail dropped at screen point (x, y): the point is remembered, and the main window's
// drop (when set) places the armed item on the pane under it.
void DeposeSurVoie(uint32_t x, uint32_t y);
std::function<void(int x, int y)>& DeposeSurVoieFenetre();

struct PointDepose {
    int32_t X = -1, Y = -1;
};
PointDepose& DernierDepot();
