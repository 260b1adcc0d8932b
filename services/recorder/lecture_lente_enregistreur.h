#pragma once
// The stand-in's answers to the slow-link playback:
// - "MAGNETO;FIC_BLOC;path;n;": block n of the file, at most 1,500,000 bytes from n x 1,500,000
//   on; the end marker after the last block's bytes, and alone for a block past the end or a
//   file refused or missing. Further block requests may follow on the same connection.
// - "MAG_ADSL_REDUIT;camera;f;date;hour;minute;second;": that camera's recorded minute as a
//   reduced-rate stream: the 8-byte header (the pictures of the minute's reduced stream, then 0),
//   then from the asked second one JPEG picture in k (k = PasFluidite(f)) paced at the minute's
//   rate, "BIDON" after a gap, then the end marker. An MJPEG minute gives its own pictures; an
//   H.264 or MPEG-4 minute's pictures are decoded and encoded as JPEG. A missing minute gets the
//   end marker alone.
// A camera with a fault option gets no byte, or keep-alives only, on both.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/recorder/transferts_enregistreur.h"

// The bytes that answer block `bloc` of a readable file.
std::string ReponseBloc(const std::filesystem::path& fichier, int32_t bloc);

// Fluidity 1..5 (the viewer's MJPEG fluidity bar) keeps one picture in 6 - f: every picture at
// 5, one in five at 1; values outside are brought inside.
int32_t PasFluidite(int32_t fluidite);

struct FluxReduit {
    uint32_t total = 0;               // pictures of the whole minute's reduced stream
    std::vector<std::string> images;  // the JPEG pictures from the asked second on
    int64_t intervalleMs = 0;         // between two of them, at the minute's rate
};
// The reduced stream of a minute file (".mjp", ".264" or ".mp4" by its extension) from second
// `seconde` on: picture j of the reduced stream is picture j x k of the file, and the stream
// starts at j = total x seconde / 60. Nothing when the file cannot be read or holds nothing.
std::optional<FluxReduit> PrepareFluxReduit(const std::filesystem::path& minute, int32_t fluidite, int32_t seconde);

void ServeBlocs(int fd, std::string premiereRequete, const ContexteTransferts& contexte);
void ServeFluxReduit(int fd, std::string_view requete, const std::vector<std::string>& champs,
                     const ContexteTransferts& contexte);
