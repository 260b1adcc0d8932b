#pragma once
// The log of an Axis-library reader: "RecupAxis<index>.log" in the program's folder, one line
// "dd/mm/yyyy hh:nn:ss <text>\r\n" per event, cut to its last 1,000,000 bytes once it passes
// 1,500,000 (through "RecupAxis<index>.tmp", renamed over it).
#include <cstdint>
#include <filesystem>
#include <string_view>

constexpr std::uintmax_t TailleMaxLogAxis = 1500000;
constexpr std::uintmax_t TailleGardeeLogAxis = 1000000;

std::filesystem::path FichierLogAxis(int32_t indexCamera);
void EcritLogAxis(int32_t indexCamera, std::string_view texte);
