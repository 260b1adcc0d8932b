#pragma once
// What a configuration backup holds, without widgets: the configuration files (each file the
// settings save writes, the look file and the program INI), written into one XML document with
// each file's bytes in base64, and read back whole and checked before anything is written.
//
//   <?xml version="1.0" encoding="iso-8859-1" ?>
//   <configuration_quelvo version="1" date="2026-12-16T14:50:00">
//   <fichier dossier="donnees" nom="cameras_v1.dat">base64</fichier>
//   <fichier dossier="programme" nom="zozivezo.INI">base64</fichier>
//   <fichier dossier="enregistreur" nom="c:\zr8\general.csv">base64</fichier>
//   </configuration_quelvo>
//
// A file is named relative to its folder: the data folder, the program folder, or, for the
// general multi-site file, the recorder's own text of its path (mapped under the recorder's
// drives root, which it can never leave).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

inline constexpr char RacineBackup[] = "configuration_quelvo";
inline constexpr char VersionBackup[] = "1";

enum class DossierBackup { Donnees, Programme, Enregistreur };

struct FichierBackup {
    DossierBackup dossier = DossierBackup::Donnees;
    std::string nom;    // Windows-1252
    std::string octets; // the file's bytes
};

// Where a named file lives on this machine; nothing for a name a backup never holds.
std::optional<std::filesystem::path> EmplacementBackup(DossierBackup dossier, const std::string& nom);

// The files of the configuration as they are on disk now; a file that does not exist is left
// out. False with a text in `erreur` when one exists but cannot be read.
bool LitFichiersConfiguration(std::vector<FichierBackup>& fichiers, std::string& erreur);

// The backup document: the declaration line, then the root element with its version and `date`.
std::string ComposeBackup(const std::vector<FichierBackup>& fichiers, const std::string& date);

struct LectureBackup {
    bool sansConfiguration = false;   // only the declaration: a backup that holds nothing
    std::vector<FichierBackup> fichiers;
    std::string erreur;               // not empty: the document is refused, with what is wrong
};

// Reads and checks the whole document: well-formed, our root element and version, every name
// one a backup may hold (once; the general file only as the backup's own recorder record names
// it), every payload decodes.
LectureBackup LitBackup(const std::string& document);

// Writes the backup of the configuration as "backup_quelvo.xml" of the folder, through a
// temporary file renamed into place (an earlier backup stays whole on failure). False with
// the text of what failed.
bool EcritBackup(const std::filesystem::path& dossier, const std::string& date, std::string& erreur);

// Puts the files back: each is written to a temporary file beside it first, then all are
// renamed into place, under the lock files of the known plates and of the general file. A
// failed write leaves every file as it was. False with the text of what failed.
bool RestaureFichiers(const std::vector<FichierBackup>& fichiers, std::string& erreur);
