// The integrity run on tables filled byte by byte: one case per kind of broken reference, with
// the repaired bytes and the counters.
#include <gtest/gtest.h>

#include "tests/libs/store/chargement/octets_test.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/temp_folder.h"
#include "libs/store/chargement/etat_chargement.h"
#include "libs/store/chargement/integrite.h"
#include "libs/store/etat_programme.h"
#include "libs/store/tables/tables_parametres.h"

using zr8::test::Octets;
using zr8::test::octetsDe;

namespace {

// Works on the shared tables from Tables() and the counters from Chargement(), so both are reset
// before a case and the tables are emptied again after it. A case writes raw records into slots,
// raises the matching count, calls VerifieIntegrite() and compares whole records, so a stray write
// to a byte that should stay as loaded also fails.
class Integrite : public ::testing::Test {
protected:
    Integrite() : racine_("ZR8_ROOT", dossier_.path().string())
    {
        Etat().NomProgramme = "zozivezo";
        VideTables();
        // The correction counters are shared state: without this reset a case would start from the
        // repairs of one run earlier in the same process.
        Chargement() = ValeursChargement{};
    }
    ~Integrite() override { VideTables(); }

    TablesParametres& t = Tables();

    static Octets camera(int32_t id) { return Octets(15928).entier(4, id).texte(8, "CAM" + std::to_string(id)); }
    static Octets peripherique(int32_t id, int32_t entrees, int32_t sorties)
    {
        // The two counts are the highest input and output numbers that a reference to this device
        // may name: with 4 inputs, input 4 is valid and input 5 is not.
        return Octets(27803).entier(4, id).entier(22795, entrees).entier(22799, sorties);
    }
    void ajouteCameras(std::initializer_list<int32_t> ids)
    {
        for (int32_t id : ids)
            camera(id).place(t.ParametresCameras[std::size_t(t.NbCameras++)]);
    }
    void ajoutePeripherique(int32_t id, int32_t entrees, int32_t sorties)
    {
        peripherique(id, entrees, sorties).place(t.ParametresPeripheriques[std::size_t(t.NbPeripheriques++)]);
    }
    void ajouteEnregistreur1()
    {
        // Fills slot 0 and sets the count to 1 instead of appending, so a second recorder has to
        // be added after this call.
        Octets(7805).entier(4, 1).entier(79, 120).place(t.ParametresEnregistreurs[0]);
        t.NbEnregistreurs = 1;
    }
    int32_t corrections(GroupeIntegrite g) const { return Chargement().CorrectionsIntegrite[g]; }
    // Sums the counters of every group, so that a case can show that no other group counted a
    // repair.
    int32_t totalCorrections() const
    {
        int32_t n = 0;
        for (int32_t c : Chargement().CorrectionsIntegrite)
            n += c;
        return n;
    }

private:
    // Must stay declared before racine_: members are initialised in declaration order, and racine_
    // takes its path from this folder.
    zr8::test::TempFolder dossier_;
    zr8::test::ScopedEnv racine_;
};

} // namespace

TEST_F(Integrite, RecorderChannelsNamingDeletedCamerasAreFreedBeyondTheCountToo)
{
    ajouteCameras({1, 2});
    // The channel count is 40, but the camera ids at 83 + 4 * channel are examined up to channel
    // 119. Channels 5 and 119 name missing cameras 3 and 9 and are freed, channel 50 keeps camera
    // 2, and the negative id on channel 7 is left alone.
    Octets r = Octets(7805).entier(4, 1).entier(79, 40).entier(83 + 4 * 0, 1).entier(83 + 4 * 5, 3)
                   .entier(83 + 4 * 50, 2).entier(83 + 4 * 119, 9).entier(83 + 4 * 7, -4).remplit(2483, 5, 'x');
    r.place(t.ParametresEnregistreurs[0]);
    t.NbEnregistreurs = 1;

    // The result is false as soon as one reference had to be repaired; ConfigModifiee then goes to
    // 1.
    EXPECT_FALSE(VerifieIntegrite());
    EXPECT_EQ(octetsDe(t.ParametresEnregistreurs[0]), r.entier(83 + 4 * 5, 0).entier(83 + 4 * 119, 0).octets());
    EXPECT_EQ(corrections(GroupeEnregistreurs), 2);
    EXPECT_EQ(totalCorrections(), 2);
    EXPECT_EQ(t.ConfigModifiee.load(), 1);
}

TEST_F(Integrite, UserRightsRowsOfDeletedCamerasAreRemovedFromTheList)
{
    ajouteCameras({1, 2, 3});
    // A rights row is 28 bytes: the camera id, then 24 bytes that must travel with it when the row
    // moves up.
    auto ligne = [](std::size_t i) { return 73 + 28 * i; };
    Octets u = Octets(7873).entier(4, 11).texte(8, "dupont");
    Octets attendu = Octets(7873).entier(4, 11).texte(8, "dupont");
    std::size_t suivante = 0;
    for (std::size_t i = 0; i < 100; ++i) {
        // Rows 1, 98 and 99 get ids 8, 105 and 106, which no camera has. This covers a gap in the
        // middle, where row 2 moves into slot 1, and two neighbouring removals at the very end of
        // the list.
        const bool supprimee = i == 1 || i >= 98;
        const int32_t camera = supprimee ? int32_t(7 + i) : int32_t(i % 3 + 1);
        // The filler differs from row to row, so an id that ends up beside the bytes of another
        // row is detected.
        u.entier(ligne(i), camera).remplit(ligne(i) + 4, 24, char(i + 1));
        if (!supprimee) {
            attendu.entier(ligne(suivante), camera).remplit(ligne(suivante) + 4, 24, char(i + 1));
            ++suivante;
        }
    }
    u.place(t.ParametresUtilisateurs[0]);
    t.NbUtilisateurs = 1;

    EXPECT_FALSE(VerifieIntegrite());
    EXPECT_EQ(suivante, 97u);
    EXPECT_EQ(octetsDe(t.ParametresUtilisateurs[0]), attendu.octets()); // the last three rows are zero bytes
    EXPECT_EQ(corrections(GroupeUtilisateurs), 3);
}

TEST_F(Integrite, PlanIconsLoseMissingReferencesMoveUpAndAreCounted)
{
    ajouteEnregistreur1();
    ajouteCameras({5});
    ajoutePeripherique(3, 4, 2);
    // In the three icon lists, the int32 at +8 is the camera or device id and the one at +12 the
    // recorder, output or input number. The count of a list sits in the four bytes just before its
    // first icon, for example 291 for the list at 295.
    auto cam = [](std::size_t i) { return 295 + 36 * i; };
    auto cmd = [](std::size_t i) { return 875 + 41 * i; };
    auto etat = [](std::size_t i) { return 1535 + 36 * i; };
    Octets p = Octets(5871).entier(0, 40).texte(4, "Hall");
    // Camera icons: two on a deleted recorder, one valid with its position bytes, one of a
    // deleted camera; the count says 5.
    p.entier(cam(0) + 8, 5).entier(cam(0) + 12, 9).entier(cam(1) + 8, 5).entier(cam(1) + 12, 9);
    p.entier(cam(2), 120).entier(cam(2) + 4, 80).entier(cam(2) + 8, 5).entier(cam(2) + 12, 1).remplit(cam(2) + 16, 20, 'c');
    p.entier(cam(4) + 8, 6).entier(cam(4) + 12, 1).entier(291, 5);
    // Command icons: an output above the device's 2, a deleted device, a valid one.
    p.entier(cmd(0) + 8, 3).entier(cmd(0) + 12, 5).entier(cmd(1) + 8, 4).entier(cmd(1) + 12, 1);
    p.entier(cmd(2) + 8, 3).entier(cmd(2) + 12, 2).remplit(cmd(2) + 16, 25, 'o').entier(871, 3);
    // State icons: an empty first one, a valid one (input 4 of 4), an input above the count;
    // the count says 0.
    p.entier(etat(1) + 8, 3).entier(etat(1) + 12, 4).remplit(etat(1) + 16, 20, 'e');
    p.entier(etat(2) + 8, 3).entier(etat(2) + 12, 5).entier(1531, 0);
    p.place(t.ParametresPlans[0]);
    t.NbPlans = 1;

    // The surviving icon of each list lands in slot 0 with its position and trailing bytes, and
    // the slots it leaves become zero. The counts are worked out again from the survivors: 5, 3
    // and 0 become 1, 1 and 1. The empty first state icon is skipped without being counted as a
    // repair.
    Octets attendu = Octets(5871).entier(0, 40).texte(4, "Hall");
    attendu.entier(cam(0), 120).entier(cam(0) + 4, 80).entier(cam(0) + 8, 5).entier(cam(0) + 12, 1)
        .remplit(cam(0) + 16, 20, 'c').entier(291, 1);
    attendu.entier(cmd(0) + 8, 3).entier(cmd(0) + 12, 2).remplit(cmd(0) + 16, 25, 'o').entier(871, 1);
    attendu.entier(etat(0) + 8, 3).entier(etat(0) + 12, 4).remplit(etat(0) + 16, 20, 'e').entier(1531, 1);

    EXPECT_FALSE(VerifieIntegrite());
    EXPECT_EQ(octetsDe(t.ParametresPlans[0]), attendu.octets());
    EXPECT_EQ(corrections(GroupePlans), 3 + 2 + 1);
    EXPECT_EQ(totalCorrections(), 6);
}

TEST_F(Integrite, CompactingPlanIconsAloneIsNoRepair)
{
    ajouteEnregistreur1();
    ajouteCameras({5});
    // One valid icon sits in slot 3 while the count says 9. It moves to slot 0 and the count
    // becomes 1, yet the run returns true and does not mark the configuration as modified, because
    // no reference was broken.
    Octets p = Octets(5871).entier(0, 1).entier(295 + 36 * 3 + 8, 5).entier(295 + 36 * 3 + 12, 1).entier(291, 9);
    p.place(t.ParametresPlans[0]);
    t.NbPlans = 1;
    EXPECT_TRUE(VerifieIntegrite());
    EXPECT_EQ(octetsDe(t.ParametresPlans[0]),
              Octets(5871).entier(0, 1).entier(295 + 8, 5).entier(295 + 12, 1).entier(291, 1).octets());
    EXPECT_EQ(t.ConfigModifiee.load(), 0);
}

TEST_F(Integrite, CameraTriggerInputAboveTheDeviceInputsOrOnAMissingDevice)
{
    ajoutePeripherique(3, 4, 0);
    auto declencheur = [](int32_t id, int32_t peripherique, uint8_t entree) {
        return camera(id).entier(10525, peripherique).texte(10529, "192.168.0.30").octet(10570, entree).octet(10571, 0);
    };
    // With a device of 4 inputs, input 8 is out of range and input 4 is the last valid one. Device
    // 77 does not exist. Device 0 means that no device is set, so its input 9 is not checked.
    const Octets cas[] = {declencheur(1, 3, 8), declencheur(2, 3, 4), declencheur(3, 77, 1), declencheur(4, 0, 9)};
    for (const Octets& c : cas)
        c.place(t.ParametresCameras[std::size_t(t.NbCameras++)]);

    EXPECT_FALSE(VerifieIntegrite());
    // A reset trigger goes back to input 1 with the byte at 10571 set to 1. The address is emptied
    // by its first byte alone, so the rest of the old text remains in the record and the
    // comparison expects it there.
    auto remis = [](Octets o) { return o.entier(10525, 0).octet(10529, 0).octet(10570, 1).octet(10571, 1).octets(); };
    EXPECT_EQ(octetsDe(t.ParametresCameras[0]), remis(cas[0]));
    EXPECT_EQ(octetsDe(t.ParametresCameras[1]), cas[1].octets());
    EXPECT_EQ(octetsDe(t.ParametresCameras[2]), remis(cas[2]));
    EXPECT_EQ(octetsDe(t.ParametresCameras[3]), cas[3].octets());
    EXPECT_EQ(corrections(GroupeCameras), 2);
}

TEST_F(Integrite, MonitoringPanes)
{
    ajouteEnregistreur1();
    ajouteCameras({5});
    Octets(5871).entier(0, 7).place(t.ParametresPlans[t.NbPlans++]);
    // A pane holds a recorder id, a camera id at +4 and a plan id at +8. Screens are 1059 bytes
    // apart and panes 32, so pane 15 of screen 99 starts at 66 + 104841 + 480 = 105387.
    auto volet = [](std::size_t s, std::size_t p) { return 66 + 1059 * s + 32 * p; };
    // The screen count at offset 8 is 1, yet the panes of screen 99 are expected to be repaired:
    // the run does not stop at that count.
    Octets m = Octets(110931).entier(4, 1).entier(8, 1);
    m.entier(volet(0, 0), 1).entier(volet(0, 0) + 4, 5).entier(volet(0, 0) + 8, 8);  // deleted plan
    m.entier(volet(0, 1), 2).entier(volet(0, 1) + 4, 5).entier(volet(0, 1) + 8, 7);  // deleted recorder
    m.entier(volet(99, 15), 1).entier(volet(99, 15) + 4, 6);                           // deleted camera
    m.entier(volet(3, 2), 1).entier(volet(3, 2) + 4, 5).entier(volet(3, 2) + 8, 7);   // valid
    m.place(t.ParametresMonitorings[0]);
    t.NbMonitorings = 1;

    EXPECT_FALSE(VerifieIntegrite());
    // A missing plan clears the plan id alone. A missing recorder or camera clears that pair
    // together, and plan 7 of the second pane survives.
    m.entier(volet(0, 0) + 8, 0);
    m.entier(volet(0, 1), 0).entier(volet(0, 1) + 4, 0);
    m.entier(volet(99, 15), 0).entier(volet(99, 15) + 4, 0);
    EXPECT_EQ(octetsDe(t.ParametresMonitorings[0]), m.octets());
    EXPECT_EQ(corrections(GroupeMonitorings), 3);
}

TEST_F(Integrite, RecipientActionsOnMissingDeviceAndCamera)
{
    ajouteCameras({5});
    ajoutePeripherique(3, 4, 4);
    auto destinataire = [](int32_t id, int32_t peripherique, int32_t camera) {
        return Octets(5368).entier(4, id).entier(340, peripherique).entier(344, 2).entier(348, 1).entier(352, 10)
            .entier(356, camera).entier(360, 3).entier(364, 60);
    };
    const Octets deuxManquants = destinataire(1, 4, 6);
    const Octets cameraManquante = destinataire(2, 3, 6);
    const Octets valide = destinataire(3, 3, 5);
    for (const Octets* d : {&deuxManquants, &cameraManquante, &valide})
        d->place(t.ParametresDestinataires[std::size_t(t.NbDestinataires++)]);

    EXPECT_FALSE(VerifieIntegrite());
    EXPECT_EQ(octetsDe(t.ParametresDestinataires[0]),
              destinataire(1, 0, 0).entier(344, 0).entier(348, 0).entier(352, 2).entier(360, 0).entier(364, 5).octets());
    EXPECT_EQ(octetsDe(t.ParametresDestinataires[1]), destinataire(2, 3, 0).entier(360, 0).entier(364, 5).octets());
    EXPECT_EQ(octetsDe(t.ParametresDestinataires[2]), valide.octets());
    EXPECT_EQ(corrections(GroupeDestinataires), 3);
}

TEST_F(Integrite, AlarmRuleListsLoseTheirMissingEntries)
{
    ajouteCameras({1, 2});
    ajoutePeripherique(3, 4, 4);
    Octets(5368).entier(4, 4).place(t.ParametresDestinataires[t.NbDestinataires++]);
    Octets a = Octets(7331).entier(4, 1).texte(8, "Intrusion");
    // Cameras 1, 8, 2, 9 become 1, 2. The list at 1120 holds pairs of a device id and a number, so
    // dropping device 5 removes eight bytes and moves (3, 2) up behind (3, 1).
    a.entier(719, 1).entier(723, 8).entier(727, 2).entier(731, 9).entier(2011, 4);
    a.entier(1120, 3).entier(1124, 1).entier(1128, 5).entier(1132, 2).entier(1136, 3).entier(1140, 2).entier(2015, 3);
    a.entier(1931, 6).entier(1935, 4).entier(2019, 0); // a count already 0 stays 0
    a.place(t.ParametresAlarmes[0]);
    t.NbAlarmes = 1;

    Octets attendu = Octets(7331).entier(4, 1).texte(8, "Intrusion");
    attendu.entier(719, 1).entier(723, 2).entier(2011, 2);
    // The counts go down by the entries removed, 4 to 2 and 3 to 2. They are not recounted as for
    // plan icons: the recipient list still holds recipient 4 while its count stays 0.
    attendu.entier(1120, 3).entier(1124, 1).entier(1128, 3).entier(1132, 2).entier(2015, 2);
    attendu.entier(1931, 4).entier(2019, 0);

    EXPECT_FALSE(VerifieIntegrite());
    EXPECT_EQ(octetsDe(t.ParametresAlarmes[0]), attendu.octets());
    EXPECT_EQ(corrections(GroupeAlarmes), 4);
}

TEST_F(Integrite, CameraListsOfTheEventPoints)
{
    ajouteCameras({1});
    // Builds both the input and the expected record. Slots after the given ids stay zero, which is
    // what a shortened list must leave behind. Repeated ids are kept: {1, 9, 1} becomes {1, 1}.
    auto liste = [](std::size_t taille, std::size_t offset, std::size_t compte, std::initializer_list<int32_t> ids) {
        Octets o = Octets(taille).entier(4, 1);
        std::size_t i = 0;
        for (int32_t id : ids)
            o.entier(offset + 4 * i++, id);
        return o.entier(compte, int32_t(ids.size()));
    };
    liste(5116, 77, 73, {1, 9, 1}).place(t.ParametresCaisses[t.NbCaisses++]);
    liste(573, 33, 29, {9, 1, 1}).place(t.ParametresPlaques[t.NbPlaques++]);
    liste(5072, 33, 29, {1, 1, 9}).place(t.ParametresControlesAcces[t.NbAcces++]);
    liste(5072, 33, 29, {9, 9, 1}).place(t.ParametresMesures[t.NbMesures++]);
    liste(5072, 33, 29, {1, 1, 1}).place(t.ParametresRecoFaces[t.NbRecoFaces++]);

    EXPECT_FALSE(VerifieIntegrite());
    EXPECT_EQ(octetsDe(t.ParametresCaisses[0]), liste(5116, 77, 73, {1, 1}).octets());
    EXPECT_EQ(octetsDe(t.ParametresPlaques[0]), liste(573, 33, 29, {1, 1}).octets());
    EXPECT_EQ(octetsDe(t.ParametresControlesAcces[0]), liste(5072, 33, 29, {1, 1}).octets());
    EXPECT_EQ(octetsDe(t.ParametresMesures[0]), liste(5072, 33, 29, {1}).octets());
    EXPECT_EQ(octetsDe(t.ParametresRecoFaces[0]), liste(5072, 33, 29, {1, 1, 1}).octets());
    // Entries follow the group order, with the event points last. The list {9, 9, 1} counts 2
    // because a repair is counted per removed entry, not per record.
    const int32_t attendus[NbGroupesIntegrite] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 0};
    for (int g = 0; g < NbGroupesIntegrite; ++g)
        EXPECT_EQ(corrections(GroupeIntegrite(g)), attendus[g]) << g;
}

TEST_F(Integrite, ConsistentTablesNeedNoRepair)
{
    ajouteEnregistreur1();
    ajouteCameras({1, 2});
    t.ParametresEnregistreurs[0].FixeCamerasVoies(0, 2);
    ajoutePeripherique(3, 1, 1);
    Octets(7331).entier(4, 1).entier(719, 2).entier(1120, 3).entier(2011, 1).entier(2015, 1)
        .place(t.ParametresAlarmes[t.NbAlarmes++]);
    // Records beyond the counts are not examined.
    Octets(7331).entier(4, 2).entier(719, 99).place(t.ParametresAlarmes[1]);
    EXPECT_TRUE(VerifieIntegrite());
    EXPECT_EQ(totalCorrections(), 0);
    EXPECT_EQ(t.ConfigModifiee.load(), 0);
    // A run without repairs must not even create the log file, which is named after NomProgramme.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(getenv("ZR8_ROOT")) / "zozivezo.log"));
}
