#pragma once
// The small files of the main window: the DirectX choice "zr8_directx.ini" and the window
// placement "ecran.ini" of the program's folder, the link speed "reseau.adsl" of DONNEES, and the
// recorder and alarm transmitter records it keeps.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "viewer/base/etat_lecteur.h"

struct ChoixDirectX {
    uint8_t ModeDirectX = 0;
    uint8_t DirectXH264Seul = 0;
};

// The choice that the first character of "zr8_directx.ini" gives, read as a number: 0 no
// DirectX, 1 DirectX for H.264 panes only, any other value DirectX for every pane. Nothing when
// the file gave no character.
std::optional<ChoixDirectX> InterpreteChoixDirectX(std::string_view premierCaractere);
// Rewrites "zr8_directx.ini" of `base` with "%d\r\n"; -1 when it cannot be written.
int EcritChoixDirectX(const std::filesystem::path& base, int valeur);

// The link speed of "reseau.adsl": true for a first character '1'. Nothing when the file is
// missing or cannot be read.
std::optional<bool> LitLiaisonLente(const std::filesystem::path& donnees);
// Rewrites "reseau.adsl" with the single character "1" or "0"; failures are ignored.
void EcritLiaisonLente(const std::filesystem::path& donnees, bool lente);

struct PlacementFenetre {
    int Haut = 0, Gauche = 0, Largeur = 0, Hauteur = 0;
};
// The first line of "ecran.ini" of `base` when it holds four numbers "top left width height".
std::optional<PlacementFenetre> LitPlacementFenetre(const std::filesystem::path& base);

// Reads the first record of "enregistreurs_v1.dat" into the window's state: the record, the
// recorder and alarm addresses ("%.40s"), the service port and the journal cap (which goes to the
// journal writer too). A missing file leaves everything as it was.
void LitEnregistreurLecteur(const std::filesystem::path& donnees, EtatLecteur& lecteur, int32_t& portServeur);
// The record of "transmetteurs_v1.dat"; a missing file leaves it as it was.
void LitTransmetteur(const std::filesystem::path& donnees, EtatLecteur& lecteur);

// Binds the process to those of processors 0 to 3 that it may run on. 0, or -1 when the system
// refused (the binding then stays as it was).
int LieAuxQuatrePremiersProcesseurs();
