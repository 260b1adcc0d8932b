#pragma once
// How the data-source playback threads broadcast their hand-over messages: through the viewer's
// message bus once the program has given it, else not at all. Tests put their own sender.
#include <cstdint>
#include <functional>

#include "libs/messages/messages_enregistres.h"

namespace zr8::bus {
class Bus;
}

using DiffuseurDonnees = std::function<void(MessageZr8 message, uint32_t wParam, uint32_t lParam)>;

// The bus the default sender posts on (the program's, set once at start; nullptr: none).
void FixeBusDonnees(zr8::bus::Bus* bus);
// Posts the message with this process's id for it on that bus.
void DiffuseDonnees(MessageZr8 message, uint32_t wParam, uint32_t lParam);
