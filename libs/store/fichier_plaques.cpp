/*
 * Reads the plate records and rewrites them under a file lock. ChangeFichierPlaques locks first,
 * then reads through LitFichierPlaques, passes the records to the callback and writes them back
 * only when it returns true.
 */
#include "libs/store/fichier_plaques.h"

#include <cerrno>
#include <string_view>

#include "libs/store/enregistrements/lecture_enregistrements.h"
#include "libs/store/remplace_par_renommage.h"
#include "libs/store/verrou_fichier.h"

namespace fs = std::filesystem;

std::optional<std::vector<ParametresPlaque>> LitFichierPlaques(const fs::path& repDonnees)
{
    const fs::path fichier = repDonnees / NomFichierPlaques;
    errno = 0;
    auto plaques = LitEnregistrements<ParametresPlaque>(fichier);
    if (plaques)
        return plaques;
    if (errno == ENOENT)
        return std::vector<ParametresPlaque>{};
    // A failure that left errno at 0 still gets a code, since callers are promised one.
    if (errno == 0)
        errno = EIO;
    return std::nullopt;
}

IssueChangementPlaques ChangeFichierPlaques(const fs::path& repDonnees, const ChangementPlaques& change,
                                            const Renommage& renomme)
{
    const fs::path fichier = repDonnees / NomFichierPlaques;
    VerrouFichier verrou(fichier);
    if (!verrou.tenu())
        return IssueChangementPlaques::Echec;
    // Read only once the lock is held, so the callback works on what the last lock holder wrote.
    auto plaques = LitFichierPlaques(repDonnees);
    if (!plaques)
        return IssueChangementPlaques::Echec;
    if (!change(*plaques))
        return IssueChangementPlaques::Inchange;
    const std::string_view octets(reinterpret_cast<const char*>(plaques->data()),
                                  plaques->size() * ParametresPlaque::Taille);
    return RemplaceParRenommage(fichier, octets, renomme) ? IssueChangementPlaques::Ecrit : IssueChangementPlaques::Echec;
}
