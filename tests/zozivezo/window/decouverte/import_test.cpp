// The import of discovered cameras into the tables, the family defaults and the pick's values.
#include <gtest/gtest.h>

#include <optional>

#include "tests/support/temp_folder.h"
#include "libs/store/ini_programme.h"
#include "libs/store/nouveaux_enregistrements.h"
#include "libs/store/tables/tables_parametres.h"
#include "zozivezo/window/decouverte/cherche_modele.h"
#include "zozivezo/window/decouverte/choix_pour_fiche.h"
#include "zozivezo/window/decouverte/import_cameras.h"
#include "zozivezo/window/decouverte/ligne_camera.h"
#include "zozivezo/window/decouverte/valeurs_famille.h"

using namespace zr8::test;

namespace {

// The model list of the tests: the position of a line is its model number.
const std::vector<std::string> Modeles = {
    "ZEL-K62IR dome;zel_k62ir.txt", // 0
    "ZEL-QD200;zel_qd200.txt",      // 1
    "Axis M1054;axis_m1054.txt",    // 2
    "Brenvik B1;brenvik_b1.txt",    // 3
    "H264CAM;h264cam.txt",          // 4
    "Qihan QH1   ;qihan.txt",       // 5
};

// Formats through the same function the column readers are tested with, so a test line has the
// layout the import expects. The MAC is the same in each line, so the tests here tell the cameras
// apart by address.
std::string Ligne(const std::string& marque, const std::string& modele, const std::string& ip = "192.168.1.10",
                  int32_t port = 80)
{
    return LigneCameraTrouvee({marque, modele, "00-11-22-33-44-55", ip, port});
}

// Each test starts from cleared tables holding one recorder and two users, with a temporary folder
// as the root given to the program through ZR8_ROOT.
class ImportTrouvees : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tables are shared by the whole test process, so they are emptied before the fixture
        // fills them; a camera left by an earlier test would shift the ids expected below.
        VideTables();
        std::filesystem::create_directories(racine / "DEVICES");
        // The file repeats Modeles line by line, so a position in the vector and a position in
        // modeles.lst mean the same model number.
        std::string lst;
        for (const std::string& l : Modeles)
            lst += l + "\r\n";
        writeFile(racine / "DEVICES" / "modeles.lst", lst);
        // Of the model files the list names, these two are written, for H264CAM and QH1. Both
        // models are expected with compression 2 in the tests below.
        writeFile(racine / "DEVICES" / "h264cam.txt", "#CHANNELS:1\r\n#H264:RTSP\r\n");
        writeFile(racine / "DEVICES" / "qihan.txt", "#MJPEG:CGI\r\n");
        TablesParametres& t = Tables();
        t.NbEnregistreurs = 1;
        t.ParametresEnregistreurs[0].FixeId(1);
        // Sixteen channels leave room for the five cameras of the longest full import; the test of
        // the bound lowers this to 4.
        t.ParametresEnregistreurs[0].FixeNbVoies(16);
        // The storage folder of a camera is expected as this path followed by \cam and the
        // camera's id.
        t.ParametresEnregistreurs[0].FixeRepertoireStockage("d:\\videos");
        t.ParametresUtilisateurs[0].FixeId(1);
        // Only the first user may administer. The import is expected to give a rights row to this
        // user and none to the second one.
        t.ParametresUtilisateurs[0].FixeDroitAdministrer(1);
        t.ParametresUtilisateurs[1].FixeId(2);
        t.NbUtilisateurs = 2;
    }
    void TearDown() override { VideTables(); }

    // Counts the rows instead of stopping at the first, so that a camera entered twice shows as 2
    // and not as merely present.
    static int LignesDroits(const ParametresUtilisateur& u, int32_t id)
    {
        int n = 0;
        for (std::size_t r = 0; r < 100; ++r)
            n += u.DroitsCameras().entier(r) == id ? 1 : 0;
        return n;
    }

    // Declared before env because members are built in declaration order and env reads this path.
    // Destruction runs the other way round, so env goes before the folder does.
    TempFolder racine;
    ScopedEnv env{"ZR8_ROOT", racine.path().string()};
};

// The search returns the index of the first list line that contains the text. No match is nullopt
// and not 0, since 0 is a real model number.
TEST(ChercheModele, ContainedInUpperCaseTrailingBlanksIgnoredEmptyMatchesFirst)
{
    EXPECT_EQ(ChercheModeleListe(Modeles, "zel-qd200"), 1);
    EXPECT_EQ(ChercheModeleListe(Modeles, "M1054"), 2);
    // The list line is trimmed to "CAM A" while the searched text keeps its blanks; "CAM A" does
    // not contain "A   ", hence no match.
    EXPECT_EQ(ChercheModeleListe({"CAM A   "}, "A   "), std::nullopt) << "trailing blanks removed first";
    // An empty text is contained in any line, so the first one wins. With an empty list there is
    // no line to win, and the result below is nullopt.
    EXPECT_EQ(ChercheModeleListe(Modeles, ""), 0);
    EXPECT_EQ(ChercheModeleListe(Modeles, "P9999"), std::nullopt);
    EXPECT_EQ(ChercheModeleListe({}, ""), std::nullopt);
}

// One row of the family table: the brand, the model and the flag go in, the remaining fields are
// what must come out.
struct CasFamille {
    const char* marque;
    const char* modele;
    bool brenvik;
    const char* login;
    const char* motDePasse;
    // Empty when the family proposes no model. That differs from 0, which some rows expect as a
    // proposed number.
    std::optional<int32_t> modeleAttendu;
    bool fluxReduits;
    // The import and the pick have separate compression values because a family may differ between
    // them: the "HX" row expects 1 for the import and 2 for the pick.
    int compressionImport;
    int compressionChoix;
};

// The table runs first, while no ini file has been written in the fresh root, and so checks the
// built-in values. The ini is written afterwards and must replace them.
TEST_F(ImportTrouvees, FamilyDefaultsWithTheFactoryPasswordsOfTheIni)
{
    // A listed model gives its position in Modeles, as "ZEL-QD200" gives 1 and "M1054" gives 2. An
    // unlisted one gives a number of its family, 0 or nothing, depending on the brand and
    // sometimes on the start of the model name.
    const CasFamille cas[] = {
        {"Kelvaro", "ZEL-QD200", false, "ADMIN", "9058", 1, true, 1, 1},
        {"Kelvaro", "ZEL-QX", false, "admin", "qetro", 103, true, 1, 1}, // not listed: no second account
        {"Kelvaro", "NVR-SERV8", false, "admin", "qetro", 141, true, 1, 1},
        {"Kelvaro", "ZEL-X1", false, "admin", "qetro", 103, true, 1, 1},
        {"Kelvaro", "ZEL-K41IR", false, "admin", "qetro", 103, false, 1, 1},
        {"Brenvik", "B9", true, "admin", "qetro", 3, true, 1, 1},
        {"Axis", "M1054", false, "root", "vomu", 2, true, 1, 1},
        {"Axis", "P9999", false, "root", "vomu", std::nullopt, true, 1, 1},
        {"Sony", "SNC-1", false, "admin", "qetro", std::nullopt, false, 1, 1},
        {"Dynlan", "D1", false, "admin", "9058", 151, false, 1, 1},
        {"Qihan", "QH1", false, "admin", "qetro", 5, false, 2, 2},
        {"Qihan", "QZ", false, "admin", "qetro", 187, false, 2, 2},
        {"Huatu", "HX", false, "admin", "qetro", 0, true, 1, 2},
        {"Uniview", "IPC3234-S", false, "admin", "qetro", 310, true, 1, 1},
        {"Uniview", "IPC314", false, "admin", "qetro", 312, true, 1, 1},
        {"Uniview", "IPC999", false, "admin", "qetro", 0, true, 1, 1},
    };
    for (const CasFamille& c : cas) {
        const std::string ligne = Ligne(c.marque, c.modele);
        // The family number comes from the formatted line, but the model is passed as plain text,
        // without the blanks that pad its column.
        const ValeursFamille v = ValeursSelonFamille(FamilleMarque(ligne, c.brenvik), c.modele, Modeles);
        SCOPED_TRACE(std::string(c.marque) + " " + c.modele);
        EXPECT_EQ(v.login, c.login);
        EXPECT_EQ(v.motDePasse, c.motDePasse);
        EXPECT_EQ(v.modele, c.modeleAttendu);
        EXPECT_EQ(v.fluxReduits, c.fluxReduits);
        EXPECT_EQ(v.compressionImport, c.compressionImport);
        EXPECT_EQ(v.compressionChoix, c.compressionChoix);
    }

    // Written after the table has run, so the next calls also prove that the values are read again
    // and not kept from the earlier calls.
    writeFile(FichierIniProgramme(), "[Passwords]\r\nDiscoveredCamera=usine1\r\nDiscoveredCameraDigits=4321\r\n"
                                     "DefaultCamera=axe\r\n");
    // The family number is given directly here. Family 0 has two accounts: an ordinary model takes
    // the first key, the listed "ZEL-QD200" takes the Digits key, as family 4 does. Family 2 takes
    // DefaultCamera.
    EXPECT_EQ(ValeursSelonFamille(0, "ZEL-X1", Modeles).motDePasse, "usine1");
    EXPECT_EQ(ValeursSelonFamille(0, "ZEL-QD200", Modeles).motDePasse, "4321");
    EXPECT_EQ(ValeursSelonFamille(4, "D1", Modeles).motDePasse, "4321");
    EXPECT_EQ(ValeursSelonFamille(2, "M1054", Modeles).motDePasse, "axe");
}

// Runs a whole import of five lines and compares each stored record with the row of the same
// position, which proves that the order of the lines decides the ids.
TEST_F(ImportTrouvees, RecordsInListOrderWithTheirFamilyValues)
{
    // Only the first line has a port other than the default, so a port that was not copied from
    // its line would show.
    const std::vector<std::string> lignes = {
        Ligne("Kelvaro", "ZEL-QD200", "10.0.0.1", 81), Ligne("Axis", "P9999", "10.0.0.2"),
        Ligne("Qihan", "QZ", "10.0.0.3"), Ligne("Kelvaro", "H264CAM", "10.0.0.4"), Ligne("Sony", "SNC-1", "10.0.0.5"),
    };
    // An assertion that stops the test, because the loop below reads five records.
    ASSERT_EQ(ImporteCamerasTrouvees(lignes, Modeles, false), 5);
    // The model number of a new camera, which these families keep for an unlisted model.
    constexpr int32_t modeleNeuf = 0;
    // The rows follow the order of lignes. The fourth has the same brand as the first but a listed
    // model of its own, 4, and compression 2 instead of 1.
    struct Attendu {
        const char* login;
        const char* motDePasse;
        int32_t modele;
        int fluxReduit;
        int compression;
    } attendus[] = {
        {"ADMIN", "9058", 1, 1, 1}, {"root", "vomu", modeleNeuf, 1, 1}, {"admin", "qetro", 187, 0, 2},
        {"admin", "qetro", 4, 1, 2}, {"admin", "qetro", modeleNeuf, 0, 1},
    };
    const TablesParametres& t = Tables();
    // Slots count from 0 and ids from 1: at i = 2 the record has id 3, label CAM3 and folder cam3,
    // and channel 2 of the recorder holds 3.
    for (std::size_t i = 0; i < 5; ++i) {
        const ParametresCamera& c = t.ParametresCameras[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(c.Id(), int32_t(i + 1));
        EXPECT_EQ(c.Libelle(), "CAM" + std::to_string(i + 1));
        EXPECT_EQ(c.Active(), 1);
        EXPECT_EQ(c.Adresse(), "10.0.0." + std::to_string(i + 1));
        EXPECT_EQ(c.PortHttp(), i == 0 ? 81 : 80);
        // A discovery line has no RTSP port, so the record must get the standard one.
        EXPECT_EQ(c.PortRtsp(), 554);
        EXPECT_EQ(c.IndexEntree(), 0);
        EXPECT_EQ(c.Login(), attendus[i].login);
        EXPECT_EQ(c.MotDePasse(), attendus[i].motDePasse);
        EXPECT_EQ(c.IndexModele(), attendus[i].modele);
        EXPECT_EQ(c.FluxReduit(), attendus[i].fluxReduit);
        EXPECT_EQ(c.FluxReduitStocke(), attendus[i].fluxReduit);
        EXPECT_EQ(c.Compression(), attendus[i].compression);
        EXPECT_EQ(c.DossierStockage(), "d:\\videos\\cam" + std::to_string(i + 1));
        EXPECT_EQ(t.ParametresEnregistreurs[0].CamerasVoies(i), int32_t(i + 1));
        EXPECT_EQ(LignesDroits(t.ParametresUtilisateurs[0], c.Id()), 1);
        EXPECT_EQ(LignesDroits(t.ParametresUtilisateurs[1], c.Id()), 0);
    }
}

// Six lines meet four channels: the import takes the first four in order and returns the number
// stored, not the number given.
TEST_F(ImportTrouvees, TheRecorderChannelsBoundTheImport)
{
    Tables().ParametresEnregistreurs[0].FixeNbVoies(4);
    std::vector<std::string> lignes;
    for (int i = 1; i <= 6; ++i)
        lignes.push_back(Ligne("Kelvaro", "ZEL-X1", "10.0.0." + std::to_string(i)));
    EXPECT_EQ(ImporteCamerasTrouvees(lignes, Modeles, false), 4);
    EXPECT_EQ(Tables().ParametresCameras[3].Adresse(), "10.0.0.4");
    EXPECT_EQ(Tables().ParametresCameras[4].Id(), 0) << "the slot after the last camera stays clear";
}

// New cameras receive ids 1 and 2 again, the very ids of the replaced ones. A reference left
// behind would therefore point silently at a new camera.
TEST_F(ImportTrouvees, TheReplacedCamerasLeaveNoReferenceForTheNewOnesToInherit)
{
    TablesParametres& t = Tables();
    // The call takes the slot to fill and returns the new id, slot 0 giving 1. The caller raises
    // NbCameras itself, and must do so before the next call, which uses it as the next slot.
    for (int32_t id : {1, 2}) {
        ASSERT_EQ(InitialiseCamera(t.NbCameras), id);
        ++t.NbCameras;
    }
    t.ParametresAlarmes[0].FixeId(1);
    // The entry and the count are set separately; the count of 1 is what makes this entry part of
    // the list.
    t.ParametresAlarmes[0].ListeCameras().fixeEntier(0, 0, 2);
    t.ParametresAlarmes[0].ListeCameras().fixeCompte(1);
    t.NbAlarmes = 1;
    t.ParametresPeripheriques[0].FixeId(1);
    t.ParametresPeripheriques[0].FixeIdCamera(1);
    t.ParametresPeripheriques[1].FixeId(2);
    t.ParametresPeripheriques[1].FixeIdCamera(0);
    t.NbPeripheriques = 2;
    // Checks the starting state: camera 1 already has its row, so an import that added a row
    // without removing the old one would give 2 below.
    ASSERT_EQ(LignesDroits(t.ParametresUtilisateurs[0], 1), 1);

    ASSERT_EQ(ImporteCamerasTrouvees({Ligne("Sony", "A", "10.0.0.8"), Ligne("Sony", "B", "10.0.0.9")}, Modeles, false), 2);
    EXPECT_EQ(t.ParametresAlarmes[0].ListeCameras().compte(), 0) << "the rule watched the old camera 2";
    EXPECT_EQ(t.ParametresPeripheriques[0].IdCamera(), 0);
    EXPECT_EQ(LignesDroits(t.ParametresUtilisateurs[0], 1), 1) << "one row for the new camera 1, not two";
    EXPECT_EQ(LignesDroits(t.ParametresUtilisateurs[0], 2), 1);
    EXPECT_EQ(t.ParametresEnregistreurs[0].CamerasVoies(0), 1);
    EXPECT_EQ(t.ParametresEnregistreurs[0].CamerasVoies(1), 2);
    // The two new cameras take channels 0 and 1, and the channel after them stays at 0.
    EXPECT_EQ(t.ParametresEnregistreurs[0].CamerasVoies(2), 0);
}

// A pick fills a form from one line without going through the tables, with the same family values
// as the import.
TEST_F(ImportTrouvees, APickWritesTheFamilyValuesAndModelZeroWhenTheModelIsNotListed)
{
    const ChoixCamera q = ChoixDepuisLigne(Ligne("Kelvaro", "ZEL-QD200", "10.1.1.1", 8080), Modeles, false);
    EXPECT_EQ(q.adresse, "10.1.1.1");
    EXPECT_EQ(q.portHttp, 8080);
    EXPECT_EQ(q.login, "ADMIN");
    EXPECT_EQ(q.motDePasse, "9058");
    EXPECT_EQ(q.modele, 1);
    EXPECT_EQ(q.compression, 1);
    const ChoixCamera axis = ChoixDepuisLigne(Ligne("Axis", "P9999"), Modeles, false);
    EXPECT_EQ(axis.login, "root");
    // The family table gives nullopt for this model; the pick turns it into 0.
    EXPECT_EQ(axis.modele, 0);
    // The same family gives 1 for the import, so this value shows that the pick reads
    // compressionChoix.
    EXPECT_EQ(ChoixDepuisLigne(Ligne("Huatu", "HX"), Modeles, false).compression, 2);
}

} // namespace
