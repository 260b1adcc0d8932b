/*
 * Writes a table's bytes to its file and journals a failure.
 */
#include <cerrno>
#include <string>

#include "libs/store/messages.h"
#include "libs/store/ensemble_fichiers.h"
#include "libs/store/tables/lecture_table.h"

namespace zr8 {

bool ecritTable(const TextesFichier& t, const std::filesystem::path& fichier, const uint8_t* octets,
                std::size_t taille)
{
    // Cleared so that a failure that sets no errno is not journalled with an older, unrelated
    // error.
    errno = 0;
    if (EcritFichierEnsemble(fichier, std::string_view(reinterpret_cast<const char*>(octets), taille)))
        return true;
    journaliseEchecEcriture(t, errno);
    return false;
}

void journaliseEchecEcriture(const TextesFichier& t, int erreur)
{
    // The summary is optional; the system error line follows in both cases.
    if (!t.resumeSauvegarde.empty())
        JournaliseMessage(t.resumeSauvegarde, "Initialisation");
    JournaliseErreurSysteme(erreur, "erreur : write", t.sauveur);
}

} // namespace zr8
