#pragma once
// The directives of a model file and the keyword tables of their values.
#include <string_view>

#include "platform/lines.h"

class TH_RecupVideo;

// Clears the model fields that every load resets and sets the default sizes.
void ReinitialiseModele(TH_RecupVideo& objet);

// Applies every directive found in one line, in the fixed order, stopping where a
// directive says so.
void AppliqueLigneModele(TH_RecupVideo& objet, const zr8::TextLine& ligne);

// Picture size class of "#MEGAPIXEL:".
void AppliqueTailleImage(TH_RecupVideo& objet, int valeur);
