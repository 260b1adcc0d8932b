#include "zozivezo/window/logique/noeuds.h"

#include <cstdio>
#include <exception>

#include "zozivezo/store/messages.h"
#include "zozivezo/store/textes.h"

namespace {

constexpr size_t DebutColonnes[] = {0, 100, 120, 140};
constexpr size_t LargeurColonnes[] = {100, 20, 20, 20};

std::string gauche(const std::string& texte, size_t largeur)
{
    return texte.size() >= largeur ? texte : texte + std::string(largeur - texte.size(), ' ');
}

bool blanc(char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x7f'; }

template <class Egal>
int cherche(const ListeNoeuds& liste, const std::string& objet, const std::string& propriete, Egal idEgal)
{
    const std::string p = propriete.empty() ? std::string("ROOT") : propriete;
    for (size_t i = 0; i < liste.Lignes.size(); ++i) {
        const std::string& n = liste.Lignes[i];
        if (LitColonneTreeView(n, 1) == objet && LitColonneTreeView(n, 3) == p && idEgal(LitColonneTreeView(n, 2)))
            return int(i);
    }
    return -1;
}

} // namespace

std::string NoeudArbre(const std::string& libelle, const std::string& objet, const std::string& id,
                       const std::string& propriete)
{
    return gauche(libelle == "0" ? "****" : libelle, 100) + gauche(objet, 20) + gauche(id, 20) + gauche(propriete, 20);
}

std::string LitColonneTreeView(const std::string& noeud, int colonne)
{
    try {
        if (colonne < 0 || colonne > 3 || noeud.size() <= DebutColonnes[colonne])
            return {};
        std::string t = noeud.substr(DebutColonnes[colonne], LargeurColonnes[colonne]);
        size_t debut = 0, fin = t.size();
        while (debut < fin && blanc(t[debut]))
            ++debut;
        while (fin > debut && blanc(t[fin - 1]))
            --fin;
        return t.substr(debut, fin - debut);
    } catch (const std::exception& e) {
        AfficheMessage(std::string("LitColonneTreeView : ") + e.what(), "LitColonneTreeView", 0, false);
        return {};
    }
}

int ChercheNoeud(const ListeNoeuds& liste, const std::string& objet, int id, const std::string& propriete)
{
    return cherche(liste, objet, propriete, [id](const std::string& c) { return TexteEnEntierDefaut(c, 0) == id; });
}

int ChercheNoeudPropriete(const ListeNoeuds& liste, const std::string& objet, const std::string& idTexte,
                          const std::string& propriete)
{
    return cherche(liste, objet, propriete, [&idTexte](const std::string& c) { return c == idTexte; });
}
