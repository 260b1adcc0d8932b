// The plate and face searches, the reading pictures and the plate export without widgets: side
// files read in place, the same tree answered by the recorder stand-in on loopback.
#include <gtest/gtest.h>

#include <memory>

#include "platform/cp1252.h"
#include "platform/folders.h"
#include "jour_cam1.h"
#include "support/temp_folder.h"
#include "viewer/search/export_plaques.h"
#include "viewer/search/recherche_lectures.h"
#include "viewer/search/vignettes_lectures.h"

namespace fs = std::filesystem;
using namespace std::chrono;

namespace {

constexpr sys_days JourLectures = sys_days{2026y / December / 14};

// Two sets of settings over one tree of files: local reads the drives folder in place, while
// distant is used with cameras carrying a recorder's port. The tests can therefore expect the same
// lines from both.
class Lectures : public ::testing::Test {
protected:
    Lectures()
    {
        zr8::ensurePrivateFolder(dossier / "run");
        // CAM1 at 10:05: plates at 07 and 30, a refused reading between them, a line whose time
        // stamp is short; faces of every case.
        Minute("CAM1", 10, 5, ".plq",
               "14-12-2026 10:05:07\tAB123CD\n14-12-2026 10:05:09\tZZ999ZZ\n"
               "14-12-2026 10:05:30\tAB123CD\n10:05\tAB123CD\n");
        // The leading number is the second of the reading: 003 comes out as 10H05:03.
        Minute("CAM1", 10, 5, ".rcf", "003;0;DUPONT;\n004;0;Inconnu;\n005;0;Dupuis;\n006;0;MARTIN;\n"
                                      "007;0;INCONNU 2;\n008;0;dupont;\n");
        // The day's last minute, so a search that stopped short of it would miss a plate when the
        // filter is empty.
        Minute("CAM1", 23, 59, ".plq", "14-12-2026 23:59:58\tEF456GH\n");
        local.modeLocal = true;
        local.disques = disques();
        distant.silenceListeMs = 300;
    }
    ~Lectures() override
    {
        // Most tests start no server, so the pointer may be null here.
        if (serveur)
            serveur->Arrete();
    }
    // Writes one side file of a minute. The hour serves twice, as folder and in the name: 10, 5
    // and .plq give 10/14-12-2026-10-05.plq. The extension is joined without a separator, which
    // the plate picture test relies on to build its longer name.
    void Minute(const std::string& camera, int h, int m, const std::string& extension, const std::string& octets)
    {
        char nom[64];
        std::snprintf(nom, sizeof nom, "%02d/14-12-2026-%02d-%02d%s", h, h, m, extension.c_str());
        // The drive letter of c:\rec becomes a plain folder c under the drives folder.
        const fs::path f = disques() / "c/rec" / camera / "14-12-2026" / nom;
        fs::create_directories(f.parent_path());
        zr8::test::writeFile(f, octets);
    }
    fs::path disques() const { return dossier / "drives"; }
    // The port stays 0 for reading in place; tests that go through the recorder pass the one
    // returned by DemarreServeur.
    static CameraRecherche Camera(const std::string& nom, int32_t port = 0)
    {
        return {nom, "127.0.0.1", port, "c:\\rec\\" + nom, 1};
    }
    int32_t DemarreServeur()
    {
        serveur = recherche_test::DemarreEnregistreurCam1(disques(), journal);
        return serveur->Port();
    }
    // The day is both the first and the last of the search, so only that date's files count.
    std::vector<std::string> Cherche(GenreLecture genre, const std::string& filtre,
                                     std::vector<CameraRecherche> cameras, const ReglagesControle& reglages)
    {
        return RechercheLectures({genre, std::move(cameras), JourLectures, JourLectures, filtre, reglages});
    }

    // Comes first because the paths of the members below are built from it. The journal likewise
    // precedes the server, which is thus destroyed before the journal it was given.
    zr8::test::TempFolder dossier;
    zr8::test::ScopedEnv execution{"ZR8_RUNTIME_DIR", (dossier / "run").string()};
    JournalEnregistreur journal{dossier / "journal.log"};
    std::unique_ptr<ServeurEnregistreur> serveur;
    ReglagesControle local, distant;
};

// Converts the UTF-8 literals of this source to the ANSI bytes of the result lines, where the
// accented a is one byte instead of two.
std::vector<std::string> Ansi(std::initializer_list<const char*> lignes)
{
    std::vector<std::string> r;
    for (const char* l : lignes)
        r.push_back(zr8::ansi(l));
    return r;
}

TEST_F(Lectures, EachMatchingPlateOnceInFileOrderWithItsOwnSecond)
{
    // The line whose time stamp is only 10:05 is kept with second 00, and it stays last because
    // the lines follow the file and are not sorted by time.
    EXPECT_EQ(Cherche(GenreLecture::Plaque, "AB123CD", {Camera("CAM1")}, local),
              Ansi({"Le 14/12/2026 à 10H05:07 : CAM1->AB123CD", "Le 14/12/2026 à 10H05:30 : CAM1->AB123CD",
                    "Le 14/12/2026 à 10H05:00 : CAM1->AB123CD"}));
    // An empty filter accepts every plate: four lines at 10:05 and one at 23:59.
    EXPECT_EQ(Cherche(GenreLecture::Plaque, "", {Camera("CAM1")}, local).size(), 5u);
    EXPECT_EQ(Cherche(GenreLecture::Plaque, "XX000XX", {Camera("CAM1")}, local).size(), 0u);
}

TEST_F(Lectures, FacesContainTheFilterWhateverTheCase)
{
    struct Cas {
        std::string filtre;
        std::vector<std::string> lignes;
    };
    // The filter may match anywhere in the name: dup finds the names at seconds 3, 5 and 8, and
    // Inconnu also finds INCONNU 2.
    const Cas cas[] = {
        {"Inconnu", Ansi({"Le 14/12/2026 à 10H05:04 : CAM1->Inconnu", "Le 14/12/2026 à 10H05:07 : CAM1->INCONNU 2"})},
        {"dup", Ansi({"Le 14/12/2026 à 10H05:03 : CAM1->DUPONT", "Le 14/12/2026 à 10H05:05 : CAM1->Dupuis",
                      "Le 14/12/2026 à 10H05:08 : CAM1->dupont"})},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Cherche(GenreLecture::Visage, c.filtre, {Camera("CAM1")}, local), c.lignes) << c.filtre;
    EXPECT_EQ(Cherche(GenreLecture::Visage, "", {Camera("CAM1")}, local).size(), 6u);
}

TEST_F(Lectures, OnlyTheFirstEightCamerasAreSearched)
{
    for (GenreLecture genre : {GenreLecture::Plaque, GenreLecture::Visage}) {
        std::vector<CameraRecherche> neuf;
        for (int i = 0; i < 8; ++i)
            neuf.push_back(Camera("VIDE" + std::to_string(i)));
        // Eight cameras without files use up the limit, so CAM1 in ninth place is not read.
        // Removing one of them makes it the eighth, and its lines appear.
        neuf.push_back(Camera("CAM1"));
        EXPECT_TRUE(Cherche(genre, "", neuf, local).empty());
        neuf.erase(neuf.begin());
        EXPECT_FALSE(Cherche(genre, "", neuf, local).empty());
    }
}

TEST_F(Lectures, TheRecorderListsTheSameLinesAsTheFiles)
{
    const int32_t port = DemarreServeur();
    // Some pairs, such as the plates with dup, match nothing; both sides must then be empty alike.
    for (GenreLecture genre : {GenreLecture::Plaque, GenreLecture::Visage})
        for (const char* filtre : {"", "AB123CD", "dup"}) {
            const auto lignes = Cherche(genre, filtre, {Camera("CAM1", port)}, distant);
            EXPECT_EQ(lignes, Cherche(genre, filtre, {Camera("CAM1")}, local)) << filtre;
        }
    // An unreachable recorder gives an empty list, not an error.
    EXPECT_TRUE(Cherche(GenreLecture::Plaque, "", {Camera("CAM1", 1)}, distant).empty()); // no recorder there
}

TEST_F(Lectures, PlatePictureReadInPlaceOrFetchedFromTheRecorder)
{
    // The plate picture's name joins the minute's stem 14-12-2026-10-05 directly to 10_05_07,
    // whereas the face picture only adds the second after a hyphen.
    const std::string chemin = CheminVignettePlaque("c:\\rec\\CAM1", "14-12-2026", 10, 5, 7);
    EXPECT_EQ(chemin, "c:\\rec\\CAM1\\14-12-2026\\10\\14-12-2026-10-0510_05_07.jpg");
    EXPECT_EQ(CheminVignetteVisage("c:\\rec\\CAM1", "14-12-2026", 10, 5, 7),
              "c:\\rec\\CAM1\\14-12-2026\\10\\14-12-2026-10-05-07.jpg");
    // Passing the end of the name as the extension makes Minute write exactly the file that chemin
    // designates.
    Minute("CAM1", 10, 5, "10_05_07.jpg", "\xFF\xD8jpeg");
    SourceVignette source;
    source.disques = disques();
    EXPECT_EQ(LitVignettePlaque(chemin, source), "\xFF\xD8jpeg");
    source.local = false;
    source.adresse = "127.0.0.1";
    // The address and port are set on the same source and the path is unchanged, so only the way
    // of reading differs.
    source.port = DemarreServeur();
    EXPECT_EQ(LitVignettePlaque(chemin, source), "\xFF\xD8jpeg");
    // Second 8 has no picture: the recorder's answer must come back as no value.
    EXPECT_FALSE(LitVignettePlaque(CheminVignettePlaque("c:\\rec\\CAM1", "14-12-2026", 10, 5, 8), source));
}

TEST_F(Lectures, ExportWritesThePlatesAndReplacesTheLastExport)
{
    const fs::path donnees = dossier / "DONNEES";
    fs::create_directories(donnees);
    // The text after the arrow is written, one plate per line ended by CR LF; the line without an
    // arrow is left out and does not stop the export.
    const auto r = ExportePlaques(Ansi({"Le 14/12/2026 à 10H05:07 : CAM1->AB123CD", "sans fleche",
                                        "Le 14/12/2026 à 10H05:30 : CAM2->EF456GH"}),
                                  donnees);
    EXPECT_EQ(r.etat, ResultatExportPlaques::Etat::Ecrit);
    EXPECT_EQ(r.fichier, donnees / "plaques.txt");
    EXPECT_EQ(zr8::test::readFile(r.fichier), "AB123CD\r\nEF456GH\r\n");
    // The file is rewritten, not appended to: the two earlier plates are gone.
    ExportePlaques({"Le x à y : CAM1->GH789IJ"}, donnees);
    EXPECT_EQ(zr8::test::readFile(r.fichier), "GH789IJ\r\n");
    // An empty list returns before touching the file, so the last export survives.
    EXPECT_EQ(ExportePlaques({}, donnees).etat, ResultatExportPlaques::Etat::Rien);
    EXPECT_EQ(zr8::test::readFile(r.fichier), "GH789IJ\r\n");
    // The target folder is not created on demand; a missing one makes the export fail.
    EXPECT_EQ(ExportePlaques({"x->AB123CD"}, dossier / "absent").etat, ResultatExportPlaques::Etat::Echec);
}

} // namespace
