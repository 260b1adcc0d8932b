#pragma once
// Copies of a camera record in the camera table: each the whole source record with the next
// id, its own label, a free recorder channel, its own storage folder and the users' rights.
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int32_t MaxCameras = 120;

// The label "%s(%03d)" of `base` and the first suffix from `*suffixe` that no camera among the
// first `nbCameras` uses (without regard to case), tried up to 999; `*suffixe` keeps it.
std::string LibelleCopie(const std::string& base, int32_t* suffixe, int32_t nbCameras);

// Adds up to `nombre` copies of camera `indexSource` at the end of the table, within the
// 120-camera limit; returns how many were added. An index outside the table copies nothing.
// The labels of the copies that found no free channel (they will not record) go to `sansVoie`.
int32_t CopieCamera(int32_t indexSource, int32_t nombre, std::vector<std::string>* sansVoie = nullptr);
