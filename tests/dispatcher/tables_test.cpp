// The site list and the tables built at start from parameter records made byte by byte.
#include <gtest/gtest.h>

#include "dispatcher/sites_dispatch.h"
#include "dispatcher/tables_dispatch.h"
#include "tests/support/dispatcher/fichiers_parametres.h"
#include "platform/cp1252.h"
#include "tests/support/temp_folder.h"
#include "libs/store/sites.h"

namespace {

using namespace zr8::test;

std::vector<std::pair<std::string, std::string>> Sites(const std::vector<SiteDispatch>& sites)
{
    std::vector<std::pair<std::string, std::string>> paires;
    for (const auto& site : sites)
        paires.emplace_back(site.Nom, site.Adresse);
    return paires;
}

TEST(SitesDispatch, ReadsCountNamesAndAddresses)
{
    using Paires = std::vector<std::pair<std::string, std::string>>;
    // Three lines come before the site count. After it each site takes three lines, of which the
    // name and the address are compared here.
    const std::string entete = "1\r\n10.0.0.9\r\n6000\r\n";
    struct Cas {
        std::string contenu;
        Paires attendus;
    };
    // Names and addresses are cut to 20 characters. A count larger than the sites present gives
    // empty entries for the rest: 3 announced and one written give NORD and two blanks. A count of
    // 101, 0, a word or nothing at all gives no site, even when site lines follow.
    const Cas cas[] = {
        {entete + "2\r\nNORD\r\n127.0.0.2\r\n6001\r\nSUD\r\n127.0.0.3\r\n6002\r\n",
         {{"NORD", "127.0.0.2"}, {"SUD", "127.0.0.3"}}},
        {entete + "1\nNORD\n127.0.0.2\n6001\n", {{"NORD", "127.0.0.2"}}},
        // The last line keeps its last character when it has no line end.
        {entete + "2\r\nNORD\r\n127.0.0.2\r\n6001\r\nSUD\r\n127.0.0.3", {{"NORD", "127.0.0.2"}, {"SUD", "127.0.0.3"}}},
        {entete + "1\r\nUN_NOM_DE_SITE_TRES_LONG\r\n127.000.000.002.00009\r\n1\r\n",
         {{"UN_NOM_DE_SITE_TRES_", "127.000.000.002.0000"}}},
        {entete + "3\r\nNORD\r\n127.0.0.2\r\n", {{"NORD", "127.0.0.2"}, {"", ""}, {"", ""}}},
        {entete + "101\r\nNORD\r\n127.0.0.2\r\n6001\r\n", {}},
        {entete + "0\r\nNORD\r\n127.0.0.2\r\n6001\r\n", {}},
        {entete + "deux\r\nNORD\r\n127.0.0.2\r\n6001\r\n", {}},
        {entete, {}},
    };
    TempFolder dossier;
    for (const auto& c : cas) {
        writeFile(dossier / "sites_v2.ini", c.contenu);
        EXPECT_EQ(Sites(LitSitesDispatch(dossier / "sites_v2.ini")), c.attendus) << c.contenu;
    }
    // A missing file is an empty list, not an error.
    EXPECT_TRUE(LitSitesDispatch(dossier / "absent.ini").empty());
}

TEST(SitesDispatch, OnlyPlainNamesAreSubFolders)
{
    // Spaces and a dot inside the name are accepted. What is refused is an empty name, "." or
    // "..", and a name with a slash or backslash, since it would lead out of the data folder or
    // deeper than one level.
    for (const char* nom : {"NORD", "site 2", "a.b"})
        EXPECT_TRUE(NomDeSousDossier(nom)) << nom;
    for (const char* nom : {"", ".", "..", "../x", "a/b", "a\\b", "/etc"})
        EXPECT_FALSE(NomDeSousDossier(nom)) << nom;
}

// Gives each test an empty data folder and a fresh state. Tests write parameter records there,
// call ConstruitTablesDispatch, then compare the tables, order included, through Cameras and
// Plans.
class TablesDispatch : public ::testing::Test {
protected:
    TablesDispatch()
    {
        etat.DossierProgramme = racine.path();
        etat.DossierDonnees = racine.path() / "DONNEES";
        std::filesystem::create_directories(etat.DossierDonnees);
    }
    std::vector<std::pair<std::string, int32_t>> Cameras() const
    {
        std::vector<std::pair<std::string, int32_t>> cameras;
        for (const auto& camera : etat.CamerasDispatch)
            cameras.emplace_back(camera.Nom, camera.Numero);
        return cameras;
    }
    // Camera names, input names and number in the viewer's plan table of each plan.
    std::vector<std::tuple<std::vector<std::string>, std::vector<std::string>, int32_t>> Plans() const
    {
        std::vector<std::tuple<std::vector<std::string>, std::vector<std::string>, int32_t>> plans;
        for (const auto& plan : etat.PlansDispatch)
            plans.emplace_back(plan.Cameras, plan.Entrees, plan.Numero);
        return plans;
    }

    TempFolder racine;
    EtatDispatch etat;
};

using Noms = std::vector<std::string>;

TEST_F(TablesDispatch, SingleSiteTablesKeepActiveCamerasAndPlansThatShowSomething)
{
    DossierParametres parametres;
    // Cameras 1 and 2 are on a recorder channel, 3 and 4 are not. The camera table keeps 3 and 4
    // all the same; being on a channel matters for plans.
    parametres.enregistreurs = {RecordEnregistreur(7000, {1, 2, 0})};
    parametres.cameras = {RecordCamera(1, "ENTREE"), RecordCamera(2, "COUR", false), RecordCamera(3, "QUAI"),
                          RecordCamera(4, "UN_LIBELLE_DE_21_CARS")};
    parametres.peripheriques = {RecordPeripherique(9, "PORTE"), RecordPeripherique(6, "BARRIERE")};
    // Numbers count the plans that have a place in the viewer's table. Plan 1 has none, plan 2
    // takes 1 but is left out of the search, plan 3 takes 2, plan 4 has none and plan 5 takes 3.
    // Inside plan 3, camera 3 drops out for want of a channel, camera 1 stays twice, and the input
    // of missing device 5 is skipped.
    parametres.plans = {
        RecordPlan(1, {2}),                     // inactive camera only: no place
        RecordPlan(2, {3}),                     // camera on no channel: not searched, yet the viewer's plan 1
        RecordPlan(3, {1, 3, 1}, {{9, 2}, {5, 1}, {6, 1}}),
        RecordPlan(4, {}, {{8, 1}}),            // device missing: no place
        RecordPlan(5, {1}),
    };
    parametres.Ecrit(etat.DossierDonnees);
    // The .ban files of cameras 1 and 3, which enter the table, are removed by the build; that of
    // inactive camera 2 stays.
    for (int id : {1, 2, 3})
        writeFile(etat.DossierDonnees / (std::to_string(id) + ".ban"), "255\r\n");

    EXPECT_EQ(ConstruitTablesDispatch(etat), 7000);
    // The 21-character label loses its last letter, as names are kept to 20.
    EXPECT_EQ(Cameras(), (std::vector<std::pair<std::string, int32_t>>{{"ENTREE", 1}, {"QUAI", 3}, {"UN_LIBELLE_DE_21_CAR", 4}}));
    EXPECT_EQ(Plans(), (std::vector<std::tuple<Noms, Noms, int32_t>>{
                           {{"ENTREE", "ENTREE"}, {"PORTE-2", "BARRIERE-1"}, 2}, {{"ENTREE"}, {}, 3}}));
    EXPECT_FALSE(std::filesystem::exists(etat.DossierDonnees / "1.ban"));
    EXPECT_TRUE(std::filesystem::exists(etat.DossierDonnees / "2.ban"));
    EXPECT_FALSE(std::filesystem::exists(etat.DossierDonnees / "3.ban"));
}

TEST_F(TablesDispatch, PlanTableKeepsSixteenPlansAndIconCountsAreBounded)
{
    DossierParametres parametres;
    parametres.enregistreurs = {RecordEnregistreur(7000, {1})};
    parametres.cameras = {RecordCamera(1, "ENTREE")};
    parametres.peripheriques = {RecordPeripherique(9, "PORTE")};
    // Each plan shows one input numbered like the plan, so "PORTE-15" tells which record ended up
    // in a place.
    for (int i = 1; i <= 20; ++i)
        parametres.plans.push_back(RecordPlan(i, {}, {{9, i}}));
    std::string demesure = RecordPlan(21, {1});
    // These three integers are overwritten inside the record with values far too large or
    // negative. The plan must still come out with its one camera and no input, without reading
    // past the record.
    PoseEntier(demesure, 291, 100000);
    PoseEntier(demesure, 871, -4);
    PoseEntier(demesure, 1531, -4);
    // Placed first, this plan takes place 1. Records 1 to 15 fill places 2 to 16, which is why the
    // last entry below is PORTE-15 with number 16, and records 16 to 20 are dropped.
    parametres.plans.insert(parametres.plans.begin(), demesure);
    parametres.Ecrit(etat.DossierDonnees);

    ConstruitTablesDispatch(etat);
    ASSERT_EQ(etat.PlansDispatch.size(), 16u);
    EXPECT_EQ(etat.PlansDispatch[0].Cameras, Noms{"ENTREE"});
    EXPECT_TRUE(etat.PlansDispatch[0].Entrees.empty());
    EXPECT_EQ(etat.PlansDispatch[15].Entrees, Noms{"PORTE-15"});
    EXPECT_EQ(etat.PlansDispatch[15].Numero, 16); // the plans past the viewer's 16 are not searched
}

TEST_F(TablesDispatch, MissingFilesLeaveTheirTablesEmpty)
{
    DossierParametres parametres;
    parametres.cameras = {RecordCamera(1, "ENTREE")};
    parametres.plans = {RecordPlan(1, {1})};
    parametres.Ecrit(etat.DossierDonnees);
    EXPECT_EQ(ConstruitTablesDispatch(etat), 0); // no recorder file: no listener
    // The camera table needs its own file alone and is filled without the recorder's.
    EXPECT_EQ(Cameras().size(), 1u);
    EXPECT_TRUE(etat.PlansDispatch.empty()); // no device file: no plan at all
}

TEST_F(TablesDispatch, ListenerPortNeedsAWholeRecorderRecordAndAPositivePort)
{
    struct Cas {
        std::string enregistreur;
        int32_t port;
    };
    // The first 7804 bytes fall short of a whole record and give no port, while extra bytes behind
    // a whole record are ignored. A port of 0 or below counts as no listener.
    const Cas cas[] = {
        {RecordEnregistreur(7000, {}), 7000},
        {RecordEnregistreur(7000, {}).substr(0, 7804), 0},
        {RecordEnregistreur(0, {}), 0},
        {RecordEnregistreur(-7, {}), 0},
        {RecordEnregistreur(7000, {}) + "reste", 7000},
    };
    for (const auto& c : cas) {
        // The same file and state serve each case, so a 0 after a 7000 also shows that the port of
        // an earlier build is not kept.
        writeFile(etat.DossierDonnees / "enregistreurs_v1.dat", c.enregistreur);
        EXPECT_EQ(ConstruitTablesDispatch(etat), c.port);
    }
}

TEST_F(TablesDispatch, CameraTableStopsAtOneHundredAndTwenty)
{
    DossierParametres parametres;
    // Five cameras more than the table holds: C121 to C125 are dropped, and the first 120 keep
    // their order.
    for (int i = 1; i <= 125; ++i)
        parametres.cameras.push_back(RecordCamera(i, "C" + std::to_string(i)));
    parametres.Ecrit(etat.DossierDonnees);
    ConstruitTablesDispatch(etat);
    ASSERT_EQ(etat.CamerasDispatch.size(), 120u);
    EXPECT_EQ(etat.CamerasDispatch.back().Nom, "C120");
}

TEST_F(TablesDispatch, MultiSiteTablesJoinTheSitesAndKeepTheLastSitePlans)
{
    etat.ModeMultiSites = true;
    // From the data folder, "../DONNEES" leads back to the data folder itself, where camera 8 is
    // written below. Its absence from the table shows that the site was skipped because of its
    // name, and SUD after it is still read.
    etat.SitesDispatch = {{"NORD", "127.0.0.2"}, {"../DONNEES", "127.0.0.4"}, {"SUD", "127.0.0.3"}};
    DossierParametres nord, sud, donnees;
    nord.enregistreurs = {RecordEnregistreur(7001, {1})};
    nord.cameras = {RecordCamera(1, "N1")};
    nord.peripheriques = {RecordPeripherique(9, "PORTE")};
    nord.plans = {RecordPlan(1, {1})};
    sud.enregistreurs = {RecordEnregistreur(7002, {5})};
    sud.cameras = {RecordCamera(5, "S5"), RecordCamera(6, "S6")};
    sud.peripheriques = {RecordPeripherique(9, "PORTE")};
    sud.plans = {RecordPlan(1, {6}), RecordPlan(2, {5}, {{9, 3}})};
    donnees.cameras = {RecordCamera(8, "DONNEES")};
    nord.Ecrit(etat.DossierDonnees / "NORD");
    sud.Ecrit(etat.DossierDonnees / "SUD");
    donnees.Ecrit(etat.DossierDonnees);

    // Both sites have a recorder; the port is that of the first, 7001, and not 7002.
    EXPECT_EQ(ConstruitTablesDispatch(etat), 7001);
    EXPECT_EQ(Cameras(), (std::vector<std::pair<std::string, int32_t>>{{"N1", 1}, {"S5", 5}, {"S6", 6}}));
    // NORD's plan is gone, replaced by those of SUD. There, camera 6 is on no channel, so plan 1
    // takes number 1 without being searched, and plan 2 is kept with number 2.
    EXPECT_EQ(Plans(), (std::vector<std::tuple<Noms, Noms, int32_t>>{{{"S5"}, {"PORTE-3"}, 2}}));

    // Building again without sites empties the camera table and gives no port, so nothing remains
    // from the previous build.
    etat.SitesDispatch.clear();
    EXPECT_EQ(ConstruitTablesDispatch(etat), 0);
    EXPECT_TRUE(etat.CamerasDispatch.empty());
}

TEST_F(TablesDispatch, SiteFoldersAreFoundWithAccentsAndInAnyCase)
{
    etat.ModeMultiSites = true;
    // Site names are held in Windows-1252 bytes, hence the conversion, while the folder below is
    // named in UTF-8. "Nord" must find "NORD", and "Est:1" has no folder and adds nothing.
    etat.SitesDispatch = {{"Nord", "127.0.0.2"}, {zr8::ansi("Sète"), "127.0.0.3"}, {"Est:1", "127.0.0.4"}};
    DossierParametres nord, sete;
    nord.enregistreurs = {RecordEnregistreur(7001, {1})};
    nord.cameras = {RecordCamera(1, "N1")};
    sete.cameras = {RecordCamera(5, "S5")};
    nord.Ecrit(etat.DossierDonnees / "NORD");
    sete.Ecrit(etat.DossierDonnees / "Sète");

    EXPECT_EQ(ConstruitTablesDispatch(etat), 7001);
    EXPECT_EQ(Cameras(), (std::vector<std::pair<std::string, int32_t>>{{"N1", 1}, {"S5", 5}}));
}

// Sites named with letters beyond ASCII: the folder named in UTF-8 as the settings program makes
// it, in another case, or named with the Windows-1252 bytes by an earlier version (then renamed
// to its UTF-8 name, where every program finds it).
TEST_F(TablesDispatch, SiteFoldersNamedWithAccentsAndMicroSignAreFound)
{
    const struct {
        const char* site; // as typed
        std::string dossier;
        std::string apres; // the folder's name once read
    } cas[] = {
        {"Café", "Café", "Café"},
        {"Zürich", "ZÜRICH", "ZÜRICH"},
        {"µ Site", "µ site", "µ site"},
        {"Café Zürich", zr8::ansi("Café Zürich"), "Café Zürich"},
    };
    etat.ModeMultiSites = true;
    // Each case has its own data folder, DONNEES0 to DONNEES3, so a folder left by an earlier case
    // cannot satisfy a later one.
    for (std::size_t i = 0; i < std::size(cas); ++i) {
        const auto& c = cas[i];
        etat.DossierDonnees = racine.path() / ("DONNEES" + std::to_string(i));
        etat.SitesDispatch = {{zr8::ansi(c.site), "127.0.0.2"}};
        DossierParametres site;
        site.cameras = {RecordCamera(3, "C3")};
        site.Ecrit(etat.DossierDonnees / c.dossier);

        // No recorder record is written, so the port is 0; the camera is what proves that the
        // folder was found.
        EXPECT_EQ(ConstruitTablesDispatch(etat), 0);
        EXPECT_EQ(Cameras(), (std::vector<std::pair<std::string, int32_t>>{{"C3", 3}})) << c.site;
        // A folder that differs in case keeps its name, so "ZÜRICH" stays; the one named in
        // Windows-1252 bytes must now exist under its UTF-8 name.
        EXPECT_TRUE(std::filesystem::is_directory(etat.DossierDonnees / c.apres)) << c.site;
    }
}

} // namespace
