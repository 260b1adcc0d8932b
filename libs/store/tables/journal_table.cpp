/*
 * Turns the outcome of a load into journal lines and the loader's result. The lines go from
 * general to particular: exception, summary, open or read error, then the records left out for
 * lack of room.
 */
#include <string>

#include "platform/cp1252.h"
#include "libs/store/messages.h"
#include "libs/store/tables/lecture_table.h"

namespace zr8 {

namespace {

const char* const Initialisation = "Initialisation";

// An empty text means that the file has no such message, and no line is written.
void journalise(const std::string& texte, const std::string& titre)
{
    if (!texte.empty())
        JournaliseMessage(texte, titre);
}

// "erreur: <kind>, <loader>" titled "Initialisation", or "erreur : <kind>" titled <loader>.
void detailChargement(const TextesFichier& t, const char* genre, int numeroErreur)
{
    if (t.detailsNommes)
        JournaliseErreurSysteme(numeroErreur, std::string("erreur: ") + genre + ", " + t.chargeur, Initialisation);
    else
        JournaliseErreurSysteme(numeroErreur, std::string("erreur : ") + genre, t.chargeur);
}

} // namespace

bool journaliseChargement(const TextesFichier& t, const BilanLecture& bilan, std::size_t capacite)
{
    if (bilan.exception)
        journalise(t.exceptionChargement, Initialisation);
    if (!bilan.ok())
        journalise(t.resumeChargement, Initialisation);
    if (bilan.erreurOuverture != 0)
        detailChargement(t, "open", bilan.erreurOuverture);
    // A record cut short arrives here as well; no system call failed then, so errnoLecture is as
    // the outcome was first built.
    if (bilan.erreurLecture)
        detailChargement(t, "read", bilan.errnoLecture);
    // The ending depends on whether the file keeps the records that did not fit.
    if (bilan.ignores > 0)
        journalise(t.chargeur + " : " + std::to_string(bilan.ignores) +
                       ansi(" enregistrement(s) au-delà de la capacité de ") + std::to_string(capacite) +
                       ansi(t.conserveAuDelaCapacite ? " non chargé(s), conservé(s) dans le fichier"
                                                     : " non chargé(s)"),
                   Initialisation);
    return bilan.ok();
}

} // namespace zr8
