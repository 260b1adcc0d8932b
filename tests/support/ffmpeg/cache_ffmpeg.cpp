/*
 * Keeps the outputs of ffmpeg runs under a key, so that a repeated run becomes a file copy.
 * CleFfmpeg digests what decides the output, FichierUneFois makes the kept file, and FfmpegEnCache
 * joins the two and copies the result to the path asked for. The launcher comes from the caller,
 * and a run without a key goes straight to it.
 */
#include "cache_ffmpeg.h"

#include <md5.h>
#include <unistd.h>

#include <atomic>

#include "platform/fichier_octets.h"

namespace fs = std::filesystem;

namespace codec_test {

namespace {

// A leading '-' means standard output or an option, and a colon a protocol such as "pipe:1"; a
// plain path holding a colon is refused too.
bool SortieFichier(const std::string& sortie)
{
    return !sortie.empty() && sortie.front() != '-' && sortie.find(':') == std::string::npos;
}

} // namespace

std::optional<std::string> CleFfmpeg(const std::vector<std::string>& arguments)
{
    if (arguments.size() < 3 || !SortieFichier(arguments.back()))
        return std::nullopt;
    std::string cle; // every part ended by a NUL
    std::string formatEntree;
    bool entree = false;
    // The last argument is left out: the same run to another path must get the same key.
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        const bool valeurEntree = i > 0 && arguments[i - 1] == "-i";
        std::error_code ec;
        // After "-f lavfi" the input is a filter description, not a path, so its text goes in the
        // key.
        if (valeurEntree && formatEntree != "lavfi") {
            const auto octets = zr8::readFileBytes(a);
            if (!octets)
                return std::nullopt;
            cle += *octets; // the bytes, not the (temporary) path
        } else if (a.find('/') != std::string::npos && fs::exists(a, ec)) {
            return std::nullopt; // a file that is not an input: its bytes would not be in the key
        } else {
            cle += a;
        }
        // Keeps "ab", "c" apart from "a", "bc".
        cle += '\0';
        if (valeurEntree) {
            entree = true;
            // An input's format holds for that input only.
            formatEntree.clear();
        } else if (i > 0 && arguments[i - 1] == "-f") {
            formatEntree = a;
        }
    }
    if (!entree)
        return std::nullopt;
    cle += fs::path(arguments.back()).extension().string(); // the format may come from it
    char md5[MD5_DIGEST_STRING_LENGTH];
    MD5Data(reinterpret_cast<const uint8_t*>(cle.data()), cle.size(), md5);
    return std::string(md5);
}

bool FichierUneFois(const std::vector<std::string>& arguments, const fs::path& fichier, const LanceurFfmpeg& lance)
{
    std::error_code ec;
    if (fs::is_regular_file(fichier, ec))
        return true;
    // The process id tells programs apart and the counter tells threads apart within one:
    // "k.mjpeg" is first made as "k.mjpeg.123-0.mjpeg", in the same folder so that the rename
    // stays on one file system.
    static std::atomic<unsigned> compteur{0};
    fs::create_directories(fichier.parent_path(), ec);
    // The same extension last: ffmpeg may take the format from it.
    const fs::path neuve = fichier.string() + "." + std::to_string(getpid()) + "-" + std::to_string(compteur++) +
                           fichier.extension().string();
    auto versNeuve = arguments;
    versNeuve.back() = neuve.string();
    const bool fait = lance(versNeuve);
    if (fait)
        fs::rename(neuve, fichier, ec);
    // A failed run may have left part of a file.
    if (!fait || ec)
        fs::remove(neuve, ec);
    // Presence decides, so a file put there meanwhile by another program counts even if this run
    // failed.
    return fs::is_regular_file(fichier, ec);
}

bool FfmpegEnCache(const std::vector<std::string>& arguments, const fs::path& dossierCache, const LanceurFfmpeg& lance)
{
    const auto cle = CleFfmpeg(arguments);
    if (!cle)
        return lance(arguments);
    const fs::path sortie = arguments.back();
    const fs::path gardee = dossierCache / (*cle + sortie.extension().string());
    if (!FichierUneFois(arguments, gardee, lance))
        return false;
    std::error_code ec;
    fs::copy_file(gardee, sortie, fs::copy_options::overwrite_existing, ec);
    // When the copy fails, ffmpeg itself gets a try at the path asked for.
    return !ec || lance(arguments);
}

} // namespace codec_test
