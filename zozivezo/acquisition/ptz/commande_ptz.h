#pragma once
// ConstruitCommandePTZ: one PTZ action turned into the request that the camera's PTZ kind
// understands (or that the separate PTZ server understands, which speaks the PTZ_AXIS grammar).
#include <cstdint>
#include <string>

class TH_RecupVideo;

// Writes the request into `requete` and its length into `longueur`; length 0 (an empty
// request) when the kind has nothing for the action: action not in its table, size below 1
// where a size is needed, preset out of range, point inside the dead zone. May set or clear
// the object's pulse flags (ArretDeplacementAttendu, ArretZoomAttendu), ZoomContinuEnCours,
// CodeArretPtz and PositionZoomGanz as the kind's command asks.
void ConstruitCommandePTZ(TH_RecupVideo* objet, bool viaServeur, int32_t action, int32_t x, int32_t y,
                          int32_t largeur, int32_t hauteur, int32_t preset, std::string& requete,
                          int32_t& longueur);
