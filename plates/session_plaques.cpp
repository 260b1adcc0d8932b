/*
 * Builds the editor's trace lines; in a file error the folder is cut to 200 characters, the file
 * name to 30.
 */
#include "plates/session_plaques.h"

#include "libs/store/trace_coupee.h"

void SessionPlaques::EcritLog(const std::string& texte) const
{
    EcritTraceCoupee(RepProgramme / "ZR8_ReglagePlaques.log", texte);
}

void SessionPlaques::EcritErreurFichier(const std::string& fichier, int erreur) const
{
    EcritLog("Erreur " + TexteDonnees.substr(0, 200) + "\\" + fichier.substr(0, 30) + " " + std::to_string(erreur));
}
