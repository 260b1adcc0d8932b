#pragma once
// The switch of a pane between its picture and its video panel, on the main thread; and, for
// the live decode and playback threads, one pane at a time switching to its panel: the byte is
// tested and set under the DirectX lock, the switch itself runs with it released.
#include <cstdint>
#include <functional>

#include "platform/clock.h"

class SortiePanneau;

extern uint8_t BasculeDirectXEnCours; // under the DirectX lock

// Switches the pane to its panel once no other pane is switching; `etape` is told 10 for each
// retry. False when `arret` came first.
bool BasculeVersPanneau(SortiePanneau& sortie, int32_t codec, zr8::Clock& horloge,
                        const std::function<bool()>& arret, const std::function<void(int32_t)>& etape);

// The graph mode to build for a stream codec: 0 for every codec.
int32_t ModeGrapheCodec(int32_t codec);

// Main thread. Pane `voie` 0..15 (slot voie + 1) back on its picture (`allumer` false: graph
// stopped, tag 0), or onto its panel: the graph rebuilt for the codec (a failed build ends
// here, a failure thrown inside the rebuild is passed over), then, unless the panel is already
// in front, the aspect set, tag 1, the panel shown, the picture hidden and the pane sized.
// Nothing without the DirectX option or a graph built at start. Other failures are traced
// "DX <s> : <message>".
void BasculeAffichageDirectX(int voie, bool allumer, int32_t codec);
