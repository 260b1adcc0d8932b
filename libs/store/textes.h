#pragma once
// Text and number functions of the settings program, on Windows-1252 texts.
#include <cstdint>
#include <optional>
#include <string>

std::string ExtraitGauche(const std::string& s, int n);
std::string ExtraitDroite(const std::string& s, int n);
// Field n (1-based) of s split by separateur; empty when n <= 0 or beyond the last field.
std::string ExtraitChamp(const std::string& s, const std::string& separateur, int n);
std::string FormateTitre(const std::string& s);
int32_t TexteEnEntier(const std::string& s);
// The trimmed text as a 32-bit decimal integer; nullopt when it is empty or no such number.
std::optional<int32_t> TexteEnEntierOptionnel(const std::string& s);
int32_t TexteEnEntierDefaut(const std::string& s, int32_t defaut);
std::string RemplaceCaracteres(const std::string& s, const std::string& caracteres, const std::string& remplacement);
std::string NomFichierValide(const std::string& s);
std::string AjouteElementListe(const std::string& liste, const std::string& element, const std::string& separateur);
bool MemeAdresseIp(const std::string& a, const std::string& b);
std::string TexteErreurSysteme(int32_t numeroErreur);
