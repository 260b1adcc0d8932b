#pragma once
// The stand-alone player copied beside a film: its program and libraries from the program's
// folder, the look's logo and the advert picture, and an "Autorun.inf" that opens the film.
#include <filesystem>
#include <string>

struct SourcesLecteur {
    std::filesystem::path DossierProgramme;
    std::filesystem::path DossierDonnees;
    std::string LogoLook; // the look file's logo name in the data folder; empty: Skins/logo.bmp
};

// Copies into the film's folder, each copy overwriting. False ("Erreur de copie") when the player
// or one of its two libraries is missing or does not copy, when a picture that exists does not
// copy, or when "Autorun.inf" cannot be written; a missing picture is left out.
bool CopieLecteur(const std::filesystem::path& film, const SourcesLecteur& sources);
