/*
 * Builds fixed-width text records for tree nodes, reads their columns back and finds a node by a
 * linear scan. NoeudArbre pads the four fields, and colonne cuts them out again at the same
 * offsets. Both public searches go through cherche and differ only in the test applied to the id
 * column.
 */
#include "zozivezo/window/logique/noeuds.h"

#include <cstdio>
#include <exception>
#include <string_view>

#include "libs/store/messages.h"
#include "platform/numbers.h"

namespace {

// Each start is the sum of the widths before it (100 + 20 + 20 = 140). Both arrays must agree with
// the paddings in NoeudArbre, or the columns are read shifted.
constexpr size_t DebutColonnes[] = {0, 100, 120, 140};
constexpr size_t LargeurColonnes[] = {100, 20, 20, 20};

std::string gauche(const std::string& texte, size_t largeur)
{
    return texte.size() >= largeur ? texte : texte + std::string(largeur - texte.size(), ' ');
}

bool blanc(char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x7f'; }

// A column of the record, trimmed, in place.
std::string_view colonne(std::string_view noeud, int c)
{
    // This test keeps substr from throwing on a short record; a column cut off by the end comes
    // back shortened.
    if (c < 0 || c > 3 || noeud.size() <= DebutColonnes[c])
        return {};
    std::string_view t = noeud.substr(DebutColonnes[c], LargeurColonnes[c]);
    while (!t.empty() && blanc(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && blanc(t.back()))
        t.remove_suffix(1);
    return t;
}

// Searches compare the columns in place: the tree holds thousands of nodes.
template <class Egal>
int cherche(const ListeNoeuds& liste, const std::string& objet, const std::string& propriete, Egal idEgal)
{
    // Root nodes carry the property "ROOT", so an empty property never means "any property".
    const std::string_view p = propriete.empty() ? std::string_view("ROOT") : std::string_view(propriete);
    for (size_t i = 0; i < liste.Lignes.size(); ++i) {
        const std::string& n = liste.Lignes[i];
        if (colonne(n, 1) == objet && colonne(n, 3) == p && idEgal(colonne(n, 2)))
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

std::string LitColonneTreeView(const std::string& noeud, int numero)
{
    try {
        // The view points into `noeud`, so the caller gets a copy.
        return std::string(colonne(noeud, numero));
    } catch (const std::exception& e) {
        JournaliseMessage(std::string("LitColonneTreeView : ") + e.what(), "LitColonneTreeView");
        return {};
    }
}

int ChercheNoeud(const ListeNoeuds& liste, const std::string& objet, int id, const std::string& propriete)
{
    return cherche(liste, objet, propriete,
                   [id](std::string_view c) { return zr8::parseInt32(c).value_or(0) == id; });
}

int ChercheNoeudPropriete(const ListeNoeuds& liste, const std::string& objet, const std::string& idTexte,
                          const std::string& propriete)
{
    return cherche(liste, objet, propriete, [&idTexte](std::string_view c) { return c == idTexte; });
}
