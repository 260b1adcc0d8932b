// The checks as the loaders run them: on a slot of the tables, marking the configuration modified.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "libs/store/tables/controles_chargement.h"
#include "libs/store/tables/tables_parametres.h"

using namespace fixtures;

namespace {

// Runs the checks through the table that the loaders call, ControlesChargement(), instead of
// calling the corrections directly. InstalleCorrections fills that table; each check takes a slot
// index, corrects the record in place, returns whether a change counts and then sets
// ConfigModifiee. Tables and checks are global, so both are reset around each test, and a test
// must clear ConfigModifiee itself before watching it again.
class CorrectionsTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        VideTables();
        InstalleCorrections([] { return AdresseLocale; });
    }
    void TearDown() override
    {
        ControlesChargement() = ControlesParametres{};
        VideTables();
    }
};

// In slot `index`: an in-range record stays byte for byte and leaves ConfigModifiee alone; the
// same record with one field out of range is corrected and sets it.
template <class R, std::size_t C>
void verifieControle(std::array<R, C>& table, int32_t index, const ControleEnregistrement& controle,
                     std::size_t offsetHorsBornes, int32_t valeurHorsBornes)
{
    SCOPED_TRACE(testing::Message() << R::Taille << "-byte record in slot " << index);
    // Calling an empty std::function would throw, so a check that was not installed stops here
    // with a clear failure.
    ASSERT_TRUE(controle);
    R& place = table[std::size_t(index)];
    place = valide<R>();
    fixeEntier(place, 4, index + 1); // the recorder's id is its slot + 1
    // Copied after the id is set, so the comparison below covers the whole record as the check
    // receives it.
    const R avant = place;
    Tables().ConfigModifiee = 0;
    EXPECT_FALSE(controle(index));
    EXPECT_EQ(octetsChanges(avant, place), std::vector<std::size_t>{});
    EXPECT_EQ(Tables().ConfigModifiee.load(), 0);

    // One integer is changed in a record that has just passed, so the true result and the flag can
    // only come from this field.
    fixeEntier(place, offsetHorsBornes, valeurHorsBornes);
    EXPECT_TRUE(controle(index));
    EXPECT_EQ(Tables().ConfigModifiee.load(), 1);
}

} // namespace

TEST_F(CorrectionsTables, InRangeRecordsStayAndCorrectionsMarkTheConfiguration)
{
    TablesParametres& t = Tables();
    const ControlesParametres& c = ControlesChargement();
    verifieControle(t.ParametresEnregistreurs, 0, c.Enregistreur, 2747, 0);
    verifieControle(t.ParametresCameras, 5, c.Camera, 134, -5);
    verifieControle(t.ParametresTransmetteurs, 0, c.Transmetteur, 1047, 5000);
    verifieControle(t.ParametresMonitorings, 0, c.Monitoring, 19, 70000);
    verifieControle(t.ParametresDestinataires, 99, c.Destinataire, 364, 0);
    verifieControle(t.ParametresPeripheriques, 3, c.Peripherique, 22807, 0);

    // Alarm rules: an "all cameras" rule with a listed camera.
    t.ParametresAlarmes[0] = ParametresAlarme{};
    // This rule depends on two fields together, the flag and a listed id, so verifieControle,
    // which changes a single integer, can't test it. The zeroed record must pass first.
    t.ConfigModifiee = 0;
    EXPECT_FALSE(c.Alarme(0));
    EXPECT_EQ(t.ConfigModifiee.load(), 0);
    t.ParametresAlarmes[0].FixeToutesCameras(1);
    t.ParametresAlarmes[0].FixeIdsCameras(0, 3);
    EXPECT_TRUE(c.Alarme(0));
    EXPECT_EQ(t.ConfigModifiee.load(), 1);
}

TEST_F(CorrectionsTables, CorrectionsThatDoNotMarkTheConfiguration)
{
    TablesParametres& t = Tables();
    t.ParametresEnregistreurs[0] = valide<ParametresEnregistreur>();
    t.ParametresEnregistreurs[0].FixeId(7);
    t.ParametresMonitorings[0] = valide<ParametresMonitoring>();
    t.ParametresMonitorings[0].FixeNbEcrans(2);
    // The second of two counted screens loses its id, which the check must replace without
    // reporting a change.
    t.ParametresMonitorings[0].Ecran(1).FixeId(0);
    t.ConfigModifiee = 0;

    EXPECT_FALSE(ControlesChargement().Enregistreur(0));
    EXPECT_FALSE(ControlesChargement().Monitoring(0));
    EXPECT_EQ(t.ParametresEnregistreurs[0].Id(), 1);
    // The first screen's id comes from the byte pattern, so only the order is compared: a new id
    // is above the highest in use.
    EXPECT_GT(t.ParametresMonitorings[0].Ecran(1).Id(), t.ParametresMonitorings[0].Ecran(0).Id());
    EXPECT_EQ(t.ConfigModifiee.load(), 0);
}

TEST_F(CorrectionsTables, TheRecorderCheckReadsThePcAddressWhenItRuns)
{
    std::string adresse = "10.0.0.1";
    // The lambda captures by reference and the address changes after installation. A check that
    // had kept the address from installation time would write 10.0.0.1.
    InstalleCorrections([&] { return adresse; });
    adresse = "10.0.0.9";
    EXPECT_TRUE(ControlesChargement().Enregistreur(0)); // a record of zeros
    EXPECT_EQ(Tables().ParametresEnregistreurs[0].AdresseServeur(), "10.0.0.9");
    EXPECT_EQ(Tables().ParametresEnregistreurs[0].AdresseGestionAlarmes(), "10.0.0.9");
    EXPECT_EQ(Tables().ConfigModifiee.load(), 1);
}

TEST_F(CorrectionsTables, TablesWithoutCorrectionAndSlotsOutsideATable)
{
    TablesParametres& t = Tables();
    const ControlesParametres& c = ControlesChargement();
    // The raw pattern is stored without any correction, so a check that touched this record would
    // show in the comparison.
    t.ParametresUtilisateurs[0] = motif<ParametresUtilisateur>();
    const ParametresUtilisateur avant = t.ParametresUtilisateurs[0];
    for (const ControleEnregistrement* vide : {&c.Plan, &c.Ferie, &c.Utilisateur, &c.Caisse, &c.Plaque, &c.Acces,
                                               &c.Mesure, &c.RecoFace, &c.Telecommande}) {
        // These tables still need a callable check: one that changes nothing and returns false.
        ASSERT_TRUE(*vide);
        EXPECT_FALSE((*vide)(0));
    }
    EXPECT_TRUE(t.ParametresUtilisateurs[0] == avant);
    // Indexes outside a table, on either side, must give false and leave the flag alone. The
    // recorder table has no slot 1.
    EXPECT_FALSE(c.Camera(120));
    EXPECT_FALSE(c.Camera(-1));
    EXPECT_FALSE(c.Enregistreur(1));
    EXPECT_EQ(t.ConfigModifiee.load(), 0);
}
