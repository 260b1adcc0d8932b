/*
 * Parses and writes the ';'-separated keypad event lines, names their files and formats the window
 * captions. Champ is the shared step: it takes one field and advances a position, so fields must
 * be read in order. LitChampsClavier wants all three fields, whereas LitFichierClavierTexte keeps
 * what each line could give.
 */
#include "viewer/shell/donnees/lignes_clavier.h"

#include <cstdio>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view MotClavier = "CLAVIER;";
constexpr std::size_t LectureClavier = 299;

// The field up to the next ';' from `p`, moving p past it; nothing without a ';'.
std::optional<std::string_view> Champ(std::string_view texte, std::size_t& p, std::size_t largeur)
{
    const auto fin = texte.find(';', p);
    if (fin == std::string_view::npos)
        return std::nullopt;
    // Only the value is cut; the position moves past the ';' whatever the width, so a 30-character
    // name gives 20 characters and the next field still starts in the right place.
    const std::string_view champ = texte.substr(p, fin - p).substr(0, largeur);
    p = fin + 1;
    return champ;
}

} // namespace

fs::path CheminClavierLive(const fs::path& donnees)
{
    return donnees / "clavier.tmp";
}

fs::path CheminClavierLecture(const fs::path& donnees)
{
    return donnees / "clavier_mag.tmp";
}

fs::path CheminPositionClavier(const fs::path& donnees, int fenetre)
{
    return donnees / ("clavier" + std::to_string(fenetre) + ".ini");
}

// The results are views into `contenu`, which must outlive them. With a `taille` of 4, "abcdef", a
// line feed and "gh" give "abcd", "ef" with its line feed, then "gh". A `taille` of 0 gives
// nothing, as the loop could not advance.
std::vector<std::string_view> LecturesTexte(std::string_view contenu, std::size_t taille)
{
    std::vector<std::string_view> lectures;
    for (std::size_t p = 0; p < contenu.size() && taille > 0;) {
        const std::string_view reste = contenu.substr(p, taille);
        const auto fin = reste.find('\n');
        const std::size_t n = fin == std::string_view::npos ? reste.size() : fin + 1;
        lectures.push_back(reste.substr(0, n));
        p += n;
    }
    return lectures;
}

std::optional<EvenementClavier> LitChampsClavier(std::string_view champs)
{
    std::size_t p = 0;
    const auto nom = Champ(champs, p, LongueurNomAcces);
    // Each field is tried only if the one before was found, so testing `texte2` alone covers all
    // three.
    const auto texte1 = nom ? Champ(champs, p, LongueurTexteClavier) : std::nullopt;
    const auto texte2 = texte1 ? Champ(champs, p, LongueurTexteClavier) : std::nullopt;
    if (!texte2)
        return std::nullopt;
    return EvenementClavier{std::string(*nom), std::string(*texte1), std::string(*texte2)};
}

EvenementClavier LitFichierClavierTexte(std::string_view contenu)
{
    EvenementClavier e;
    for (std::string_view ligne : LecturesTexte(contenu, LectureClavier)) {
        // The keyword may stand anywhere in the read. The rest of a line cut at 299 characters is
        // a read of its own, skipped unless it holds the keyword.
        const auto mot = ligne.find(MotClavier);
        if (mot == std::string_view::npos)
            continue;
        std::size_t p = mot + MotClavier.size();
        const auto nom = Champ(ligne, p, LongueurNomAcces);
        if (!nom)
            continue;
        // Stored at once, so lines can mix: "CLAVIER;Porte;A;B;" followed by "CLAVIER;Hall;C"
        // gives Hall, A and B.
        e.Nom = *nom;
        const auto texte1 = Champ(ligne, p, LongueurTexteClavier);
        if (!texte1)
            continue;
        e.Texte1 = *texte1;
        if (const auto texte2 = Champ(ligne, p, LongueurTexteClavier))
            e.Texte2 = *texte2;
    }
    return e;
}

std::string LigneClavierLecture(const EvenementClavier& e)
{
    // At most 8 + 21 + 41 + 41 = 111 characters, so LitFichierClavierTexte gets the line back in a
    // single read.
    return std::string(MotClavier) + e.Nom.substr(0, LongueurNomAcces) + ";" + e.Texte1.substr(0, LongueurTexteClavier) +
           ";" + e.Texte2.substr(0, LongueurTexteClavier) + ";";
}

std::string TitreClavierLive(std::time_t instant)
{
    std::tm t{};
    localtime_r(&instant, &t);
    char texte[64];
    // \xE0 is "à" in Windows-1252; the blank after it also ends the hexadecimal escape.
    std::snprintf(texte, sizeof texte, "le %02d/%02d/%04d \xE0 %02d:%02d:%02d", t.tm_mday, t.tm_mon + 1,
                  t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
    return texte;
}

std::string TitreClavierLecture(const PositionLecture& p)
{
    char texte[64];
    std::snprintf(texte, sizeof texte, "le %.20s \xE0 %02d:%02d:%02d", p.DateMagneto.c_str(), p.Heure, p.Minute,
                  p.Seconde);
    return texte;
}
