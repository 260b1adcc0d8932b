/*
 * Cleans camera label and address text, telling the caller whether anything was changed.
 */
#include "zozivezo/window/camera/filtres_camera.h"

#include <algorithm>

#include "libs/store/textes.h"

namespace {

constexpr std::size_t LongueurMaxLibelleFiltre = 100;

} // namespace

LibelleFiltre FiltreLibelle(const std::string& texte)
{
    LibelleFiltre r;
    const std::string sansInterdits = RemplaceCaracteres(texte, std::string(CaracteresInterditsLibelle), " ");
    r.caracteresRemplaces = sansInterdits != texte;
    r.texte = sansInterdits.substr(0, LongueurMaxLibelleFiltre);
    // A forbidden character thus ends as an underscore too: "a:b" becomes "a b", then "a_b".
    std::replace(r.texte.begin(), r.texte.end(), ' ', '_');
    return r;
}

bool LibelleRefuse(const std::string& libelle)
{
    // A longer run of dots such as "..." is refused as well, and so is an empty label.
    return libelle.empty() || std::all_of(libelle.begin(), libelle.end(), [](char c) { return c == '.'; });
}

std::string FiltreAdresse(const std::string& adresse, bool& retire)
{
    std::string r = RemplaceCaracteres(adresse, ":", "");
    retire = r != adresse;
    return r;
}
