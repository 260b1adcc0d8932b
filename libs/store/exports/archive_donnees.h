#pragma once
// The archive of the data folder: a copy of each of its files in an archive folder.
#include <filesystem>

#include "libs/store/exports/resultat_export.h"

// Copies every file of `donnees` (sub-folders neither copied nor counted) under its whole name
// into `archives`, created when missing; each copy replaces the old one only once it is whole.
// The number of files copied.
int ArchiveDonnees(const std::filesystem::path& donnees, const std::filesystem::path& archives);

// The archive of `donnees` into the folder ARCHIVES of `programme`, and the box that says how
// many files were archived ("Erreur d'archivage" when none was).
ResultatExport ArchiveDonneesProgramme(const std::filesystem::path& donnees, const std::filesystem::path& programme);
