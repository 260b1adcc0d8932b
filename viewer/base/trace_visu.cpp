/*
 * Builds time-stamped lines and appends them to numbered trace files, cutting a file that has
 * grown too long. The public writers differ in the ModeDebug test, the clock value and the size
 * limits; they share AjouteTrace, which does the file work under one lock.
 */
#include "viewer/base/trace_visu.h"

#include <fstream>
#include <mutex>
#include <string>

#include "platform/cp1252.h"
#include "platform/folders.h"
#include "viewer/base/etat_visualisateur.h"
#include "libs/store/journal_programme.h"
#include "libs/store/remplace_par_renommage.h"

namespace fs = std::filesystem;

namespace {

// Applied to the Windows-1252 text before its conversion, so the cut cannot split a UTF-8
// character; the date and time come on top.
constexpr std::size_t LargeurTexteTrace = 300;

std::mutex& VerrouTraces()
{
    // Created at first use, so a trace written early in the start-up finds it ready.
    static std::mutex verrou;
    return verrou;
}

// Replaces the trace with its newest bytes; a failure leaves it whole.
void CoupeTrace(const fs::path& fichier, int64_t longueur, int64_t garde)
{
    std::ifstream lecture(fichier, std::ios::binary);
    // With 1,500,010 bytes and 1,000,000 to keep, reading starts at byte 500,010.
    if (!lecture.seekg(longueur - garde))
        return;
    std::string gardee(static_cast<std::size_t>(garde), '\0');
    if (!lecture.read(gardee.data(), garde))
        return;
    lecture.close();
    RemplaceParRenommage(fichier, gardee);
}

} // namespace

fs::path FichierTrace(int n, std::string_view unite)
{
    return zr8::programFolder() / (std::string(unite) + std::to_string(n) + ".log");
}

namespace {

void AjouteTrace(const std::string& ligne, int n, std::string_view unite, int64_t maximum = TailleMaxTrace,
                 int64_t garde = TailleGardeeTrace)
{
    const fs::path fichier = FichierTrace(n, unite);
    // Held over the append, the size check and the cut: a line added by another thread between
    // reading the tail and replacing the file would be lost.
    std::lock_guard<std::mutex> verrou(VerrouTraces());
    std::ofstream ecriture(fichier, std::ios::binary | std::ios::app);
    const std::string utf8 = zr8::cp1252ToUtf8(ligne); // written for people in UTF-8
    if (!ecriture.write(utf8.data(), static_cast<std::streamsize>(utf8.size())))
        return;
    // Closing flushes the stream, so the size read next includes this line.
    ecriture.close();
    std::error_code erreur;
    const auto longueur = static_cast<int64_t>(fs::file_size(fichier, erreur));
    if (!erreur && longueur > maximum)
        CoupeTrace(fichier, longueur, garde);
}

} // namespace

void EcritLog(std::string_view texte, int n, std::string_view unite)
{
    if (Visu().Mots.ModeDebug)
        AjouteTrace(HorodatageCourant() + " " + std::string(texte.substr(0, LargeurTexteTrace)) + "\r\n", n, unite);
}

void EcritLogHorloge(std::string_view texte, int n, std::string_view unite, int64_t horlogeMs)
{
    // The clock is written as a signed 32-bit number, so it turns negative after 2,147,483,647 ms,
    // about 24.8 days.
    if (Visu().Mots.ModeDebug)
        AjouteTrace(HorodatageCourant() + "(" + std::to_string(static_cast<int32_t>(horlogeMs)) + ") "
                        + std::string(texte.substr(0, LargeurTexteTrace)) + "\r\n",
                    n, unite);
}

void TraceVide(const void*)
{
}

void EcritLogToujours(std::string_view texte, int n, std::string_view unite, int64_t maximum, int64_t garde)
{
    AjouteTrace(HorodatageCourant() + " " + std::string(texte.substr(0, LargeurTexteTrace)) + "\r\n", n, unite, maximum,
                garde);
}
