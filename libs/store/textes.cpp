/*
 * Cuts, converts and joins short texts; the functions leave their arguments alone, return a new
 * value and keep no state. The number readers build on one another, down to
 * TexteEnEntierOptionnel, so trimming and the refusal of a bad number are settled in one place.
 * MemeAdresseIp combines that reading with ExtraitChamp.
 */
#include "libs/store/textes.h"

#include <cstring>

#include "platform/numbers.h"

std::string ExtraitGauche(const std::string& s, int n)
{
    // A negative n cast to size_t would become huge and return the whole text.
    if (n <= 0)
        return {};
    return s.substr(0, size_t(n));
}

std::string ExtraitDroite(const std::string& s, int n)
{
    if (n <= 0)
        return {};
    // Without this test the unsigned subtraction below would wrap when n exceeds the length.
    if (size_t(n) >= s.size())
        return s;
    return s.substr(s.size() - size_t(n));
}

std::string ExtraitChamp(const std::string& s, const std::string& separateur, int n)
{
    // The added separator closes the last field like the others: "a;b" becomes "a;b;", so field 2
    // is "b" and field 3 is empty.
    std::string travail = s + separateur;
    std::string champ;
    for (int i = 1; i <= n; ++i) {
        size_t p = separateur.empty() ? std::string::npos : travail.find(separateur);
        if (p == std::string::npos)
            p = travail.size();
        champ = travail.substr(0, p);
        if (i < n)
            travail = p + separateur.size() < travail.size() ? travail.substr(p + separateur.size()) : std::string();
    }
    return champ;
}

std::string FormateTitre(const std::string& s) { return s; }

std::optional<int32_t> TexteEnEntierOptionnel(const std::string& s)
{
    size_t debut = 0, fin = s.size();
    // The unsigned cast keeps accented bytes (0x80 and up) from counting as blanks where char is
    // signed.
    while (debut < fin && static_cast<unsigned char>(s[debut]) <= ' ')
        ++debut;
    while (fin > debut && static_cast<unsigned char>(s[fin - 1]) <= ' ')
        --fin;
    return zr8::parseInt32(std::string_view(s).substr(debut, fin - debut));
}

int32_t TexteEnEntierDefaut(const std::string& s, int32_t defaut) { return TexteEnEntierOptionnel(s).value_or(defaut); }

int32_t TexteEnEntier(const std::string& s) { return TexteEnEntierDefaut(s, 0); }

std::string RemplaceCaracteres(const std::string& s, const std::string& caracteres, const std::string& remplacement)
{
    // A replacement found within the list leaves the text unchanged; an empty one deletes the
    // listed characters.
    bool dansLaListe = !remplacement.empty() && caracteres.find(remplacement) != std::string::npos;
    if (s.empty() || caracteres.empty() || dansLaListe)
        return s;
    // Scanning forward after each replacement ends even when the replacement holds the character.
    std::string resultat = s;
    for (char c : caracteres) {
        for (size_t p = resultat.find(c); p != std::string::npos; p = resultat.find(c, p + remplacement.size()))
            resultat.replace(p, 1, remplacement);
    }
    return resultat;
}

std::string NomFichierValide(const std::string& s)
{
    std::string resultat = s;
    // strchr also finds the terminating zero of its list, so a zero byte needs its own test to be
    // kept.
    for (char& c : resultat)
        if (std::strchr("\\/:*?'\"<>|", c) && c != '\0')
            c = ' ';
    return resultat;
}

std::string AjouteElementListe(const std::string& liste, const std::string& element, const std::string& separateur)
{
    if (!liste.empty() && !element.empty())
        return liste + separateur + element;
    return liste + element;
}

bool MemeAdresseIp(const std::string& a, const std::string& b)
{
    for (int k = 1; k <= 4; ++k)
        if (TexteEnEntierDefaut(ExtraitChamp(a, ".", k), 0) != TexteEnEntierDefaut(ExtraitChamp(b, ".", k), 0))
            return false;
    return true;
}

std::string TexteErreurSysteme(int32_t numeroErreur)
{
    char tampon[256];
    // This strerror_r returns the text, which may lie elsewhere than in tampon, so only the
    // returned pointer is used.
    const char* texte = strerror_r(numeroErreur, tampon, sizeof tampon);
    return "(errno " + std::to_string(numeroErreur) + ": " + texte + ")";
}
