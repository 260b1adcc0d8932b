/*
 * Keeps one language column of a semicolon-separated file in memory and serves its texts by
 * number, where text 1 is the first line. Loading replaces the whole table, and a mutex guards it
 * against readers in other threads.
 */
#include "viewer/base/langues.h"

#include <algorithm>
#include <mutex>

#include "platform/folders.h"
#include "platform/recorder_path.h"
#include "libs/store/lignes_bornees.h"

namespace fs = std::filesystem;

namespace {

// A line is read into a buffer of 500 bytes: at most 499 characters at a time.
constexpr size_t LargeurLecture = 499;
const std::string TexteAbsent = "???";

std::mutex tableMutex;
std::optional<std::vector<std::string>> table;

std::string texteDeColonne(const std::string& ligne, int colonne)
{
    size_t debut = 0;
    for (int c = 0; c < colonne; ++c) {
        const size_t separateur = ligne.find(';', debut);
        if (separateur == std::string::npos)
            return TexteAbsent;
        debut = separateur + 1;
    }
    // The last column has no separator after it, so the search gives npos and the minimum brings
    // it back to the end of the line.
    const size_t fin = std::min(ligne.find(';', debut), ligne.size());
    return ligne.substr(debut, std::min(fin - debut, LongueurMaxTexteLangue));
}

void remplaceTable(std::optional<std::vector<std::string>> nouvelle)
{
    std::lock_guard<std::mutex> garde(tableMutex);
    table = std::move(nouvelle);
}

} // namespace

std::optional<std::vector<std::string>> LitTextesLangue(const fs::path& fichier, int colonne)
{
    const auto lignes = LitLignesBornees(fichier, LargeurLecture);
    if (!lignes)
        return std::nullopt;
    std::vector<std::string> textes;
    textes.reserve(lignes->size());
    // A line without the wanted column still adds an entry, otherwise every later text would
    // change number.
    for (const zr8::TextLine& ligne : *lignes)
        textes.push_back(texteDeColonne(ligne.text, colonne));
    return textes;
}

void ChargeLangues(int colonne, const fs::path& dossierBase)
{
    // The file is read before the lock is taken, so readers do not wait for the disk. A failed
    // read empties the table instead of keeping the former language.
    remplaceTable(LitTextesLangue(zr8::entryNoCase(dossierBase, NomFichierLangues), colonne));
}

void ChargeLangues(int colonne)
{
    ChargeLangues(colonne, zr8::programFolder());
}

int TexteLangue(int numero, std::string& sortie)
{
    std::lock_guard<std::mutex> garde(tableMutex);
    if (!table || numero < 1 || size_t(numero) > table->size())
        return -1;
    // The text is copied under the lock, so it stays valid after a reload; on -1 the caller's
    // string is untouched.
    sortie = (*table)[size_t(numero) - 1];
    return 0;
}

int NbTextesLangue()
{
    std::lock_guard<std::mutex> garde(tableMutex);
    return table ? int(table->size()) : 0;
}
