#pragma once
// The folder actions that come with a pushed configuration ("filemanager.txt" among the pushed
// files), carried out before the stand-in takes the pushed cameras, so that a renamed camera's
// recordings are found under its new storage root. The recording, when the stand-in records,
// renames and removes the folders itself, between two of its turns.
#include <filesystem>

#include "services/recorder/configuration_enregistreur.h"
#include "services/recorder/enregistrement_minutes.h"
#include "services/recorder/journal_enregistreur.h"

// `recus`: the folder of pushed files; `disques`: the drives root. Logged line by line.
void ExecuteActionsPoussees(const std::filesystem::path& recus, const ConfigurationEnregistreur& poussee,
                            const std::filesystem::path& disques, JournalEnregistreur& journal,
                            EnregistrementMinutes* enregistrement);
