#pragma once
// The plate import dialog for the settings screenshots, as "Fichier" > "Plaques
// d'immatriculation" > "Importer un fichier" opens it (the menu item the program adds at its
// start): the file that the plates editor's "Exporter" writes typed, the first two cameras
// selected, pictured into import_plaques.png, then cancelled.
#include <filesystem>

class TFormReglage;

bool PrendImportPlaques(TFormReglage& fenetre, const std::filesystem::path& dossier);
