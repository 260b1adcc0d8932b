#include "cache_ffmpeg.h"

#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace codec_test {

namespace {

// FNV-1a, 64 bits.
struct Empreinte {
    uint64_t valeur = 14695981039346656037ull;
    void ajoute(std::string_view octets)
    {
        for (const char c : octets) {
            valeur ^= static_cast<unsigned char>(c);
            valeur *= 1099511628211ull;
        }
        ajouteSeparateur();
    }
    void ajouteSeparateur()
    {
        valeur ^= 0xFF;
        valeur *= 1099511628211ull;
    }
    std::string hex() const
    {
        char texte[17];
        std::snprintf(texte, sizeof texte, "%016llx", static_cast<unsigned long long>(valeur));
        return texte;
    }
};

std::optional<std::string> ContenuFichier(const std::string& chemin)
{
    std::error_code ec;
    if (!fs::is_regular_file(chemin, ec))
        return std::nullopt;
    std::ifstream f(chemin, std::ios::binary);
    std::string octets(std::istreambuf_iterator<char>(f), {});
    return f.bad() ? std::nullopt : std::optional(std::move(octets));
}

bool SortieFichier(const std::string& sortie)
{
    return !sortie.empty() && sortie.front() != '-' && sortie.find(':') == std::string::npos;
}

} // namespace

std::optional<std::string> CleFfmpeg(const std::vector<std::string>& arguments)
{
    if (arguments.size() < 3 || !SortieFichier(arguments.back()))
        return std::nullopt;
    Empreinte cle;
    std::string formatEntree;
    bool entree = false;
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        const bool valeurEntree = i > 0 && arguments[i - 1] == "-i";
        if (valeurEntree && formatEntree != "lavfi") {
            const auto octets = ContenuFichier(a);
            if (!octets)
                return std::nullopt;
            cle.ajoute(*octets); // the bytes, not the (temporary) path
        } else {
            std::error_code ec;
            if (a.find('/') != std::string::npos && fs::exists(a, ec))
                return std::nullopt; // a file that is not an input: its bytes would not be in the key
            cle.ajoute(a);
        }
        if (valeurEntree) {
            entree = true;
            formatEntree.clear();
        } else if (i > 0 && arguments[i - 1] == "-f") {
            formatEntree = a;
        }
    }
    if (!entree)
        return std::nullopt;
    cle.ajoute(fs::path(arguments.back()).extension().string()); // the format may come from it
    return cle.hex();
}

bool FichierUneFois(const std::vector<std::string>& arguments, const fs::path& fichier, const LanceurFfmpeg& lance)
{
    std::error_code ec;
    if (fs::is_regular_file(fichier, ec))
        return true;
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
    if (!fait || ec)
        fs::remove(neuve, ec);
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
    return !ec || lance(arguments);
}

} // namespace codec_test
