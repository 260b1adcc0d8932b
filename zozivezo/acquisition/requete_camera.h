#pragma once
// The pieces every camera request is built from. A configured value (address, user name,
// password, path, cookie) enters a request only through ChampRequete: it stops at its first CR,
// LF or NUL, so no value can end a header line or add one, and it is cut to its field width.
#include <string>
#include <string_view>

#include "libs/camera/protocoles/champ_requete.h"
#include "zozivezo/acquisition/texte_fixe.h"

class TH_RecupVideo;

// "GET <path> HTTP/1.1\r\nHost: <address>\r\nAuthorization: Basic <credential in Base64>\r\n\r\n".
std::string RequeteBasic(std::string_view chemin, std::string_view adresse, std::string_view identifiants);

// A text field of the object read under its camera lock (the settings window writes them there).
std::string TexteCamera(const TH_RecupVideo& objet, const char* texte);
template <std::size_t N>
std::string TexteCamera(const TH_RecupVideo& objet, const TexteFixe<N>& champ)
{
    return TexteCamera(objet, champ.c_str());
}

// The object's credential text, read under its camera lock.
std::string IdentifiantsCamera(const TH_RecupVideo& objet);
