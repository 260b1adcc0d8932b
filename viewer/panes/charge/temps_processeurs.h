#pragma once
// The system times of the processors the viewer may run on, summed from the text of /proc/stat.
#include <cstdint>
#include <functional>
#include <string_view>

struct TempsSystemeCpu {
    uint64_t inactif = 0;     // idle and waiting for input or output
    uint64_t noyau = 0;       // kernel time, idle included
    uint64_t utilisateur = 0; // user time
};

// Sums the "cpuN" lines whose processor `permis` allows, in counts of 100 ns (`tic` of them a
// clock tick). Without any such line it takes the first "cpu" line (the whole machine): a
// kernel that shows no per-processor lines. All zero when the text holds neither.
TempsSystemeCpu TempsProcesseursPermis(std::string_view procStat, const std::function<bool(int)>& permis,
                                       uint64_t tic);
