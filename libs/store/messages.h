#pragma once
// The program's message output: a box, or a line in the main window's message memo and the
// program journal; always a debug-trace line. Boxes go through the message service.
#include <cstdint>
#include <string>

bool DemandeConfirmation(const std::string& message, const std::string& titre);
void AfficheMessage(const std::string& message, const std::string& titre, int typeBoite, bool boite);
void AfficheErreurSysteme(int32_t numeroErreur, const std::string& message, const std::string& titre,
                          int typeBoite, bool boite);
