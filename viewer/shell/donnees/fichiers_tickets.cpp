/*
 * Names the ticket hand-off and window position files of the data folder, reads a ticket's text
 * and reads or replaces a position. LitTicketRemis leaves the file in place on every path. Reading
 * and writing a position share one fixed order of four numbers.
 */
#include "viewer/shell/donnees/fichiers_tickets.h"

#include <cstring>
#include <fstream>

#include "platform/fichier_octets.h"
#include "platform/lines.h"
#include "platform/numbers.h"
#include "libs/store/fichier_atomique.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t MinTicket = 20;
constexpr std::size_t MaxTicket = 5000;
constexpr std::size_t LongueurLignePosition = 299;

bool TailleTicket(std::size_t taille)
{
    return taille >= MinTicket && taille <= MaxTicket;
}

} // namespace

fs::path CheminTicketLive(const fs::path& donnees, int fenetre, int numero)
{
    return donnees / ("caisse" + std::to_string(fenetre) + "_" + std::to_string(numero) + ".tmp");
}

fs::path CheminTicketLecture(const fs::path& donnees, int code)
{
    return donnees / ("caisse_mag" + std::to_string(code) + ".tmp");
}

fs::path CheminPositionCaisse(const fs::path& donnees, int fenetre)
{
    return donnees / ("caisse" + std::to_string(fenetre) + ".ini");
}

std::optional<std::string> LitTicketRemis(const fs::path& fichier)
{
    // The error code is tested first because a failed file_size gives a huge value. The size is
    // then checked before loading, so an oversized file is not read into memory.
    std::error_code erreur;
    const auto taille = fs::file_size(fichier, erreur);
    if (erreur || !TailleTicket(taille))
        return std::nullopt;
    auto octets = zr8::readFileBytes(fichier);
    if (!octets)
        return std::nullopt;
    // The cut at the first NUL can only shrink the text, hence the second check: 300 bytes with a
    // NUL at offset 10 leave 10 characters, below 20, and are refused.
    octets->resize(std::strlen(octets->c_str()));
    if (!TailleTicket(octets->size()))
        return std::nullopt;
    return octets;
}

PositionFenetre LitPositionFenetre(const fs::path& fichier, const PositionFenetre& actuelle,
                                   const PositionFenetre& sansFichier)
{
    std::ifstream entree(fichier, std::ios::binary);
    if (!entree)
        return sansFichier;
    PositionFenetre position = actuelle;
    int32_t* valeurs[] = {&position.Gauche, &position.Haut, &position.Hauteur, &position.Largeur};
    zr8::TextLine ligne;
    for (int32_t* valeur : valeurs) {
        if (!zr8::readLine(entree, ligne))
            break;
        *valeur = zr8::atol32(std::string_view(ligne.text).substr(0, LongueurLignePosition));
    }
    return position;
}

bool EcritPositionFenetre(const fs::path& fichier, const PositionFenetre& p)
{
    // A refused position returns before any write, so the file keeps the last one saved.
    if (p.Gauche < 0 || p.Haut < 0 || p.Hauteur <= 0 || p.Largeur <= 0)
        return false;
    return EcritPositionQuelconque(fichier, p);
}

bool EcritPositionQuelconque(const fs::path& fichier, const PositionFenetre& p)
{
    std::string texte;
    // Same order as the pointer table of LitPositionFenetre; change both together.
    for (int32_t valeur : {p.Gauche, p.Haut, p.Hauteur, p.Largeur})
        texte += std::to_string(valeur) + "\r\n";
    return RemplaceFichier(fichier, texte);
}
