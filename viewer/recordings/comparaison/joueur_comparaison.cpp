/*
 * Keeps the state of both players behind one lock, handing out copies and applying changes through
 * callbacks, and reads film headers and derives sound file paths.
 */
#include "viewer/recordings/comparaison/joueur_comparaison.h"

#include <array>
#include <fstream>

#include "viewer/base/sections_critiques.h"

namespace {
std::array<JoueurComparaison, NombreJoueursComparaison> Joueurs;

// Any number other than 1 means player 0, so the index stays inside the array.
JoueurComparaison& Joueur(int joueur) { return Joueurs[static_cast<std::size_t>(joueur == 1 ? 1 : 0)]; }

int32_t Le32(const uint8_t* o) { return static_cast<int32_t>(o[0] | o[1] << 8 | o[2] << 16 | uint32_t{o[3]} << 24); }
} // namespace

JoueurComparaison CopieJoueurComparaison(int joueur)
{
    GardeSectionCritique garde;
    return Joueur(joueur);
}

void ModifieJoueurComparaison(int joueur, const std::function<void(JoueurComparaison&)>& change)
{
    GardeSectionCritique garde;
    JoueurComparaison& j = Joueur(joueur);
    // The callback runs with the lock held: keep it short, and do not let the reference outlive
    // it.
    change(j);
    // Cutting before the lock is released keeps overlong texts out of the copies.
    if (j.CheminFilm.size() > LongueurCheminFilm)
        j.CheminFilm.resize(LongueurCheminFilm);
    if (j.DateTexte.size() > LongueurDateComparaison)
        j.DateTexte.resize(LongueurDateComparaison);
}

std::optional<EnteteFilm> LitEnteteFilm(const std::filesystem::path& fichier)
{
    std::ifstream f(fichier, std::ios::binary);
    uint8_t octets[8];
    if (!f || !f.read(reinterpret_cast<char*>(octets), sizeof octets))
        return std::nullopt;
    return EnteteFilm{Le32(octets), Le32(octets + 4)};
}

std::optional<std::string> FichierSonFilm(const std::string& chemin)
{
    if (chemin.size() <= 3)
        return std::nullopt;
    // The dot stays: "a.mjp" becomes "a.pcm".
    return chemin.substr(0, chemin.size() - 3) + "pcm";
}
