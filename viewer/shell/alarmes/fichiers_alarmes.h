#pragma once
// The hand-off files that the dispatcher writes for the viewer's alarm reactions, read within
// fixed bounds: the outline of an object or zone (visu<n>.tmp), a colour number (<n>.col,
// <n>.cal, <n>.ban) and the name of a sound message or instruction (al_info.tmp).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

inline constexpr int MaxPointsContour = 10;

struct ContourAlarme {
    int32_t Nombre = 0; // 0 when the file gave no usable outline
    int32_t X[MaxPointsContour] = {};
    int32_t Y[MaxPointsContour] = {};
    int32_t LargeurRef = 0;
    int32_t HauteurRef = 0;
};

// At most `maximum` bytes from the start of the file; none when it cannot be read.
std::optional<std::string> LitDebutFichier(const std::filesystem::path& fichier, std::size_t maximum);
// The outline of the text: ';'-ended decimal fields of at most 20 characters, the count (at most
// 10), the pairs, then the reference width and height.
ContourAlarme LitContour(std::string_view texte);
// The outline in the first 300 bytes of the file.
ContourAlarme LitFichierContour(const std::filesystem::path& fichier);
// The number on the first line (at most 9 characters); none when the file is missing or empty.
std::optional<int32_t> LitCouleur(const std::filesystem::path& fichier);
// The file named in al_info.tmp (its first `maximum` bytes, up to the line end) inside `dossier`;
// none when al_info.tmp is missing or the name is empty, ".", "..", or holds a separator.
std::optional<std::filesystem::path> FichierNommeAlInfo(const std::filesystem::path& base,
                                                        const std::filesystem::path& dossier, std::size_t maximum);
