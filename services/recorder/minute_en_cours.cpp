/*
 * Writes each file under a temporary name and renames it once complete. A minute goes through
 * Ouvre, which reserves the header, then Ajoute, which appends and counts pictures, then Ferme,
 * which fills in the header, or Abandonne, which deletes the temporary file. Side files take the
 * same path in a single call.
 */
#include "services/recorder/minute_en_cours.h"

#include "platform/recorder_path.h"
#include "libs/recordings/fichier_minute.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The suffix follows the whole name, extension included, so "05.264" and "05.ulaw" get separate
// temporary files. Staying in the same folder keeps the rename within one file system.
fs::path Temporaire(const fs::path& fichier)
{
    return fs::path(fichier).concat(".part");
}

bool CreeDossier(const fs::path& fichier, std::string& erreur)
{
    std::error_code ec;
    fs::create_directories(fichier.parent_path(), ec);
    // The error code decides, not the call's result, which is false when the folder already
    // exists.
    if (ec)
        erreur = "cannot create " + fichier.parent_path().string() + ": " + ec.message();
    return !ec;
}

bool Renomme(const fs::path& de, const fs::path& vers, std::string& erreur)
{
    std::error_code ec;
    fs::rename(de, vers, ec);
    if (ec) {
        erreur = "cannot rename " + de.string() + ": " + ec.message();
        // The message is built first, because this call overwrites `ec`. The temporary file is not
        // kept after a failed rename.
        fs::remove(de, ec);
        return false;
    }
    return true;
}

} // namespace

std::string OctetsLe32(uint32_t v)
{
    // Lowest byte first: 1500 (0x5DC) gives DC 05 00 00.
    std::string o(4, '\0');
    for (int i = 0; i < 4; ++i)
        o[i] = static_cast<char>(v >> (8 * i));
    return o;
}

std::optional<fs::path> CheminMinuteLocal(std::string_view racineEnregistreur, std::string_view date, int heure,
                                          int minute, std::string_view extension, const fs::path& racineDisques)
{
    return zr8::localPathOfRecorderPath(NomMinuteLecture(racineEnregistreur, date, heure, minute, extension),
                                        racineDisques);
}

std::string SonBoucle(const std::string& son, uint64_t depart, std::size_t longueur)
{
    std::string octets;
    // Also keeps the modulo below from dividing by zero.
    if (son.empty())
        return octets;
    octets.reserve(longueur);
    // Only the first pass starts inside the loop. With 8 bytes of sound, `depart` 10 and
    // `longueur` 12, it copies 6 bytes from position 2, then 6 from position 0.
    for (std::size_t position = depart % son.size(); octets.size() < longueur; position = 0)
        octets.append(son, position, std::min(longueur - octets.size(), son.size() - position));
    return octets;
}

bool EcritFichierEntier(const fs::path& fichier, std::string_view octets, std::string& erreur)
{
    if (!CreeDossier(fichier, erreur))
        return false;
    {
        // The flush brings write errors out here, and the inner scope closes the file before it is
        // renamed.
        std::ofstream f(Temporaire(fichier), std::ios::binary | std::ios::trunc);
        if (!f.write(octets.data(), static_cast<std::streamsize>(octets.size())).flush()) {
            erreur = "cannot write " + Temporaire(fichier).string();
            return false;
        }
    }
    return Renomme(Temporaire(fichier), fichier, erreur);
}

MinuteEnCours::MinuteEnCours(fs::path fichier, std::ofstream flux)
    : fichier_(std::move(fichier)), temporaire_(Temporaire(fichier_)), flux_(std::move(flux))
{
}

std::optional<MinuteEnCours> MinuteEnCours::Ouvre(const fs::path& fichier, std::string& erreur)
{
    if (!CreeDossier(fichier, erreur))
        return std::nullopt;
    std::ofstream flux(Temporaire(fichier), std::ios::binary | std::ios::trunc);
    // Zeros hold the header's place until Ferme knows the picture count and the duration.
    if (!flux || !flux.write(std::string(TailleEnteteMinute, '\0').data(), TailleEnteteMinute)) {
        erreur = "cannot create " + Temporaire(fichier).string();
        return std::nullopt;
    }
    return MinuteEnCours(fichier, std::move(flux));
}

bool MinuteEnCours::Ajoute(std::string_view octets, uint32_t images)
{
    nbImg_ += images;
    return static_cast<bool>(flux_.write(octets.data(), static_cast<std::streamsize>(octets.size())));
}

bool MinuteEnCours::Ferme(uint32_t dureeMs, std::string& erreur)
{
    const auto entete = OctetsLe32(nbImg_) + OctetsLe32(std::min(dureeMs, DureeMinuteMs));
    flux_.seekp(0);
    flux_.write(entete.data(), static_cast<std::streamsize>(entete.size()));
    flux_.close();
    // Tested after the close, which writes the last buffered bytes. The stream also remembers a
    // failed write in Ajoute, so such a minute never gets its final name.
    if (!flux_) {
        erreur = "cannot write " + temporaire_.string();
        Abandonne();
        return false;
    }
    return Renomme(temporaire_, fichier_, erreur);
}

void MinuteEnCours::Abandonne()
{
    flux_.close();
    std::error_code ec;
    fs::remove(temporaire_, ec);
}

void MinuteEnCours::Deplace(const fs::path& fichier)
{
    // Nothing is renamed on disk here; both names change together so that Ferme and Abandonne find
    // the temporary file in its new folder.
    fichier_ = fichier;
    temporaire_ = Temporaire(fichier);
}
