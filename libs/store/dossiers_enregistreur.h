#pragma once
// Folder paths written for the recorder service, in Windows terms ("d:\stock\cam1",
// "\\serveur\partage\cam1"). The recorder's file system ignores case, so two such paths name the
// same folder when they differ only in case, in the kind of separator or in a trailing separator.
#include <string_view>

// True when the path may be handed to the recorder for a rename or a removal: absolute (a drive
// letter followed by a separator, or "\\server\share\"), below its root (never "c:\", "c:" nor a
// share itself), with no "." or ".." part, no control character and none of the characters
// Windows refuses in a name.
bool DossierActionAdmis(std::string_view dossier);

// Same folder for the recorder.
bool MemeDossierEnregistreur(std::string_view a, std::string_view b);

// True when "dossier" is "contenu" itself or one of the folders above it.
bool DossierEnglobe(std::string_view dossier, std::string_view contenu);
