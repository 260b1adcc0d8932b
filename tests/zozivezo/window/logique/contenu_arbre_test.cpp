/*
 * Checks the tree's content as plain data, without a widget. ContenuArbre turns the tables, the
 * program settings and the marker flag into a flat vector of branches, where Parent is the index
 * of another entry in the same vector. Each branch carries its record as a text with fixed columns
 * for label, object, id and property, which LitColonneTreeView reads back and ChercheNoeud
 * searches. The helpers below refill the global tables, then find branches by parent, by label or
 * by record.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "configuration_arbre.h"
#include "platform/cp1252.h"
#include "zozivezo/window/logique/contenu_arbre.h"
#include "zozivezo/window/logique/noeuds.h"

namespace {

// Resets and refills the global tables on each call, so a test may call it repeatedly and start
// from the same configuration. ContenuArbre reads the settings passed here and not those in
// Etat().
std::vector<BrancheArbre> contenu(bool varnok = false, ReglagesProgramme r = {})
{
    zr8::test::ConfigurationArbre();
    return ContenuArbre(Tables(), r, varnok);
}

// Keeps the order of the branches, so an index found in the list is also valid in the vector.
ListeNoeuds liste(const std::vector<BrancheArbre>& b)
{
    ListeNoeuds l;
    for (const BrancheArbre& n : b)
        l.Lignes.push_back(n.Noeud);
    return l;
}

// Returns the direct children only, in tree order; the tests rely on that order when they pick a
// child by position.
std::vector<int> enfants(const std::vector<BrancheArbre>& b, int parent)
{
    std::vector<int> e;
    for (size_t i = 0; i < b.size(); ++i)
        if (b[i].Parent == parent)
            e.push_back(int(i));
    return e;
}

// Returns the first match or -1. Labels need not be unique in the tree, so it suits only texts
// such as camera names that occur once in the configuration.
int trouve(const std::vector<BrancheArbre>& b, const std::string& libelle)
{
    for (size_t i = 0; i < b.size(); ++i)
        if (LitColonneTreeView(b[i].Noeud, 0) == libelle)
            return int(i);
    return -1;
}

} // namespace

TEST(NoeudArbre, FixedColumnsAndTheirReading)
{
    const std::string n = NoeudArbre("Caméra 1", "CAMERA", "5", "SETUP");
    // The label is padded to 100 characters and the other three columns take 60 together, hence
    // 160.
    ASSERT_EQ(n.size(), 160u);
    EXPECT_EQ(LitColonneTreeView(n, 0), "Caméra 1");
    EXPECT_EQ(LitColonneTreeView(n, 1), "CAMERA");
    EXPECT_EQ(LitColonneTreeView(n, 2), "5");
    EXPECT_EQ(LitColonneTreeView(n, 3), "SETUP");
    // A label that is just "0" is shown as asterisks. The user in the configuration has "0" as
    // login, so the same rule applies to its node.
    EXPECT_EQ(LitColonneTreeView(NoeudArbre("0", "X", "1", "Y"), 0), "****");
    EXPECT_EQ(LitColonneTreeView("Racine", 0), "Racine");
    EXPECT_EQ(LitColonneTreeView("Racine", 1), "") << "columns past the end read empty";
    EXPECT_EQ(LitColonneTreeView(n, 4), "");
    // 120 + 60 = 180: the longer label pushes the later columns past their fixed places, so
    // whoever builds a record has to cut the label first if the columns are to be read back.
    EXPECT_EQ(NoeudArbre(std::string(120, 'a'), "O", "1", "P").size(), 180u) << "a long label is not cut";
    EXPECT_EQ(LitColonneTreeView(NoeudArbre("x", "CAMERA", "7\t2", "PRESET"), 2), "7\t2");
}

TEST(ContenuArbre, CamerasHaveSevenOrTenChildrenAndPtzRounds)
{
    const auto b = contenu();
    const int fixe = trouve(b, "ENTREE"), ptz = trouve(b, "PARKING");
    ASSERT_GE(fixe, 0);
    ASSERT_GE(ptz, 0);
    EXPECT_EQ(enfants(b, fixe).size(), 7u);
    const auto e = enfants(b, ptz);
    ASSERT_EQ(e.size(), 10u);
    const std::vector<std::string> proprietes = {"SETUP",  "SENSOR", "CIRCULATION", "OBJET",        "LEC_PLAQUE",
                                                 "TRACKING", "PLANNING", "RONDE", "PLANNING_PTZ", "RACCOURCI"};
    for (size_t i = 0; i < e.size(); ++i)
        EXPECT_EQ(LitColonneTreeView(b[size_t(e[i])].Noeud, 3), proprietes[i]);
    // The eighth child is RONDE in the list above, and it is the parent of the rounds.
    const auto rondes = enfants(b, e[7]);
    ASSERT_EQ(rondes.size(), 4u);
    for (int r = 0; r < 4; ++r) {
        const std::string& n = b[size_t(rondes[size_t(r)])].Noeud;
        EXPECT_EQ(LitColonneTreeView(n, 0), "L232 " + std::to_string(r + 1));
        // The caption counts rounds from 1 and the id from 0: the third round reads "L232 3" and
        // has the id "7\t2", the camera and the round separated by a tab.
        EXPECT_EQ(LitColonneTreeView(n, 2), "7\t" + std::to_string(r));
        EXPECT_EQ(LitColonneTreeView(n, 3), "PRESET");
    }
}

TEST(ContenuArbre, MarkerFileDropsPlateCashAndAccessGroups)
{
    for (bool varnok : {false, true}) {
        const auto b = contenu(varnok);
        const auto l = liste(b);
        EXPECT_EQ(ChercheNoeud(l, "BDD_PLAQUE", 0, "ROOT") >= 0, !varnok);
        EXPECT_EQ(ChercheNoeud(l, "CAISSE", 0, "ROOT") >= 0, !varnok);
        EXPECT_EQ(ChercheNoeud(l, "ACCES", 0, "ROOT") >= 0, !varnok);
        const int mesures = ChercheNoeud(l, "MESURES", 0, "ROOT");
        ASSERT_GE(mesures, 0);
        // Measuring points take the language table's caption; the marker file's events keep theirs.
        EXPECT_EQ(LitColonneTreeView(b[size_t(mesures)].Noeud, 0), varnok ? zr8::ansi("Evénements") : "L399");
    }
}

TEST(ContenuArbre, RootToolsUsersScreensAndShellLinks)
{
    ReglagesProgramme r;
    r.CommandesShell[0] = {"Notes", "mousepad \"/tmp/a b.txt\""};
    r.CommandesShell[1] = {std::string(120, 'c'), "true"};
    r.NbCommandesShell = 2;
    const auto b = contenu(false, r);
    // Without the padded columns, reading the object, id or property of the root gives an empty
    // text.
    EXPECT_EQ(b[0].Noeud, "L36") << "the root's record is its bare label";
    EXPECT_TRUE(b[0].Deplie);
    EXPECT_EQ(b[0].Icone, 13);
    const auto l = liste(b);
    EXPECT_EQ(LitColonneTreeView(l.Lignes[size_t(ChercheNoeud(l, "UTILISATEUR", 1, "SETUP"))], 0), "****");
    const int shell1 = ChercheNoeud(l, "LIENS", 0, "SHELL01"), shell2 = ChercheNoeud(l, "LIENS", 0, "SHELL02");
    ASSERT_GE(shell1, 0);
    EXPECT_EQ(b[size_t(shell1)].Icone, 37);
    // The caption set above has 120 characters. Were it not cut, the property column would be read
    // from the wrong place and SHELL02 would not be found.
    EXPECT_EQ(LitColonneTreeView(b[size_t(shell2)].Noeud, 3), "SHELL02") << "a long caption is cut to 100";
    // A screen's id joins the monitoring record 3 and the screen 12, so it has to be searched as
    // text. ChercheNoeud takes a number and cannot find it.
    const int ecran = ChercheNoeudPropriete(l, "MONITORING", "3\t12", "ECRAN");
    ASSERT_GE(ecran, 0);
    // The configuration gives this screen layout code 2, so 14 + 2 = 16.
    EXPECT_EQ(b[size_t(ecran)].Icone, 16) << "14 + the layout code";
    EXPECT_EQ(ChercheNoeud(l, "MONITORING", 3, "ECRAN"), -1) << "the compound id reads as 0";
    EXPECT_TRUE(b[size_t(ChercheNoeud(l, "CAMERA", 0, "ROOT"))].Deplie);
}

TEST(ChercheNoeud, EmptyPropertyMeansTheGroupNode)
{
    const auto l = liste(contenu());
    // An empty property stands for ROOT. Camera 5 has no ROOT record, only the group with id 0 has
    // one, so the first search fails and the one for id 0 finds the group.
    EXPECT_EQ(ChercheNoeud(l, "CAMERA", 5, ""), -1);
    const int setup = ChercheNoeud(l, "CAMERA", 5, "SETUP");
    ASSERT_GE(setup, 0);
    EXPECT_EQ(LitColonneTreeView(l.Lignes[size_t(setup)], 0), "L2");
    EXPECT_EQ(ChercheNoeud(l, "CAMERA", 0, ""), ChercheNoeud(l, "CAMERA", 0, "ROOT"));
    // Rounds 0 and 3 are three entries apart, so the four rounds follow each other directly in the
    // list.
    EXPECT_EQ(ChercheNoeudPropriete(l, "CAMERA", "7\t3", "PRESET") - ChercheNoeudPropriete(l, "CAMERA", "7\t0", "PRESET"), 3);
}

TEST(ContenuArbre, BackupAndRestoreSitInTheToolsGroupBesideTheHolidays)
{
    const auto b = contenu();
    const auto l = liste(b);
    const int ferie = ChercheNoeud(l, "FERIE", 0, "SETUP");
    const int backup = ChercheNoeud(l, "BACKUP", 0, "SETUP"), restore = ChercheNoeud(l, "RESTORE", 0, "SETUP");
    ASSERT_GE(ferie, 0);
    // The indexes fix the order within the group: holidays, backup, restore, then the browser
    // link. A node inserted between them shifts the later ones and breaks these checks.
    EXPECT_EQ(backup, ferie + 1);
    EXPECT_EQ(restore, ferie + 2);
    EXPECT_EQ(ChercheNoeud(l, "LIENS", 0, "NAVIGATEUR"), ferie + 3);
    for (int n : {backup, restore})
        EXPECT_EQ(b[size_t(n)].Parent, b[size_t(ferie)].Parent) << "the tools group";
    EXPECT_EQ(LitColonneTreeView(b[size_t(backup)].Noeud, 0), "L50");
    EXPECT_EQ(LitColonneTreeView(b[size_t(restore)].Noeud, 0), "L51");
    EXPECT_EQ(b[size_t(backup)].Icone, 46);
    EXPECT_EQ(b[size_t(restore)].Icone, 47);
}
