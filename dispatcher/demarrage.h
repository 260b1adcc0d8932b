#pragma once
// The dispatcher process: command words, message registration, folders, site list, tables,
// listener, then the loop until one of its ends.
#include <string>
#include <vector>

// MULTI anywhere in the command words (a substring test, exact case).
bool ModeMultiSitesDemande(const std::vector<std::string>& arguments);
// Runs the dispatcher with the command words (without the program's name); its exit status.
int ExecuteDispatcheur(const std::vector<std::string>& arguments);
