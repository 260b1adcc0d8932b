#pragma once
// The value pieces of a camera request: a configured value (address, user name, password,
// path, cookie) enters a request only through ChampRequete, which stops at its first CR, LF or
// NUL, so no value can end a header line or add one, and cuts it to its field width.
#include <cstddef>
#include <string>
#include <string_view>

// Field widths of the requests.
constexpr std::size_t LargeurAdresseRequete = 20;
constexpr std::size_t LargeurIdentifiant = 20;
constexpr std::size_t LargeurCheminRequete = 100;
constexpr std::size_t LargeurEncodageRequete = 100;
constexpr std::size_t LargeurCookieRequete = 80;

// The value up to its first CR, LF or NUL, at most largeur characters.
std::string ChampRequete(std::string_view valeur, std::size_t largeur);

// The Basic credential text "user:password" (each at most 20 characters).
std::string TexteIdentifiants(std::string_view utilisateur, std::string_view motDePasse);
