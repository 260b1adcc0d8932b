/*
 * Reads and writes measures hand-off lines and applies one to a memo's text.
 * LitFichierMesuresTexte turns the file's one-based line number into a zero-based one, the form
 * EditeLigneMesures expects. The memo is split into views, edited line by line, joined again and
 * held to a maximum length.
 */
#include "viewer/shell/donnees/lignes_mesures.h"

#include <vector>

#include "platform/numbers.h"
#include "viewer/shell/donnees/lignes_clavier.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view MotMesures = "ZR8_MESURES;";
constexpr std::size_t LectureMesures = 1499;
constexpr char LigneVide[] = " ";

// The lines are views into `texte`, which must stay alive until they are joined. An empty text has
// no line, while "a" followed by two line feeds has two: "a" and an empty one.
std::vector<std::string_view> Lignes(std::string_view texte)
{
    std::vector<std::string_view> lignes;
    if (texte.empty())
        return lignes;
    for (std::size_t p = 0;;) {
        const auto fin = texte.find('\n', p);
        if (fin == std::string_view::npos) {
            lignes.push_back(texte.substr(p));
            return lignes;
        }
        lignes.push_back(texte.substr(p, fin - p));
        p = fin + 1;
        if (p == texte.size())
            return lignes; // a last line feed opens no line
    }
}

// Line feeds go between lines only, so one that ended the memo is gone after an edit.
std::string Joint(const std::vector<std::string_view>& lignes)
{
    std::string texte;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        if (i > 0)
            texte += '\n';
        texte += lignes[i];
    }
    return texte;
}

} // namespace

fs::path CheminMesuresLive(const fs::path& donnees, int32_t camera)
{
    return donnees / ("mesures_" + std::to_string(camera) + ".tmp");
}

fs::path CheminMesuresLecture(const fs::path& donnees, int voie, int32_t compteur)
{
    return donnees / ("mesures_mag_" + std::to_string(voie) + "_" + std::to_string(compteur) + ".tmp");
}

LigneMesures LitFichierMesuresTexte(std::string_view contenu)
{
    LigneMesures l;
    for (std::string_view lecture : LecturesTexte(contenu, LectureMesures)) {
        const auto mot = lecture.find(MotMesures);
        if (mot == std::string_view::npos)
            continue;
        const auto camera = lecture.find(';', mot + MotMesures.size());
        // A missing ';' is passed on as npos, because npos + 1 would wrap to 0 and restart the
        // search at the beginning.
        const auto numero = camera == std::string_view::npos ? camera : lecture.find(';', camera + 1);
        if (numero == std::string_view::npos)
            continue;
        const std::string_view champ = lecture.substr(camera + 1, numero - camera - 1).substr(0, LongueurNumeroLigne);
        const int32_t valeur = zr8::atol32(champ);
        l.Ligne = valeur <= 0 ? -1 : valeur - 1;
        const auto fin = lecture.find(';', numero + 1);
        // Without the closing ';' the new line number stands, but the text of an earlier read is
        // kept.
        if (fin != std::string_view::npos)
            l.Texte = std::string(lecture.substr(numero + 1, fin - numero - 1).substr(0, LongueurTexteMesure));
    }
    return l;
}

std::string EditeLigneMesures(std::string_view memo, int32_t k, std::string_view texte)
{
    if (k < 0)
        return {};
    std::vector<std::string_view> lignes = Lignes(memo.substr(0, LongueurMaxMemoMesures));
    const auto n = static_cast<std::size_t>(k);
    if (lignes.size() > n) {
        lignes[n] = texte;
        return Joint(lignes).substr(0, LongueurMaxMemoMesures);
    }
    std::size_t longueur = Joint(lignes).size();
    while (lignes.size() < n) {
        // Counts one separator, except before the first line, and the one blank of the filler.
        // This running length stops the loop at the memo's limit, so a huge `k` does not add `k`
        // lines.
        longueur += (lignes.empty() ? 0 : 1) + 1;
        if (longueur > LongueurMaxMemoMesures)
            return Joint(lignes); // so far down the text holds no such line
        lignes.push_back(LigneVide);
    }
    // Exactly `n` lines stand before it here, so the text lands on line `k`: memo "a" with `k` 3
    // gets two blank lines, then the text.
    lignes.push_back(texte);
    return Joint(lignes).substr(0, LongueurMaxMemoMesures);
}

std::string ContenuMesuresLecture(int32_t camera, int32_t ligne, std::string_view texte)
{
    // The line number is written as given; LitFichierMesuresTexte reads 1 back as 0.
    return std::string(MotMesures) + std::to_string(camera) + ";" + std::to_string(ligne) + ";" + std::string(texte) +
           ";";
}
