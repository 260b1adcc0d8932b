/*
 * Appends lines to trace files and shortens a file that has grown too long, with the append, the
 * size check and the cut done under one lock.
 */
#include "libs/store/trace_coupee.h"

#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>

#include "platform/cp1252.h"
#include "libs/store/journal_programme.h"
#include "libs/store/remplace_par_renommage.h"

namespace fs = std::filesystem;

namespace {

// One lock for every trace of the process: a line is never appended to a file that is
// being replaced.
std::mutex traceMutex;

void coupe(const fs::path& fichier, std::uintmax_t taille)
{
    std::ifstream entree(fichier, std::ios::binary);
    // The subtraction cannot wrap, as the caller cuts only above TailleCoupeTrace: 1,500,040 bytes
    // are kept from offset 500,040. A failed open or seek leaves the file as it is.
    if (!entree.seekg(std::streamoff(taille - TailleGardeeTrace)))
        return;
    std::ostringstream fin;
    fin << entree.rdbuf();
    entree.close();
    RemplaceParRenommage(fichier, fin.str());
}

} // namespace

void EcritTraceCoupee(const fs::path& fichier, const std::string& texte)
{
    const std::string ligne = zr8::cp1252ToUtf8(HorodatageCourant() + " " + texte) + "\r\n";
    std::lock_guard<std::mutex> verrou(traceMutex);
    std::FILE* f = std::fopen(fichier.c_str(), "ab");
    if (!f)
        return;
    std::fwrite(ligne.data(), 1, ligne.size(), f);
    // ftell gives -1 on failure, hence the test for a positive size before the cast.
    const long taille = std::ftell(f);
    std::fclose(f);
    if (taille > 0 && std::uintmax_t(taille) > TailleCoupeTrace)
        coupe(fichier, std::uintmax_t(taille));
}
