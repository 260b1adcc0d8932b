// The lines of the deferred folder actions and the rules that decide which are written and kept.
#include <sstream>

#include "platform/casefold.h"
#include "platform/lines.h"
#include "libs/store/actions_differees.h"
#include "libs/store/dossiers_enregistreur.h"
#include "libs/store/textes.h"

namespace {

enum class Commande { Autre, Renomme, Supprime };

// The command is the text before the first TAB, compared without regard to case; a line with no
// TAB is taken whole as the command.
Commande commandeDe(const std::string& ligne)
{
    std::string mot = zr8::foldCase(ligne.substr(0, ligne.find('\t')));
    if (mot == "removedir")
        return Commande::Supprime;
    if (mot == "renamedir")
        return Commande::Renomme;
    return Commande::Autre;
}

} // namespace

std::string LigneRenommageDossier(const std::string& ancien, const std::string& nouveau)
{
    return "RenameDir\t" + ancien + "\t" + nouveau;
}

std::string LigneSuppressionDossier(const std::string& dossier) { return "RemoveDir\t" + dossier; }

bool ActionDiffereeAdmise(const std::string& ligne)
{
    // A line end inside the text would turn one action into two lines of the file.
    if (ligne.find_first_of("\r\n") != std::string::npos)
        return false;
    switch (commandeDe(ligne)) {
    case Commande::Supprime:
        return DossierActionAdmis(ExtraitChamp(ligne, "\t", 2));
    case Commande::Renomme:
        // Fields count from 1 and the first is the command, so a rename has both its old and new
        // folder checked.
        return DossierActionAdmis(ExtraitChamp(ligne, "\t", 2)) && DossierActionAdmis(ExtraitChamp(ligne, "\t", 3));
    case Commande::Autre:
        break;
    }
    // Other commands, and empty lines, pass with no check beyond the line end.
    return true;
}

bool ActionDiffereeConservee(const std::string& ligne, const std::vector<std::string>& dossiersCameras)
{
    if (!ActionDiffereeAdmise(ligne))
        return false;
    // Only removals are compared with the camera folders; an admitted rename is kept even when it
    // names one.
    if (commandeDe(ligne) != Commande::Supprime)
        return true;
    std::string dossier = ExtraitChamp(ligne, "\t", 2);
    // One camera inside the folder is enough to drop the removal. Cameras with no folder set are
    // skipped.
    for (const std::string& camera : dossiersCameras)
        if (!camera.empty() && DossierEnglobe(dossier, camera))
            return false;
    return true;
}

// Lines keep their order, and each gets a fresh CR LF.
std::string FiltreActionsDifferees(const std::string& contenu, const std::vector<std::string>& dossiersCameras)
{
    std::istringstream flux(contenu);
    std::string conservees;
    zr8::TextLine ligne;
    while (zr8::readLine(flux, ligne))
        if (ActionDiffereeConservee(ligne.text, dossiersCameras))
            conservees += ligne.text + "\r\n";
    return conservees;
}
