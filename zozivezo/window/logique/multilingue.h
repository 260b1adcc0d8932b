#pragma once
// Loading of the language file "langue/multilingue.xml" of the program's folder into the
// language tables (Langue()), with the dumps "multilingue.txt" and "multilingue2.txt" beside it.
#include <filesystem>
#include <string>

#include "zozivezo/commun/chemin_scan.h"

// Loads the file under the data lock, then writes the dumps (not when the file is missing).
// True when the file exists, was read whole and held at least one start tag; otherwise a
// warning box names the file. Each load starts from an empty path.
bool ChargeMultilingue(const std::filesystem::path& repProgramme);

// Scans a language document (bytes as in the file) into Langue() for the current language.
// False with the reader's error text in `erreur` when the document is malformed; the texts met
// before the fault stay. Sets LanguesChargees when a start tag was met.
bool ScanneMultilingue(const std::string& document, std::string& erreur);
