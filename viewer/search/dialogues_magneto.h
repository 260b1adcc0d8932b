#pragma once
// The playback dialogs created hidden at start: the zone-search rectangle, the zone search and
// the event search.
#include "viewer/search/d_recherche_mag_zone.h"
#include "viewer/recordings/rectangle_zone.h"
#include "viewer/search/d_recherche_magneto.h"
