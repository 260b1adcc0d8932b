#pragma once
// The playback dialogs created hidden at start: the zone-search rectangle, the zone search and
// the event search. Their contents come with the playback code.
#include <QDialog>

#include "viewer/search/d_recherche_magneto.h"

class TDRectangle : public QDialog {
public:
    TDRectangle() { setObjectName("DRectangle"); }
};

class TDRechercheMagZone : public QDialog {
public:
    TDRechercheMagZone() { setObjectName("DRechercheMagZone"); }
};

