// The face window's logic without widgets: the hand-off lines, the file read and deleted, the
// time a picture's name ends with, the ring of twenty lines, and the keypad index of the overlay.
#include <gtest/gtest.h>

#include "support/octets_enregistrement.h"
#include "support/temp_folder.h"
#include "viewer/shell/donnees/index_acces.h"
#include "viewer/shell/donnees/reco_face.h"
#include "libs/store/enregistrements/parametres_point_evenement.h"

namespace fs = std::filesystem;
using namespace zr8::test;

namespace {

TEST(RecoFace, ReadsAHandOffLine)
{
    struct Cas {
        const char* lecture;
        bool lue;
        const char* nom;
        const char* chemin;
    };
    const Cas cas[] = {
        {"ZR8_RECOFACE;12;345;Dupont;c:\\visages\\dupont_14-07-02.jpg", true, "Dupont", "c:\\visages\\dupont_14-07-02.jpg"},
        {"xx ZR8_RECOFACE;a;1;Jean Martin;", true, "Jean Martin", ""},   // keyword anywhere, empty path
        {"ZR8_RECOFACE;;;;c:\\a.jpg", true, "", "c:\\a.jpg"},             // empty fields count
        {"ZR8_RECOFACE;12;345;Dupont", false, "", ""},                   // no ';' after the name
        {"ZR8_RECOFACE;12;345", false, "", ""},                          // no ';' after the number
        {"ZR8_RECOFACE;12", false, "", ""},                              // no ';' after the first field
        {"RECOFACE;1;2;Nom;c:\\a.jpg", false, "", ""},                   // no keyword
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.lecture);
        const auto r = LitReconnaissance(c.lecture);
        ASSERT_EQ(r.has_value(), c.lue);
        if (r) {
            EXPECT_EQ(r->Nom, c.nom);
            EXPECT_EQ(r->Chemin, c.chemin);
        }
    }
    // The name is cut to 100 characters, the path to 400.
    const auto longue = LitReconnaissance("ZR8_RECOFACE;1;2;" + std::string(150, 'n') + ";" + std::string(450, 'p'));
    ASSERT_TRUE(longue);
    EXPECT_EQ(longue->Nom, std::string(100, 'n'));
    EXPECT_EQ(longue->Chemin, std::string(400, 'p'));
}

TEST(RecoFace, ListLineHoldsThePaddedNameThenThePath)
{
    const std::string ligne = LigneRecoFace({"Dupont", "c:\\v\\d_14-07-02.jpg"});
    EXPECT_EQ(ligne, "Dupont" + std::string(94, ' ') + "c:\\v\\d_14-07-02.jpg");
    EXPECT_EQ(CheminDeLigne(ligne), "c:\\v\\d_14-07-02.jpg");
    EXPECT_EQ(CheminDeLigne(LigneRecoFace({std::string(120, 'x'), "c:\\a"})), "c:\\a");
    EXPECT_EQ(CheminDeLigne(""), "");
    EXPECT_EQ(CheminDeLigne(LigneRecoFace({"Nom", ""})), "");
}

TEST(RecoFace, TimeComesFromTheEndOfThePath)
{
    EXPECT_EQ(HeureDeChemin("c:\\visages\\dupont_14-07-02.jpg"), "14:07:02");
    EXPECT_EQ(HeureDeChemin("c:\\visages\\x_09h05m59.png"), "09:05:59");
    EXPECT_EQ(HeureDeChemin("c:\\v\\abcdefghijklmn.jpg"), "00:00:00"); // 23 characters, no digits
    EXPECT_EQ(HeureDeChemin("c:\\v\\ab_14-07-02.jpg"), std::nullopt); // 22 characters
    EXPECT_EQ(HeureDeChemin(""), std::nullopt);
}

TEST(RecoFace, HandOffFileGivesEveryRecognitionAndIsDeleted)
{
    TempFolder dossier;
    const fs::path fichier = FichierRecoFace(dossier.path());
    writeFile(fichier, "ZR8_RECOFACE;1;10;Anne;c:\\v\\anne_10-00-01.jpg\r\n"
                       "bruit sans mot cle\r\n"
                       "ZR8_RECOFACE;1;11;Paul;c:\\v\\paul_10-00-02.jpg\r\n"
                       "ZR8_RECOFACE;1;12;Zoe;c:\\v\\zoe_10-00-03.jpg"); // last line without its end
    const auto lues = LitReconnaissancesRemises(fichier);
    ASSERT_EQ(lues.size(), 3u);
    EXPECT_EQ(lues[0].Nom, "Anne");
    EXPECT_EQ(lues[0].Chemin, "c:\\v\\anne_10-00-01.jpg"); // no CR or LF left
    EXPECT_EQ(lues[2].Chemin, "c:\\v\\zoe_10-00-03.jpg");
    EXPECT_FALSE(fs::exists(fichier));
    // A missing file gives nothing.
    EXPECT_TRUE(LitReconnaissancesRemises(fichier).empty());
    // A line longer than one read: only its first part has the keyword.
    writeFile(fichier, "ZR8_RECOFACE;1;2;Nom;c:\\" + std::string(400, 'p') + "\r\n");
    const auto coupees = LitReconnaissancesRemises(fichier);
    ASSERT_EQ(coupees.size(), 1u);
    EXPECT_EQ(coupees[0].Chemin.size(), 299u - 21u);
}

TEST(RecoFace, RingWrapsAndEmptyingKeepsThePlace)
{
    AnneauRecoFace anneau;
    for (int i = 0; i < 22; ++i)
        EXPECT_EQ(anneau.Ecrit(std::to_string(i)), i % 20);
    EXPECT_EQ(anneau.Contenu()[0], "20");
    EXPECT_EQ(anneau.Contenu()[2], "2");
    EXPECT_EQ(anneau.ProchaineLigne(), 2);
    anneau.Vide();
    EXPECT_TRUE(std::all_of(anneau.Contenu().begin(), anneau.Contenu().end(), [](auto& l) { return l.empty(); }));
    EXPECT_EQ(anneau.Ecrit("x"), 2);
}

std::string FichierAcces(const std::vector<std::string>& libelles)
{
    std::string octets;
    for (const std::string& libelle : libelles) {
        ParametresControleAcces p;
        p.FixeLibelle(libelle);
        octets.append(reinterpret_cast<const char*>(p.octets()), ParametresControleAcces::Taille);
    }
    return octets;
}

TEST(IndexAcces, PositionInTheFirstFileThatHasThePoint)
{
    TempFolder dossier;
    std::vector<std::string> dix_sept;
    for (int i = 0; i < 17; ++i)
        dix_sept.push_back("P" + std::to_string(i));
    writeFile(dossier / "a.dat", FichierAcces(dix_sept));
    writeFile(dossier / "b.dat", FichierAcces({"X", "P16", "Porte", "P3"}));
    const std::vector<fs::path> fichiers{dossier / "absent.dat", dossier / "a.dat", dossier / "b.dat"};
    EXPECT_EQ(ChercheIndexAccesDans(fichiers, "P3"), 3);  // first file that has it
    EXPECT_EQ(ChercheIndexAccesDans(fichiers, "P0"), 0);
    EXPECT_EQ(ChercheIndexAccesDans(fichiers, "P16"), 1); // 17th record of a.dat has no window
    EXPECT_EQ(ChercheIndexAccesDans(fichiers, "Porte"), 2);
    EXPECT_EQ(ChercheIndexAccesDans(fichiers, "porte"), -1); // exact comparison
    EXPECT_EQ(ChercheIndexAccesDans(fichiers, "Nulle"), -1);
    EXPECT_EQ(ChercheIndexAccesDans({}, "P0"), -1);
}

} // namespace
