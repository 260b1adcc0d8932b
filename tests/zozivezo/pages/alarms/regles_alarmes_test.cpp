// The widget-free rules of the recipients and alarm-rule pages: list lines and lookups, the
// lists built from the tables, the working lists with their limits, and the rule's check as one
// table of cases.
#include <gtest/gtest.h>

#include "fixture_alarmes.h"
#include "platform/cp1252.h"
#include "tests/support/octets_enregistrement.h"
#include "zozivezo/pages/alarms/controles_alarmes.h"
#include "zozivezo/pages/alarms/lignes_listes.h"
#include "zozivezo/pages/alarms/liste_travail.h"
#include "zozivezo/pages/selections.h"

namespace {

using namespace zr8;
using namespace zr8::test;

// Fills the text with blanks up to 100 characters, the width of a list line's text. The text must
// not be longer than that: 100 - size() is unsigned and would wrap to a huge count, making the
// string constructor throw.
std::string blancs(std::string texte) { return texte + std::string(100 - texte.size(), ' '); }

TEST(LignesAlarmes, FormatsAndFieldsReadBack)
{
    // The text is padded to 100 characters, then each number follows a tab, with a blank before
    // the first tab. The numbers thus sit past the text in the same string and can be read back
    // from it.
    EXPECT_EQ(LigneId("CAM1", 10), blancs("CAM1") + " \t10");
    EXPECT_EQ(LigneSortie("x", 7, 3), blancs("x") + " \t7\t3");
    // The name is padded to a fixed width so that the second part lines up from line to line. The
    // number is right-aligned on three characters after a blank: 2 has three blanks before it, 12
    // on the next line has two.
    EXPECT_EQ(TexteSortie("PERIPH 1", 2), "PERIPH 1            , Sortie   2");
    EXPECT_EQ(TexteEntree("P", 12), "P                    " + ansi("Entrée") + "  12");
    EXPECT_EQ(Champ2(LigneSortie("a", 7, 3)), 7);
    EXPECT_EQ(Champ3(LigneSortie("a", 7, 3)), 3);
    EXPECT_EQ(Champ2(LigneListe("a", 8, 1)), 8) << "the picker's line has a blank after its number";
    EXPECT_EQ(Champ3(LigneId("a", 8)), 0) << "no third field";
    // A text longer than the width is kept whole: the numbers still follow it.
    EXPECT_EQ(Champ2(LigneId(std::string(120, 'L'), 4)), 4);
}

TEST(LignesAlarmes, LookupsGiveTheNoneLineWhenNoLineCarriesTheNumbers)
{
    // The none line must stand first, since index 0 is also the answer when nothing matches.
    // Device 7 appears twice, so only the pair of numbers tells its lines apart.
    const std::vector<std::string> sorties = {LigneSortie("Aucun", 0, 0), LigneSortie("a", 7, 1),
                                              LigneSortie("a", 7, 2), LigneSortie("b", 9, 1)};
    EXPECT_EQ(IndexLigne(sorties, 7, 2), 2);
    EXPECT_EQ(IndexLigne(sorties, 9, 1), 3);
    // Device 9 is in the list, but with output 1 only; one matching number is not enough and the
    // lookup falls back to 0.
    EXPECT_EQ(IndexLigne(sorties, 9, 2), 0);
    EXPECT_EQ(IndexLigne(sorties, 0, 0), 0);
    const std::vector<std::string> cameras = {LigneId("Aucun", 0), LigneId("CAM1", 10)};
    EXPECT_EQ(IndexLigne(cameras, 10), 1);
    EXPECT_EQ(IndexLigne(cameras, 55), 0);
}

// Fills the shared tables before each test with ids that do not rise with their places (5, 3, 8
// for the devices, 4, 2 for the recipients), so a list sorted by id would not pass for one in
// table order.
class ListesDesTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tables outlive a test, so they are emptied before filling as well as after: entries
        // left by another test would shift the line counts and indexes expected below.
        VideTables();
        PoseCamerasAlarmes(4, 2); // CAM3 and CAM4 on no channel
        // The arguments are the place in the table, the id, the name, the number of inputs and the
        // number of outputs: PORTE has two inputs and one output, HALL one input and two outputs.
        PosePeripherique(0, 5, "PORTE", 2, 1);
        PosePeripherique(1, 3, "HALL", 1, 2);
        PosePeripherique(2, 8, "ABIME", 2000000000, 2000000000); // damaged counts
        PoseDestinataire(0, 4, "Gardien");
        PoseDestinataire(1, 2, "Astreinte");
        PoseEcrans({{"ECRAN 1", 21}, {"Hall", 22}});
    }
    void TearDown() override { VideTables(); }
};

TEST_F(ListesDesTables, RecipientPageListsFollowTableOrderAfterTheirNoneLine)
{
    const auto sorties = LignesSortiesPeripheriques("Aucun");
    // One none line, one output of PORTE, two of HALL and 132 for ABIME, whose stored count of two
    // thousand million is cut to that bound: 136 lines.
    ASSERT_EQ(sorties.size(), 1u + 1 + 2 + 132);
    EXPECT_EQ(sorties[0], LigneSortie("Aucun", 0, 0));
    EXPECT_EQ(sorties[1], LigneSortie(TexteSortie("PORTE", 1), 5, 1));
    EXPECT_EQ(sorties[3], LigneSortie(TexteSortie("HALL", 2), 3, 2));
    EXPECT_EQ(sorties.back(), LigneSortie(TexteSortie("ABIME", 132), 8, 132)) << "a damaged count is bounded";
    const auto cameras = LignesCamerasSurVoie("Aucun");
    // CAM3 and CAM4 are in the table too but have no channel, so the list passes over them.
    EXPECT_EQ(cameras, (std::vector<std::string>{LigneId("Aucun", 0), LigneId("CAM1", 10), LigneId("CAM2", 11)}));
    EXPECT_EQ(LignesEcrans("Aucun"),
              (std::vector<std::string>{LigneId("Aucun", 0), LigneId("ECRAN 1", 21), LigneId("Hall", 22)}));
}

TEST_F(ListesDesTables, PickerLinesCarryTheirTwoNumbers)
{
    // Unlike the recipient page's lists, the pickers have no none line: index 0 is already a real
    // entry. Each camera line carries 1 as its second number.
    EXPECT_EQ(LignesSelecteurCameras(), (std::vector<std::string>{LigneListe("CAM1", 10, 1), LigneListe("CAM2", 11, 1)}));
    const auto entrees = LignesSelecteurEntrees();
    ASSERT_GE(entrees.size(), 3u);
    EXPECT_EQ(entrees[1], LigneListe(TexteEntree("PORTE", 2), 5, 2));
    EXPECT_EQ(entrees[2], LigneListe(TexteEntree("HALL", 1), 3, 1));
    // Two inputs of PORTE, one of HALL, then 136 for the damaged device: the bound for inputs is
    // not the 132 used for outputs.
    EXPECT_EQ(entrees.size(), 3u + 136);
    EXPECT_EQ(LignesSelecteurDestinataires(),
              (std::vector<std::string>{LigneListe("Gardien", 4, 0), LigneListe("Astreinte", 2, 0)}));
}

TEST(ListeTravail, AddsStopAtTheLimitAndSkipDuplicates)
{
    // The first two arguments are the capacity and the limit. The limit is one below the capacity,
    // so a full list still ends with an empty entry.
    ListeTravail l(100, 99, false);
    int compte = 0;
    for (int32_t id = 1; id <= 99; ++id)
        ASSERT_EQ(l.Ajoute({id, 0}, compte), ResultatAjout::Ajoute);
    EXPECT_EQ(l.Ajoute({5, 0}, compte), ResultatAjout::Limite) << "the limit is tested before the duplicate";
    EXPECT_EQ(compte, 99);
    EXPECT_EQ(l.Entrees()[99], EntreeListe{}) << "the 100th entry stays free";

    // With true as last argument, an entry is a duplicate only when both of its numbers match one
    // already held.
    ListeTravail paires(100, 99, true);
    compte = 0;
    EXPECT_EQ(paires.Ajoute({7, 1}, compte), ResultatAjout::Ajoute);
    EXPECT_EQ(paires.Ajoute({7, 2}, compte), ResultatAjout::Ajoute) << "another input of the same device";
    EXPECT_EQ(paires.Ajoute({7, 1}, compte), ResultatAjout::Doublon);
    EXPECT_EQ(compte, 2);

    ListeTravail destinataires(20, 19, false);
    // The count belongs to the caller and Ajoute raises it. Setting it to 18 on an empty list
    // shows that the limit is judged on this count, not on the entries held: the first add makes
    // 19, the second is refused.
    compte = 18;
    EXPECT_EQ(destinataires.Ajoute({1, 0}, compte), ResultatAjout::Ajoute);
    EXPECT_EQ(destinataires.Ajoute({2, 0}, compte), ResultatAjout::Limite);
}

TEST(ListeTravail, RemovalMovesLaterEntriesUpAndTheWriteIsPackedWithItsCount)
{
    ParametresAlarme r{};
    ListeTravail l(100, 99, true);
    int compte = 0;
    // The entries are {5, 15}, {6, 16} and {7, 17}; distinct second numbers show later that both
    // halves of a pair move together.
    for (int32_t id : {5, 6, 7})
        l.Ajoute({id, id + 10}, compte);
    l.Ecrit(r.ListeEntrees(), compte);
    EXPECT_FALSE(l.Differe(std::as_const(r).ListeEntrees()));
    // Retire counts its places from 1: 0 is refused, and Retire(1) takes away the first entry, {5,
    // 15}.
    EXPECT_FALSE(l.Retire(0));
    ASSERT_TRUE(l.Retire(1));
    EXPECT_TRUE(l.Differe(std::as_const(r).ListeEntrees()));
    // Retire does not change the caller's count, so the caller passes one less when writing. This
    // write must also blank the place left at the end, which still holds a pair from the first
    // write.
    l.Ecrit(r.ListeEntrees(), compte - 1);
    // The record is read as raw bytes to pin its layout. Pairs of two 4-byte integers start at
    // 1120, so 6 and 16 are the first pair, 1128 starts the second and 1136 the emptied third.
    const std::string octets(reinterpret_cast<const char*>(r.octets()), ParametresAlarme::Taille);
    EXPECT_EQ(LitEntier(octets, 1120), 6);
    EXPECT_EQ(LitEntier(octets, 1124), 16);
    EXPECT_EQ(LitEntier(octets, 1128), 7);
    EXPECT_EQ(LitEntier(octets, 1136), 0);
    EXPECT_EQ(LitEntier(octets, 1120 + 8 * 99), 0);
    EXPECT_EQ(LitEntier(octets, 2015), 2);
    EXPECT_EQ(LitEntier(octets, 2011), 0) << "the camera count is not touched";
}

// The rule's check: one case per step, each from a valid rule with one thing changed.
TEST(ControleAlarme, RefusalsComeInTheirOrder)
{
    // The rule being checked is the one at index 2, "Jour". Its own label is therefore allowed,
    // while "Nuit" at index 1 is the label that can clash.
    std::array<ParametresAlarme, 3> table{};
    table[0].FixeLibelle("ALARME 1");
    table[1].FixeLibelle("Nuit");
    table[2].FixeLibelle("Jour");
    SaisieAlarme valide;
    valide.DeclencheurCamera = true;
    valide.Action = true;
    valide.CamerasDeLaListe = true;
    valide.NbCameras = 2;
    valide.Libelle = "Jour";
    struct Cas {
        const char* nom;
        std::function<void(SaisieAlarme&)> change;
        RefusAlarme attendu;
    };
    // "no trigger" also drops the action, which shows that the trigger is tested before the
    // action. With input alarms on, an empty camera list is accepted, and the input list is then
    // the one that must not be empty.
    const Cas cas[] = {
        {"valid, its own label", [](SaisieAlarme&) {}, RefusAlarme::Aucun},
        {"no trigger", [](SaisieAlarme& s) { s.DeclencheurCamera = false; s.Action = false; }, RefusAlarme::SansDeclencheur},
        {"trigger only", [](SaisieAlarme& s) { s.Action = false; }, RefusAlarme::SansAction},
        {"system trigger only", [](SaisieAlarme& s) { s.DeclencheurCamera = false; s.SurAlarmeSysteme = true; },
         RefusAlarme::Aucun},
        {"empty camera list", [](SaisieAlarme& s) { s.NbCameras = 0; }, RefusAlarme::CamerasVides},
        {"every camera", [](SaisieAlarme& s) { s.NbCameras = 0; s.CamerasDeLaListe = false; }, RefusAlarme::Aucun},
        {"empty camera list with input alarms, every input",
         [](SaisieAlarme& s) { s.NbCameras = 0; s.SurAlarmeIo = true; }, RefusAlarme::Aucun},
        {"empty camera list with input alarms, empty input list",
         [](SaisieAlarme& s) { s.NbCameras = 0; s.SurAlarmeIo = true; s.EntreesDeLaListe = true; },
         RefusAlarme::EntreesVides},
        {"empty schedule", [](SaisieAlarme& s) { s.PlanningVide = true; }, RefusAlarme::PlanningVide},
        {"both screens", [](SaisieAlarme& s) { s.MonitoringPlan = s.MonitoringPleinEcran = true; },
         RefusAlarme::DeuxEcrans},
        {"mail without recipients", [](SaisieAlarme& s) { s.ActionAvecDestinataires = true; },
         RefusAlarme::SansDestinataire},
        {"mail to every recipient", [](SaisieAlarme& s) { s.ActionAvecDestinataires = s.TousDestinataires = true; },
         RefusAlarme::Aucun},
        {"mail to a listed recipient", [](SaisieAlarme& s) { s.ActionAvecDestinataires = true; s.NbDestinataires = 1; },
         RefusAlarme::Aucun},
        {"another rule's label but for case", [](SaisieAlarme& s) { s.Libelle = "NUIT"; }, RefusAlarme::LibelleDouble},
        {"empty label", [](SaisieAlarme& s) { s.Libelle.clear(); }, RefusAlarme::LibelleVide},
    };
    for (const Cas& c : cas) {
        // A fresh copy for each case keeps one case's change from reaching the next.
        SaisieAlarme s = valide;
        c.change(s);
        EXPECT_EQ(VerifieSaisieAlarme(table, 2, s), c.attendu) << c.nom;
    }
}

} // namespace
