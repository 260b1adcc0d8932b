#pragma once
// The branch of each family of event windows for the data overlay (fenetres_voie.h).
#include <string>

#include "viewer/shell/donnees/d_claviers.h"
#include "viewer/shell/donnees/fenetres_voie.h"

bool AfficheCaissesVoie(ContexteDonnees& c);
bool AfficheCaisseOMCVoie(ContexteDonnees& c);
bool AfficheClaviersVoie(ContexteDonnees& c);
bool AffichePlaqueVoie(ContexteDonnees& c);
bool AfficheMesuresVoie(ContexteDonnees& c);
bool AfficheRecoFaceVoie(ContexteDonnees& c);

// Gives a keypad text window the name of the access-control point it shows.
void NommeFenetreAcces(TDClaviers& fenetre, const std::string& nom);
