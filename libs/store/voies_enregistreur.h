#pragma once
// The links between cameras and the recorder: a camera is recorded when its id stands in one of
// the channels of a recorder record (entry c - 1 for channel c, 0 = free, within the recorder's
// channel count), and it records into its storage folder, made from the recorder's storage root
// and the camera's label.
#include <cstdint>
#include <string>

// The recorder id and 1-based channel that hold the camera, within each recorder's channel
// count; 0 and 0 when none (and for an id of 0 or less, which names no camera). When several
// recorders hold it, the last one in table order.
void TrouveVoieCamera(int32_t idCamera, int32_t* idEnregistreur, int32_t* voie);
// The first free channel within the channel count; 0 and 0 when none. With several recorders,
// the last recorder that has a free channel.
void TrouveVoieLibre(int32_t* idEnregistreur, int32_t* voie);
// The 1-based channel of the camera in recorder record 0, over all 120 entries whatever the
// channel count; 0 when absent.
int32_t VoieCamera(int32_t idCamera);

// The storage folder of a camera whose label becomes `nouveauLibelle`: the current folder
// without its last part when that part is the old label (trimmed, in lower case; compared
// exactly), else the current folder, taken as the root; an empty root becomes the storage root
// of recorder `indexEnregistreur` ("c:\stockage" for an index outside the table); then a
// backslash and the new label, trimmed and in lower case. `voie` does not change the result.
std::string CheminStockageCamera(int32_t indexEnregistreur, int32_t voie, const std::string& cheminActuel,
    const std::string& ancienLibelle, const std::string& nouveauLibelle);
