// The multi-recorder download against stand-ins on loopback, one per site root and one playing
// the general server: site folders, the look from the first site only, the question on an
// unreachable site, the general server's lists, and the site list read back by the viewer's and
// the dispatcher's readers.
#include "telechargement_fixture.h"

#include "dispatcher/sites_dispatch.h"
#include "platform/cp1252.h"
#include "support/loopback_port.h"
#include "viewer/shell/telechargement/telechargement_multi.h"
#include "libs/store/enregistrements/parametres_enregistreur_general.h"
#include "libs/store/enregistrements/parametres_multisite.h"
#include "libs/store/sites_ecriture.h"

using namespace telechargement_test;

namespace {

class TelechargementMultiTest : public TelechargementFixture {
protected:
    void SetUp() override
    {
        TelechargementFixture::SetUp();
        Enregistreur();
        Look("logo.bmp");
        Serveur("DONNEES/logo.bmp", "L");
        Camera("Quai");
        // The camera's picture is found through its label: Quai in the record gives Quai.bmp.
        Serveur("DONNEES/Quai.bmp", "Q");
        Serveur("leo.txt", "leo");
    }
    std::string port() const { return std::to_string(Port()); }
    // Runs one download with a fresh object over the caller's rows. The look reader is wrapped to
    // count its calls, which tells a test how many sites brought the look.
    FinMulti Telecharge(OptionsMulti& o, std::vector<LigneSite>& lignes)
    {
        o.relitApparence = [this] {
            ++looks;
            return LogoDuLook()();
        };
        TelechargementMulti t(Dossiers(), Lien(0));
        return t.Telecharge(o, lignes);
    }
    int looks = 0;
};

TEST_F(TelechargementMultiTest, ThreeSitesFillTheirFoldersAndTheList)
{
    std::vector<LigneSite> lignes{{"Nord", "127.0.0.1", port()}, {"Sud", "127.0.0.1", port()}, {"Est", "127.0.0.1", port()}};
    OptionsMulti o;
    // Set although the general server is not used, to show that its port is still written to the
    // list.
    o.portGeneral = "12500";
    ASSERT_EQ(Telecharge(o, lignes), FinMulti::Termine);
    for (const char* site : {"Nord", "Sud", "Est"}) {
        SCOPED_TRACE(site);
        EXPECT_TRUE(ChezClient(std::string("DONNEES/") + site + "/cameras_v1.dat"));
        EXPECT_TRUE(ChezClient(std::string("DONNEES/") + site + "/enregistreurs_v1.dat"));
        EXPECT_EQ(LuChezClient(std::string("DONNEES/") + site + "/Quai.bmp"), "Q");
    }
    EXPECT_EQ(looks, 1) << "only the first site brings the look";
    EXPECT_EQ(LuChezClient("DONNEES/logo.bmp"), "L");
    std::size_t n = 0;
    for (std::size_t i = Journal().find("visualisateur.lck"); i != std::string::npos; i = Journal().find("visualisateur.lck", i + 1))
        ++n;
    EXPECT_EQ(n, 2u) << "one size query and one transfer";
    EXPECT_EQ(LuChezClient("leo.txt"), "leo");

    const std::string texte = LuChezClient("DONNEES/sites_v2.ini");
    // The list is the general server's flag, address and port, then the number of sites, then
    // name, address and port for each. Here the flag is 0 and the address line is empty, yet the
    // line is there: the readers go by position.
    EXPECT_EQ(texte, "0\r\n\r\n12500\r\n3\r\nNord\r\n127.0.0.1\r\n" + port() + "\r\nSud\r\n127.0.0.1\r\n" + port() +
                         "\r\nEst\r\n127.0.0.1\r\n" + port() + "\r\n");
    const ListeSites lue = LitSites(client / "DONNEES" / "sites_v2.ini");
    const auto dispatch = LitSitesDispatch(client / "DONNEES" / "sites_v2.ini");
    ASSERT_EQ(lue.Sites.size(), 3u);
    ASSERT_EQ(dispatch.size(), 3u);
    EXPECT_EQ(lue.Sites[1].Nom, "Sud");
    EXPECT_EQ(lue.Sites[2].Port, Port());
}

TEST(ListeDesLignes, CutsNamesAndAddressesAsTheReadersDo)
{
    zr8::test::TempFolder dossier;
    OptionsMulti o;
    o.serveurGeneral = true;
    o.adresseGeneral = "general.server.example.org";
    o.portGeneral = "12600";
    // The first row is too long on purpose: 25 characters of name become 20 and 50 of address
    // become 40. The ports "x" and "" are not numbers and are written as 0.
    const std::vector<LigneSite> lignes{{std::string(25, 'n'), std::string(50, 'a'), "7000"},
                                        {"B", "10.0.0.2", "x"},
                                        {"C", "10.0.0.3", ""}};
    const fs::path fichier = dossier / "sites_v2.ini";
    ASSERT_TRUE(EcritSites(fichier, ListeDesLignes(o, lignes)));
    const std::string texte = zr8::test::readFile(fichier);
    // The general server's address has 26 characters and is cut to 20, which ends it at "examp".
    // Three rows are still counted, so a port of 0 does not drop a site.
    EXPECT_EQ(texte, "1\r\ngeneral.server.examp\r\n12600\r\n3\r\n" + std::string(20, 'n') + "\r\n" + std::string(40, 'a') +
                         "\r\n7000\r\nB\r\n10.0.0.2\r\n0\r\nC\r\n10.0.0.3\r\n0\r\n");
    const ListeSites lue = LitSites(fichier);
    EXPECT_TRUE(lue.ServeurGeneralActif);
    EXPECT_EQ(lue.AdresseServeurGeneral, "general.server.examp");
    ASSERT_EQ(lue.Sites.size(), 3u);
    EXPECT_EQ(lue.Sites[0].Nom, std::string(20, 'n'));
    EXPECT_EQ(lue.Sites[0].Adresse, std::string(40, 'a'));
    const auto dispatch = LitSitesDispatch(fichier);
    ASSERT_EQ(dispatch.size(), 3u);
}

TEST_F(TelechargementMultiTest, AnUnreachableSiteAsksWhetherToGoOn)
{
    Client("DONNEES/sites_v2.ini", "old list");
    const std::string ferme = std::to_string(zr8::test::freeLoopbackPort());
    struct Cas {
        int reponse;
        FinMulti fin;
        bool troisiemeVenu;
    };
    // No comes first because it must leave the old list in place; the Yes run replaces that list,
    // and after it the check for "old list" could not be made.
    for (const Cas& c : {Cas{zr8::ReponseNon, FinMulti::Abandon, false}, Cas{zr8::ReponseOui, FinMulti::Termine, true}}) {
        SCOPED_TRACE(c.reponse);
        // Removes the third site's folder, so a camera file found there can only come from this
        // run.
        fs::remove_all(client / "DONNEES" / "Trois");
        boites.shown.clear();
        boites.answers = {c.reponse};
        std::vector<LigneSite> lignes{{"Un", "127.0.0.1", port()}, {"Deux", "127.0.0.1", ferme}, {"Trois", "127.0.0.1", port()}};
        OptionsMulti o;
        EXPECT_EQ(Telecharge(o, lignes), c.fin);
        ASSERT_EQ(boites.shown.size(), 1u);
        EXPECT_EQ(boites.shown[0].texte, "Serveur Deux injoignable (" + ferme + "), voulez continuer sans celui-ci ?");
        EXPECT_EQ(boites.shown[0].style, zr8::BoiteOuiNon);
        EXPECT_EQ(ChezClient("DONNEES/Trois/cameras_v1.dat"), c.troisiemeVenu);
        // The list is rewritten only by a run that finishes. With No the text is still "old list"
        // and the third site was not visited; with Yes both are the other way round.
        EXPECT_EQ(LuChezClient("DONNEES/sites_v2.ini") == "old list", !c.troisiemeVenu);
    }
}

TEST_F(TelechargementMultiTest, RowsNeedNames)
{
    Client("DONNEES/sites_v2.ini", "old list");
    // The same two sets of rows are tried as typed by the user, then with a general server that
    // supplies the rows instead.
    for (bool general : {false, true}) {
        boites.shown.clear();
        for (const std::vector<LigneSite>& lignes :
             {std::vector<LigneSite>{}, std::vector<LigneSite>{{"A", "127.0.0.1", port()}, {"", "127.0.0.1", port()}}}) {
            // The elements of the braced list are const and Telecharge takes its rows by non-const
            // reference, so each run gets its own copy.
            std::vector<LigneSite> l = lignes;
            OptionsMulti o;
            if (general) {
                // A general server whose list names a site without a name.
                ParametresEnregistreurGeneral g;
                g.FixeAdresse("127.0.0.1");
                g.FixePort(Port());
                Serveur("DONNEES/enregistreurs_v1.dat", Octets(g));
                o.serveurGeneral = true;
                o.adresseGeneral = "127.0.0.1";
                o.portGeneral = port();
            }
            EXPECT_EQ(Telecharge(o, l), FinMulti::Interrompu);
        }
        // Typed rows bring one box for each of the two runs. A nameless site from the general
        // server stops the run just as surely but shows no box.
        EXPECT_EQ(boites.shown.size(), general ? 0u : 2u);
        if (!general) {
            EXPECT_EQ(boites.shown[0].texte, zr8::ansi("Tous les libellés doivent être renseignés"));
        }
    }
    EXPECT_EQ(LuChezClient("DONNEES/sites_v2.ini"), "old list");
}

TEST_F(TelechargementMultiTest, TheGeneralServerGivesTheSitesAndThePlans)
{
    // The general server: another root, another stand-in.
    const fs::path racineGenerale = dossier.path() / "general";
    StandIn general(racineGenerale, dossier.path() / "general.log");
    ASSERT_TRUE(general.serveur->Demarre());
    auto ecrit = [&](const std::string& relatif, const std::string& octets) {
        fs::create_directories((racineGenerale / relatif).parent_path());
        zr8::test::writeFile(racineGenerale / relatif, octets);
    };
    std::string liste;
    // Both records lead to the fixture's port. The list file is simply the records one after the
    // other, with no header or count.
    for (const char* site : {"Nord", "Sud"}) {
        ParametresEnregistreurGeneral g;
        g.FixeNomSite(site);
        g.FixeAdresse("127.0.0.1");
        g.FixePort(Port());
        liste += Octets(g);
    }
    ecrit("DONNEES/enregistreurs_v1.dat", liste);
    ParametresPlanMultiSite plan;
    plan.FixeImagePlan("carte.bmp");
    plan.Boutons().fixeCompte(1);
    // A button name that climbs out of its folder, 8 characters long. The download must still end
    // normally with it in the plan, and the icon after it must still come.
    std::memcpy(plan.octets() + ParametresPlanMultiSite::ChampBoutons.offset + ParametresPlanMultiSite::BoutonTexte, "..\\b.bmp", 8);
    plan.IconesCameras().fixeCompte(1);
    std::memcpy(plan.octets() + ParametresPlanMultiSite::ChampIconesCameras.offset + ParametresPlanMultiSite::IconeLibelle, "i.bmp", 5);
    ecrit("DONNEES/plans_v1.dat", Octets(plan));
    ecrit("DONNEES/PLANS/carte.bmp", "carte");
    ecrit("DONNEES/BOUTONS/i.bmp", "icone");

    OptionsMulti o;
    o.serveurGeneral = true;
    o.adresseGeneral = "127.0.0.1";
    o.portGeneral = std::to_string(general.serveur->Port());
    std::vector<LigneSite> montrees;
    // Keeps the rows the download reports. The test starts with none of its own, so the two names
    // seen here can only be those of the general server's list.
    o.lignesRemplacees = [&](const std::vector<LigneSite>& l) { montrees = l; };
    std::vector<LigneSite> lignes;
    ASSERT_EQ(Telecharge(o, lignes), FinMulti::Termine);
    ASSERT_EQ(montrees.size(), 2u);
    EXPECT_EQ(montrees[1].nom, "Sud");
    EXPECT_EQ(montrees[1].port, port());
    EXPECT_EQ(LuChezClient("DONNEES/PLANS/carte.bmp"), "carte");
    EXPECT_EQ(LuChezClient("DONNEES/BOUTONS/i.bmp"), "icone");
    EXPECT_TRUE(ChezClient("DONNEES/Sud/cameras_v1.dat"));
    const ListeSites lue = LitSites(client / "DONNEES" / "sites_v2.ini");
    EXPECT_TRUE(lue.ServeurGeneralActif);
    ASSERT_EQ(lue.Sites.size(), 2u);

    // Without its list the general server is not configured.
    fs::remove(racineGenerale / "DONNEES" / "enregistreurs_v1.dat");
    // The client's copy goes too, so that the list left by the first run cannot stand in for the
    // one now gone from the server.
    fs::remove(client / "DONNEES" / "enregistreurs_v1.dat");
    boites.shown.clear();
    lignes.clear();
    EXPECT_EQ(Telecharge(o, lignes), FinMulti::Interrompu);
    ASSERT_EQ(boites.shown.size(), 1u);
    EXPECT_EQ(boites.shown[0].texte, zr8::ansi("Le serveur général n'est pas configuré correctement"));
}

TEST_F(TelechargementMultiTest, ASiteNamedToLeaveTheDataFolderGetsNoFile)
{
    // Both names lead to the client root when followed from DONNEES: ".." goes up once, and
    // "a\..\.." goes down into a and up twice. The port is a working one, so an unreachable
    // recorder cannot explain the absence of files.
    std::vector<LigneSite> lignes{{"..", "127.0.0.1", port()}, {"a\\..\\..", "127.0.0.1", port()}};
    OptionsMulti o;
    // The result is left aside: what counts is where files land, whether the run ends or stops.
    Telecharge(o, lignes);
    // Looks in the client root both names point to, then in the folder above it and in DONNEES
    // itself, where a name cut down to nothing would put the file.
    EXPECT_FALSE(fs::exists(client / "cameras_v1.dat"));
    EXPECT_FALSE(fs::exists(dossier.path() / "cameras_v1.dat"));
    EXPECT_FALSE(fs::exists(client / "DONNEES" / "cameras_v1.dat"));
}

} // namespace
