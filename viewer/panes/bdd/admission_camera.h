#pragma once
// Whether the logged-on user may see a camera record: its active byte, the user's schedule and
// the first camera-rights row whose camera id is the camera's key.
#include <cstdint>
#include <optional>

#include "viewer/panes/bdd/contexte_bdd.h"
#include "libs/store/enregistrements/parametres_camera.h"

struct Admission {
    bool Libre = false; // open access: every right
    uint8_t Ptz = 0, Son = 0; // the matched row's PTZ and sound bytes
};

struct RegleAdmission {
    bool Live = true;        // the row's live byte, else its playback byte
    bool ExigeActive = true; // the active byte is required
    bool CleGlobale = false; // the key is the installation-wide id, else the camera id
};

// The rule of the camera table and the plan icons in the build's mode.
RegleAdmission RegleCameras(const ContexteBdd& contexte);
// The rule of the screen panes: live, active, the installation-wide key in multi-site mode.
RegleAdmission RegleEcrans(const ContexteBdd& contexte);

// The admission of the record, none when the user may not see it.
std::optional<Admission> AdmetCamera(const ContexteBdd& contexte, const ParametresCamera& camera,
                                     const RegleAdmission& regle);
