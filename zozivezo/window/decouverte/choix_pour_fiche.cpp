/*
 * Turns one discovery line into the values for the camera page: address and port come from the
 * line itself, the rest from the values of the family deduced from the line and the brand flag.
 */
#include "zozivezo/window/decouverte/choix_pour_fiche.h"

#include "zozivezo/window/decouverte/ligne_camera.h"
#include "zozivezo/window/decouverte/valeurs_famille.h"

ChoixCamera ChoixDepuisLigne(const std::string& ligne, const std::vector<std::string>& lstModeles, bool marqueBrenvik)
{
    const ValeursFamille v = ValeursSelonFamille(FamilleMarque(ligne, marqueBrenvik),
                                                 ColonneSansBlancs(ligne, ColonneModele), lstModeles);
    ChoixCamera choix;
    choix.adresse = ColonneSansBlancs(ligne, ColonneIp);
    choix.portHttp = PortLigne(ligne);
    choix.login = v.login;
    choix.motDePasse = v.motDePasse;
    // The import can leave a record's model untouched when the family gives none; a pick has no
    // earlier record, so it carries 0.
    choix.modele = v.modele.value_or(0);
    choix.compression = v.compressionChoix;
    return choix;
}
