#pragma once
// Keyword tables of the kinds a model file names. Comparison is whole and exact.
#include <cstdint>
#include <optional>
#include <string_view>

std::optional<int32_t> TypeMjpegDeMotCle(std::string_view valeur);
std::optional<int32_t> TypeMp4DeMotCle(std::string_view valeur);
std::optional<int32_t> TypeH264DeMotCle(std::string_view valeur);
std::optional<int32_t> TypePtzDeMotCle(std::string_view valeur);
