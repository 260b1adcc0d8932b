#pragma once
// "ZR8_ReglagePlaques.ini" in the program's folder: its first line names the data folder, the
// folder that holds plaques_v1.dat and cameras_v1.dat ("c:\zr8\donnees", "\\serveur\partage\donnees",
// "/srv/zr8/donnees" or a folder of the program's folder such as "DONNEES").
#include <filesystem>
#include <string>

inline constexpr char NomIniReglagePlaques[] = "ZR8_ReglagePlaques.ini";

struct IniReglagePlaques {
    enum class Etat { Ok, Introuvable, Incorrect };
    Etat etat = Etat::Introuvable;
    std::string texte;             // the data folder as written (Windows-1252, at most 200 characters)
    std::filesystem::path dossier; // that folder on this machine
};

// Reads the INI of `repProgramme`: Introuvable when it cannot be opened, Incorrect when it has
// no first line or that line names no folder this machine can reach.
IniReglagePlaques LitIniReglagePlaques(const std::filesystem::path& repProgramme);

// The text of the "ERREUR" box of a failed read (Windows-1252).
std::string TexteErreurIni(IniReglagePlaques::Etat etat, const std::filesystem::path& repProgramme);
