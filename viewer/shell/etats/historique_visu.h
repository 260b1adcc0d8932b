#pragma once
// The "Historique" button: the event journal in the log viewer program. On a client PC the
// recorder's journal may first be fetched to replace the local one.
#include <filesystem>

#include "viewer/base/enregistreur/transfert_magneto.h"

inline constexpr const char* CheminHistoriqueEnregistreur = ".\\DONNEES\\historique.txt";
inline constexpr const char* ProgrammeJournal = "zr8_logviewer";

// Installs the fetched journal over "historique.txt" of `donnees`, under the journal's lock so
// that no line appended meanwhile is torn; the old journal stays when the copy fails.
bool InstalleHistorique(const std::filesystem::path& fetche, const std::filesystem::path& donnees);

// The schedule, then open access or the user's "Historique" right (text 167), then on a client
// PC question 173: Yes fetches the recorder's journal (text 174 and nothing more on failure).
// Then starts the log viewer beside the program.
void BoutonHistoriqueClick(const ReglagesTransfert& reglages = {});
