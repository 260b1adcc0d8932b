/*
 * Builds the recorder path of a minute's thumbnail and reads it, or the small file beside it, from
 * local disk. Both readers go through LitDebut, which maps the recorder path to a local one and
 * loads at most a given number of bytes.
 */
#include "viewer/search/vignette_resultat.h"

#include <fstream>

#include "platform/recorder_path.h"
#include "platform/texte_formate.h"
#include "viewer/search/ligne_resultat.h"

namespace {

std::optional<std::filesystem::path> Local(const std::string& chemin, const std::filesystem::path& disques)
{
    return disques.empty() ? zr8::localPathOfRecorderPath(chemin) : zr8::localPathOfRecorderPath(chemin, disques);
}

std::optional<std::string> LitDebut(const std::string& chemin, const std::filesystem::path& disques, std::size_t n)
{
    const auto local = Local(chemin, disques);
    if (!local)
        return std::nullopt;
    std::ifstream f(*local, std::ios::binary);
    if (!f)
        return std::nullopt;
    std::string octets(n, '\0');
    f.read(octets.data(), static_cast<std::streamsize>(n));
    // Shrinks the buffer to the bytes actually read: a shorter file gives a shorter string, not an
    // error, and a longer one is cut at n.
    octets.resize(static_cast<std::size_t>(f.gcount()));
    return octets;
}

} // namespace

std::string CheminVignette(const std::string& racine, const std::string& date, int heure, int minute)
{
    return zr8::formatText("%.200s\\%.20s\\%02d\\%.20s-%02d-%02d.jpg", racine.c_str(), date.c_str(), heure,
                           date.c_str(), heure, minute);
}

std::optional<std::string> LitVignette(const std::string& chemin, const std::filesystem::path& disques)
{
    return LitDebut(chemin, disques, TailleMaxVignette);
}

std::optional<int> SecondeEvenement(const std::string& chemin, const std::filesystem::path& disques)
{
    if (chemin.size() < 3)
        return std::nullopt;
    // Swaps the three-letter extension, "jpg" for "dct"; the size test above keeps the subtraction
    // from wrapping around.
    const std::string dct = chemin.substr(0, chemin.size() - 3) + "dct";
    const auto octets = LitDebut(dct, disques, 2);
    if (!octets)
        return std::nullopt;
    return NombreA(*octets, 0, 2);
}
