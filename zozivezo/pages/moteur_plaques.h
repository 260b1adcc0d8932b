#pragma once
// The plate engine, an outside program started by the settings program when the recorder has
// a plate-engine port, and its client thread.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/process.h"
#include "zozivezo/pages/reglages_plaques.h"
#include "zozivezo/pages/th_plaques.h"

struct MoteurPlaques {
    std::unique_ptr<zr8::ChildProgram> ProcessusPlaques; // null when the engine did not start
    std::unique_ptr<TH_Plaques> ThreadPlaques;          // null when no engine is configured
};
MoteurPlaques& Plaques();

// Offset between the recorder's plate-engine port and the port the engine serves.
constexpr int32_t DecalagePortPlaques = 8;

// Unless in remote administration or with a port of 0 or less: starts "ZEL_Plaques" with the
// port + 8 as its one argument, in the work folder (where it reads "tmp.jpg"), then creates the
// client thread on 127.0.0.1 at that port, also when the program could not be started.
// programmes: where the program is looked for before PATH (the executable's folder unless given).
// reglages: the exchange's key and start delay (the program INI's unless given).
void DemarreMoteurPlaques(int32_t portPlaques, bool modeLimite,
                          const std::optional<std::filesystem::path>& programmes = std::nullopt,
                          const std::optional<ReglagesPlaques>& reglages = std::nullopt);

// At quit: ends the engine through its process when this program started it, else posts the
// stop word "FIN_ZR8" to it without waiting.
void ArreteMoteurPlaques();
