#pragma once
// Debug trace ("<program>.txt", only when "modedebug.txt" was present at start) and program
// journal ("<program>.log", moved to "<program>.001" when it reaches TailleMaxJournalKo x 1000 bytes).
// Texts are given in Windows-1252 and written in UTF-8. Both may be written from any thread.
#include <filesystem>
#include <string>

// 1 when written or when the trace is off, 0 on failure.
int EcritTrace(const std::string& texte);
// 1 when written, 0 otherwise.
int EcritJournal(const std::string& texte);

// File of the program named after the program file with the given extension (".txt", ".log", ".001").
std::filesystem::path FichierProgramme(const std::string& extension);
// "dd/mm/yyyy hh:mm:ss" of the current local time, as the trace lines begin.
std::string HorodatageCourant();
