// The control queries' texts as the viewer writes them and as the recorder reads them back.
#include <gtest/gtest.h>

#include "libs/recordings/requetes_controle.h"

namespace {

using G = GenreControle;
using Etat = RequeteControle::Etat;

TEST(RequetesControle, TextsByteForByteWithTheirWidths)
{
    const std::string racine(250, 'r'), filtre(60, 'f'), nom(40, 'n');
    struct Cas {
        G genre;
        std::vector<ChampControle> champs;
        std::string texte;
    } cas[] = {
        {G::AlarmesHeure, {"c:\\rec\\CAM1", "14-12-2026", 10, 2}, "MAGNETO;AL_HEURE;c:\\rec\\CAM1;14-12-2026;10;2;"},
        {G::Alarmes24Heures, {"r", "14-12-2026", 1}, "MAGNETO;AL_24HEURE;r;14-12-2026;1;"},
        {G::AlarmesMinutes, {"r", "d", 7, 2, 1}, "MAGNETO;AL_60MINUTE;r;d;7;2;1;"},
        {G::AlarmeMinute, {"r", "d", 7, 59, 0, 0}, "MAGNETO;AL_MINUTE;r;d;7;59;0;0;"},
        {G::DensiteMinute, {"r", "d", 0, 1}, "MAGNETO;DENS_MINUTE;r;d;0;1;"},
        {G::ComptageMinute, {"r", "d", 23, 0}, "MAGNETO;CDP_MINUTE;r;d;23;0;"},
        {G::PlaqueMinute, {racine, "d", 1, 2, filtre}, "MAGNETO;PLQ_MINUTE;" + racine.substr(0, 200) + ";d;1;2;" + filtre.substr(0, 50) + ";"},
        {G::VisageMinute, {"r", std::string(25, 'd'), 1, 2, ""}, "MAGNETO;FACE_MINUTE;r;" + std::string(20, 'd') + ";1;2;;"},
        {G::AlarmesJournee, {"r", "d", 2, nom}, "MAGNETO;AL_JOURNEE;r;d;2;" + nom.substr(0, 30) + ";"},
        {G::JourneePlaques, {"r", "d", "CAM1", "AB"}, "MAGNETO;PLQ_JOURNEE;r;d;CAM1;AB;"},
        {G::JourneeVisages, {"r", "d", "CAM1", ""}, "MAGNETO;FACE_JOURNEE;r;d;CAM1;;"},
        // A typed filter cannot end its field early and add a query of its own.
        {G::PlaqueMinute, {"r", "d", 1, 2, "AB;MAGNETO;AL_HEURE;r;d;1;2;"}, "MAGNETO;PLQ_MINUTE;r;d;1;2;ABMAGNETOAL_HEURErd12;"},
        {G::RecapCaisse, {nom, 46000, 46001, 3}, "MAGNETO;RECAP_CAISSE;" + nom.substr(0, 30) + ";46000;46001;3;"},
        {G::RecapControleAcces, {"CAM1", 46000, 46000}, "MAGNETO;RECAP_AXC;CAM1;46000;46000;"},
        {G::RecapCrd, {"CAM1", "14-12-2026", 10, 5}, "MAGNETO;RECAP_CRD;CAM1;14-12-2026;10;5;"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(TexteControle(c.genre, c.champs), c.texte);
        const auto lue = AnalyseRequeteControle(c.texte, false);
        ASSERT_TRUE(lue) << c.texte;
        EXPECT_EQ(lue->etat, Etat::Complete) << c.texte;
        EXPECT_EQ(lue->genre, c.genre);
        EXPECT_EQ(lue->longueur, c.texte.size());
        EXPECT_EQ(lue->champs.size(), c.champs.size());
    }
}

TEST(RequetesControle, TheRecorderReadsQueriesAsTheyCome)
{
    const std::string q1 = "MAGNETO;AL_MINUTE;c:\\r;14-12-2026;10;5;2;1;";
    const std::string q2 = "MAGNETO;DENS_MINUTE;c:\\r;14-12-2026;10;5;";
    // Two queries in one read: the first is taken, its length tells where the second begins.
    const auto deux = AnalyseRequeteControle(q1 + q2, false);
    ASSERT_TRUE(deux && deux->etat == Etat::Complete);
    EXPECT_EQ(deux->longueur, q1.size());
    EXPECT_EQ(deux->Nombre(3), 5);
    EXPECT_EQ(deux->champs[0], "c:\\r");
    // Every cut of a query waits for the rest; once nothing more comes it is rejected.
    for (std::size_t n = 1; n < q1.size(); ++n) {
        const auto partielle = AnalyseRequeteControle(q1.substr(0, n), false);
        ASSERT_TRUE(partielle) << n;
        EXPECT_EQ(partielle->etat, Etat::Incomplete) << n;
    }
    EXPECT_EQ(AnalyseRequeteControle(q1.substr(0, q1.size() - 1), true)->etat, Etat::Rejetee);
    const std::string refusees[] = {
        "MAGNETO;AL_HEURE;r;14-12-2026;dix;2;",                    // a number that is none
        "MAGNETO;AL_HEURE;" + std::string(201, 'r') + ";d;1;2;",   // a root over its width
        "MAGNETO;AL_HEURE;" + std::string(300, 'r'),               // still no ';' past the width
        "MAGNETO;AL_HEURE;r;d;99999999999;2;",                     // beyond 32 bits
    };
    for (const std::string& texte : refusees)
        EXPECT_EQ(AnalyseRequeteControle(texte, false)->etat, Etat::Rejetee) << texte;
    EXPECT_FALSE(AnalyseRequeteControle("MAGNETO;FICHIER;c:\\x;", false));
    EXPECT_FALSE(AnalyseRequeteControle("XNC;CAM1;", false));
}

} // namespace
