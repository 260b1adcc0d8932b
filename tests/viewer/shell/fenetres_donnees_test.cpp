// The data-source windows created at start, on Qt's offscreen platform.
#include <gtest/gtest.h>

#include "enregistrements_visu.h"
#include "support/gui_app.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/shell/fenetres_donnees.h"
#include "viewer/base/fichiers_demarrage.h"
#include "libs/store/enregistrements/parametres_caisse.h"
#include "libs/store/enregistrements/parametres_point_evenement.h"

namespace {

using zr8::test::writeFile;

// The windows of each set, as "caisses=32 repere=10 ...".
std::string Nombres(const FenetresDonnees& f)
{
    // Empty sets are left out and the order is fixed, so one string comparison also proves that no
    // other listed set was created. Each entry ends with a space, which the expected strings keep.
    std::string r;
    auto ajoute = [&](const char* nom, std::size_t n) {
        if (n)
            r += std::string(nom) + "=" + std::to_string(n) + " ";
    };
    ajoute("caisses", f.FenetresCaisses.size());
    ajoute("omc", f.FenetresCaissesOMC.size());
    ajoute("claviers", f.FenetresClaviers.size());
    ajoute("mesures", f.FenetresMesures.size());
    // A single window held by pointer, not a container, so it counts as one or zero.
    ajoute("recoface", f.FenetreRecoFace ? 1 : 0);
    ajoute("repere", f.FenetresRepere.size());
    ajoute("plaques", f.FenetresPlaques.size());
    return r;
}

// Builds one till record per model given, in that order, with the other fields left as
// constructed.
std::vector<ParametresCaisse> Caisses(std::initializer_list<int32_t> modeles)
{
    std::vector<ParametresCaisse> caisses;
    for (int32_t m : modeles) {
        caisses.emplace_back();
        caisses.back().FixeModele(m);
    }
    return caisses;
}

class FenetresDonneesTest : public ::testing::Test {
protected:
    // The application object must exist before a window is made, and the global state is reset so
    // that no mode or site count leaks from one test to the next.
    FenetresDonneesTest()
    {
        zr8::test::guiApp();
        Visu() = EtatVisualisateur{};
        Visu().Dossiers = ConstruitDossiers(dossier.path());
    }
    std::filesystem::path Donnees() const { return Visu().Dossiers.DossierDonnees; }

    zr8::test::TempFolder dossier;
};

TEST_F(FenetresDonneesTest, OneFamilyBesidesTheMarkersAndPlateWindows)
{
    auto sans = CreeFenetresDonnees();
    EXPECT_EQ(Nombres(*sans), "repere=10 plaques=8 ");
    EXPECT_EQ(Visu().NbSites, 1);
    // Window numbers start at 1: the last of eight is 8, and index 31 below is 32.
    EXPECT_EQ(sans->FenetresPlaques.back()->NumeroFenetre, 8);
    EXPECT_TRUE(sans->FenetresRepere.front()->isHidden());

    EcritFichier(Donnees() / "caisses_v1.dat", Caisses({2}));
    auto genre2 = CreeFenetresDonnees();
    EXPECT_EQ(Nombres(*genre2), "caisses=32 repere=10 plaques=8 ");
    EXPECT_EQ(genre2->FenetresCaisses[31]->NumeroFenetre, 32);

    // Model 1 in the second record is enough to replace the 32 till windows with the 32 of the omc
    // set; the two sets don't appear together.
    EcritFichier(Donnees() / "caisses_v1.dat", Caisses({2, 1}));
    EXPECT_EQ(Nombres(*CreeFenetresDonnees()), "omc=32 repere=10 plaques=8 ");
}

TEST_F(FenetresDonneesTest, MultiSiteLoadsTheSiteListAndReadsEachSiteFolder)
{
    Visu().Mots.ModeMultiSites = 1;
    std::filesystem::create_directories(Donnees());
    writeFile(Donnees() / "sites_v2.ini", "0\r\n\r\n0\r\n2\r\nNORD\r\n127.0.0.2\r\n6000\r\nSUD\r\n127.0.0.3\r\n6000\r\n");
    EcritFichier(Donnees() / "SUD" / "caisses_v1.dat", Caisses({0}));
    // The access file sits in the main folder from the first call on, yet the till file in SUD
    // wins. Removing that file is what lets the 32 claviers windows appear.
    EcritFichier(Donnees() / "acces_v1.dat", std::vector<ParametresControleAcces>(1));
    EXPECT_EQ(Nombres(*CreeFenetresDonnees()), "caisses=32 repere=10 plaques=8 ");
    EXPECT_EQ(Visu().NbSites, 2);
    std::filesystem::remove(Donnees() / "SUD" / "caisses_v1.dat");
    EXPECT_EQ(Nombres(*CreeFenetresDonnees()), "claviers=32 repere=10 plaques=8 ");
}

} // namespace
