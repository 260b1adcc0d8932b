// The user screen files: the three formats read and written without a window, then the window
// file and the display file applied to the main window on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <algorithm>

#include "ecrans_utilisateur.h"
#include "fenetre_lecteur_test.h"
#include "platform/clock.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"
#include "viewer/panes/mosaiques.h"
#include "viewer/shell/ecran_utilisateur.h"
#include "viewer/shell/fichiers_ecran.h"
#include "viewer/shell/modes_lecteur.h"
#include "viewer/panes/voies_ecran.h"
#include "viewer/shell/arbre/choix_mosaique.h"

namespace fs = std::filesystem;
using namespace ecrans_test;
using zr8::test::readFile;
using zr8::test::writeFile;

namespace {

// Splits on CR LF and checks that nothing follows the last one. A lone LF does not split, so it
// would stay inside a line and make the comparison fail. Empty content gives no lines and passes.
std::vector<std::string> LignesCrLf(const std::string& contenu)
{
    std::vector<std::string> lignes;
    std::size_t debut = 0;
    // The step moves debut past the CR LF just found, so once no more are found it marks the end
    // of the last complete line.
    for (std::size_t fin; (fin = contenu.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
        lignes.push_back(contenu.substr(debut, fin - debut));
    EXPECT_EQ(debut, contenu.size()) << "every line ends with CR LF";
    return lignes;
}

// The reverse of LignesCrLf: each line gets its CR LF, the last one included.
std::string Fichier(std::initializer_list<const char*> lignes)
{
    std::string contenu;
    for (const char* l : lignes)
        contenu += std::string(l) + "\r\n";
    return contenu;
}

// The pane, plan and camera tables are shared by the whole process, so they are reset before each
// test; plan numbers and camera searches depend on what was added earlier.
class FichiersEcran_ : public ::testing::Test {
protected:
    FichiersEcran_() { VideTables(); }
    zr8::test::TempFolder dossier;
};

// A plan is written as 10001 plus its index in the plan table, a camera as recorder:key. Whatever
// can no longer be found in the tables becomes -1, the same as an empty pane.
TEST_F(FichiersEcran_, PaneLinesFollowThePlanAndCameraTables)
{
    AjoutePlan("Hall");
    AjoutePlan("Parking");
    // Key 12 exists on two recorders, with Sud added first. With a single recorder the key alone
    // decides, so a pane holding Nord's camera 12 is written "Sud:12"; in multi-site the name must
    // match as well.
    AjouteCamera("Sud", "Porte", 12);
    AjouteCamera("Nord", "Quai", 12);
    AjouteCamera("Nord", "Cour", 7);
    struct Cas {
        const char* quoi;
        // The setters ignore their argument and fill pane 0 by its index, which is the entry the
        // loop then reads.
        void (*pose)(FicheVoie&);
        bool multi;
        const char* ligne;
    };
    const Cas cas[] = {
        {"plan 0", [](FicheVoie&) { VoiePlan(0, "Hall"); }, false, "10001"},
        {"plan 1", [](FicheVoie&) { VoiePlan(0, "Parking"); }, false, "10002"},
        {"a renamed plan", [](FicheVoie&) { VoiePlan(0, "Cave"); }, false, "-1"},
        {"an empty pane", [](FicheVoie&) { VoieCamera(0, "", -1); }, false, "-1"},
        {"single recorder: first camera with the key", [](FicheVoie&) { VoieCamera(0, "Nord", 12); }, false, "Sud:12"},
        {"multi-site: name and key", [](FicheVoie&) { VoieCamera(0, "Nord", 12); }, true, "Nord:12"},
        {"a camera gone", [](FicheVoie&) { VoieCamera(0, "Nord", 99); }, false, "-1"},
        {"multi-site: its recorder gone", [](FicheVoie&) { VoieCamera(0, "Est", 7); }, true, "-1"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        c.pose(TableVoies[0]);
        EXPECT_EQ(LigneVoie(TableVoies[0], c.multi), c.ligne);
    }
}

TEST_F(FichiersEcran_, PaneLinesReadBackWithOrWithoutTheRecorderName)
{
    const LigneVoieLue nomme = LitLigneVoie("Nord:12");
    ASSERT_TRUE(nomme.Site);
    EXPECT_EQ(*nomme.Site, "Nord");
    EXPECT_EQ(nomme.Numero, 12);
    // Without a colon Site stays empty, which differs from a recorder with an empty name; callers
    // must test it before using it.
    const LigneVoieLue nu = LitLigneVoie("12");
    EXPECT_FALSE(nu.Site);
    EXPECT_EQ(nu.Numero, 12);
    EXPECT_EQ(LitLigneVoie("10003").Numero, 10003);
    EXPECT_EQ(LitLigneVoie("-1").Numero, -1);
    EXPECT_EQ(LitLigneVoie("7abc").Numero, 7) << "the number stops at the first non-digit";
    // The recorder name has 23 characters and is cut to 20; the number after the colon is not
    // affected.
    EXPECT_EQ(*LitLigneVoie("UnNomDeSiteBienTropLong:3").Site, "UnNomDeSiteBienTropL");
}

TEST_F(FichiersEcran_, WindowFileMaximisedIsOneLineNormalIsFive)
{
    const fs::path f = dossier / "u.ecr";
    ASSERT_TRUE(EcritFichierFenetre(f, {true, 10, 20, 300, 400}));
    EXPECT_EQ(readFile(f), "1\r\n");
    // Distinct starting values show that reading a one-line file changes the maximised flag and
    // nothing else.
    FenetreEcran lue{false, 1, 2, 3, 4};
    ASSERT_TRUE(LitFichierFenetre(f, lue));
    EXPECT_TRUE(lue.Maximisee);
    EXPECT_EQ(std::tie(lue.Haut, lue.Gauche, lue.Largeur, lue.Hauteur), std::make_tuple(1, 2, 3, 4))
        << "the normal size is left as it was";

    // The order is top, left, width, height. The negative left edge must survive the round trip,
    // as a window may sit partly off the screen.
    ASSERT_TRUE(EcritFichierFenetre(f, {false, 10, -20, 300, 400}));
    EXPECT_EQ(readFile(f), "0\r\n10\r\n-20\r\n300\r\n400\r\n");
    lue = FenetreEcran{true, 0, 0, 0, 0};
    ASSERT_TRUE(LitFichierFenetre(f, lue));
    EXPECT_FALSE(lue.Maximisee);
    EXPECT_EQ(std::tie(lue.Haut, lue.Gauche, lue.Largeur, lue.Hauteur), std::make_tuple(10, -20, 300, 400));
    EXPECT_FALSE(LitFichierFenetre(dossier / "absent.ecr", lue));
}

TEST_F(FichiersEcran_, DisplayFileHas192LinesInTheirPlaces)
{
    AffichageEcran a;
    a.AutoRemplissage = true;
    a.DebutAutoRemplissage = "5";
    a.TailleReelle = true;
    // The unit is dropped on writing: "30s" goes out as "30" and comes back as "30", without its
    // letter.
    a.DureeCycle = "30s";
    a.QMjpeg = 2;
    a.FMjpeg = 5;
    a.Mosaique = 7;
    a.Voies.fill("-1");
    a.Voies[0] = "Nord:12";
    a.Voies[15] = "10001";
    a.Opacite = 200;
    a.PleinEcran = true;
    a.FenetreNormale = true;
    const fs::path f = dossier / "u.ini";
    ASSERT_TRUE(EcritFichierAffichage(f, a));
    const std::vector<std::string> l = LignesCrLf(readFile(f));
    ASSERT_EQ(l.size(), 192u);
    EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 10),
              (std::vector<std::string>{"1", "5", "0", "1", "0", "30", "2", "5", "7", "Nord:12"}));
    EXPECT_EQ(l[24], "10001");
    EXPECT_TRUE(std::all_of(l.begin() + 25, l.begin() + 186, [](const std::string& s) { return s == "0"; }));
    EXPECT_EQ(std::vector<std::string>(l.begin() + 186, l.end()),
              (std::vector<std::string>{"200", "0", "0", "1", "0", "1"}));

    // Written panes go in through Voies as text and come back parsed in VoiesLues, where an entry
    // stays empty if the file has no line for it. The return value is the number of lines read.
    AffichageEcran lu;
    EXPECT_EQ(LitFichierAffichage(f, lu), 192);
    EXPECT_EQ(lu.Mosaique, 7);
    EXPECT_EQ(lu.DureeCycle, "30");
    EXPECT_EQ(*lu.VoiesLues[0]->Site, "Nord");
    EXPECT_EQ(lu.VoiesLues[15]->Numero, 10001);
    EXPECT_TRUE(lu.PleinEcran && lu.FenetreNormale && lu.TailleReelle && lu.AutoRemplissage);
}

TEST_F(FichiersEcran_, OutOfRangeDisplayValuesAreIgnored)
{
    const fs::path f = dossier / "u.ini";
    for (const char* mosaique : {"18", "-1"}) {
        SCOPED_TRACE(mosaique);
        writeFile(f, Fichier({"0", "1", "0", "0", "0", "10", "5", "0", mosaique}));
        AffichageEcran a;
        a.QMjpeg = 3;
        a.FMjpeg = 4;
        a.Mosaique = 6;
        EXPECT_EQ(LitFichierAffichage(f, a), 9);
        EXPECT_EQ(std::tie(a.QMjpeg, a.FMjpeg, a.Mosaique), std::make_tuple(3, 4, 6));
        EXPECT_TRUE(std::none_of(a.VoiesLues.begin(), a.VoiesLues.end(), [](const auto& v) { return v.has_value(); }));
    }
}

TEST_F(FichiersEcran_, NamedScreenIsTheMosaicThenSixteenPaneLines)
{
    std::array<std::string, VoiesMemoire> voies;
    voies.fill("-1");
    voies[1] = "Sud:3";
    const fs::path f = dossier / "ronde.moz";
    ASSERT_TRUE(EcritEcranNomme(f, 4, voies));
    const std::vector<std::string> l = LignesCrLf(readFile(f));
    ASSERT_EQ(l.size(), 17u);
    EXPECT_EQ(l[0], "4");
    EXPECT_EQ(l[2], "Sud:3");
    const auto lu = LitEcranNomme(f);
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->Mosaique, 4);
    EXPECT_EQ(*lu->Voies[1]->Site, "Sud");
    EXPECT_FALSE(LitEcranNomme(dossier / "absent.moz"));
}

// The login becomes part of a file name, so separators of both kinds must not lead out of the
// folder. An empty login uses the common name all_visu.
TEST_F(FichiersEcran_, FileNamesStayInsideTheDataFolder)
{
    const fs::path donnees = dossier / "DONNEES";
    EXPECT_EQ(FichierEcranUtilisateur(donnees, "", ".ini"), donnees / "all_visu.ini");
    EXPECT_EQ(FichierEcranUtilisateur(donnees, "agent", ".ecr"), donnees / "agent.ecr");
    EXPECT_EQ(FichierEcranUtilisateur(donnees, "abcdefghijklmnopqrstuvwxy", ".ini"),
              donnees / "abcdefghijklmnopqrst.ini")
        << "a login of 25 characters is cut to 20";
    const auto remonte = FichierEcranUtilisateur(donnees, "../x", ".ini");
    ASSERT_TRUE(remonte);
    EXPECT_EQ(remonte->parent_path(), donnees);
    EXPECT_EQ(FichierEcranUtilisateur(donnees, "..\\..\\y", ".moz")->parent_path(), donnees);
    // A dot with no extension would name the folder itself, so no path is returned; callers must
    // check the result before using it.
    EXPECT_FALSE(FichierEcranUtilisateur(donnees, ".", ""));
}

// FenetreNormale outlives the window, so the destructor puts it back to 0 for the tests that
// follow.
class EcranUtilisateur_ : public FenetreLecteurTest {
protected:
    EcranUtilisateur_() { VideTables(); }
    ~EcranUtilisateur_() override { Mosaique().FenetreNormale = 0; }
    fs::path Donnees(const std::string& nom) const { return racine / "DONNEES" / nom; }
};

TEST_F(EcranUtilisateur_, AMaximisedWindowKeepsItsNormalSizeThroughItsFile)
{
    TLecteurPrincipale& f = Fenetre();
    // Qt takes x before y, while the file puts the top first: 40, 50 here becomes 50 then 40 in
    // the file.
    f.setGeometry(40, 50, 640, 480);
    EXPECT_EQ(WriteScreenFile(&f, "agent"), 0);
    EXPECT_EQ(readFile(Donnees("agent.ecr")), "0\r\n50\r\n40\r\n640\r\n480\r\n");
    f.setGeometry(0, 0, 300, 200);
    ReadScreenFile(&f, "agent");
    EXPECT_EQ(f.geometry(), QRect(40, 50, 640, 480));

    // This file carries no size, so the 640 by 480 expected below is the normal size the window
    // already had from the previous read.
    writeFile(Donnees("agent.ecr"), "1\r\n");
    ReadScreenFile(&f, "agent");
    EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(f.normalGeometry().size(), QSize(640, 480));
}

TEST_F(EcranUtilisateur_, TheDisplayComesBackAndRunsTheBoxesHandlers)
{
    TLecteurPrincipale& f = Fenetre();
    AjouteCamera("Nord", "Quai", 12);
    VoieCamera(0, "Nord", 12);
    f.CaseTailleReelle->setChecked(true);
    f.FlagMasquerBandeaux->setChecked(true);
    f.QMjpeg->setValue(2);
    f.OpaciteLEO->setValue(200);
    // Saving takes the current mosaic, but loading puts it in MosaiqueMemorisee, as checked below;
    // the current one is not set directly.
    Live().MosaiqueCourante = 7;
    SauveEcranUtilisateur(&f, "agent", false);
    EXPECT_FALSE(fs::exists(Donnees("agent.ecr"))) << "without the window file";
    ASSERT_TRUE(fs::exists(Donnees("agent.ini")));

    // Everything saved is now changed, the flag behind the real-size box included, so the values
    // checked after loading can only come from the file.
    f.CaseTailleReelle->setChecked(false);
    f.FlagMasquerBandeaux->setChecked(false);
    f.QMjpeg->setValue(4);
    f.OpaciteLEO->setValue(50);
    Live().TailleReelle = 0;
    Live().MemoireMosaique.fill(-1);
    ChargeEcranUtilisateur(&f, "agent", false);
    EXPECT_TRUE(f.CaseTailleReelle->isChecked());
    EXPECT_EQ(Live().TailleReelle, 1) << "line 4 sets the real-size flag";
    EXPECT_TRUE(f.FlagMasquerBandeaux->isChecked());
    EXPECT_TRUE(f.findChild<QLabel*>("Titre1")->isHidden()) << "the hide-banners handler ran";
    EXPECT_EQ(f.QMjpeg->value(), 2);
    EXPECT_EQ(f.OpaciteLEO->value(), 200);
    EXPECT_EQ(Live().MosaiqueMemorisee, 7);
    EXPECT_EQ(Live().MemoireMosaique[0], 12);
    EXPECT_STREQ(Live().MemoireSites[0].data(), "Nord");
    // Pane 1 was empty when saved, so its line is -1.
    EXPECT_EQ(Live().MemoireMosaique[1], -1);
    EXPECT_FALSE(f.TimerPleinEcran->isActive());
}

// Nine lines stop before the panes and the late settings. What the file does not reach keeps its
// present value: camera 44 in pane 3 and the ticked hide-banners box. An empty login reads
// all_visu.ini.
TEST_F(EcranUtilisateur_, AShortDisplayFileKeepsThePaneMemoryAndLaterSettings)
{
    TLecteurPrincipale& f = Fenetre();
    Live().MemoireMosaique[3] = 44;
    Live().MosaiqueMemorisee = 2;
    f.FlagMasquerBandeaux->setChecked(true);
    writeFile(Donnees("all_visu.ini"), Fichier({"1", "3", "0", "1", "0", "15", "9", "0", "4"}));
    ChargeEcranUtilisateur(&f, "", false);
    EXPECT_TRUE(f.FlagAutoRemplissage->isChecked());
    EXPECT_EQ(f.DebutAutoRemplissage->text(), "3");
    EXPECT_EQ(f.DureeCycle->text(), "15");
    EXPECT_EQ(f.QMjpeg->value(), 3) << "line 7 out of range";
    EXPECT_EQ(Live().MosaiqueMemorisee, 4);
    EXPECT_EQ(Live().MemoireMosaique[3], 44);
    EXPECT_TRUE(f.FlagMasquerBandeaux->isChecked());
}

TEST_F(EcranUtilisateur_, FullScreenAndNormalWindowLinesTakeEffect)
{
    TLecteurPrincipale& f = Fenetre();
    std::string contenu;
    for (int n = 1; n <= 192; ++n)
        contenu += (n == 9 ? "5" : n == 190 || n == 192 ? "1" : n == 187 ? "900" : "0") + std::string("\r\n");
    writeFile(Donnees("agent.ini"), contenu);
    ChargeEcranUtilisateur(&f, "agent", false);
    EXPECT_TRUE(f.TimerPleinEcran->isActive()) << "line 190 starts the full-screen timer";
    EXPECT_EQ(Mosaique().FenetreNormale, 1);
    EXPECT_EQ(f.OpaciteLEO->value(), 250) << "the bar clamps line 187";
}

TEST_F(EcranUtilisateur_, ALoginCannotWriteOutsideTheDataFolder)
{
    TLecteurPrincipale& f = Fenetre();
    // The last argument asks for the window file as well, so both names are tested. The slash
    // becomes an underscore: "../x" gives ".._x" inside DONNEES.
    SauveEcranUtilisateur(&f, "../x", true);
    EXPECT_FALSE(fs::exists(racine / "x.ini"));
    EXPECT_FALSE(fs::exists(racine / "x.ecr"));
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(racine / "DONNEES"))
        noms.push_back(e.path().filename().string());
    // Directory iteration has no defined order, so the names are sorted before they are compared.
    std::sort(noms.begin(), noms.end());
    EXPECT_EQ(noms, (std::vector<std::string>{".._x.ecr", ".._x.ini"}));
}

TEST_F(EcranUtilisateur_, ARestartRestoresTheWindowsPlaceAndMosaic)
{
    // Installed before the first window is created and removed after the last is destroyed, since
    // the windows' threads use it. As a local it must also outlive them.
    zr8::test::FakeClock horloge;
    zr8::setClock(&horloge);
    // FormClose takes no login, so the identified user set here decides that the files are named
    // after "agent".
    Droits().FicheUtilisateur.FixeLogin("agent");
    Droits().UtilisateurIdentifie = 1;
    {
        TLecteurPrincipale& f = Fenetre();
        InitModeLive(f, 1, true);
        ChoisitMosaique(3, 0, 0);
        f.setWindowState(Qt::WindowNoState);
        f.setGeometry(30, 40, 1300, 700);
        f.FormClose();
    }
    EXPECT_EQ(readFile(Donnees("agent.ecr")), "0\r\n40\r\n30\r\n1300\r\n700\r\n");
    // These globals survive the first window. Clearing them imitates a fresh start and ensures
    // that mosaic 3 and the normal-window flag are restored from the files.
    FinApplication = 0;
    Live().MosaiqueCourante = 0;
    Live().MosaiqueMemorisee = 0;
    Mosaique().FenetreNormale = 0;

    TLecteurPrincipale& g = Fenetre();
    g.setGeometry(0, 0, 300, 200);
    // Loading comes before InitModeLive, which turns the remembered mosaic into the current one;
    // in the other order it would find 0. The last argument brings the window file in too.
    ChargeEcranUtilisateur(&g, "agent", true);
    InitModeLive(g, 1, true);
    EXPECT_EQ(Live().MosaiqueCourante, 3);
    EXPECT_EQ(Mosaique().FenetreNormale, 1);
    EXPECT_FALSE(g.windowState() & Qt::WindowMaximized) << "the window was normal when it closed";
    EXPECT_EQ(g.geometry(), QRect(30, 40, 1300, 700));
    fenetre.reset(); // its threads hold the clock
    zr8::setClock(nullptr);
}

} // namespace
