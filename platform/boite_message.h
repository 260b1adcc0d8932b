#pragma once
// One box through the process's message service (platform/message_service.h).
#include <string>

#include "platform/message_service.h"

namespace zr8 {

// Shows the box and returns the answer: Windows-1252 text and title, the style bits and the
// language table's message number (-1: none); `auPremierPlan`: in front of every window.
int Boite(std::string texte, std::string titre, int style = BoiteOk, int numero = -1, bool auPremierPlan = false);

} // namespace zr8
