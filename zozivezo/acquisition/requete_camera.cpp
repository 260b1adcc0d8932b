/*
 * Builds the Basic-authenticated GET request and copies text fields out of the camera object under
 * its lock.
 */
#include "zozivezo/acquisition/requete_camera.h"

#include "libs/camera/protocoles/base64.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/verrou_camera.h"

std::string RequeteBasic(std::string_view chemin, std::string_view adresse, std::string_view identifiants)
{
    // Encoding comes before ChampRequete, so a line break in the credentials becomes Base64 text.
    return "GET " + ChampRequete(chemin, LargeurCheminRequete) + " HTTP/1.1\r\nHost: " +
           ChampRequete(adresse, LargeurAdresseRequete) + "\r\nAuthorization: Basic " +
           ChampRequete(Encode64Texte(identifiants), LargeurEncodageRequete) + "\r\n\r\n";
}

std::string TexteCamera(const TH_RecupVideo& objet, const char* texte)
{
    VerrouCamera verrou(objet.IndexCamera.load());
    // The returned string is built before verrou is released.
    return texte;
}

std::string IdentifiantsCamera(const TH_RecupVideo& objet)
{
    VerrouCamera verrou(objet.IndexCamera.load());
    return TexteIdentifiants(objet.Utilisateur.vue(), objet.MotDePasse.vue());
}
