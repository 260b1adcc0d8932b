// Defaults of the new devices, recipients, alarm rules, cash registers, plans, points and
// monitoring screens.
#include <algorithm>

#include "tests/libs/store/tables_vides.h"
#include "libs/store/nouveaux_enregistrements.h"

namespace {

// Checks what the Initialise functions write into a table record, given its index from 0, and
// which ids, codes and labels they choose. The tests reach the records through t and read them
// back by accessor or by raw byte offset. Where a choice depends on the neighbouring records, the
// test fills those and sets the table's count first, since only counted records take part.
class NouveauxEquipements : public TablesVides { };

TEST_F(NouveauxEquipements, DeviceInputsRaiseTheirAlarmOnAClosedContact)
{
    InitialisePeripherique(0);
    const ParametresPeripherique& p = t.ParametresPeripheriques[0];
    EXPECT_EQ(p.entierA(22795), 8);
    EXPECT_EQ(p.entierA(22799), 8);
    EXPECT_EQ(p.PortHttp(), 80);
    EXPECT_EQ(p.entierA(59), 0); // rows are counted from 1
    // Row ligne keeps its value at 59 + 24 * ligne, so rows 1 to 136 run from offset 83 to 3323.
    // The zeros expected at 59 and 3347 catch a loop that is one row off at either end.
    for (std::size_t ligne = 1; ligne <= 136; ++ligne)
        EXPECT_EQ(p.entierA(59 + 24 * ligne), 1) << ligne;
    EXPECT_EQ(p.entierA(59 + 24 * 137), 0);
}

TEST_F(NouveauxEquipements, RecipientAndAlarmRule)
{
    InitialiseDestinataire(0);
    const ParametresDestinataire& d = t.ParametresDestinataires[0];
    EXPECT_EQ(d.PortNotification(), 1);
    EXPECT_EQ(d.DureeImpulsionSortie(), 2);
    EXPECT_EQ(d.DureePreset(), 5);
    EXPECT_EQ(d.IdCameraPreset(), 0);

    InitialiseAlarme(0);
    const uint8_t* grille = t.ParametresAlarmes[0].octets() + 39;
    // The block covers 7 * 96 = 672 bytes, offsets 39 to 710, and the bytes just outside it, 38
    // and 711, must stay zero.
    EXPECT_EQ(std::count(grille, grille + 7 * 96, uint8_t(1)), 7 * 96);
    EXPECT_EQ(grille[-1], 0);
    EXPECT_EQ(grille[7 * 96], 0);
}

TEST_F(NouveauxEquipements, RegisterCodeIsTheSmallestFree)
{
    for (int32_t code : {4, 1, 2}) {
        ParametresCaisse& c = t.ParametresCaisses[std::size_t(t.NbCaisses++)];
        c.FixeId(t.NbCaisses);
        c.FixeCodeCaisse(code);
    }
    // Codes 4, 1 and 2 leave 3 as the lowest gap, whatever their order in the table. The returned
    // 4 is not the code.
    EXPECT_EQ(InitialiseCaisse(3), 4);
    EXPECT_EQ(t.ParametresCaisses[3].CodeCaisse(), 3);
    // Counting the new record puts codes 1 to 4 in use, so the next one is 5.
    t.NbCaisses = 4;
    InitialiseCaisse(4);
    EXPECT_EQ(t.ParametresCaisses[4].CodeCaisse(), 5);
}

TEST_F(NouveauxEquipements, ScreensOfAMonitoringRecord)
{
    t.NbMonitorings = 1;
    ParametresMonitoring& m = t.ParametresMonitorings[0];
    m.FixeNbEcrans(2);
    m.Ecran(0).FixeLibelle("ecran 1");
    m.Ecran(0).FixeId(7);
    m.Ecran(1).FixeLibelle("ECRAN 3");
    m.Ecran(1).FixeId(2);
    m.Ecran(3).FixeLibelle("ECRAN 2"); // beyond the screen count
    m.Ecran(3).FixeId(50);
    std::fill(m.Ecran(2).octets(), m.Ecran(2).octets() + 1059, uint8_t(0xAB));
    // The id is one above the highest counted id, 7, and the 50 of the uncounted screen is
    // ignored. The label takes the lowest free number without regard to case: "ecran 1" blocks 1,
    // and "ECRAN 2" is free because its holder is not counted.
    EXPECT_EQ(InitialiseEcran(0, 2), 8);
    EXPECT_EQ(m.Ecran(2).Libelle(), "ECRAN 2");
    EXPECT_EQ(m.Ecran(2).Id(), 8);
    // No byte of the old filling may survive, so the whole record has to be rewritten and not just
    // its named fields.
    EXPECT_EQ(std::count(m.Ecran(2).octets(), m.Ecran(2).octets() + 1059, uint8_t(0xAB)), 0);
    EXPECT_EQ(m.NbEcrans(), 2);
    EXPECT_EQ(m.Ecran(3).Id(), 50);
}

TEST_F(NouveauxEquipements, CameraCountsStartAtZero)
{
    // A leftover value makes the reset visible, as a zero already there would prove nothing.
    t.ParametresPlans[0].fixeEntierA(291, 9);
    InitialisePlan(0);
    EXPECT_EQ(t.ParametresPlans[0].entierA(291), 0);
    EXPECT_EQ(t.ParametresPlans[0].Id(), 1);
    InitialisePlaque(0);
    EXPECT_EQ(t.ParametresPlaques[0].Plaque(), "BDD_PLAQUE 1");
    InitialiseAcces(0);
    InitialiseMesure(0);
    InitialiseRecoFace(0);
    EXPECT_EQ(t.ParametresControlesAcces[0].Libelle(), "ACCES 1");
    EXPECT_EQ(t.ParametresMesures[0].Libelle(), "MESURES 1");
    EXPECT_EQ(t.ParametresRecoFaces[0].Libelle(), "RECO_FACE 1");
}

} // namespace
