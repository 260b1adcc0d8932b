/*
 * Appends one stamped line to a slot's trace while the switch is on, then trims the file if it has
 * grown too long. One mutex serves the traces of all slots and covers both the append and the
 * trim, so no line lands in a file being rewritten. A file that can't be opened loses the line
 * silently.
 */
#include "zozivezo/acquisition/trace_recupaudio.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>

#include "platform/cp1252.h"
#include "platform/folders.h"
#include "libs/store/journal_programme.h"
#include "libs/store/remplace_par_renommage.h"

namespace fs = std::filesystem;

std::atomic<bool> TraceRecupAudioActive{false};

namespace {

constexpr uintmax_t TailleCoupeTrace = 1500000;
constexpr uintmax_t TailleGardeeTrace = 1000000;

std::mutex traceMutex;

// Keeps the last TailleGardeeTrace bytes of a trace grown past TailleCoupeTrace.
void coupeTrace(const fs::path& fichier)
{
    std::error_code ec;
    const uintmax_t taille = fs::file_size(fichier, ec);
    if (ec || taille <= TailleCoupeTrace)
        return;
    std::ifstream entree(fichier, std::ios::binary);
    // A file of 1,500,001 bytes is read from offset 500,001, so the first kept line may be a
    // partial one.
    entree.seekg(std::streamoff(taille - TailleGardeeTrace));
    const std::string fin{std::istreambuf_iterator<char>(entree), std::istreambuf_iterator<char>()};
    RemplaceParRenommage(fichier, fin);
}

} // namespace

void TraceRecupAudio(int indexCamera, const std::string& texte)
{
    if (!TraceRecupAudioActive)
        return;
    std::lock_guard<std::mutex> verrou(traceMutex);
    const fs::path fichier = zr8::programFolder() / ("RecupAudio" + std::to_string(indexCamera) + ".log");
    if (std::FILE* f = std::fopen(fichier.c_str(), "ab")) {
        const std::string ligne = zr8::cp1252ToUtf8(HorodatageCourant() + " " + texte) + "\r\n";
        std::fwrite(ligne.data(), 1, ligne.size(), f);
        std::fclose(f);
        coupeTrace(fichier);
    }
}
