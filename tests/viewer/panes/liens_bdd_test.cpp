// Links of a camera to its registers, keypads and points; the sorted list of the multi-site
// cameras; the site list read through the shell's one reader.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/viewer/live/bdd_fixture.h"
#include "platform/cp1252.h"
#include "viewer/panes/bdd/liens_camera.h"
#include "viewer/panes/bdd/liste_tri.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/fichiers_demarrage.h"

using namespace zr8::test;

namespace {

// Turns byte strings, laid out as in the data files, into typed records that the link searches
// accept.
template <class R>
std::vector<R> Records(const std::vector<std::string>& octets)
{
    std::vector<R> records;
    for (const std::string& o : octets)
        records.push_back(EnRecord<R>(o));
    return records;
}

// A link block followed by bytes that must never change.
template <class Bloc>
struct BlocGarde {
    Bloc liens;
    unsigned char garde[64];
};

TEST(LiensCamera, RegisterListingTheCameraTwiceStopsAtFiveLinks)
{
    // R1 to R4 give one link each and R5's first mention of camera 7 gives the fifth. Its second
    // mention and R6 would be links six and seven, which the block has no room for.
    const auto caisses = Records<ParametresCaisse>({RecordCaisse("R1", 1, 0, {7}), RecordCaisse("R2", 2, 2, {7}),
                                                    RecordCaisse("R3", 3, 0, {7, 8}), RecordCaisse("R4", 4, 0, {7}),
                                                    RecordCaisse("R5", 5, 0, {7, 7}), RecordCaisse("R6", 6, 0, {7})});
    BlocGarde<LiensCaisses> bloc;
    std::memset(bloc.garde, 0xA5, sizeof bloc.garde);
    // Starts at -1 so that the 0 checked at the end proves the search resets it when no OMC
    // register lists the camera.
    int32_t omc = -1;
    PresencesLiens presences;
    ChercheCaissesCamera(7, bloc.liens, &caisses, omc, presences);
    EXPECT_EQ(bloc.liens.NombreCaisses, 5);
    EXPECT_EQ(bloc.liens.Caisses[4].CodeCaisse, 5);
    EXPECT_STREQ(bloc.liens.Caisses[1].NomCaisse, "R2");
    EXPECT_EQ(bloc.liens.Caisses[0].OuvertureAuto, 1);
    // The guard bytes follow the link block directly, so a sixth link written past the array would
    // change them.
    for (unsigned char octet : bloc.garde)
        ASSERT_EQ(octet, 0xA5);
    EXPECT_TRUE(presences.LienCaisseTrouve);
    EXPECT_EQ(omc, 0);
}

TEST(LiensCamera, OmcRegisterNamesFirstLinkWithoutCounting)
{
    const auto caisses = Records<ParametresCaisse>({RecordCaisse("OMC", 42, 1, {7}), RecordCaisse("Autre", 3, 0, {8})});
    LiensCaisses liens;
    int32_t omc = 0;
    PresencesLiens presences;
    ChercheCaissesCamera(7, liens, &caisses, omc, presences);
    // The OMC register puts its name in entry 0 and its code in omc but does not raise the count,
    // so code that loops up to NombreCaisses does not see it.
    EXPECT_EQ(liens.NombreCaisses, 0);
    EXPECT_STREQ(liens.Caisses[0].NomCaisse, "OMC");
    EXPECT_EQ(omc, 42);
    EXPECT_TRUE(presences.LienOMCTrouve);
    EXPECT_FALSE(presences.LienCaisseTrouve);
}

TEST(LiensCamera, RegisterCountPastItsTenIdsReadsTen)
{
    // Eleven ids would reach the model field (2) at 117.
    const auto caisses = Records<ParametresCaisse>({RecordCaisse("R", 1, 2, {9, 9, 9, 9, 9, 9, 9, 9, 9, 9}, 12)});
    LiensCaisses liens;
    int32_t omc = 0;
    PresencesLiens presences;
    ChercheCaissesCamera(2, liens, &caisses, omc, presences);
    EXPECT_EQ(liens.NombreCaisses, 0);
    ChercheCaissesCamera(9, liens, &caisses, omc, presences);
    EXPECT_EQ(liens.NombreCaisses, 5);
}

TEST(LiensCamera, KeypadsStopAtFiveLinksAndPointsCountOnce)
{
    const auto acces = Records<ParametresControleAcces>(
        {RecordPoint("K1", {7}), RecordPoint("K2", {7}), RecordPoint("K3", {7}), RecordPoint("K4", {7, 7}),
         RecordPoint("K5", {7})});
    BlocGarde<LiensAcces> bloc;
    std::memset(bloc.garde, 0x5A, sizeof bloc.garde);
    PresencesLiens presences;
    ChercheAccesCamera(7, bloc.liens, &acces, presences);
    EXPECT_EQ(bloc.liens.NombreAcces, 5);
    // K4 lists the camera twice and takes both the fourth and the fifth link, which leaves no room
    // for K5.
    EXPECT_STREQ(bloc.liens.Acces[4].NomAcces, "K4");
    for (unsigned char octet : bloc.garde)
        ASSERT_EQ(octet, 0x5A);

    const auto mesures = Records<ParametresMesure>({RecordPoint("M1", {3}), RecordPoint("M2", {7}), RecordPoint("M3", {7})});
    int32_t nombre = -1;
    ChercheMesuresCamera(7, nombre, &mesures, presences);
    // M2 and M3 both list camera 7, yet the result is 1: for these points it says whether there is
    // a link, not how many.
    EXPECT_EQ(nombre, 1);
    EXPECT_TRUE(presences.LienMesureTrouve);
    // Without a list the search still writes its outputs, so the 1 left in nombre by the search
    // before becomes 0.
    ChercheRecoFacesCamera(7, nombre, nullptr, presences);
    EXPECT_EQ(nombre, 0);
    EXPECT_FALSE(presences.LienRecoFaceTrouve);
}

TEST(ListeTriBdd, SortsWithoutRegardToCaseAndKeepsEqualLinesInOrder)
{
    ListeTri liste;
    // b and B with the same numbers are equal to the sort, so the one added first stays first. The
    // bytes C9 and E9 are the capital and small e acute of code page 1252 and must compare as the
    // same letter.
    for (const char* l : {"b;0;1;", "A;1;1;", "\xC9t\xE9;0;2;", "a;1;2;", "\xE9t\xE9;1;3;", "B;0;1;"})
        liste.Ajoute(l);
    EXPECT_EQ(liste.Lignes(), (std::vector<std::string>{"A;1;1;", "a;1;2;", "b;0;1;", "B;0;1;", "\xC9t\xE9;0;2;",
                                                        "\xE9t\xE9;1;3;"}));
}

TEST(ListeTriBdd, NumbersAreReadFromTheLineEnd)
{
    EXPECT_EQ(NombresFinLigne("cam;3;12;", 2), (std::vector<int32_t>{3, 12}));
    // Counting from the end lets a label contain semicolons: the extra one in a;b does not shift
    // the two numbers.
    EXPECT_EQ(NombresFinLigne("a;b;3;12;", 2), (std::vector<int32_t>{3, 12}));
    // Too few numbers give an empty list rather than a partial one, and so does a line without its
    // closing semicolon, as the next case shows.
    EXPECT_EQ(NombresFinLigne("12;", 2), (std::vector<int32_t>{}));
    EXPECT_EQ(NombresFinLigne("cam;3;12", 2), (std::vector<int32_t>{}));
}

TEST(SitesBdd, SiteCountOutsideOneToHundredGivesNoSiteAndLineEndsReadAlike)
{
    TempFolder dossier;
    // ChargeSites takes its folder from this shared state, so it must be set before the first
    // call.
    Visu().Dossiers.DossierDonnees = dossier.path();
    // The fourth line of the text is the site count, and each site then takes three lines: name,
    // address and port. The last case also ends without a line break, so its port must be read at
    // the end of the file.
    struct Cas {
        std::string texte;
        int32_t sites;
    } cas[] = {
        {"1\r\n10.0.0.1\r\n12500\r\n0\r\n", 0},
        {"1\n10.0.0.1\n12500\n101\nA\n127.0.0.1\n6000\n", 0},
        {"0\r\n\r\n12500\r\n2\r\nNord\r\n127.0.0.11\r\n6001\r\nSud\r\n127.0.0.12\r\n6002\r\n", 2},
        {"0\n\n12500\n2\nNord\n127.0.0.11\n6001\nSud\n127.0.0.12\n6002", 2},
    };
    for (const Cas& c : cas) {
        writeFile(dossier.path() / "sites_v2.ini", c.texte);
        ChargeSites();
        // Stops the test on a wrong count, because the checks below index the second site.
        ASSERT_EQ(Visu().NbSites, c.sites) << c.texte;
        if (c.sites == 2) {
            EXPECT_EQ(Visu().Sites.Sites[1].Nom, "Sud");
            EXPECT_EQ(Visu().Sites.Sites[1].Adresse, "127.0.0.12");
            EXPECT_EQ(Visu().Sites.Sites[1].Port, 6002);
        }
    }
}

} // namespace
