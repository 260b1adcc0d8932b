#pragma once
// The state of the plates editor for its whole run: its folders, the record being edited and
// the exchange between the main window and the plate editor.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "plates/liste_plaques.h"

struct SessionPlaques {
    std::filesystem::path RepProgramme; // the trace file lives here
    std::string TexteDonnees;           // the data folder as the INI writes it, for the texts shown
    std::filesystem::path RepDonnees;   // the same folder on this machine

    ParametresPlaque PlaqueCourante;    // the record being edited
    bool ModeModification = false;      // the editor modifies PlaqueCourante (else it adds a plate)
    std::optional<LignePlaque> Origine; // in modify mode: the list line of the record
    bool PlaqueEnregistree = false;     // the editor wrote the plate

    // One line of the program's trace, "ZR8_ReglagePlaques.log" in the program's folder.
    void EcritLog(const std::string& texte) const;
    // The trace line of a data file that could not be opened: "Erreur <folder>\<file> <errno>".
    void EcritErreurFichier(const std::string& fichier, int erreur) const;
};
