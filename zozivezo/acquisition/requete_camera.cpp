#include "zozivezo/acquisition/requete_camera.h"

#include <algorithm>

#include "zozivezo/acquisition/base64.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/verrou_camera.h"

std::string ChampRequete(std::string_view valeur, std::size_t largeur)
{
    const std::size_t fin = valeur.find_first_of(std::string_view("\r\n\0", 3));
    return std::string(valeur.substr(0, std::min(fin, largeur)));
}

std::string TexteIdentifiants(std::string_view utilisateur, std::string_view motDePasse)
{
    return ChampRequete(utilisateur, LargeurIdentifiant) + ":" + ChampRequete(motDePasse, LargeurIdentifiant);
}

std::string RequeteBasic(std::string_view chemin, std::string_view adresse, std::string_view identifiants)
{
    return "GET " + ChampRequete(chemin, LargeurCheminRequete) + " HTTP/1.1\r\nHost: " +
           ChampRequete(adresse, LargeurAdresseRequete) + "\r\nAuthorization: Basic " +
           ChampRequete(Encode64Texte(identifiants), LargeurEncodageRequete) + "\r\n\r\n";
}

std::string TexteCamera(const TH_RecupVideo& objet, const char* texte)
{
    VerrouCamera verrou(objet.IndexCamera.load());
    return texte;
}

std::string IdentifiantsCamera(const TH_RecupVideo& objet)
{
    VerrouCamera verrou(objet.IndexCamera.load());
    return TexteIdentifiants(objet.Utilisateur.vue(), objet.MotDePasse.vue());
}
