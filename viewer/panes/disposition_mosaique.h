#pragma once
// Where each pane of a mosaic goes inside the picture area (W x H): one rectangle per display
// slot, in the order the slots are placed. All divisions truncate and are taken on the product
// (3W/4 is (3 x W) / 4). Codes 12 and 13 spread over the first two monitors; codes 12, 13 and
// 14 take their later values from the sizes the earlier panes really took.
#include <array>
#include <functional>
#include <vector>

#include "viewer/base/ecrans.h"

struct RectanglePanneau {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const RectanglePanneau&) const = default;
};

struct PlacePanneau {
    int Emplacement = 0; // display slot 1..16
    RectanglePanneau Rectangle;
    bool operator==(const PlacePanneau&) const = default;
};

struct ZoneMosaique {
    int W = 0, H = 0;        // the picture area's size
    int GaucheZone = 0;      // the picture area's left inside the window
    TableEcrans Ecrans;      // the monitors, for codes 12 and 13
};

// Places slot `emplacement` at the rectangle and answers the rectangle it really took.
using PoseurPanneau = std::function<RectanglePanneau(int emplacement, const RectanglePanneau&)>;

// Places the slots of mosaic `code` in order through `pose`; a code outside 0..17 places the
// slots of code 0.
void DisposeMosaique(int code, const ZoneMosaique& zone, const PoseurPanneau& pose);

// The same, each pane taking exactly the rectangle it is given.
std::vector<PlacePanneau> GeometrieMosaique(int code, const ZoneMosaique& zone);
