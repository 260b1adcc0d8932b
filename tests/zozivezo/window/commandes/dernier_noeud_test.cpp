/*
 * Checks the search for the last tree node whose given column holds one of a kind's keywords, on a
 * small list built by hand, down to no match and an empty list.
 */
#include <gtest/gtest.h>

#include "zozivezo/window/commandes/genres_objets.h"

TEST(IndexDernierNoeud, LastMatchOfAnyKeywordInTheColumn)
{
    ListeNoeuds n;
    // Four nodes share ENVOIALARME, so a search on that word would give 3 for recipients too;
    // index 1 needs the kind's own column and keywords.
    n.Lignes = {NoeudArbre("Alarmes", "ENVOIALARME", "0", "ROOT"),
                NoeudArbre("Destinataires", "ENVOIALARME", "0", "DESTINATAIRES"),
                NoeudArbre("Actions", "ENVOIALARME", "0", "ACTIONS"),
                NoeudArbre("A1", "ENVOIALARME", "3", "ACTION"),
                NoeudArbre("Utilisateurs", "UTILISATEUR", "0", "ROOT")};
    const GenreObjet& d = GenreDestinataire();
    EXPECT_EQ(IndexDernierNoeud(n, d.ColonneDernier, d.MotsDernier), 1) << "the group node when no recipient";
    EXPECT_EQ(IndexDernierNoeud(n, GenreAlarme().ColonneDernier, GenreAlarme().MotsDernier), 3);
    EXPECT_EQ(IndexDernierNoeud(n, ColonneObjet, {"UTILISATEUR"}), 4);
    EXPECT_EQ(IndexDernierNoeud(n, ColonneObjet, {"CAMERA"}), -1);
    EXPECT_EQ(IndexDernierNoeud(ListeNoeuds{}, ColonneObjet, {"UTILISATEUR"}), -1);
}
