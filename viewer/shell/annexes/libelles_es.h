#pragma once
// The labels of the inputs and outputs of the input/output devices, read from the device's
// label file in DONNEES: one line per number, the input's label, a TAB, the output's label,
// a TAB. Used by the plan display to name the indicators and commands.
#include <filesystem>
#include <string>

// The label of input (`entree` set) or output `numero` of the device labelled `nom`: at most 50
// characters from its label file, else the default "%.20s (e%d)" / "%.20s (s%d)".
std::string LibelleEntreeSortie(const std::filesystem::path& donnees, const std::string& nom, bool entree,
                                int numero);

// The label of input (`sens` set) or output `numero` of device `peripherique` of
// peripheriques_v2.dat; empty when the file or the device is missing.
std::string NomEntreeSortie(const std::filesystem::path& donnees, int peripherique, int numero, int sens);
// The same in the viewer's DONNEES.
std::string NomEntreeSortie(int peripherique, int numero, int sens);
