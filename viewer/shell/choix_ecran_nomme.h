#pragma once
// A plain chooser of named screens, used while no screen-file dialog is given to the window:
// the screens of DONNEES in a list, typed freely when saving.
#include <filesystem>
#include <string>
#include <vector>

class QWidget;

// The names of the "*.moz" files of `donnees` (names of at most 20 characters), each cut at its
// last '.', sorted.
std::vector<std::string> EcransNommes(const std::filesystem::path& donnees);
// The name typed or picked, without a ".moz" ending; in save mode an existing screen is
// overwritten only after a Yes. False when cancelled.
bool ChoisitEcranNomme(QWidget* parent, bool sauvegarde, std::string& nom);
