// Default labels and ids of every kind of new record, from a slot left dirty by a deleted record.
#include <algorithm>
#include <cstring>
#include <functional>

#include "platform/cp1252.h"
#include "tests/libs/store/tables_vides.h"
#include "libs/store/libelle_defaut.h"
#include "libs/store/nouveaux_enregistrements.h"

namespace {

// The number is the smallest one from 1 up whose whole label is not in use; the order of the
// labels in use does not matter.
TEST(LibelleParDefaut, SmallestFreeNumberWithoutRegardToCase)
{
    // With "cam1" and "CAM3" in use the gap at 2 is filled. "CAM 1", "CAM01" and "XCAM1" do not
    // block "CAM1", because whole labels are compared and not the numbers in them.
    struct Cas {
        std::vector<std::string_view> utilises;
        std::string attendu;
    } cas[] = {
        {{}, "CAM1"},
        {{"cam1", "CAM3"}, "CAM2"},
        {{"CAM2", "CAM1"}, "CAM3"},
        {{"CAM 1", "CAM01", "XCAM1"}, "CAM1"},
        {{"Cam1", "cAm2", "CAM3", "cam4"}, "CAM5"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(LibelleParDefaut("CAM", c.utilises), c.attendu);
    // In Windows-1252 "É" and "é" are the single bytes 0xC9 and 0xE9, so a comparison that folds
    // only ASCII letters would miss the label in use and answer number 1.
    EXPECT_EQ(LibelleParDefaut(zr8::ansi("ÉCRAN "), {zr8::ansi("écran 1")}), zr8::ansi("ÉCRAN 2"));
    EXPECT_EQ(LibelleParDefaut("SORTIES PROG. ", {}, 20), "SORTIES PROG. 1");
    // Nineteen letters and one digit fill the limit of 20 exactly.
    EXPECT_EQ(LibelleParDefaut("ABCDEFGHIJKLMNOPQRS", {}, 20), "ABCDEFGHIJKLMNOPQRS1");
    // Twenty letters leave no room for the number, so the prefix comes back alone.
    EXPECT_EQ(LibelleParDefaut("ABCDEFGHIJKLMNOPQRST", {}, 20), "ABCDEFGHIJKLMNOPQRST");
}

class Libelles : public TablesVides {
protected:
    // Two records in use ("<prefix>1" in small letters, id 4, and "<prefix>3", id 9), the slot
    // after them filled with 0xAB; returns the new record's label and checks its id.
    template <class R, std::size_t C, class Champ>
    std::string nouveau(std::array<R, C>& table, int32_t& nb, Champ champ, const std::string& prefixe,
        const std::function<int32_t(int32_t)>& initialise)
    {
        // The label in small letters must still take number 1: with "cam1" and "CAM3" in use, the
        // new record gets "CAM2".
        std::string petit = prefixe;
        std::transform(petit.begin(), petit.end(), petit.begin(), [](char c) { return char(std::tolower(c)); });
        table[0].FixeId(4);
        table[0].ecrit(champ, petit + "1");
        table[1].FixeId(9);
        table[1].ecrit(champ, prefixe + "3");
        nb = 2;
        // The range filled is the same Taille bytes that are counted below, so a single byte the
        // initialiser leaves unset shows up in the count.
        std::memset(table[2].octets(), 0xAB, R::Taille);
        // The id is one more than the highest in use, 9 + 1 = 10; unlike the label, it does not
        // fill the gaps left by 4 and 9.
        EXPECT_EQ(initialise(2), 10);
        EXPECT_EQ(table[2].Id(), 10);
        EXPECT_EQ(nb, 2); // the caller counts the record
        // Nothing of the deleted record stays.
        const uint8_t* o = table[2].octets();
        EXPECT_EQ(std::count(o, o + R::Taille, uint8_t(0xAB)), 0);
        return std::string(table[2].vue(champ));
    }
};

// Each call pairs a table and its count with the matching label field, prefix and initialiser. The
// expected number is 2 throughout, since nouveau() takes 1 and 3 beforehand.
TEST_F(Libelles, EveryMember)
{
    EXPECT_EQ(
        nouveau(t.ParametresCameras, t.NbCameras, ParametresCamera::ChampLibelle, "CAM", InitialiseCamera), "CAM2");
    EXPECT_EQ(nouveau(t.ParametresPlans, t.NbPlans, ParametresPlan::ChampLibelle, "PLAN ", InitialisePlan), "PLAN 2");
    EXPECT_EQ(nouveau(t.ParametresPeripheriques, t.NbPeripheriques, ParametresPeripherique::ChampLibelle, "PERIPH ",
                  InitialisePeripherique),
        "PERIPH 2");
    EXPECT_EQ(nouveau(t.ParametresDestinataires, t.NbDestinataires, ParametresDestinataire::ChampLibelle, "DEST ",
                  InitialiseDestinataire),
        "DEST 2");
    EXPECT_EQ(nouveau(t.ParametresAlarmes, t.NbAlarmes, ParametresAlarme::ChampLibelle, "ALARME ", InitialiseAlarme),
        "ALARME 2");
    EXPECT_EQ(nouveau(t.ParametresCaisses, t.NbCaisses, ParametresCaisse::ChampLibelle, "CAISSE ", InitialiseCaisse),
        "CAISSE 2");
    EXPECT_EQ(nouveau(t.ParametresPlaques, t.NbPlaques, ParametresPlaque::ChampPlaque, "BDD_PLAQUE ", InitialisePlaque),
        "BDD_PLAQUE 2");
    EXPECT_EQ(nouveau(t.ParametresControlesAcces, t.NbAcces, ParametresControleAcces::ChampLibelle, "ACCES ",
                  InitialiseAcces),
        "ACCES 2");
    EXPECT_EQ(nouveau(t.ParametresMesures, t.NbMesures, ParametresMesure::ChampLibelle, "MESURES ", InitialiseMesure),
        "MESURES 2");
    EXPECT_EQ(nouveau(t.ParametresRecoFaces, t.NbRecoFaces, ParametresRecoFace::ChampLibelle, "RECO_FACE ",
                  InitialiseRecoFace),
        "RECO_FACE 2");
    EXPECT_EQ(nouveau(t.ParametresTelecommandes, t.NbTelecommandes, ParametresTelecommande::ChampLibelle,
                  "SORTIES PROG. ", InitialiseTelecommande),
        "SORTIES PROG. 2");
    // Users have a login where other records have a label, and it is numbered by the same rule.
    EXPECT_EQ(nouveau(t.ParametresUtilisateurs, t.NbUtilisateurs, ParametresUtilisateur::ChampLogin, "UTIL_",
                  InitialiseUtilisateur),
        "UTIL_2");
}

// With no record in use there is no highest id to go on from: both the id and the number in the
// label start at 1.
TEST_F(Libelles, FirstRecordsOfEmptyTables)
{
    EXPECT_EQ(InitialisePlan(0), 1);
    EXPECT_EQ(t.ParametresPlans[0].Libelle(), "PLAN 1");
    EXPECT_EQ(InitialiseTelecommande(0), 1);
    EXPECT_EQ(t.ParametresTelecommandes[0].Libelle(), "SORTIES PROG. 1");
}

TEST_F(Libelles, IndexOutsideTheTableChangesNothing)
{
    // These initialisers share one signature, which lets a single braced list hold them;
    // InitialiseEcran takes two arguments and is called apart.
    for (auto initialise : {InitialiseCamera, InitialiseUtilisateur, InitialisePlan, InitialisePeripherique,
             InitialiseDestinataire, InitialiseAlarme, InitialiseCaisse, InitialisePlaque, InitialiseAcces,
             InitialiseMesure, InitialiseRecoFace, InitialiseTelecommande}) {
        EXPECT_EQ(initialise(-1), -1);
        EXPECT_EQ(initialise(5000), -1);
    }
    // Unlike 5000, this index is close to the camera table's size: the indexes accepted lie below
    // 120.
    EXPECT_EQ(InitialiseCamera(120), -1);
    // In each pair one argument is 0 and the other is the one meant to be out of range: 100, 1,
    // then -1.
    EXPECT_EQ(InitialiseEcran(0, 100), -1);
    EXPECT_EQ(InitialiseEcran(1, 0), -1);
    EXPECT_EQ(InitialiseEcran(0, -1), -1);
}

} // namespace
