/*
 * Finds a camera model's label or file name by its line index in the model list. The list is read
 * from disk again at each lookup, so a changed list counts at once; the two lookups differ in line
 * width and in how strict they are about the line's form.
 */
#include "libs/store/liste_modeles.h"

#include <cstring>

#include "platform/folders.h"
#include "platform/nom_fichier.h"
#include "platform/recorder_path.h"
#include "libs/store/dossiers.h"
#include "libs/store/lignes_bornees.h"

namespace {

constexpr std::size_t LargeurLigneLibelle = 254;
constexpr std::size_t LargeurNomFichier = 80;
constexpr std::size_t LargeurLibelle = 50;

// Line indexModele of the list read in lines of `largeur` characters.
std::optional<zr8::TextLine> ligneModele(int indexModele, std::size_t largeur)
{
    if (indexModele < 0)
        return std::nullopt;
    const auto lignes = LitLignesBornees(FichierDevices("modeles.lst"), largeur);
    if (!lignes || std::size_t(indexModele) >= lignes->size())
        return std::nullopt;
    return (*lignes)[std::size_t(indexModele)];
}

} // namespace

std::filesystem::path DossierModeles() { return DossiersDe(zr8::programFolder()).RepDevices; }

std::filesystem::path FichierDevices(const std::string& nom)
{
    // A name with a folder part could lead out of the DEVICES folder.
    if (!zr8::isPlainFileName(nom))
        return {};
    return zr8::entryNoCase(DossierModeles(), nom);
}

std::string NomFichierModele(int indexModele)
{
    const auto ligne = ligneModele(indexModele, LargeurLigneModele);
    // A piece cut from a longer line has no end mark and is refused, as is a last line without a
    // line end.
    if (!ligne || !ligne->ended)
        return {};
    const std::size_t separateur = ligne->text.find(';');
    if (separateur == std::string::npos)
        return {};
    return ligne->text.substr(separateur + 1, LargeurNomFichier);
}

const char* NomModeleCamera(int indexModele)
{
    static char libelle[LargeurLibelle + 1];
    std::memset(libelle, 0, sizeof libelle);
    if (const auto ligne = ligneModele(indexModele, LargeurLigneLibelle)) {
        // Without a ";" find gives npos and the whole line is the label, unlike NomFichierModele,
        // which then returns nothing.
        const std::string texte = ligne->text.substr(0, ligne->text.find(';'));
        // At most 50 bytes go into the 51 just cleared, so the text stays terminated.
        std::strncpy(libelle, texte.c_str(), LargeurLibelle);
    }
    return libelle;
}
