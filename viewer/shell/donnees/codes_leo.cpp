/*
 * Turns a TAB-separated text into a table of line codes and looks styles up in it. Reading and
 * lookup both rest on codes of exactly four characters. The colour is kept as a letter and turned
 * into a value at lookup, since one letter stands for the caller's font colour.
 */
#include "viewer/shell/donnees/codes_leo.h"

#include <cstring>
#include <fstream>
#include <string>

#include "platform/casefold.h"

namespace {

constexpr std::size_t LongueurLigneLeo = 499;
constexpr std::size_t PositionTabulation = 4;

// Fields 2 to 6 of a taken line; `reste` starts after the code's TAB.
void LitChamps(std::string_view reste, CodeLeo& entree)
{
    // Indexed by field number less 3: field 3 sets Gras, field 4 Barre, field 5 Annule.
    uint8_t* drapeaux[] = {&entree.Gras, &entree.Barre, &entree.Annule};
    for (int champ = 2; champ <= 5; ++champ) {
        const auto tab = reste.find('\t');
        // The fields already read stay; the others, MoinsUn included, keep their defaults.
        if (tab == std::string_view::npos)
            return;
        const std::string_view valeur = reste.substr(0, tab);
        if (champ == 2) {
            if (!valeur.empty())
                entree.Couleur = valeur[0];
        } else {
            *drapeaux[champ - 3] = valeur == "OUI";
        }
        reste.remove_prefix(tab + 1);
    }
    // A prefix test, unlike the exact match of fields 3 to 5, so text after the last "OUI" does no
    // harm.
    entree.MoinsUn = reste.substr(0, 3) == "OUI";
}

} // namespace

CodesLeo LitCodesLeo(std::istream& lignes)
{
    CodesLeo table;
    std::string ligne;
    bool premiere = true;
    while (std::getline(lignes, ligne)) {
        if (premiere) {
            premiere = false;
            continue;
        }
        if (static_cast<int>(table.Codes.size()) >= MaxCodesLeo)
            break;
        std::string_view texte(ligne);
        texte = texte.substr(0, LongueurLigneLeo);
        // Files are opened in binary mode, so the CR of a CR LF ending is still there.
        if (!texte.empty() && texte.back() == '\r')
            texte.remove_suffix(1);
        if (texte.find('\t') != PositionTabulation)
            continue;
        CodeLeo entree;
        // The fifth byte stays zero from the initialiser; the lookup needs it to find the end of
        // the code.
        std::memcpy(entree.Code, texte.data(), PositionTabulation);
        LitChamps(texte.substr(PositionTabulation + 1), entree);
        table.Codes.push_back(entree);
    }
    return table;
}

CodesLeo LitFichierCodesLeo(const std::filesystem::path& fichier)
{
    std::ifstream entree(fichier, std::ios::binary);
    if (!entree)
        return {};
    return LitCodesLeo(entree);
}

int32_t CouleurLettreLeo(char lettre, int32_t couleurPolice)
{
    switch (lettre) {
    case 'B': case 'b': return couleurPolice;
    case 'J': case 'j': return 0x00FFFF;
    case 'R': case 'r': return 0x0000FF;
    case 'V': case 'v': return 0x008000;
    default: return 0;
    }
}

bool ChercheCodeLeo(const CodesLeo& table, std::string_view code, int32_t couleurPolice, StyleLeo& style)
{
    style = {};
    code = code.substr(0, PositionTabulation);
    for (const CodeLeo& entree : table.Codes) {
        // The first matching entry wins when a code appears twice. A code shorter than four
        // characters is not padded.
        if (!zr8::equalsNoCase(std::string_view(entree.Code), code))
            continue;
        style.Couleur = CouleurLettreLeo(entree.Couleur, couleurPolice);
        style.Gras = entree.Gras;
        style.Barre = entree.Barre;
        style.Annule = entree.Annule;
        style.MoinsUn = entree.MoinsUn;
        return true;
    }
    return false;
}

CodesLeo& TableCodesLeo()
{
    static CodesLeo table;
    return table;
}
