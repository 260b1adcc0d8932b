// The rules of the cash register and known plate pages on their tables, without a window: the
// Wiegand numbering, the checks before a save, the note of the register models and the camera
// list's working copy.
#include <gtest/gtest.h>
#include <memory>
#include <utility>

#include "zozivezo/pages/caisse/modeles_caisses.h"
#include "zozivezo/pages/caisse/regles_caisse.h"
#include "zozivezo/pages/cameras/liste_cameras_travail.h"
#include "libs/plates/regles_plaque.h"
#include "libs/store/tables/tables_parametres.h"

namespace {

// A table of plates with these Wiegand numbers, the rest of the 5,000 slots empty.
std::unique_ptr<std::array<ParametresPlaque, 5000>> plaques(std::initializer_list<uint32_t> numeros)
{
    auto t = std::make_unique<std::array<ParametresPlaque, 5000>>();
    std::size_t i = 0;
    // The plate in slot i is named after its index, "0", "1" and so on. A case of VerifiePlaque
    // relies on the name "0" to find a duplicate.
    for (uint32_t n : numeros) {
        (*t)[i].FixePlaque(std::to_string(i));
        (*t)[i++].FixeNumeroWiegand(n);
    }
    return t;
}

TEST(ProchainNumeroWiegand, HighestPlusOneFromAThousandAvoidingCodesAlreadySent)
{
    // Where sauf is not -1 it points at the slot whose number is 0, the plate waiting for one. In
    // the case that starts again from 1000, that number is taken by slot 1, so 1001 comes out.
    const struct {
        std::initializer_list<uint32_t> numeros;
        int32_t sauf;
        uint32_t attendu;
    } cas[] = {
        {{}, -1, 1000},
        {{0, 12, 999}, 0, 1000},
        {{1500, 1200}, -1, 1501},
        {{1000, 66535, 0}, 2, 66537},       // 66536 would send the code of 1000
        {{0xFFFFFFFF, 1000, 0}, 2, 1001},   // past the largest number: from 1000 again
        {{3000000000u}, -1, 3000000001u},   // compared as unsigned numbers
    };
    for (const auto& c : cas) {
        const auto t = plaques(c.numeros);
        EXPECT_EQ(ProchainNumeroWiegand(*t, int32_t(c.numeros.size()), c.sauf), c.attendu) << c.attendu;
    }
}

TEST(ProchainNumeroWiegand, CountsUnusedSlotsForTheHighestOnly)
{
    // With a count of 1, only slot 0 is in use. 66535 + 1 gives 66536, whose low 16 bits are the
    // 1000 of slot 1; it is still proposed because slot 1 lies past the count. With both slots
    // counted the answer would be 66537.
    auto t = plaques({66535, 1000});
    // A slot past the count (left by another writer) raises the proposal, but its code is free.
    EXPECT_EQ(ProchainNumeroWiegand(*t, 1, -1), 66536u);
}

TEST(VerifiePlaque, FirstConflictingPlateInTableOrderPlateBeforeNumber)
{
    auto t = plaques({1000, 2000, 66536});
    (*t)[1].FixePlaque("AB-123-CD");
    // Only the three filled slots are passed on, so the empty rest of the table takes no part in
    // the check.
    const std::span<const ParametresPlaque> utilisees(t->data(), 3);
    // index is the plate's own slot, which is not compared with itself; -1 means it has none, so
    // "0" then clashes with slot 0. 66536 passes in slot 2, although it shares the code of 1000,
    // because it is already stored there. 67536 is new to slot 0, and 67536 - 65536 = 2000 is
    // taken. Too many cameras is reported apart from duplicates: 10 pass, 11 do not.
    const struct {
        int32_t index;
        const char* plaque;
        uint32_t numero;
        int nbCameras;
        DoublonPlaque doublon;
        bool trop;
    } cas[] = {
        {0, "ab-123-cd", 1000, 0, DoublonPlaque::Plaque, false},
        {0, "NEUVE", 2000, 0, DoublonPlaque::Wiegand, false},
        {2, "NEUVE", 66536, 11, DoublonPlaque::Aucun, true}, // a stored number keeps the plain check
        {0, "NEUVE", 67536, 0, DoublonPlaque::Wiegand, false}, // a new number: 2000's code
        {0, "NEUVE", 1000, 10, DoublonPlaque::Aucun, false},
        {-1, "0", 5, 0, DoublonPlaque::Plaque, false},
    };
    for (const auto& c : cas) {
        const ControlePlaque r = VerifieSaisiePlaque(utilisees, c.index, c.plaque, c.numero, c.nbCameras);
        EXPECT_EQ(r.Doublon, c.doublon) << c.plaque << " " << c.numero;
        EXPECT_EQ(r.TropDeCameras, c.trop) << c.plaque << " " << c.numero;
    }
}

TEST(VerifiePlaque, ReadsOnlyADecimalNumberInRange)
{
    // An empty or blank text reads as 0, the value of a plate without a number. Blanks around the
    // digits are dropped, but a sign, a blank inside, a stray letter or a value above 4294967295
    // makes the whole text invalid: no leading part is kept.
    const struct {
        const char* texte;
        std::optional<uint32_t> numero;
    } cas[] = {
        {"4294967295", 4294967295u}, {" 1234 ", 1234u}, {"007", 7u}, {"", 0u}, {"  ", 0u},
        {"4294967296", std::nullopt}, {"99999999999", std::nullopt}, {"1234x5", std::nullopt},
        {"abc", std::nullopt}, {"x1", std::nullopt}, {"-1", std::nullopt}, {"+5", std::nullopt},
        {"12 34", std::nullopt},
    };
    for (const auto& c : cas)
        EXPECT_EQ(LitNumeroWiegand(c.texte), c.numero) << '"' << c.texte << '"';
}

TEST(ModelesCaisses, ItemsAndTheNoteUnderTheGrid)
{
    std::string item = "OMC Vespane";
    // The name has 11 characters, so 89 spaces follow it before the tab and the model's index.
    item.resize(100, ' ');
    item += "\t1";
    EXPECT_EQ(ItemModeleCaisse(1), item);
    EXPECT_EQ(ModeleCaisseDe(7).MaxCameras, 5) << "an unknown model acts as LEO 2";
    EXPECT_EQ(ModeleCaisseDe(-1).Nom, "LEO 2");
    EXPECT_EQ(TexteNotaBene("Ce modèle accepte %s caméra(s)", 5), "Ce modèle accepte 5 caméra(s)");
    // The first %s takes the number, %d and %n stay as plain text, and everything from the second
    // %s on is dropped. Without a %s, as in the next check, the number goes at the end.
    EXPECT_EQ(TexteNotaBene("%s%d%n%s tail", 1), "1%d%n") << "the message is no format";
    EXPECT_EQ(TexteNotaBene("Max ", 1), "Max 1");
}

TEST(VerifieCaisse, DuplicatesStopTheScanAndOtherModelsCountAsConflicts)
{
    auto t = std::make_unique<std::array<ParametresCaisse, 4>>();
    const std::tuple<const char*, int32_t, int32_t> caisses[] = {
        {"CAISSE 1", 1, 0}, {"Nord", 2, 1}, {"Sud", 3, 2}, {"Est", 4, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        (*t)[i].FixeLibelle(std::get<0>(caisses[i]));
        (*t)[i].FixeCodeCaisse(std::get<1>(caisses[i]));
        (*t)[i].FixeModele(std::get<2>(caisses[i]));
    }
    // Each call checks an entry meant for slot 0, "CAISSE 1", against the other three.
    const auto verifie = [&](const char* libelle, int32_t code, int32_t modele, int nbCameras) {
        return VerifieSaisieCaisse(*t, 0, SaisieCaisse{libelle, code, modele, nbCameras});
    };
    ControleCaisse c = verifie("caisse 1", 1, 0, 5);
    EXPECT_FALSE(c.Refuse()) << "its own record is skipped";
    // Nord has model 1 and Sud model 2, against 0 for the entry; Est has model 0 too, so it is not
    // counted.
    EXPECT_EQ(c.Conflits, 2);
    // Nord counts as a conflict, then Sud matches whatever the case and ends the scan.
    c = verifie("sud", 9, 0, 0);
    EXPECT_EQ(c.Doublon, DoublonCaisse::Libelle);
    EXPECT_EQ(c.Conflits, 1) << "counted up to the duplicate";
    c = verifie("Ouest", 2, 1, 2);
    EXPECT_EQ(c.Doublon, DoublonCaisse::Code);
    EXPECT_EQ(c.MaxCameras, 1);
    c = verifie("", 5, 7, 6);
    EXPECT_TRUE(c.LibelleVide);
    EXPECT_EQ(c.MaxCameras, 5) << "model 7 acts as LEO 2";
}

TEST(ListeCamerasTravail, LoadsExistingCamerasPackedAndWritesThemBackWithTheirCount)
{
    // The tables are global: without this, cameras from an earlier test could make an unknown id
    // look known.
    VideTables();
    for (int i = 0; i < 3; ++i)
        Tables().ParametresCameras[std::size_t(i)].FixeId(10 + i);
    Tables().NbCameras = 3;
    ParametresPlaque p;
    auto liste = p.ListeCameras();
    // Only 12 and 10 name cameras that exist. The empty slot, the unknown 99 and the negative id
    // are left out, and the two kept close up in their stored order.
    const int32_t stockees[] = {0, 12, 99, 10, -3};
    for (std::size_t k = 0; k < 5; ++k)
        liste.fixeEntier(k, 0, stockees[k]);
    const ListeCamerasTravail travail = CamerasExistantes(std::as_const(p).ListeCameras());
    EXPECT_EQ(travail, (ListeCamerasTravail{12, 10}));
    // The stored slots still hold the gaps and the unknown ids, so the packed list counts as a
    // change even though nobody edited it.
    EXPECT_TRUE(CamerasModifiees(std::as_const(p).ListeCameras(), travail));
    ListeCamerasTravail edite{11, 99, 12};
    // The 99 is dropped on writing too, so three rows give two cameras. The list returned is the
    // one written, and the stored count follows it.
    EXPECT_EQ(EcritCameras(p.ListeCameras(), edite, 3), (ListeCamerasTravail{11, 12}));
    EXPECT_EQ(p.ListeCameras().compte(), 2);
    EXPECT_FALSE(CamerasModifiees(std::as_const(p).ListeCameras(), ListeCamerasTravail{11, 12}));
    EXPECT_EQ(EcritCameras(p.ListeCameras(), edite, 1), (ListeCamerasTravail{11})) << "rows past the grid's are left";
}

} // namespace
