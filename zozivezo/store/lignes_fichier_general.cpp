/*
 * Builds the heading and the camera lines of a semicolon-separated file, and recognises lines that
 * belong to another recorder. Each camera line repeats the recorder's label, address and port, and
 * LigneAutreEnregistreur reads the address back from the second column. The heading and the line
 * format must keep the same 18 columns in the same order.
 */
#include "zozivezo/store/lignes_fichier_general.h"

#include <cstdio>

#include "platform/cp1252.h"
#include "zozivezo/store/champs_camera.h"
#include "zozivezo/store/champs_supplementaires.h"
#include "zozivezo/store/liste_modeles.h"
#include "zozivezo/store/tables/tables_parametres.h"
#include "zozivezo/store/voies_enregistreur.h"

namespace {

// Must match the "%.20s" that writes the recorder address, or a longer address would not be
// recognised when read back.
constexpr std::size_t LargeurCle = 20;

// The record's text up to its NUL, as "%.<n>s" would take it.
std::string texte(const ParametresCamera& c, std::size_t offset, std::size_t largeur)
{
    return std::string(c.texteA(offset, largeur));
}

} // namespace

std::string EnteteFichierGeneral()
{
    return zr8::ansi("quelvoZR8;adresse quelvoZR8;port quelvoZR8;Zone;Libellé caméra;compression;caméra active;"
                     "double flux;pilotable;audio;chemin de stockage;identifiant;adresse ip caméra;port http caméra;"
                     "login caméra;mot de passe caméra;numéro de voie;Modèle de caméra;\r\n");
}

std::string LigneCameraGenerale(const ParametresCamera& c, const TablesParametres& t)
{
    using namespace champs_camera;
    const std::string libelle = c.Libelle();
    const std::string dossier = DossierStockageCamera(c);
    const std::string adresse = texte(c, Adresse, LargeurAdresse);
    const std::string login = texte(c, Login, LargeurIdentifiant);
    const std::string motDePasse = texte(c, MotDePasse, LargeurIdentifiant);
    const std::string modele = NomModeleCamera(c.entierA(IndexModele));
    // Texts are at most 20, 20, 20, 200, 40, 20, 20 and 30 characters, numbers at most 11.
    char ligne[600];
    // The worst case is 370 bytes of text, 10 numbers of 11, 18 semicolons and the line end: 500
    // bytes, or 501 with the NUL. Widening a field means checking this sum against the buffer.
    std::snprintf(ligne, sizeof ligne,
        "%.20s;%.20s;%d;%02d;%.20s;%d;%d;%d;%d;%d;%.200s;%d;%.40s;%d;%.20s;%.20s;%d;%.30s;\r\n",
        t.LibelleEnregistreurCsv.c_str(), t.AdresseEnregistreurCsv.c_str(), t.PortEnregistreurCsv, c.entierA(Famille),
        libelle.c_str(), c.entierA(Compression), c.octetA(Active), c.octetA(DoubleFlux), c.octetA(Pilotable),
        c.octetA(Audio), dossier.c_str(), c.Id(), adresse.c_str(), c.PortHttp(), login.c_str(), motDePasse.c_str(),
        VoieCamera(c.Id()), modele.c_str());
    return ligne;
}

bool LigneAutreEnregistreur(std::string_view ligne, std::string_view adresse)
{
    const std::size_t premier = ligne.find(';');
    // A line without two semicolons has no complete address column and is not reported as another
    // recorder's.
    if (premier == std::string_view::npos)
        return false;
    const std::size_t second = ligne.find(';', premier + 1);
    if (second == std::string_view::npos)
        return false;
    // Only the line's field is cut here, so `adresse` must itself be at most 20 characters to
    // match.
    return ligne.substr(premier + 1, second - premier - 1).substr(0, LargeurCle) != adresse;
}
