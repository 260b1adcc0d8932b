#pragma once
// The configuration backup document, without widgets: the configuration files, each file's
// bytes in base64, read back whole and checked before anything is written.
//
//   <?xml version="1.0" encoding="iso-8859-1" ?>
//   <configuration_quelvo version="1" date="2026-12-16T14:50:00">
//   <fichier dossier="donnees" nom="cameras_v1.dat">base64</fichier>
//   <fichier dossier="programme" nom="zozivezo.INI">base64</fichier>
//   <fichier dossier="enregistreur" nom="c:\zr8\general.csv">base64</fichier>
//   </configuration_quelvo>
#include <filesystem>
#include <string>
#include <vector>

#include "zozivezo/pages/backup/fichiers_configuration.h"

inline constexpr char RacineBackup[] = "configuration_quelvo";
inline constexpr char VersionBackup[] = "1";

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
