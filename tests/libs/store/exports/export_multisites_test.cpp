// The multi-site list: the lines of other recorders kept in their order, the local recorder's
// replaced by one line per whole record of the saved camera file, and the old list left whole
// when the new one cannot be written.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/cp1252.h"
#include "tests/support/octets_enregistrement.h"
#include "tests/support/temp_folder.h"
#include "libs/store/exports/export_multisites.h"
#include "limite_ecriture.h"

namespace fs = std::filesystem;
using zr8::test::readFile;
using zr8::test::writeFile;

namespace {

// Size in bytes of one camera record. The camera file is these records end to end, so a tail
// shorter than this is not a whole record.
constexpr std::size_t TailleCamera = 15928;

// Starts from a blank record and sets the number at byte 4, the label at 8 and the address at 52.
// Of these three, just the label shows up in the expected list lines.
std::string camera(int32_t id, const std::string& libelle)
{
    std::string r = zr8::test::RecordVide(TailleCamera);
    zr8::test::PoseEntier(r, 4, id);
    zr8::test::PoseTexte(r, 8, libelle);
    zr8::test::PoseTexte(r, 52, "192.168.1.10");
    return r;
}

class ExportMultisites : public ::testing::Test {
protected:
    zr8::test::TempFolder donnees;
    fs::path liste = donnees / "multisites.ini";

    std::vector<std::string> fichiers() const
    {
        std::vector<std::string> noms;
        for (const auto& e : fs::directory_iterator(donnees.path()))
            noms.push_back(e.path().filename().string());
        std::sort(noms.begin(), noms.end());
        return noms;
    }
};

TEST_F(ExportMultisites, OtherSitesLinesStayInOrderTheLocalOnesAreReplaced)
{
    // Covers a line without a colon and an empty one, which are both dropped, a bare LF and a last
    // line without an end, which both come out with CR LF. CAMY:Z holds a second colon and must
    // stay whole.
    writeFile(liste, "10.0.0.9:CAMX\r\n127.0.0.1:ANCIENNE\r\nsans deux points\r\n\r\n10.0.0.8:CAMY:Z\n"
                     "127.0.0.1:CAM1\r\n10.0.0.7:DERNIERE");
    // The last record is cut short: it is no camera.
    writeFile(donnees / "cameras_v1.dat", camera(1, "CAM1") + camera(2, zr8::ansi("Entrée")) + std::string(100, 'x'));
    // The literal is split after \xE9 because the e that follows is a hex digit and would be taken
    // into the escape.
    const std::string attendu = "10.0.0.9:CAMX\r\n10.0.0.8:CAMY:Z\r\n10.0.0.7:DERNIERE\r\n127.0.0.1:CAM1\r\n"
                                "127.0.0.1:Entr\xE9" "e\r\n";

    const ResultatExport premier = ExporteMultisites(donnees.path(), "127.0.0.1");
    EXPECT_EQ(readFile(liste), attendu);
    // The second run starts from a list that already holds the local lines written by the first.
    const ResultatExport second = ExporteMultisites(donnees.path(), "127.0.0.1");
    EXPECT_EQ(readFile(liste), attendu) << "the local lines are not doubled";

    for (const ResultatExport& r : {premier, second}) {
        EXPECT_TRUE(r.reussi);
        EXPECT_EQ(r.texte, "Le fichier " + zr8::ansi(liste.string()) + zr8::ansi(" a été mis à jour"));
        EXPECT_EQ(r.titre, "Exportation");
    }
    EXPECT_EQ(fichiers(), (std::vector<std::string>{"cameras_v1.dat", "multisites.ini"})) << "no temporary file";
}

TEST_F(ExportMultisites, WithoutCameraFileOrListOnlyWhatThereIs)
{
    // Without a camera file the local line goes and nothing takes its place.
    writeFile(liste, "10.0.0.9:CAMX\r\n127.0.0.1:CAM1\r\n");
    EXPECT_TRUE(ExporteMultisites(donnees.path(), "127.0.0.1").reussi);
    EXPECT_EQ(readFile(liste), "10.0.0.9:CAMX\r\n");

    fs::remove(liste);
    writeFile(donnees / "cameras_v1.dat", camera(5, "CAM5"));
    // The second argument becomes the part before the colon, and the missing list is created.
    EXPECT_TRUE(ExporteMultisites(donnees.path(), "serveur").reussi);
    EXPECT_EQ(readFile(liste), "serveur:CAM5\r\n");
}

TEST_F(ExportMultisites, AListThatCannotBeWrittenLeavesTheOldOneWhole)
{
    const std::string ancienne = "10.0.0.9:CAMX\r\n127.0.0.1:CAM1\r\n";
    writeFile(liste, ancienne);
    writeFile(donnees / "cameras_v1.dat", camera(1, "CAM1") + camera(2, "CAM2"));

    // Declared outside the block so that the result outlives the limit.
    ResultatExport r;
    {
        // Both files are written before this, since 4 bytes would stop them too. The new list is
        // longer than 4 bytes, so its write fails.
        LimiteEcriture limite(4);
        r = ExporteMultisites(donnees.path(), "127.0.0.1");
    }

    EXPECT_FALSE(r.reussi);
    EXPECT_EQ(r.texte, zr8::ansi("Erreur de création de fichier"));
    EXPECT_EQ(r.titre, "Erreur");
    EXPECT_EQ(readFile(liste), ancienne);
    EXPECT_EQ(fichiers(), (std::vector<std::string>{"cameras_v1.dat", "multisites.ini"})) << "no temporary file";
}

} // namespace
