/*
 * Empties a hand-off file into recognitions, formats a recognition as a list line, and keeps such
 * lines in a ring. The name column has a constant width, so the path is found again by position
 * alone, with no separator. A picture's time is likewise taken by counting back from the end of
 * its path.
 */
#include "viewer/shell/donnees/reco_face.h"

#include <cstdio>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr char MotCle[] = "ZR8_RECOFACE;";
constexpr int TailleLecture = 300; // a read takes at most 299 characters and its NUL

// The text up to the next ';' from `debut`, and `debut` moved past it; nothing without one.
std::optional<std::string> ChampRecoFace(const std::string& texte, std::size_t& debut)
{
    // An empty field is still a field: only a missing ';' gives nothing, and `debut` then stays
    // where it was.
    const std::size_t fin = texte.find(';', debut);
    if (fin == std::string::npos)
        return std::nullopt;
    std::string champ = texte.substr(debut, fin - debut);
    debut = fin + 1;
    return champ;
}

// Two characters read as a decimal, as the C library would: leading digits only.
int Paire(const std::string& texte, std::size_t position)
{
    int valeur = 0;
    for (std::size_t i = position; i < position + 2 && texte[i] >= '0' && texte[i] <= '9'; ++i)
        valeur = valeur * 10 + (texte[i] - '0');
    return valeur;
}

void RetireFinLigne(std::string& texte)
{
    while (!texte.empty() && (texte.back() == '\n' || texte.back() == '\r'))
        texte.pop_back();
}

} // namespace

std::string LigneRecoFace(const Reconnaissance& r)
{
    // Both the cut and the padding are needed to fix the width: a name of 3 gets 97 blanks, one of
    // 120 loses 20.
    std::string ligne = r.Nom.substr(0, LargeurNomRecoFace);
    ligne.resize(LargeurNomRecoFace, ' ');
    return ligne + r.Chemin.substr(0, LongueurCheminRecoFace);
}

std::string CheminDeLigne(const std::string& ligne)
{
    return ligne.size() > LargeurNomRecoFace ? ligne.substr(LargeurNomRecoFace, LongueurCheminRecoFace) : std::string();
}

std::optional<Reconnaissance> LitReconnaissance(const std::string& lecture)
{
    const std::size_t cle = lecture.find(MotCle);
    if (cle == std::string::npos)
        return std::nullopt;
    // sizeof counts the closing NUL, hence the - 1; the key word's own ';' is already passed.
    std::size_t position = cle + sizeof(MotCle) - 1;
    // Each call moves `position` on, so the two unused fields are stepped over in order.
    if (!ChampRecoFace(lecture, position) || !ChampRecoFace(lecture, position))
        return std::nullopt;
    auto nom = ChampRecoFace(lecture, position);
    if (!nom)
        return std::nullopt;
    // The path has no end mark: it takes the rest of the read, any ';' included.
    return Reconnaissance{nom->substr(0, LargeurNomRecoFace), lecture.substr(position, LongueurCheminRecoFace)};
}

fs::path FichierRecoFace(const fs::path& donnees) { return donnees / "recoface.tmp"; }

std::vector<Reconnaissance> LitReconnaissancesRemises(const fs::path& fichier)
{
    std::vector<Reconnaissance> lues;
    if (std::FILE* f = std::fopen(fichier.c_str(), "rb")) {
        char tampon[TailleLecture];
        while (std::fgets(tampon, sizeof tampon, f)) {
            // A longer line arrives as several reads, each parsed by itself; a piece without the
            // key word adds nothing.
            std::string lecture(tampon);
            RetireFinLigne(lecture);
            if (auto r = LitReconnaissance(lecture))
                lues.push_back(std::move(*r));
        }
        std::fclose(f);
    }
    std::error_code erreur;
    // The error_code form keeps a missing file from throwing.
    fs::remove(fichier, erreur);
    return lues;
}

std::optional<std::string> HeureDeChemin(const std::string& chemin)
{
    const std::size_t n = chemin.size();
    if (n < 23)
        return std::nullopt;
    char texte[16];
    // Counted from the end of "_14-07-02.jpg": n - 12 is "14", n - 9 is "07", n - 6 is "02". An
    // extension of another length would shift all three.
    std::snprintf(texte, sizeof texte, "%02d:%02d:%02d", Paire(chemin, n - 12), Paire(chemin, n - 9), Paire(chemin, n - 6));
    return std::string(texte);
}

int AnneauRecoFace::Ecrit(const std::string& ligne)
{
    const int place = prochaine_;
    lignes_[static_cast<std::size_t>(place)] = ligne;
    // After place 19 comes 0 again.
    prochaine_ = (prochaine_ + 1) % NombreLignesRecoFace;
    return place;
}

void AnneauRecoFace::Vide() { lignes_.fill({}); }
