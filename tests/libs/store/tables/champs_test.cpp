// Fields and lists of the records named beside the basic ones: each writer changes exactly the
// bytes at the offset the files use, and the lists inside records move, clear and count their
// entries in place.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "libs/store/enregistrements/enregistrements.h"

namespace {

// The bytes a writer changed in a zeroed record, as (first offset, count).
template <class R> std::pair<std::size_t, std::size_t> octetsChanges(const std::function<void(R&)>& ecrit)
{
    // The method relies on a new record being all zeros, so whatever is not zero afterwards was
    // written by ecrit.
    R r;
    ecrit(r);
    // Starting at Taille, one past the last offset, marks a record in which nothing was written.
    std::size_t premier = R::Taille, dernier = 0;
    for (std::size_t i = 0; i < R::Taille; ++i)
        if (r.octets()[i] != 0) {
            premier = std::min(premier, i);
            dernier = i;
        }
    // The result is the span from the first to the last non-zero byte: bytes 340 to 343 give (340,
    // 4). Zeros inside the span are counted, so two separate writes come out as one long span; a
    // zero at either end of a value would make it look too short.
    return premier == R::Taille ? std::pair{premier, std::size_t(0)} : std::pair{premier, dernier - premier + 1};
}

// One expected write: the offset and width are those of the file layout, and nom is printed when
// they do not match.
template <class R> struct Cas {
    const char* nom;
    std::size_t offset;
    std::size_t largeur;
    std::function<void(R&)> ecrit; // writes a value with no zero byte
};

// Each case gets its own fresh record, so the writes of one cannot widen the span of another.
template <class R> void verifie(const std::vector<Cas<R>>& cas)
{
    for (const Cas<R>& c : cas)
        EXPECT_EQ(octetsChanges<R>(c.ecrit), std::pair(c.offset, c.largeur)) << c.nom;
}

// Four different non-zero bytes, so an integer field shows its full width of 4.
constexpr int32_t Entier = 0x01020304;

} // namespace

// Besides plain fields, the cases cover texts that are too long and the last element of each
// array, where a wrong length would touch the next field.
TEST(ChampsEnregistrements, CameraFieldsSitAtTheirOffsets)
{
    using C = ParametresCamera;
    // The writers below get more than the field holds. A login of 22 characters must change 20
    // bytes, and an address of 60 characters 39; one more would spill past the expected width.
    const std::string texte20(20, 'x'), texte255(255, 'y');
    verifie<C>({
        {"Active", 39, 1, [](C& c) { c.FixeActive(1); }},
        {"IndexModele", 40, 4, [](C& c) { c.FixeIndexModele(Entier); }},
        {"IndexEntree", 44, 4, [](C& c) { c.FixeIndexEntree(Entier); }},
        {"Compression", 48, 4, [](C& c) { c.FixeCompression(Entier); }},
        {"Adresse", 52, 39, [&](C& c) { c.FixeAdresse(std::string(60, 'a')); }},
        {"Login", 92, 20, [&](C& c) { c.FixeLogin(texte20 + "zz"); }},
        {"MotDePasse", 113, 20, [&](C& c) { c.FixeMotDePasse(texte20 + "zz"); }},
        {"DossierStockage", 156, 255, [&](C& c) { c.FixeDossierStockage(texte255 + "zz"); }},
        {"Pilotable", 412, 1, [](C& c) { c.FixePilotable(1); }},
        {"Audio", 413, 1, [](C& c) { c.FixeAudio(1); }},
        {"SuiviActif", 628, 1, [](C& c) { c.FixeSuiviActif(1); }},
        {"AlarmeContactFerme", 10571, 1, [](C& c) { c.FixeAlarmeContactFerme(1); }},
        {"VignetteDynamique", 10928, 1, [](C& c) { c.FixeVignetteDynamique(1); }},
        {"DetectionSimplifiee", 10930, 1, [](C& c) { c.FixeDetectionSimplifiee(1); }},
        {"DoubleFlux", 11268, 1, [](C& c) { c.FixeDoubleFlux(1); }},
        {"PortTemperature", 11363, 4, [](C& c) { c.FixePortTemperature(Entier); }},
        {"Famille", 11367, 4, [](C& c) { c.FixeFamille(Entier); }},
        {"Rondes round 3 preset 16", 737 + 63, 1, [](C& c) { c.FixeRondes(63, 1); }},
        {"PlanningPtz Sunday 23H45", 801 + 671, 1, [](C& c) { c.FixePlanningPtz(671, 1); }},
    });
}

TEST(ChampsEnregistrements, OtherRecordsFieldsSitAtTheirOffsets)
{
    using U = ParametresUtilisateur;
    // The password is filled through its pointer, byte by byte, so its width of 21 is that of the
    // raw field and not of a text cut to fit.
    verifie<U>({
        {"MotDePasse", 39, 21, [](U& u) { std::fill(u.MotDePasse(), u.MotDePasse() + 21, 0xA5); }},
        {"DroitQuitter", 70, 1, [](U& u) { u.FixeDroitQuitter(1); }},
        {"DroitAdministrer", 71, 1, [](U& u) { u.FixeDroitAdministrer(1); }},
        {"DroitInterfaceWeb", 72, 1, [](U& u) { u.FixeDroitInterfaceWeb(1); }},
        {"DroitsCameras row 99", 73 + 28 * 99, 4, [](U& u) { u.DroitsCameras().fixeEntier(99, 0, Entier); }},
        {"MotDePasseBrouille", 2877, 1, [](U& u) { u.FixeMotDePasseBrouille(1); }},
    });
    using P = ParametresPeripherique;
    // Row names count from 1 and indexes from 0: row 136 is index 135, at 59 + 24 * 136 = 3323,
    // which equals 83 + 24 * 135.
    verifie<P>({
        {"input row 1", 83, 4, [](P& p) { p.LignesEntrees().fixeEntier(0, P::LigneContactFerme, Entier); }},
        {"input row 136", 59 + 24 * 136, 4, [](P& p) { p.LignesEntrees().fixeEntier(135, 0, Entier); }},
        {"NbEntrees", 22795, 4, [](P& p) { p.FixeNbEntrees(Entier); }},
        {"NbSorties", 22799, 4, [](P& p) { p.FixeNbSorties(Entier); }},
    });
    using D = ParametresDestinataire;
    verifie<D>({
        {"IdPeripheriqueSortie", 340, 4, [](D& d) { d.FixeIdPeripheriqueSortie(Entier); }},
        {"NumeroSortie", 344, 4, [](D& d) { d.FixeNumeroSortie(Entier); }},
        {"EtatSortie", 348, 4, [](D& d) { d.FixeEtatSortie(Entier); }},
    });
    using A = ParametresAlarme;
    // The planning has one byte per quarter of an hour, 7 * 96 = 672, so 671 is its last.
    verifie<A>({
        {"Planning", 39 + 671, 1, [](A& a) { a.FixePlanning(671, 1); }},
        {"camera 99 and count", 719 + 4 * 99, 2011 + 4 - (719 + 4 * 99),
         [](A& a) {
             // Two writes are measured as one span: the last camera starts at 719 + 396 = 1115 and
             // the count ends at 2014, which gives 900 bytes. A write outside either end would
             // change the pair.
             a.ListeCameras().fixeEntier(99, 0, Entier);
             a.ListeCameras().fixeCompte(Entier);
         }},
        {"input pair 99", 1120 + 8 * 99 + 4, 4, [](A& a) { a.ListeEntrees().fixeEntier(99, 4, Entier); }},
        {"recipients count", 2019, 4, [](A& a) { a.ListeDestinataires().fixeCompte(Entier); }},
    });
}

TEST(ChampsEnregistrements, IconsPanesAndCameraListsSitAtTheirOffsets)
{
    using P = ParametresPlan;
    // Three icon lists follow each other, with steps of 36, 41 and 36 bytes. Using an entry other
    // than the first checks the step as well as the start.
    verifie<P>({
        {"camera icons count", 291, 4, [](P& p) { p.IconesCameras().fixeCompte(Entier); }},
        {"camera icon 15 recorder", 295 + 36 * 15 + 12, 4,
         [](P& p) { p.IconesCameras().fixeEntier(15, P::IconeEnregistreur, Entier); }},
        {"command icons count", 871, 4, [](P& p) { p.IconesCommandes().fixeCompte(Entier); }},
        {"command icon 1 device", 875 + 41 + 8, 4, [](P& p) { p.IconesCommandes().fixeEntier(1, P::IconeId, Entier); }},
        {"state icons count", 1531, 4, [](P& p) { p.IconesEtats().fixeCompte(Entier); }},
        {"state icon 2 input", 1535 + 72 + 12, 4, [](P& p) { p.IconesEtats().fixeEntier(2, P::IconeNumero, Entier); }},
    });
    using M = ParametresMonitoring;
    // Here 66 is the 31 bytes before the first screen plus the 35 before its first pane. Screen
    // 99, pane 15 are the last of each, so both steps are multiplied out in full.
    verifie<M>({
        {"screen 99 pane 15 plan", 66 + 1059 * 99 + 32 * 15 + 8, 4,
         [](M& m) { m.Ecran(99).Volets().fixeEntier(15, VueEcran::VoletPlan, Entier); }},
    });
    // The record is passed only so that its type can be deduced; the writers run on fresh ones.
    // Entry 9 sits 9 * 4 = 36 bytes after the first camera.
    auto listeCameras = [](auto record, std::size_t premier, std::size_t compte) {
        using R = decltype(record);
        verifie<R>({
            {"last camera", premier + 36, 4, [](R& r) { r.ListeCameras().fixeEntier(9, 0, Entier); }},
            {"count", compte, 4, [](R& r) { r.ListeCameras().fixeCompte(Entier); }},
        });
    };
    listeCameras(ParametresCaisse{}, 77, 73);
    listeCameras(ParametresPlaque{}, 33, 29);
    listeCameras(ParametresControleAcces{}, 33, 29);
    listeCameras(ParametresMesure{}, 33, 29);
    listeCameras(ParametresRecoFace{}, 33, 29);
}

TEST(ListeEnregistrement, RemovalMovesLaterEntriesUpAndCountsDown)
{
    ParametresAlarme a;
    // The list is a view on the bytes of a, so what is done through pairs is read back through a
    // below.
    zr8::ListeEnregistrement pairs = a.ListeEntrees();
    for (std::size_t i = 0; i < pairs.capacite(); ++i) {
        pairs.fixeEntier(i, 0, int32_t(i + 1));
        pairs.fixeEntier(i, 4, int32_t(1000 + i));
    }
    // The count is set to 1 although all the entries are filled, which shows that removal moves
    // entries up to the capacity and not just up to the count.
    pairs.fixeCompte(1);
    pairs.retire(0);
    pairs.decrementeCompte();
    pairs.decrementeCompte(); // not below 0
    // EntreesPeripheriques numbers single integers, so pair i is at 2 * i and 2 * i + 1. Pair 0
    // now holds the former pair 1: 2 and 1001.
    EXPECT_EQ(a.EntreesPeripheriques(0), 2);
    EXPECT_EQ(a.EntreesPeripheriques(1), 1001);
    EXPECT_EQ(a.EntreesPeripheriques(2 * 98), 100);
    EXPECT_EQ(a.EntreesPeripheriques(2 * 99), 0); // the last entry is cleared whole
    EXPECT_EQ(a.EntreesPeripheriques(2 * 99 + 1), 0);
    EXPECT_EQ(a.NbEntrees(), 0);

    // Unlike retire, efface empties an entry where it stands: pair 5 becomes 0 and pair 6 keeps
    // its 8.
    pairs.efface(5);
    EXPECT_EQ(a.EntreesPeripheriques(10), 0);
    EXPECT_EQ(a.EntreesPeripheriques(11), 0);
    EXPECT_EQ(a.EntreesPeripheriques(12), 8);
}

TEST(ListeEnregistrement, CountsAreBoundedAndAccessStaysInsideTheList)
{
    ParametresPlan p;
    const ParametresPlan& lu = p;
    // The values lie on both sides of the range 0 to 16. compte() gives back what is stored, even
    // -3 or 17, while nbEntrees() limits it to 0 or 16, so a loop over the entries should use the
    // latter.
    for (int32_t compte : {-3, 0, 7, 16, 17, 2000000000}) {
        p.IconesCameras().fixeCompte(compte);
        EXPECT_EQ(lu.IconesCameras().compte(), compte);
        EXPECT_EQ(lu.IconesCameras().nbEntrees(), std::size_t(std::clamp(compte, 0, 16))) << compte;
    }
    EXPECT_THROW(lu.IconesCameras().entier(16, 0), std::out_of_range);
    // A four-byte read at 33 would need bytes 33 to 36, but an icon ends at 35; 32 is the last
    // offset that fits.
    EXPECT_THROW(lu.IconesCameras().entier(0, 33), std::out_of_range); // past the 36-byte icon
    EXPECT_NO_THROW(lu.IconesCameras().entier(0, 32));

    // A list without a count: the count reads 0 and is never written.
    ParametresUtilisateur u;
    u.DroitsCameras().fixeCompte(5);
    u.DroitsCameras().decrementeCompte();
    EXPECT_EQ(u.DroitsCameras().compte(), 0);
    // Comparing with a new record proves that neither call wrote anything, not even at offset 0.
    EXPECT_TRUE(u == ParametresUtilisateur{});

    // A list that would pass the end of its record is refused.
    uint8_t octets[100] = {};
    // Eleven entries of 4 bytes from 60 would end at 104, past the 100 bytes given.
    EXPECT_THROW(zr8::vueListe(octets, sizeof octets, zr8::Liste{60, 4, 11, 0}), std::out_of_range);
    // The entries fit this time, but a count at 97 would need bytes up to 100, one too many.
    EXPECT_THROW(zr8::vueListe(octets, sizeof octets, zr8::Liste{0, 4, 10, 97}), std::out_of_range);
}
