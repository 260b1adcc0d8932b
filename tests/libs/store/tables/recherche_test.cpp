/*
 * Checks the searches that turn an id into a table index, and those that give the highest id of a
 * table. The tests fill the shared tables directly and set the counts by hand, because a search
 * looks only at records below the count, itself held within the capacity. The fixture empties the
 * tables around each test.
 */
#include <gtest/gtest.h>

#include "dossier_parametres.h"
#include "libs/store/tables/recherche.h"

class Recherche : public DossierParametres {};

TEST_F(Recherche, LookupGivesTheFirstUsedRecordWithTheId)
{
    TablesParametres& t = Tables();
    EXPECT_EQ(ChercheCamera(0), -1) << "empty table";
    // Id 7 stands at indexes 0 and 3, and the lower one wins. Ids 0 and -4 are found like the
    // others.
    const int32_t ids[] = {7, 0, 3, 7, -4};
    for (int i = 0; i < 5; ++i)
        t.ParametresCameras[i].FixeId(ids[i]);
    t.ParametresCameras[5].FixeId(11); // beyond the count
    t.NbCameras = 5;
    struct Cas {
        int32_t id;
        int32_t index;
    };
    for (Cas c : {Cas{7, 0}, Cas{3, 2}, Cas{0, 1}, Cas{-4, 4}, Cas{11, -1}, Cas{8, -1}})
        EXPECT_EQ(ChercheCamera(c.id), c.index) << c.id;
    EXPECT_EQ(CalculeIdMaxCameras(), 7);

    t.ParametresPlans[0].FixeId(5); // plans keep their id at the start of the record
    t.NbPlans = 1;
    EXPECT_EQ(CherchePlan(5), 0);
    EXPECT_EQ(t.ParametresPlans[0].octets()[0], 5);
}

TEST_F(Recherche, HighestIdIgnoresOrderAndNonPositiveIds)
{
    TablesParametres& t = Tables();
    EXPECT_EQ(CalculeIdMaxPlaques(), 0);
    t.ParametresPlaques[0].FixeId(3);
    t.ParametresPlaques[1].FixeId(7);
    t.NbPlaques = 2;
    EXPECT_EQ(CalculeIdMaxPlaques(), 7);
    std::swap(t.ParametresPlaques[0], t.ParametresPlaques[1]);
    EXPECT_EQ(CalculeIdMaxPlaques(), 7);

    // The maximum starts from 0, so a table holding only -9 gives 0.
    t.ParametresCaisses[0].FixeId(-9);
    t.NbCaisses = 1;
    EXPECT_EQ(CalculeIdMaxCaisses(), 0);

    t.NbAlarmes = 1000; // a count beyond the capacity is taken as the capacity
    t.ParametresAlarmes[99].FixeId(42);
    EXPECT_EQ(CalculeIdMaxAlarmes(), 42);
    EXPECT_EQ(ChercheAlarme(42), 99);
}

TEST_F(Recherche, ScreensAreThoseOfTheFirstMonitoringRecord)
{
    ParametresMonitoring& m = Tables().ParametresMonitorings[0];
    m.Ecran(0).FixeId(5);
    m.Ecran(1).FixeId(9);
    m.Ecran(2).FixeId(12); // beyond the screen count
    m.FixeNbEcrans(2);
    EXPECT_EQ(ChercheEcran(9), 1);
    EXPECT_EQ(ChercheEcran(12), -1);
    EXPECT_EQ(CalculeIdMaxEcrans(), 9);
    // A negative count reads as no screens, while 500 is cut to the real number of screens and so
    // reaches id 12 at index 2.
    m.FixeNbEcrans(-3);
    EXPECT_EQ(CalculeIdMaxEcrans(), 0);
    m.FixeNbEcrans(500);
    EXPECT_EQ(CalculeIdMaxEcrans(), 12);
}
