#pragma once
// The viewer's message boxes: titled "quelvoZR8", their text taken from the language table by
// number, and not shown at all when the table has no such text.
#include <string>

#include "platform/message_service.h"

constexpr const char* TitreBoitesVisualisateur = "quelvoZR8";

// Shows text `numero` in a box of `style` (Windows style bits) through the message service and
// answers the button pressed; ReponseAucune, without a box, when the text is missing.
// `auPremierPlan`: the box comes in front of every window.
int MessageLangue(int numero, int style = zr8::BoiteOk, bool auPremierPlan = false);
// Shows a Windows-1252 text in a box of `style` and answers the button pressed.
int BoiteVisualisateur(const std::string& texte, int style = zr8::BoiteOk);
