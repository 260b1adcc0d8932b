#pragma once
// Camera model descriptions: "modeles.lst" (one "label;file" line per model index) and one
// file of "#" directives per model, both in the program's DEVICES folder.
#include <filesystem>
#include <string>
#include <string_view>

#include "zozivezo/acquisition/texte_fixe.h"

class TH_RecupVideo;

// Reads the description of model indexModele into the object's model fields.
// 0 when read; -1 when the list or its line is missing or malformed, or the model file
// cannot be opened (the fields then keep their reset values and the default sizes).
int ChargeModeleCamera(TH_RecupVideo* objet, int indexModele);

// The path with the first occurrence of each placeholder replaced: "[v]" frame rate
// (regleH264: the H.264 frame-rate rule), "[c]" channel, "[p]" push port, "[u]" login,
// "[w]" password. A placeholder inside a replaced value is not expanded again.
std::string RemplaceVariables(const TH_RecupVideo& objet, std::string_view chemin, bool regleH264);

// Expands a path field in place; the result is cut to the field's width.
template <std::size_t N>
void RemplaceVariables(TH_RecupVideo* objet, TexteFixe<N>& chemin, bool regleH264)
{
    chemin = RemplaceVariables(*objet, chemin.vue(), regleH264);
}
