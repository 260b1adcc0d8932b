#pragma once
// The command line of the settings program: the word LIMITEE (remote administration), and a
// user name and password for the automatic log-on. Never written to a trace or the journal.
#include <string>
#include <vector>

// The text after the program name: the arguments joined by blanks.
std::string TexteLigneCommande(const std::vector<std::string>& arguments);
// True when the text holds "LIMITEE" anywhere, in capitals (also inside a longer word).
bool DemandeModeLimite(const std::string& ligneCommande);
