/*
 * Appends time-stamped lines to one log file per camera and keeps that file from growing without
 * end. Each write opens and closes the file, then checks its size; past the maximum, the tail is
 * copied to a temporary file that replaces the log.
 */
#include "zozivezo/acquisition/axis/log_axis.h"

#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/folders.h"
#include "platform/heure_locale.h"

namespace {

constexpr std::size_t TailleBloc = 100000;

std::string Horodatage() { return zr8::localTimeText("%d/%m/%Y %H:%M:%S"); }

// Copies the last TailleGardeeLogAxis bytes into the temporary file, then renames it over the
// log; on any failure the log stays as it is.
void Coupe(const std::filesystem::path& log, std::uintmax_t taille)
{
    std::filesystem::path tmp = log;
    tmp.replace_extension(".tmp");
    {
        // The inner scope closes both streams before the rename, which Windows can refuse on open
        // files.
        std::ifstream entree(log, std::ios::binary);
        std::ofstream sortie(tmp, std::ios::binary | std::ios::trunc);
        // The caller guarantees taille is above the maximum, so the unsigned subtraction cannot
        // wrap: 1,500,001 bytes start the copy at 500,001, possibly in the middle of a line.
        if (!entree || !sortie || !entree.seekg(std::streamoff(taille - TailleGardeeLogAxis)))
            return;
        std::vector<char> bloc(TailleBloc);
        // The last, shorter block makes read fail, yet gcount still holds its bytes to be written.
        while (entree.read(bloc.data(), std::streamsize(bloc.size())) || entree.gcount() > 0)
            sortie.write(bloc.data(), entree.gcount());
        if (!sortie.flush())
            return;
    }
    std::error_code erreur;
    std::filesystem::rename(tmp, log, erreur);
}

} // namespace

std::filesystem::path FichierLogAxis(int32_t indexCamera)
{
    return zr8::programFolder() / ("RecupAxis" + std::to_string(indexCamera) + ".log");
}

void EcritLogAxis(int32_t indexCamera, std::string_view texte)
{
    const std::filesystem::path log = FichierLogAxis(indexCamera);
    {
        std::ofstream sortie(log, std::ios::binary | std::ios::app);
        if (!sortie)
            return;
        sortie << Horodatage() << ' ' << texte << "\r\n"; // UTF-8, as the source's texts
    }
    // The stream is closed by now, so the size includes the line just written.
    std::error_code erreur;
    const std::uintmax_t taille = std::filesystem::file_size(log, erreur);
    if (!erreur && taille > TailleMaxLogAxis)
        Coupe(log, taille);
}
