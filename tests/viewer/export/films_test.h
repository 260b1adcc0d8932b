#pragma once
// Recordings of one hour made by the fixture writer from ffmpeg's media, and ffprobe's reading
// of the films made from them.
#include <filesystem>
#include <string>
#include <vector>

#include "services/recorder/fixtures_minutes.h"
#include "support/temp_folder.h"
#include "viewer/export/film_lecteur.h"

namespace films_test {

// A recording tree under <dossier>/drives with a run folder, and the cameras' media.
class Enregistrements {
public:
    Enregistrements();
    // Writes minutes ("F,P30000" style) of hour 10 on 14-12-2026 from minute 0 for a camera
    // rooted at c:\rec\<nom>, from ffmpeg's media of that codec; sound when asked.
    void Ecrit(const std::string& nom, CodecFlux codec, const std::string& minutes, bool son = false,
               const std::string& motDePasse = "");
    CameraFilm Camera(const std::string& nom, CodecFlux codec) const;
    std::filesystem::path Minute(const std::string& nom, int minute, const std::string& extension) const;
    ContexteExport Contexte() const;

    zr8::test::TempFolder dossier{};
    zr8::test::ScopedEnv execution{"ZR8_RUNTIME_DIR", (dossier / "run").string()};
    zr8::test::ScopedEnv disques{"ZR8_DRIVES", (dossier / "drives").string()};
};

// ffprobe's csv lines (no section names) for those arguments on the file.
std::vector<std::string> Sonde(const std::filesystem::path& fichier, const std::vector<std::string>& arguments);
// ffmpeg's reading of a subtitle file, written out again as SubRip text, line by line; empty when
// ffmpeg refuses the file (text that is not UTF-8) or is missing.
std::vector<std::string> SousTitresLus(const std::filesystem::path& fichier);
// One value of the video (or audio) stream: "codec_tag_string", "width", "r_frame_rate"...
std::string ValeurFlux(const std::filesystem::path& fichier, const std::string& champ, const char* flux = "v:0");
// The key flags of the video packets and the intra pictures of the decoded ones, "KK_K..." each.
std::string ClesPaquets(const std::filesystem::path& fichier);
std::string ClesImages(const std::filesystem::path& fichier);
// The bytes of a stream's packets.
int64_t OctetsFlux(const std::filesystem::path& fichier, const char* flux);
// The four-character handler of the AVI's video stream header and its format's compression.
std::string GestionnaireAvi(const std::filesystem::path& fichier);
std::string CompressionAvi(const std::filesystem::path& fichier);
// The video stream header's time scale and rate, "scale,rate".
std::string EchelleCadenceAvi(const std::filesystem::path& fichier);

} // namespace films_test
