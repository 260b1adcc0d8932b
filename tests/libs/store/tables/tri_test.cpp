/*
 * Runs the table sorts on the shared tables returned by Tables() and compares the result, byte for
 * byte, with a plain bubble sort kept here as the reference. remplitEtTrieOracle writes random
 * records straight into a table and hands back a sorted copy, so the expected bytes are known
 * before the real sort runs on the same input. The record count must be set between the two.
 * Because the reference swaps on strictly greater keys, records with equal keys must keep their
 * order too. A last test spells the rules out on small examples.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "dossier_parametres.h"
#include "libs/store/tables/tris.h"

using fixtures::enregistrementAleatoire;
using fixtures::poseEntier;
using fixtures::poseTexte;

namespace {

// The comparison as stated for the labels: unsigned bytes, small letters taken as capitals
// (a-z and the accented small letters of Windows-1252 but the division sign), to the NUL.
int capitale(uint8_t c, bool sansCasse)
{
    // Taking 32 off maps 0xE0-0xFE onto 0xC0-0xDE, as 0xE9 to 0xC9. Without the exception 0xF7
    // would become 0xD7, which is a sign and not a letter. 0xDF and 0xFF lie outside the range and
    // stay as they are.
    if (sansCasse && ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)))
        return c - 32;
    return c;
}

// Both texts must hold a NUL, since nothing else bounds the walk.
int compareOracle(const uint8_t* a, const uint8_t* b, bool sansCasse)
{
    for (;; ++a, ++b) {
        int x = capitale(*a, sansCasse), y = capitale(*b, sansCasse);
        // The difference is tested before the end, so a shorter text comes first: "A" against "AB"
        // compares 0 with 'B' and gives -1.
        if (x != y)
            return x < y ? -1 : 1;
        if (x == 0)
            return 0;
    }
}

// How the key bytes at offsetCle are read: exact bytes to the NUL, the same with case ignored, or
// a signed 32-bit integer.
enum class Cle { Texte, TexteSansCasse, Entier };

// The straightforward bubble sort of whole records: sweeps while anything moved, swapping a
// record with the next one only when its key is strictly greater.
void triABulles(uint8_t* base, std::size_t taille, int n, std::size_t offsetCle, Cle cle)
{
    std::vector<uint8_t> brouillon(taille);
    bool echange = true;
    while (echange) {
        echange = false;
        // With i + 1 < n, a table of 0 or 1 record is never read and the first sweep ends the
        // sort.
        for (int i = 0; i + 1 < n; ++i) {
            uint8_t* a = base + i * taille;
            uint8_t* b = a + taille;
            bool plusGrand;
            if (cle == Cle::Entier) {
                int32_t x, y;
                // Copied out rather than read through a pointer, because a key may be unaligned:
                // the cash register code is at offset 29.
                std::memcpy(&x, a + offsetCle, 4);
                std::memcpy(&y, b + offsetCle, 4);
                plusGrand = x > y;
            } else {
                plusGrand = compareOracle(a + offsetCle, b + offsetCle, cle == Cle::TexteSansCasse) > 0;
            }
            // Strictly greater keeps equal keys in their first order and lets the sweeps end; with
            // "or equal", two records of the same key would swap for ever.
            if (plusGrand) {
                std::memcpy(brouillon.data(), a, taille);
                std::memcpy(a, b, taille);
                std::memcpy(b, brouillon.data(), taille);
                echange = true;
            }
        }
    }
}

// Labels from few letters so that many keys are equal without regard to case: capitals and
// small letters, accented ones of Windows-1252, the bytes between the capitals and the small
// letters, and the letters that have no other case here.
std::string libelleAleatoire(std::mt19937& alea)
{
    // The bytes [ _ ` lie between 'Z' and 'a', so they come after the letters once these are
    // folded to capitals; folding to small letters would put them before.
    static const std::string lettres = "aAbB_`[\xE9\xC9\xE0\xC0\xDF\xFF\xF7\xD7 1";
    std::string s;
    // 0 to 3 letters, so empty labels and repeated ones both turn up.
    const int n = int(alea() % 4);
    for (int i = 0; i < n; ++i)
        s += lettres[alea() % lettres.size()];
    return s;
}

// One sort to check. The table and its count are reached through functions, so their addresses are
// looked up when the test runs and not when this constant is built.
struct TableTriee {
    const char* nom;
    uint8_t* (*base)();
    std::size_t taille;
    int32_t* (*nb)();
    int nbTest;
    std::size_t offsetCle;
    Cle cle;
    void (*trie)();
};

// Tableau and Compte are member names pasted into the lambdas, which capture nothing and so
// convert to plain function pointers.
#define TABLE(Nom, Tableau, Compte, Taille, NbTest, Offset, Genre, Tri)                               \
    TableTriee                                                                                         \
    {                                                                                                  \
        Nom, [] { return Tables().Tableau[0].octets(); }, Taille, [] { return &Tables().Compte; },    \
            NbTest, Offset, Genre, Tri                                                                 \
    }

// The sizes and offsets are written as numbers, so the reference sort depends on the stored layout
// and not on the record classes. Plates are the one table whose text key keeps its case, cash
// registers the one with an integer key.
const TableTriee TablesTriees[] = {
    TABLE("cameras", ParametresCameras, NbCameras, 15928, 120, 8, Cle::TexteSansCasse, TrieCameras),
    TABLE("plans", ParametresPlans, NbPlans, 5871, 100, 4, Cle::TexteSansCasse, TriePlans),
    TABLE("alarmes", ParametresAlarmes, NbAlarmes, 7331, 100, 8, Cle::TexteSansCasse, TrieAlarmes),
    TABLE("utilisateurs", ParametresUtilisateurs, NbUtilisateurs, 7873, 100, 8, Cle::TexteSansCasse, TrieUtilisateurs),
    TABLE("destinataires", ParametresDestinataires, NbDestinataires, 5368, 100, 8, Cle::TexteSansCasse,
          TrieDestinataires),
    TABLE("peripheriques", ParametresPeripheriques, NbPeripheriques, 27803, 60, 8, Cle::TexteSansCasse,
          TriePeripheriques),
    TABLE("caisses", ParametresCaisses, NbCaisses, 5116, 100, 29, Cle::Entier, TrieCaisses),
    TABLE("plaques", ParametresPlaques, NbPlaques, 573, 700, 8, Cle::Texte, TriePlaques),
    TABLE("acces", ParametresControlesAcces, NbAcces, 5072, 100, 8, Cle::TexteSansCasse, TrieAcces),
    TABLE("mesures", ParametresMesures, NbMesures, 5072, 100, 8, Cle::TexteSansCasse, TrieMesures),
    TABLE("recofaces", ParametresRecoFaces, NbRecoFaces, 5072, 100, 8, Cle::TexteSansCasse, TrieRecoFaces),
    TABLE("telecommandes", ParametresTelecommandes, NbTelecommandes, 11117, 100, 8, Cle::TexteSansCasse,
          TrieTelecommandes),
};
#undef TABLE

// The explicit length keeps the NUL bytes inside records.
std::string octets(const uint8_t* p, std::size_t n)
{
    return std::string(reinterpret_cast<const char*>(p), n);
}

// Fills the first n slots with random records and keys; returns the bubble-sorted bytes.
std::string remplitEtTrieOracle(uint8_t* base, std::size_t taille, int n, std::size_t offsetCle, Cle cle,
                                std::mt19937& alea)
{
    for (int i = 0; i < n; ++i) {
        std::string r = enregistrementAleatoire(taille, alea);
        if (cle == Cle::Entier)
            poseEntier(r, offsetCle, int32_t(alea() % 7) - 3 + (alea() % 5 == 0 ? INT32_MIN : 0));
        else
            poseTexte(r, offsetCle, libelleAleatoire(alea));
        std::memcpy(base + i * taille, r.data(), taille);
    }
    // The sort works on this copy; the table itself stays unsorted for the function under test.
    std::string attendu = octets(base, n * taille);
    triABulles(reinterpret_cast<uint8_t*>(attendu.data()), taille, n, offsetCle, cle);
    return attendu;
}

} // namespace

class Tri : public DossierParametres {};

TEST_F(Tri, EveryTableSortsAsTheBubbleSortOfWholeRecords)
{
    // A fixed seed gives the same records at each run, so a failure can be repeated.
    std::mt19937 alea(99);
    for (const TableTriee& t : TablesTriees) {
        for (int n : {0, 1, 2, t.nbTest}) {
            const std::string attendu = remplitEtTrieOracle(t.base(), t.taille, n, t.offsetCle, t.cle, alea);
            *t.nb() = n;
            t.trie();
            // Compared with == because EXPECT_EQ would print both strings on failure, 1,911,360
            // bytes each for 120 cameras.
            EXPECT_TRUE(octets(t.base(), n * t.taille) == attendu) << t.nom << " with " << n << " records";
        }
    }
}

TEST_F(Tri, ScreensSortInsideTheMonitoringRecord)
{
    std::mt19937 alea(4);
    ParametresMonitoring& m = Tables().ParametresMonitorings[0];
    // The screens start at byte 31: 100 of 1059 bytes end at 105931, which leaves 5000 bytes up to
    // the 110931 of the whole record.
    uint8_t* ecrans = m.octets() + 31;
    const std::string avant = octets(m.octets(), 110931);
    const std::string attendu = remplitEtTrieOracle(ecrans, 1059, 100, 0, Cle::TexteSansCasse, alea);
    // Copied before the count is set; just the first 8 bytes are compared after the sort.
    const std::string entete = octets(m.octets(), 31);
    m.FixeNbEcrans(100);
    Tables().NbMonitorings = 1;

    TrieEcrans();
    EXPECT_TRUE(octets(ecrans, 100 * 1059) == attendu);
    EXPECT_EQ(octets(m.octets(), 31).substr(0, 8), entete.substr(0, 8));
    EXPECT_EQ(octets(m.octets() + 31 + 105900, 5000), avant.substr(31 + 105900)) << "the bytes after the screens stay";
}

TEST_F(Tri, ExamplesOfTheSortRules)
{
    auto libelles = [](auto& tableau, int n) {
        std::vector<std::string> v;
        for (int i = 0; i < n; ++i)
            v.push_back(std::string(tableau[i].vue(tableau[i].ChampLibelle)));
        return v;
    };
    TablesParametres& t = Tables();
    // "A" and "a" are equal and keep their order, as do the two accented words. "CamA" precedes
    // "Cam_1" since 'A' (0x41) is below '_' (0x5F), and "Ete" precedes both accented words since
    // 0x45 is below 0xC9.
    const char* cameras[] = {"b", "A", "a", "Cam_1", "CamA", "\xE9t\xE9", "\xC9T\xC9", "Ete"};
    for (int i = 0; i < 8; ++i)
        t.ParametresCameras[i].FixeLibelle(cameras[i]);
    t.NbCameras = 8;
    TrieCameras();
    EXPECT_EQ(libelles(t.ParametresCameras, 8),
              (std::vector<std::string>{"A", "a", "b", "CamA", "Cam_1", "Ete", "\xE9t\xE9", "\xC9T\xC9"}));

    // With case ignored "ab1" would stay first; by exact bytes 'A' (0x41) comes before 'a' (0x61).
    t.ParametresPlaques[0].FixePlaque("ab1");
    t.ParametresPlaques[1].FixePlaque("AB2");
    t.NbPlaques = 2;
    TriePlaques();
    EXPECT_EQ(t.ParametresPlaques[0].Plaque(), "AB2");

    // Signed order: compared as text 10 would come before 3, and as unsigned -2 would come last.
    const int32_t codes[] = {10, -2, 3};
    for (int i = 0; i < 3; ++i)
        t.ParametresCaisses[i].FixeCodeCaisse(codes[i]);
    t.NbCaisses = 3;
    TrieCaisses();
    EXPECT_EQ(t.ParametresCaisses[0].CodeCaisse(), -2);
    EXPECT_EQ(t.ParametresCaisses[1].CodeCaisse(), 3);
    EXPECT_EQ(t.ParametresCaisses[2].CodeCaisse(), 10);

    t.ParametresMesures[0].FixeLibelle("Porte B");
    t.ParametresMesures[1].FixeLibelle("porte a");
    t.ParametresMesures[2].FixeLibelle("zzz"); // beyond the count: never moved
    t.NbMesures = 2;
    TrieMesures();
    EXPECT_EQ(libelles(t.ParametresMesures, 3), (std::vector<std::string>{"porte a", "Porte B", "zzz"}));
}
