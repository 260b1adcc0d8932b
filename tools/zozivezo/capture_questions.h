#pragma once
// The settings window's own questions and log-on, as the program asks them on the demo: the quit
// question in the skinned dialog (two answers without changes, three once something changed and
// was not sent), and the log-on that the program asks at its start once a user exists.
#include <filesystem>

// Asks the quit question as "Quitter" does; the question is pictured into `fichier` and
// answered "Annuler", so that the window stays.
bool PrendQuestionQuitter(const std::filesystem::path& fichier);
// The log-on dialog over the users of the tables.
bool PrendConnexion(const std::filesystem::path& fichier);
