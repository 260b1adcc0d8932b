#pragma once
// The check every program makes at start on the folder that $ZR8_ROOT gives it (DONNEES, the
// language files and the traces live there): a root that is not a folder ends the program with
// a message naming it, rather than letting it run on files it cannot find.
#include <optional>
#include <string>

// The refusal (Windows-1252, naming the folder) when $ZR8_ROOT is set and is not a folder;
// nothing when it is unset (the executable's folder) or a folder.
std::optional<std::string> TexteRacineRefusee();

// True when the root is usable. Otherwise writes "<programme>: <refusal>" on the standard error
// stream, shows the refusal in an error box titled `programme` when `boite` is set (a program
// without a window passes false) and answers false: the program then ends.
bool VerifieRacineProgramme(const std::string& programme, bool boite = true);
