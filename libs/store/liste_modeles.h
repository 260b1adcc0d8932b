#pragma once
// The camera model list "modeles.lst" (line i, counted from 0, describes model index i: its
// label, a ";" and its model file name) and the model files, in the program's DEVICES folder.
// Files shipped from Windows are found without regard to case.
#include <cstddef>
#include <filesystem>
#include <string>

// Width of the lines of the list and the model files as the acquisition reads them: a 300-byte
// buffer, so a line of more than 298 characters counts as several lines.
inline constexpr std::size_t LargeurLigneModele = 299;

// The DEVICES folder of the program.
std::filesystem::path DossierModeles();
// A file of the DEVICES folder; empty for a name that is not a plain file name.
std::filesystem::path FichierDevices(const std::string& nom);

// The model file name of model indexModele, as the acquisition reads it: the list read through a
// 300-byte buffer, the text after the first ";" up to the line end, at most 80 characters.
// Empty when the list cannot be read, has no such line, or the line has no ";" or no line end.
std::string NomFichierModele(int indexModele);

// The label of model indexModele: the list read in lines of up to 254 characters, the text
// before the first ";", at most 50 characters; empty when the list cannot be read or has no
// such line. The text lives in one static buffer that the next call overwrites (main thread).
const char* NomModeleCamera(int indexModele);
