/*
 * Builds each log line whole, then writes it to the file or to the standard error, as the
 * constructor's path decided. The lock covers the writing, so lines from several threads do not
 * mix.
 */
#include "services/recorder/journal_enregistreur.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "platform/cp1252.h"
#include "libs/store/texte_visible.h"

namespace {

std::string horodatage()
{
    const auto maintenant = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(maintenant);
    // Taken from the same instant as the seconds, so the two parts of the stamp agree.
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(maintenant.time_since_epoch()).count() % 1000;
    // localtime_r fills this local variable, so threads may build their stamps at once, before the
    // lock.
    std::tm local{};
    localtime_r(&t, &local);
    char texte[64];
    std::snprintf(texte, sizeof texte, "%04d-%02d-%02d %02d:%02d:%02d.%03d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, int(ms));
    return texte;
}

} // namespace

JournalEnregistreur::JournalEnregistreur(const std::filesystem::path& fichier) : versErreur_(fichier.empty())
{
    // Append mode keeps the lines of earlier runs.
    if (!fichier.empty())
        fichier_.open(fichier, std::ios::binary | std::ios::app);
}

bool JournalEnregistreur::Ouvert() const { return versErreur_ || fichier_.is_open(); }

void JournalEnregistreur::Ecrit(std::string_view texte)
{
    const std::string ligne = horodatage() + " " + zr8::cp1252ToUtf8(TexteVisible(texte)) + "\n";
    std::lock_guard<std::mutex> garde(verrou_);
    if (fichier_.is_open()) {
        fichier_ << ligne;
        fichier_.flush();
    }
    if (versErreur_)
        std::fputs(ligne.c_str(), stderr);
}
