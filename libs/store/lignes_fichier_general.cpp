/*
 * Builds the header and camera lines of the general file and tells which existing lines belong to
 * another recorder. The camera line joins the recorder's copies in TablesParametres with the
 * camera's own record, and its second field is what LigneAutreEnregistreur later compares.
 */
#include "libs/store/lignes_fichier_general.h"

#include <cstdio>

#include "platform/cp1252.h"
#include "libs/store/liste_modeles.h"
#include "libs/store/tables/tables_parametres.h"
#include "libs/store/voies_enregistreur.h"

namespace {

constexpr std::size_t LargeurCle = 20;

} // namespace

// The 18 names follow the order of the fields in LigneCameraGenerale; a column added or moved in
// one must change in the other.
std::string EnteteFichierGeneral()
{
    return zr8::ansi("quelvoZR8;adresse quelvoZR8;port quelvoZR8;Zone;Libellé caméra;compression;caméra active;"
                     "double flux;pilotable;audio;chemin de stockage;identifiant;adresse ip caméra;port http caméra;"
                     "login caméra;mot de passe caméra;numéro de voie;Modèle de caméra;\r\n");
}

std::string LigneCameraGenerale(const ParametresCamera& c, const TablesParametres& t)
{
    const std::string libelle = c.Libelle();
    const std::string dossier = c.DossierStockage();
    const std::string adresse = c.Adresse();
    const std::string login = c.Login();
    const std::string motDePasse = c.MotDePasse();
    const std::string modele = NomModeleCamera(c.IndexModele());
    // Texts are at most 20, 20, 20, 200, 40, 20, 20 and 30 characters, numbers at most 11.
    char ligne[600];
    // The longest line is 370 characters of text, 10 numbers of 11, 18 separators and CR LF: 500,
    // so it fits. Widening a field means counting again.
    std::snprintf(ligne, sizeof ligne,
        "%.20s;%.20s;%d;%02d;%.20s;%d;%d;%d;%d;%d;%.200s;%d;%.40s;%d;%.20s;%.20s;%d;%.30s;\r\n",
        t.LibelleEnregistreurCsv.c_str(), t.AdresseEnregistreurCsv.c_str(), t.PortEnregistreurCsv, c.Famille(),
        libelle.c_str(), c.Compression(), c.Active(), c.DoubleFlux(), c.Pilotable(), c.Audio(), dossier.c_str(), c.Id(), adresse.c_str(), c.PortHttp(), login.c_str(), motDePasse.c_str(),
        VoieCamera(c.Id()), modele.c_str());
    return ligne;
}

// Lines with fewer than two ";" answer false. The header's second field is a column name, so it
// normally answers true and the caller must deal with it separately. `adresse` is not cut here:
// one longer than 20 characters matches no line.
bool LigneAutreEnregistreur(std::string_view ligne, std::string_view adresse)
{
    const std::size_t premier = ligne.find(';');
    if (premier == std::string_view::npos)
        return false;
    const std::size_t second = ligne.find(';', premier + 1);
    if (second == std::string_view::npos)
        return false;
    return ligne.substr(premier + 1, second - premier - 1).substr(0, LargeurCle) != adresse;
}
