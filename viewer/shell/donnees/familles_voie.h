#pragma once
// The branch of each family of event windows for the data overlay (fenetres_voie.h), and what
// the overlay needs of windows whose class it does not know.
#include <QWidget>
#include <filesystem>
#include <optional>
#include <string>

#include "viewer/shell/donnees/fenetres_voie.h"

bool AfficheCaissesVoie(ContexteDonnees& c);
bool AfficheCaisseOMCVoie(ContexteDonnees& c);
bool AfficheClaviersVoie(ContexteDonnees& c);
bool AffichePlaqueVoie(ContexteDonnees& c);
bool AfficheMesuresVoie(ContexteDonnees& c);
bool AfficheRecoFaceVoie(ContexteDonnees& c);

// The display mode of "omc<code>.ini" of the data folder (0 automatic, 1 manual, 2 always
// visible); nothing when the file is missing or not 879 bytes long.
std::optional<int32_t> ModeAffichageOMC(const std::filesystem::path& donnees, int code);
// Gives a keypad text window the name of the access-control point it shows.
void NommeFenetreAcces(QWidget& fenetre, const std::string& nom);
