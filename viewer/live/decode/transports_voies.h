#pragma once
// The live transport thread of each pane record 0 to 16, published by the thread-set switch
// while the live set exists: the decode thread of pane n reaches pane n's transport through it.
// Publishing also registers the transport for the wakes on pane-record changes (reveils_voies.h).
#include "viewer/panes/reveils_voies.h"

class TH_TransportClient;

// Publishes (or, with nullptr, withdraws) the transport thread of `voie`.
void PublieTransportVoie(int voie, TH_TransportClient* transport);
// The transport thread of `voie`; nullptr outside 0..16 or while none is published.
TH_TransportClient* TransportVoie(int voie);
