// Which family of data-source windows a run creates, from the files of DONNEES.
#include <gtest/gtest.h>

#include "tests/viewer/shell/enregistrements_visu.h"
#include "viewer/base/familles_donnees.h"
#include "libs/store/enregistrements/parametres_caisse.h"
#include "libs/store/enregistrements/parametres_point_evenement.h"

namespace fs = std::filesystem;

namespace {

ParametresCaisse Caisse(int32_t modele)
{
    ParametresCaisse c{};
    c.FixeModele(modele);
    return c;
}

// Puts all the flags into one text in a fixed order, so comparing with a single name also fails
// when a second family is set.
std::string Familles(const FamillesDonnees& f)
{
    std::string r;
    for (auto [present, nom] : {std::pair{f.CaissesPresentes, "caisses "}, {f.CaissesGenre2, "genre2 "},
                                {f.CaissesOMCPresentes, "omc "}, {f.ClaviersPresents, "claviers "},
                                {f.MesuresPresentes, "mesures "}, {f.RecoFacePresente, "recoface "}})
        if (present)
            r += nom;
    return r;
}

struct Donnees : ::testing::Test {
    zr8::test::TempFolder dossier;
    // Built from dossier, which must therefore be declared first.
    fs::path donnees = dossier / "DONNEES";
    std::string Choix(bool multi = false, const ListeSites& sites = {})
    {
        // Reads the folder again at each call, so a test can add files between two calls.
        return Familles(ChoisitFamillesDonnees(donnees, FichiersCaisses(donnees, multi, sites)));
    }
};

TEST_F(Donnees, RegisterKindsComeFirstInTheirOrder)
{
    struct Cas {
        std::vector<int32_t> modeles;
        std::string attendu;
    };
    // The deciding record stands last in its file: kind 1 wins over an earlier 2, and kind 0 over
    // both, so the first record alone does not decide.
    const Cas cas[] = {
        {{2}, "genre2 "},
        {{2, 1}, "omc "},
        {{2, 1, 0}, "caisses "},
        {{7}, "claviers "}, // an unknown kind: the next family is looked for
    };
    // Present for all the cases: it must lose to a known register kind and gives "claviers " only
    // for kind 7.
    EcritFichier(donnees / "acces_v1.dat", std::vector<ParametresControleAcces>(1));
    for (const Cas& c : cas) {
        std::vector<ParametresCaisse> caisses;
        for (int32_t m : c.modeles)
            caisses.push_back(Caisse(m));
        EcritFichier(donnees / "caisses_v1.dat", caisses);
        EXPECT_EQ(Choix(), c.attendu) << c.modeles.size();
    }
}

TEST_F(Donnees, PointFilesNeedOneWholeRecord)
{
    EXPECT_EQ(Choix(), "");
    // The file exists but 5071 bytes do not count as a record, so the search goes on to recoface
    // instead of stopping at claviers.
    zr8::test::writeFile(donnees / "acces_v1.dat", std::string(5071, '\0'));
    EcritFichier(donnees / "recofaces_v1.dat", std::vector<ParametresRecoFace>(1));
    EXPECT_EQ(Choix(), "recoface ");
    // The recoface file is still there, so this also shows that mesures comes before it.
    EcritFichier(donnees / "mesures_v1.dat", std::vector<ParametresMesure>(2));
    EXPECT_EQ(Choix(), "mesures ");
}

TEST_F(Donnees, MultiSiteReadsOneRegisterFilePerSiteFolder)
{
    ListeSites sites;
    // Site names match folders whatever their case (NORD finds nord, Sud finds SUD). The name ".."
    // would lead to the file beside DONNEES and must give no path.
    sites.Sites = {{"NORD", "", 6000}, {"..", "", 6000}, {"Sud", "", 6000}};
    EcritFichier(donnees / "caisses_v1.dat", std::vector<ParametresCaisse>{Caisse(0)});
    EcritFichier(dossier / "caisses_v1.dat", std::vector<ParametresCaisse>{Caisse(0)}); // outside DONNEES
    EcritFichier(donnees / "nord" / "caisses_v1.dat", std::vector<ParametresCaisse>{Caisse(2)});
    EcritFichier(donnees / "SUD" / "caisses_v1.dat", std::vector<ParametresCaisse>{Caisse(1)});
    EXPECT_EQ(FichiersCaisses(donnees, true, sites),
              (std::vector<fs::path>{donnees / "nord" / "caisses_v1.dat", donnees / "SUD" / "caisses_v1.dat"}));
    // The kinds of both sites count together: 2 in nord and 1 in SUD give omc. The kind 0 file
    // directly in DONNEES is not read in this mode, or the answer would be caisses.
    EXPECT_EQ(Choix(true, sites), "omc ");
    EXPECT_EQ(Choix(false, sites), "caisses ");
}

} // namespace
