#pragma once
// The programs the main window starts: the dispatcher "zr8_dis" (ended again at close), the
// settings program "zozivezo" and the multi-site supervision "Vantorel". Each is looked up in the
// program's folder, then beside the executable, then in PATH, and started with an argument
// vector in the work folder; never through a shell.
#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/process.h"

// The started program, or none with the system error in *erreur (ENOENT when no such program);
// `environnement` adds entries ("NAME=value") to this process's environment.
std::unique_ptr<zr8::ChildProgram> LanceProgrammeVisu(const std::filesystem::path& base, const std::string& nom,
                                                      const std::vector<std::string>& arguments, int* erreur = nullptr,
                                                      const std::vector<std::string>& environnement = {});
// Starts a program whose end the window does not follow; failures are silent.
void LanceProgrammeLibre(const std::filesystem::path& base, const std::string& nom,
                         const std::vector<std::string>& arguments = {});

// Starts "zr8_dis" (with "MULTI" in multi-site mode) unless the viewer is the recorder's local
// monitor, and keeps it in ProcessusDispatcheur; it ends when this process ends. Called on the
// main thread. A failure writes the journal line "Dispatcheur"
// with the user field "ERREUR %d (%x)".
void LanceDispatcheur(const std::filesystem::path& base, bool monitoringLocal, bool multiSites);
// Ends the started dispatcher at once and collects it; nothing when none runs.
void ArreteDispatcheur();
