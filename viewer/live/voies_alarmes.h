#pragma once
// The pane operations that the alarm reactions and the message hook call: the dispatcher's zoom
// request, the enlarged single pane and the thumbnail drop. The pane groups of the main window
// do not place themselves yet: these change the pane records and the shared state only.
#include <cstdint>
#include <functional>

struct VueUnique {
    uint8_t Active = 0; // one pane is shown enlarged alone
    int32_t Voie = -1;
    int64_t DerniereBascule = -1; // seconds
};

VueUnique& VueUniqueVisu();

// For the live H.264 panes showing camera lParam: the point packed in wParam (x in the high word,
// y in the low word), the time and the zoom request.
void DemandeZoomNumerique(uint32_t wParam, uint32_t lParam, int64_t maintenant);
// The single-pane switch of the main window on pane `voie`; without a window, a plain toggle
// of VueUniqueVisu() at most once a second.
void BasculeVueUnique(int voie, int64_t maintenant);
// The main window's single-pane switch, set while the window lives.
std::function<void(int voie)>& BasculeVueUniqueFenetre();
// A thumbnail dropped at screen point (x, y): the point is remembered, and the main window's
// drop (when set) places the armed item on the pane under it.
void DeposeSurVoie(uint32_t x, uint32_t y);
std::function<void(int x, int y)>& DeposeSurVoieFenetre();

struct PointDepose {
    int32_t X = -1, Y = -1;
};
PointDepose& DernierDepot();
