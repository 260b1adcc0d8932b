#pragma once
// The program's message output: a box, or a line in the main window's message memo and the
// program journal; always a debug-trace line. Boxes go through the message service.
// The memo is the user's: texts written for whoever reads the journal (a function's name, an
// exception's or a file operation's text) go through the Journalise forms, to the journal and
// the trace only.
#include <cstdint>
#include <string>

bool DemandeConfirmation(const std::string& message, const std::string& titre);
void AfficheMessage(const std::string& message, const std::string& titre, int typeBoite, bool boite);
void AfficheErreurSysteme(int32_t numeroErreur, const std::string& message, const std::string& titre,
                          int typeBoite, bool boite);
// The journal and the debug trace only (the trace line as AfficheMessage writes it).
void JournaliseMessage(const std::string& message, const std::string& titre);
void JournaliseErreurSysteme(int32_t numeroErreur, const std::string& message, const std::string& titre);
