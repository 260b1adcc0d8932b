/*
 * Brings plate readings to one stored form and compares them loosely. NormaliseLecture first looks
 * for the seven-character form through ExtraitPlaque and tries the digit-led patterns of
 * NormalisePlaque only when that fails. Both test with correspond before convertit rewrites
 * anything, so a text that fits no pattern stays as read. ComparePlaques ignores the patterns and
 * folds look-alikes on copies.
 */
#include "libs/recordings/plaques.h"

#include <array>
#include <string_view>

namespace {

constexpr std::size_t LongueurPlaque7 = 7;
constexpr std::string_view Format7 = "LLDDDLL";
constexpr std::size_t LongueurComparee = 100;

// Patterns of NormalisePlaque, by length, in the order tried.
constexpr std::array<std::string_view, 8> Formats = {
    "DLLDD", "DLLLDD", "DDLLDD", "DDLLLDD", "DDDLLDD", "DDDLLLDD", "DDDDLLDD", "DDDDLLLDD",
};

// Looks only at the first format.size() characters, so a longer text can match; callers that need
// an exact length test it themselves.
bool correspond(std::string_view texte, std::string_view format)
{
    if (texte.size() < format.size())
        return false;
    for (std::size_t i = 0; i < format.size(); ++i)
        if (!(format[i] == 'L' ? EstCaractereLettre(texte[i]) : EstCaractereChiffre(texte[i])))
            return false;
    return true;
}

void convertit(std::string& texte, std::string_view format)
{
    for (std::size_t i = 0; i < format.size(); ++i)
        texte[i] = format[i] == 'L' ? VersLettre(texte[i]) : VersChiffre(texte[i]);
}

} // namespace

int TailleReduite(int taille, int code)
{
    switch (code) {
    case 0:
        return taille;
    case 1:
        // Widened first so that a large size times 3 cannot overflow; multiplying before dividing
        // turns 6 into 4, not 3.
        return int(int64_t(taille) * 3 / 4);
    case 2:
        return taille / 2;
    case 3:
        return taille / 3;
    case 4:
        return taille / 4;
    default:
        return taille / 5;
    }
}

bool EstCaractereLettre(char c) { return (c >= 'A' && c <= 'Z') || c == '0' || c == '8'; }
bool EstCaractereChiffre(char c) { return (c >= '0' && c <= '9') || c == 'B' || c == 'D' || c == 'Q'; }

char VersLettre(char c)
{
    if (c == '0')
        return 'D';
    return c == '8' ? 'B' : c;
}

char VersChiffre(char c)
{
    if (c == 'D' || c == 'Q')
        return '0';
    return c == 'B' ? '8' : c;
}

bool EstFormatPlaque7(const std::string& texte) { return correspond(texte, Format7); }

void CorrigePlaque7(std::string& texte)
{
    if (texte.size() == LongueurPlaque7)
        convertit(texte, Format7);
}

bool ExtraitPlaque(std::string& texte)
{
    const std::size_t n = texte.size();
    if (n < LongueurPlaque7 || n > LongueurPlaque7 + 2)
        return false;
    if (n == LongueurPlaque7 && EstFormatPlaque7(texte)) {
        CorrigePlaque7(texte);
        return true;
    }
    // A 9-character reading has a spurious character at each end: only the inner window.
    const std::array<std::size_t, 2> debuts = {1, 0};
    // With 8 characters the window at 1 is tried before the one at 0: "1AB123CD" gives "AB123CD".
    // With 7, the window at 1 does not fit and is skipped.
    const std::size_t essais = n == LongueurPlaque7 + 2 ? 1 : 2;
    for (std::size_t e = 0; e < essais; ++e) {
        if (debuts[e] + LongueurPlaque7 > n)
            continue;
        std::string fenetre = texte.substr(debuts[e], LongueurPlaque7);
        if (EstFormatPlaque7(fenetre)) {
            CorrigePlaque7(fenetre);
            texte = fenetre;
            return true;
        }
    }
    return false;
}

void NormalisePlaque(std::string& texte)
{
    // The loop goes on after a match, on the text as just changed: "10AB12" fits DLLLDD and
    // becomes "1DAB12", which fits DDLLDD and ends as "10AB12". The order of Formats therefore
    // matters.
    for (std::string_view format : Formats)
        if (format.size() == texte.size() && correspond(texte, format))
            convertit(texte, format);
}

void ReplieCaracteres(std::string& texte)
{
    for (char& c : texte) {
        switch (c) {
        case '0':
        case 'Q':
            c = 'D';
            break;
        case '8':
            c = 'B';
            break;
        case '5':
            c = 'S';
            break;
        case '2':
            c = 'Z';
            break;
        default:
            break;
        }
    }
}

bool ComparePlaques(const std::string& plaque, const std::string& filtre)
{
    if (filtre.empty() || plaque == filtre)
        return true;
    std::string a = plaque.substr(0, LongueurComparee);
    std::string b = filtre.substr(0, LongueurComparee);
    ReplieCaracteres(a);
    ReplieCaracteres(b);
    // Both directions count, so a filter longer than the plate can match too. Plate "AB128CD"
    // folds to "AB1ZBCD" and filter "12B" to "1ZB", which it contains.
    return a.find(b) != std::string::npos || b.find(a) != std::string::npos;
}

void NormaliseLecture(std::string& texte)
{
    if (!ExtraitPlaque(texte))
        NormalisePlaque(texte);
}
