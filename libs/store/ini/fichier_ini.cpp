/*
 * Edits an INI file as a list of text lines, so comments, blank lines and unknown keys survive a
 * save. The constructor loads the lines; reads and writes then find the section, then the key
 * inside it, ignoring case, and the first match wins. Changes stay in memory until Enregistre
 * replaces the file. Line positions are looked up afresh on each call, because inserting or
 * erasing a line shifts those after it.
 */
#include "libs/store/ini/fichier_ini.h"


#include "platform/casefold.h"
#include "platform/lines.h"
#include "libs/store/remplace_par_renommage.h"
#include "libs/store/textes.h"

namespace fs = std::filesystem;

std::string RetireBlancs(const std::string& s)
{
    size_t debut = 0, fin = s.size();
    // The cast keeps accented bytes: as signed chars they would be negative and be trimmed like
    // blanks.
    while (debut < fin && static_cast<unsigned char>(s[debut]) <= ' ')
        ++debut;
    while (fin > debut && static_cast<unsigned char>(s[fin - 1]) <= ' ')
        --fin;
    return s.substr(debut, fin - debut);
}

namespace {

// The section named by a header line "[name]", or nothing for any other line.
std::optional<std::string> nomSection(const std::string& ligne)
{
    std::string t = RetireBlancs(ligne);
    if (t.empty() || t.front() != '[')
        return std::nullopt;
    // Whatever follows the first "]" is ignored: "[a] x" names section a.
    size_t fin = t.find(']');
    if (fin == std::string::npos)
        return std::nullopt;
    return RetireBlancs(t.substr(1, fin - 1));
}

// The key of a line "key=value"; nothing for a comment or a line without '='.
std::optional<std::string> nomCle(const std::string& ligne)
{
    std::string t = RetireBlancs(ligne);
    size_t egal = t.find('=');
    if (t.empty() || t.front() == ';' || egal == std::string::npos)
        return std::nullopt;
    return RetireBlancs(t.substr(0, egal));
}

// Expects a line that has a "=", which nomCle has checked, and splits at the first one: `k =
// "a=b"` gives a=b. Only one matching pair of quotes is removed, and a lone quote stays.
std::string valeurBrute(const std::string& ligne)
{
    std::string v = RetireBlancs(ligne.substr(ligne.find('=') + 1));
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return v;
}

std::optional<int32_t> entierHexadecimal(const std::string& chiffres)
{
    if (chiffres.empty() || chiffres.size() > 8)
        return std::nullopt;
    uint32_t valeur = 0;
    for (char c : chiffres) {
        int n = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
        if (n < 0)
            return std::nullopt;
        valeur = valeur * 16 + uint32_t(n);
    }
    // Eight digits fill all 32 bits, so FFFFFFFF gives -1.
    return int32_t(valeur);
}

} // namespace

FichierIni::FichierIni(fs::path chemin) : chemin_(std::move(chemin))
{
    std::error_code ec;
    if (!fs::exists(chemin_, ec))
        return;
    auto lignes = fs::is_regular_file(chemin_, ec) ? zr8::readTextLines(chemin_) : std::nullopt;
    if (!lignes) {
        // An existing path that is no regular file, or cannot be read, is marked unreadable; a
        // missing file merely starts empty.
        lisible_ = false;
        return;
    }
    for (const zr8::TextLine& l : *lignes)
        lignes_.push_back(l.text);
}

std::optional<FichierIni::Position> FichierIni::chercheSection(const std::string& section) const
{
    for (size_t i = 0; i < lignes_.size(); ++i) {
        auto nom = nomSection(lignes_[i]);
        if (!nom || !zr8::equalsNoCase(*nom, section))
            continue;
        // The section runs to the next header or the end of the file; finSection is one past its
        // last line.
        size_t fin = i + 1;
        while (fin < lignes_.size() && !nomSection(lignes_[fin]))
            ++fin;
        return Position{i, fin};
    }
    return std::nullopt;
}

std::optional<size_t> FichierIni::chercheCle(const Position& position, const std::string& cle) const
{
    for (size_t i = position.debutSection + 1; i < position.finSection; ++i) {
        auto nom = nomCle(lignes_[i]);
        if (nom && zr8::equalsNoCase(*nom, cle))
            return i;
    }
    return std::nullopt;
}

std::string FichierIni::LitTexte(const std::string& section, const std::string& cle, const std::string& defaut) const
{
    auto position = chercheSection(section);
    if (!position)
        return defaut;
    auto ligne = chercheCle(*position, cle);
    return ligne ? valeurBrute(lignes_[*ligne]) : defaut;
}

int32_t FichierIni::LitEntier(const std::string& section, const std::string& cle, int32_t defaut) const
{
    std::string texte = LitTexte(section, cle, "");
    // "0x1F" and "$1F" both give 31; a bad digit or more than eight digits gives `defaut`.
    if (texte.size() > 2 && texte[0] == '0' && (texte[1] == 'x' || texte[1] == 'X'))
        return entierHexadecimal(texte.substr(2)).value_or(defaut);
    if (texte.size() > 1 && texte[0] == '$')
        return entierHexadecimal(texte.substr(1)).value_or(defaut);
    return TexteEnEntierDefaut(texte, defaut);
}

void FichierIni::EcritTexte(const std::string& section, const std::string& cle, const std::string& valeur)
{
    // A value is cut at its first CR or LF, which would otherwise start a new line in the file.
    std::string ligne = cle + "=" + valeur.substr(0, valeur.find_first_of("\r\n"));
    auto position = chercheSection(section);
    if (!position) {
        lignes_.push_back("[" + section + "]");
        lignes_.push_back(ligne);
        return;
    }
    if (auto existante = chercheCle(*position, cle)) {
        lignes_[*existante] = ligne;
        return;
    }
    // After the last line of the section that is not blank.
    size_t apres = position->finSection;
    // With the header at 4, a key at 5, a blank at 6 and the next header at 7, `apres` goes from 7
    // to 6, so the new key stays above the blank line.
    while (apres > position->debutSection + 1 && RetireBlancs(lignes_[apres - 1]).empty())
        --apres;
    lignes_.insert(lignes_.begin() + std::ptrdiff_t(apres), ligne);
}

void FichierIni::EcritEntier(const std::string& section, const std::string& cle, int32_t valeur)
{
    EcritTexte(section, cle, std::to_string(valeur));
}

bool FichierIni::SupprimeCle(const std::string& section, const std::string& cle)
{
    const auto position = chercheSection(section);
    const auto ligne = position ? chercheCle(*position, cle) : std::nullopt;
    if (!ligne)
        return false;
    lignes_.erase(lignes_.begin() + std::ptrdiff_t(*ligne));
    return true;
}

bool FichierIni::Enregistre() const
{
    std::string contenu;
    for (const std::string& l : lignes_)
        contenu += l + "\r\n";
    return RemplaceParRenommage(chemin_, contenu);
}
