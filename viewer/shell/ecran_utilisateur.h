#pragma once
// The user screen files: the mosaic and window of each user, saved when the window closes in
// live mode, and loaded at log-on. Not written yet: the screen files come with the mosaics.
#include <string>

class QWidget;

// Saves the screen of user `nom` (empty in open access); `fenetreNormale`: the window was neither
// maximised nor minimised.
void SauveEcranUtilisateur(QWidget* fenetre, const std::string& nom, bool fenetreNormale);
// Loads the screen of user `nom` (empty: the shared screen files), with its window when `fenetre`.
void ChargeEcranUtilisateur(QWidget* fenetre, const std::string& nom, bool avecFenetre);
