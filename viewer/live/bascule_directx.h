#pragma once
// One pane at a time switches to its video panel, across the live decode and playback threads:
// the byte is tested and set under the DirectX lock, the switch itself runs with it released.
#include <cstdint>
#include <functional>

#include "platform/clock.h"

class SortiePanneau;

extern uint8_t BasculeDirectXEnCours; // under the DirectX lock

// Switches the pane to its panel once no other pane is switching; `etape` is told 10 for each
// retry. False when `arret` came first.
bool BasculeVersPanneau(SortiePanneau& sortie, int32_t codec, zr8::Clock& horloge,
                        const std::function<bool()>& arret, const std::function<void(int32_t)>& etape);
