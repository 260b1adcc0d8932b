#pragma once
// The viewer's look: the values of "visualisateur.lck" in DONNEES (format and reader in the
// store), kept in the viewer's state, with the resets and the logo conversion the viewer uses.
#include <filesystem>
#include <string>

#include "libs/store/look.h"

// The viewer's live look (main thread).
Apparence& LookVisu();

// The defaults the main window sets before it first reads the file: lines 1 to 10 and 13 to 18;
// lines 11, 12 and 19 keep their values.
void DefautsApparenceLecteur(Apparence& look);
// Lines 1 to 10, 13 and 16 to 18 back to their defaults (name and logo empty), then lines 1 to 5
// of the look file read again. Applies nothing.
void RelitApparenceBase();

// Logo names are resolved under their folder by zr8::localPathUnder: sub-folders kept, ".."
// refused. A logo named ".jpg"-like (longer than 3 characters, 'j' or 'J' third from the end) is decoded
// and saved in `donnees` as a 24-bit BMP of the same name ending "bmp", which `nom` then holds.
// An unreadable picture or a refused name leaves `nom`; a failed save leaves the ".bmp" name.
void ConvertitLogoJpeg(const std::filesystem::path& donnees, std::string& nom);
