// Through the real program: a plan alarm names the plan by its number in the viewer's plan table.
#include "programme_dispatch.h"

#include "libs/store/plans/numerotation_plans.h"

namespace {

using namespace zr8::test;

// Cameras 3 "Entree" and 7 "Parking" recorded, 5 "Quai" active but on no channel, 8 "Cour"
// inactive; device 9 "PORTE". The plans, and the place each takes in the viewer's table:
//   1 {Quai}                              1 (the dispatcher relays nothing of it)
//   2 {Cour}                              none
//   3 buttons only                        2 (nothing to relay)
//   4 output 3 and input 5 of PORTE       3
//   5 {Parking}                           4
class PlansDuVisualisateur : public ProgrammeDispatch {
protected:
    void SetUp() override
    {
        parametres.enregistreurs = {RecordEnregistreur(port, {3, 7})};
        parametres.cameras = {RecordCamera(3, "Entree"), RecordCamera(7, "Parking"), RecordCamera(5, "Quai"),
                              RecordCamera(8, "Cour", false)};
        parametres.peripheriques = {RecordPeripherique(9, "PORTE")};
        parametres.plans = {RecordPlan(1, {5}), RecordPlan(2, {8}), RecordPlan(3, {}, {}, {}, 2),
                            RecordPlan(4, {}, {{9, 5}}, {{9, 3}}), RecordPlan(5, {7})};
        parametres.Ecrit(Donnees());
        Lance();
    }
    DossierParametres parametres;
};

TEST_F(PlansDuVisualisateur, PlanAlarmsPostThePlanThatShowsTheInputNumberedAsTheViewerNumbersIt)
{
    // The viewer's numbering of the same files, every active camera admitted.
    const auto plans = Records<ParametresPlan>(parametres.plans);
    const auto cameras = Records<ParametresCamera>(parametres.cameras);
    const auto peripheriques = Records<ParametresPeripherique>(parametres.peripheriques);
    const auto numeros = NumerotePlans({plans, cameras, &peripheriques},
                                       [](const ParametresCamera& camera) { return camera.Active() != 0; });
    ASSERT_EQ(numeros, (std::vector<int32_t>{1, 0, 2, 3, 4}));

    struct Cas {
        std::string datagramme;
        std::vector<MessageRecu> attendus;
    };
    const Cas cas[] = {
        {"PLANio;ALARME;PORTE-5;", {Al(13, 3)}}, // the input the plan shows
        {"PLANio;ALARME;PORTE-3;", {}},          // an output of the plan is no input
        {"PLAN;ALARME;Parking;", {Al(12, 4)}},
        {"PLAN;ALARME;Quai;", {}},               // not recorded: not relayed
        {"PLAN;ALARME;Cour;", {}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Route(c.datagramme), c.attendus) << c.datagramme;
}

} // namespace
