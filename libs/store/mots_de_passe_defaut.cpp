/*
 * Reads a default password from the program INI by key, with a built-in text for each key, through
 * one shared helper.
 */
#include "libs/store/mots_de_passe_defaut.h"

#include "libs/store/ini/fichier_ini.h"
#include "libs/store/ini_programme.h"
#include "libs/store/preparation_mots_de_passe.h"

namespace {

constexpr const char* MotDePasseIntegre = "vomu";
constexpr std::size_t LongueurMaxMotDePasse = 20;

std::string motDePasseDefaut(const char* cle, const char* integre = MotDePasseIntegre)
{
    const FichierIni ini(FichierIniProgramme());
    // An INI that cannot be read gives the built-in text, just as a missing key does.
    const std::string valeur = ini.Lisible() ? ini.LitTexte(SectionTableBrouillage, cle, integre) : integre;
    // Cuts both sources to 20 characters, which leaves room for the closing NUL of a 21-byte
    // password field.
    return valeur.substr(0, LongueurMaxMotDePasse);
}

} // namespace

std::string MotDePasseDefautUtilisateur() { return motDePasseDefaut("DefaultUser"); }
std::string MotDePasseDefautCamera() { return motDePasseDefaut("DefaultCamera"); }
std::string MotDePasseCameraDecouverte() { return motDePasseDefaut("DiscoveredCamera", "qetro"); }
std::string MotDePasseCameraDecouverteChiffres() { return motDePasseDefaut("DiscoveredCameraDigits", "9058"); }
