#pragma once
// What the zone and activity tabs and the pane zone search share over the pane tables: the pane
// showing a camera, the camera choice into pane 0, the camera's reference picture, the minutes'
// source of a pane, the hourglass and a hit's thumbnail.
#include <QImage>
#include <optional>
#include <string>

#include "viewer/search/lignes_crd.h"
#include "viewer/search/ligne_resultat.h"

class QLabel;

// The first of the 16 panes whose camera is `nom`, -1 when none.
int VoieCamera(const std::string& nom);

// The camera of a camera list's line into the dialog's result and pane 0 (one-pane mosaic, sound
// icons), the pane showing it then reading that camera's recording tree and sending its next
// picture to the dialog. The camera's index in the camera table, -1 when the line names none.
int ChoisitCameraPoints(const std::string& libelle);

// The camera's reference picture "<data folder>[\<site>]\<camera>.bmp"; nothing when it does not load.
std::optional<QImage> ImageReferenceCamera(int camera);

// Where a pane's minutes are read, taken under its lock.
SourceCrd SourceVoie(int voie);

// Outside local mode, opens `c` to the recorder of line `index` of the dialog's camera lists:
// false when there is no such line or the connection fails. True in local mode.
bool OuvreConnexionPoints(ConnexionControle& c, int index);

// The hourglass while it lives.
struct Sablier {
    Sablier();
    ~Sablier();
    Sablier(const Sablier&) = delete;
    Sablier& operator=(const Sablier&) = delete;
};

// The minute's first picture of a hit into `image` ("Pas de vignette" in `pasImage` when it
// cannot be read or decoded). The hit's second goes to the playback position while the path is
// made, then 0. False when the hit's camera is not in the camera table.
bool MontreVignetteZone(const LigneResultat& ligne, QLabel& image, QLabel& pasImage);
