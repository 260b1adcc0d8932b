/*
 * Joins a period's minutes into one temporary elementary stream and has ffmpeg turn it into the
 * film. ExportFilmEncodeur picks the input format, lets JoinsMinutes write the work file and
 * derive the rate from the recorded totals, then waits for the child process. The work file is
 * removed whether or not the encoding succeeded.
 */
#include "viewer/export/film_encodeur.h"

#include <atomic>
#include <fstream>
#include <numeric>
#include <unistd.h>

#include "libs/codec/decodeurs_visualisateur.h"
#include "libs/codec/zel_h264.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "viewer/export/corps_minute.h"

namespace fs = std::filesystem;

namespace {

const char* FormatEntree(int32_t codec)
{
    switch (codec) {
    case 0: return "m4v";
    case 1: return "mjpeg";
    case 2: return "h264";
    default: return nullptr;
    }
}

// Where the body's first key picture starts; 0 when none is found.
std::size_t DebutCle(const std::string& corps, const CameraFilm& camera)
{
    const auto* d = reinterpret_cast<const uint8_t*>(corps.data());
    if (camera.CodecExport == 2) {
        int32_t passees = 0;
        const int32_t r = ZELH264_ChercheImageRef(d, static_cast<int32_t>(std::min<std::size_t>(corps.size(), INT32_MAX)),
                                                  &passees, ImageRefExport);
        return r < 0 ? 0 : static_cast<std::size_t>(r);
    }
    if (camera.CodecExport != 0)
        return 0;
    // The bound keeps d[i + 4] readable, so bodies shorter than 5 bytes are not searched.
    for (std::size_t i = 0; i + 4 < corps.size(); ++i) {
        if (d[i] != 0 || d[i + 1] != 0 || d[i + 2] != 1)
            continue;
        // B0 opens the sequence headers. A B6 picture counts only when EnregistreEnMpeg4 is 0 and
        // its top two bits are 00, intra-coded: 0x10 >> 6 is 0, 0x50 >> 6 is 1 (predicted).
        if (d[i + 3] == 0xB0 || (d[i + 3] == 0xB6 && camera.EnregistreEnMpeg4 == 0 && (d[i + 4] >> 6) == 0))
            return i;
    }
    return 0;
}

// A work file name no other call uses.
fs::path NomJoint(const char* format)
{
    static std::atomic<unsigned> compteur{0};
    const auto dossier = zr8::workFolder();
    return dossier.value_or(fs::temp_directory_path()) /
           ("film-" + std::to_string(::getpid()) + "-" + std::to_string(compteur++) + "." + format);
}

// A path ffmpeg takes as a plain file whatever its first characters ("-", "name:").
std::string Fichier(const std::string& chemin)
{
    return "file:" + chemin;
}

} // namespace

std::vector<std::string> ArgumentsEncodeur(const FluxJoint& flux, const fs::path& joint, const std::string& film)
{
    // -r stands before -i so that it sets the input's rate.
    return {"-nostdin", "-v", "error", "-f", flux.Format, "-r", flux.Cadence, "-i", Fichier(joint.string()),
            "-c:v", "wmv2", "-q:v", "1", "-y", Fichier(film)};
}

std::optional<FluxJoint> JoinsMinutes(const DemandeFilm& d, const ContexteExport& c, const fs::path& joint)
{
    const CameraFilm& camera = *d.Camera;
    const char* format = FormatEntree(camera.CodecExport);
    if (format == nullptr)
        return std::nullopt;
    std::ofstream sortie(joint, std::ios::binary | std::ios::trunc);
    if (!sortie)
        return std::nullopt;
    MinutesExport minutes(camera, c.Acces, [](const std::string&) {});
    uint64_t images = 0, duree = 0;
    for (const MinuteFilm& m : MinutesDuFilm(d.Periode)) {
        // An unreadable minute adds neither pictures nor duration, so it does not skew the rate.
        if (const auto minute = LitCorpsMinute(minutes, m, camera.CodecExport)) {
            images += minute->Entete.NbImg;
            duree += minute->Entete.Duree;
            const std::size_t debut = DebutCle(minute->Corps, camera);
            sortie.write(minute->Corps.data() + debut, static_cast<std::streamsize>(minute->Corps.size() - debut));
        }
        c.AvanceJauge();
    }
    // Closing flushes the last bytes, so the test after it also catches a disk that filled up
    // late.
    sortie.close();
    if (!sortie)
        return std::nullopt;
    FluxJoint flux{format};
    if (duree > 0 && images > 0) {
        // Durations are in ms, hence the factor 1000: 750 pictures in 60,000 ms give 750,000 /
        // 60,000, with gcd 30,000, so "25/2". Zero totals keep the default rate.
        const uint64_t n = images * 1000, g = std::gcd(n, duree);
        flux.Cadence = std::to_string(n / g) + "/" + std::to_string(duree / g);
    }
    return flux;
}

int ExportFilmEncodeur(const DemandeFilm& d, const ContexteExport& c)
{
    if (d.Camera == nullptr)
        return -1;
    JournaliseExportFilm(c.Journal, *d.Camera, d.Periode);
    const char* format = FormatEntree(d.Camera->CodecExport);
    if (format == nullptr)
        return -1;
    const fs::path joint = NomJoint(format);
    const auto flux = JoinsMinutes(d, c, joint);
    std::error_code e;
    int resultat = -1;
    if (flux) {
        // An older film goes before ffmpeg is looked for, so a failed start does not leave it to
        // pass for the new one.
        fs::remove(d.Chemin, e);
        const auto ffmpeg = zr8::findProgram("ffmpeg");
        if (ffmpeg) {
            zr8::ChildProgram encodeur(*ffmpeg, ArgumentsEncodeur(*flux, joint, d.Chemin), joint.parent_path());
            resultat = encodeur.started() ? encodeur.wait().value_or(-1) : -1;
        }
    }
    fs::remove(joint, e);
    return resultat;
}
