// Through the real program: screen and plan alarms in both field orders, the settings program's
// own texts among them, each bringing up its screen or plan once; a name found nowhere brings up
// nothing and the dispatcher's journal names it.
#include "programme_dispatch.h"

#include "zozivezo/analysis/textes_evenements.h"

namespace {

using namespace zr8::test;

// Cameras 3 "Entree", 7 "Parking", 4 "PLAN", 6 "ECRAN" and 5 "XPLAN", all recorded; device 9
// "PORTE". Plans, numbered as the viewer numbers them: 1 {Parking}, 2 {Entree, input 2 of
// PORTE}, 3 {PLAN}, 4 {ECRAN}, 5 {XPLAN}.
class OrdreAlarmes : public ProgrammeDispatch {
protected:
    void SetUp() override
    {
        DossierParametres parametres;
        parametres.enregistreurs = {RecordEnregistreur(port, {3, 7, 4, 6, 5})};
        parametres.cameras = {RecordCamera(3, "Entree"), RecordCamera(7, "Parking"), RecordCamera(4, "PLAN"),
                              RecordCamera(6, "ECRAN"), RecordCamera(5, "XPLAN")};
        parametres.peripheriques = {RecordPeripherique(9, "PORTE")};
        parametres.plans = {RecordPlan(1, {7}), RecordPlan(2, {3}, {{9, 2}}), RecordPlan(3, {4}), RecordPlan(4, {6}),
                            RecordPlan(5, {5})};
        parametres.Ecrit(Donnees());
        Lance();
    }
};

struct CasOrdre {
    std::string datagramme;
    std::vector<MessageRecu> attendus;
};

TEST_F(OrdreAlarmes, ScreenAndPlanAlarmsInEitherOrderBringUpTheirScreenOrPlanOnce)
{
    const CasOrdre cas[] = {
        {TexteEcran("Entree"), {Al(11, 3)}}, // "ALARME;ECRAN;Entree;", as the settings program sends it
        {"ECRAN;ALARME;Entree;", {Al(11, 3)}},
        {TextePlan("Parking"), {Al(12, 1)}},
        {"PLAN;ALARME;Parking;", {Al(12, 1)}},
        {TextePlan("Entree"), {Al(12, 2)}},
        {"ALARME;PLANio;PORTE-2;", {Al(13, 2)}},
        {"PLANio;ALARME;PORTE-2;", {Al(13, 2)}},
        // Cameras named like the words are still found, in either order.
        {"ECRAN;ALARME;ECRAN;", {Al(11, 6)}},
        {TexteEcran("ECRAN"), {Al(11, 6)}},
        {"PLAN;ALARME;PLAN;", {Al(12, 3)}},
        {TextePlan("PLAN"), {Al(12, 3)}},
        // The other keyword inside the camera's name brings up nothing more.
        {TexteEcran("PLAN"), {Al(11, 4)}},
        {TextePlan("ECRAN"), {Al(12, 4)}},
        {"ECRAN;ALARME;PLAN;", {Al(11, 4)}},
        {"PLAN;ALARME;ECRAN;", {Al(12, 4)}},
        {"ECRAN;ALARME;XPLAN;", {Al(11, 5)}},
        {"PLANio;ALARME;PLAN;", {}}, // no input is named PLAN
        // A datagram that names both alarms outside the camera's name asks for both.
        {"ECRAN;PLAN;ALARME;Entree;", {Al(11, 3), Al(12, 2)}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Route(c.datagramme), c.attendus) << c.datagramme;
}

// A name found nowhere brings up nothing, whatever the cameras are named, and is journalled.
TEST_F(OrdreAlarmes, AnUnknownNameBringsUpNoCameraNamedLikeTheWord)
{
    const auto journal = [&] { return readFile(Racine() / "zr8_dis.log"); };
    const std::pair<std::string, std::string> cas[] = {
        {TexteEcran("Inconnue"), "Inconnue"},
        {TextePlan("Fantome"), "Fantome"},
        {"ALARME;PLANio;Absente;", "Absente"},
    };
    for (const auto& [datagramme, nom] : cas) {
        EXPECT_EQ(Route(datagramme), std::vector<MessageRecu>{}) << datagramme;
        EXPECT_NE(journal().find("\"" + nom + "\" introuvable"), std::string::npos) << datagramme << "\n" << journal();
    }
}

// On the single-site configuration (no camera named like a word).
TEST_F(MonoSite, AnAlarmOfAnUnknownNameBringsUpNothingAndTheJournalNamesIt)
{
    const auto journal = [&] { return readFile(Racine() / "zr8_dis.log"); };
    const std::pair<std::string, std::string> cas[] = {
        {TexteEcran("Inconnue"), "Inconnue"},
        {"ECRAN;ALARME;Absente;", "Absente"},
        {TextePlan("Fantome"), "Fantome"},
        {"PLAN;ALARME;Disparue;", "Disparue"},
        {"ALARME;PLANio;PORTE-7;", "PORTE-7"},
    };
    for (const auto& [datagramme, nom] : cas) {
        EXPECT_EQ(Route(datagramme), std::vector<MessageRecu>{}) << datagramme;
        EXPECT_NE(journal().find("\"" + nom + "\" introuvable"), std::string::npos) << datagramme << "\n" << journal();
    }
}

} // namespace
