// The camera page's rules without widgets: the model list read from "modeles.lst" and its order,
// the compressions a model offers, the recorder channel table and the attached devices at a save.
#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"
#include "libs/store/capacites_modele.h"
#include "libs/store/tables/tables_parametres.h"
#include "zozivezo/window/camera/choix_camera.h"
#include "zozivezo/window/camera/filtres_camera.h"
#include "zozivezo/window/camera/modeles_camera.h"
#include "zozivezo/window/camera/voies_camera.h"

namespace {

using namespace zr8::test;

TEST(ListeModeles, EveryLineIsAModelNumberedByItsLineAndTheShownOrderIsByLabel)
{
    TempFolder racine;
    ScopedEnv root("ZR8_ROOT", racine.path().string());
    std::filesystem::create_directories(racine / "DEVICES");
    // Covers trailing blanks after a file name, a line with both parts empty, a label in lower
    // case and a last line without line end.
    writeFile(racine / "DEVICES" / "modeles.lst", "Zeta MJPEG;zeta.txt  \r\n;\r\naxis H264;axis.txt\r\nBosch;bosch.txt");
    auto modeles = LitListeModeles();
    ASSERT_TRUE(modeles);
    // The lone ";" counts as a model too; skipping it would shift the numbers of the lines after
    // it.
    ASSERT_EQ(modeles->size(), 4u);
    EXPECT_EQ((*modeles)[0].fichier, "zeta.txt");
    EXPECT_EQ((*modeles)[3].libelle, "Bosch"); // a last line without line end counts
    // Sorts in place; each model keeps the line number it was read with.
    TrieModeles(*modeles);
    std::vector<std::pair<std::string, int32_t>> ordre;
    for (const ModeleListe& m : *modeles)
        ordre.emplace_back(m.libelle, m.numero);
    // The empty label comes first, and "axis" comes before "Bosch" although "a" has the higher
    // byte value, so case is ignored.
    EXPECT_EQ(ordre, (std::vector<std::pair<std::string, int32_t>>{{"", 1}, {"axis H264", 2}, {"Bosch", 3}, {"Zeta MJPEG", 0}}));
}

TEST(ListeModeles, AMissingListGivesNothing)
{
    TempFolder racine;
    ScopedEnv root("ZR8_ROOT", racine.path().string());
    // A list that cannot be read gives no value at all, which differs from an empty list.
    EXPECT_FALSE(LitListeModeles());
}

TEST(Compressions, OfferedInTheirOrderWithMjpegAsTheDefault)
{
    struct Cas {
        bool mp4, mjpeg, h264;
        std::vector<int32_t> codes;
        int32_t defaut;
    };
    // The default is 1 (MJPEG) when offered, otherwise the first code offered: {0, 2} gives 0 and
    // {2} gives 2. With nothing offered it is -1.
    for (const Cas& c : std::vector<Cas>{{true, true, true, {0, 1, 2}, 1},
                                         {true, false, true, {0, 2}, 0},
                                         {false, false, true, {2}, 2},
                                         {false, false, false, {}, -1}}) {
        CapacitesModele m;
        m.ModeleMp4 = c.mp4;
        m.ModeleMjpeg = c.mjpeg;
        m.ModeleH264 = c.h264;
        std::vector<int32_t> codes;
        for (const CompressionListe& l : CompressionsOffertes(m))
            codes.push_back(l.code);
        EXPECT_EQ(codes, c.codes);
        EXPECT_EQ(CompressionParDefaut(m), c.defaut);
    }
}

// One recorder, id 1, with 8 channels in use, rebuilt before each test because the tables are
// global.
class VoiesCamera : public ::testing::Test {
protected:
    void SetUp() override
    {
        VideTables();
        ParametresEnregistreur& e = Tables().ParametresEnregistreurs[0];
        e.FixeId(1);
        e.FixeNbVoies(8);
        e.FixeCamerasVoies(2, 5);  // channel 3: camera 5
        e.FixeCamerasVoies(4, 6);  // channel 5: camera 6
        e.FixeCamerasVoies(9, 5);  // beyond the channel count: never touched
        Tables().NbEnregistreurs = 1;
    }
    // Takes the channel number counted from 1, so Voie(10) reads index 9, past the 8 channels in
    // use.
    static int32_t Voie(int n) { return Tables().ParametresEnregistreurs[0].CamerasVoies(std::size_t(n - 1)); }
};

TEST_F(VoiesCamera, AMoveFreesTheOldChannelAndTakesTheNewOneWhoeverHeldIt)
{
    // Arguments are camera, recorder and channel. Camera 5 goes from channel 3 to 7, then from 7
    // to 5, and each move leaves 0 in the channel it quits.
    AffecteVoieCamera(5, 1, 7);
    EXPECT_EQ(Voie(3), 0);
    EXPECT_EQ(Voie(7), 5);
    AffecteVoieCamera(5, 1, 5);
    EXPECT_EQ(Voie(5), 5); // camera 6 loses its channel
    EXPECT_EQ(Voie(7), 0);
    // Index 9 still holds camera 5 after both moves, which shows that the freeing stops at the
    // channel count.
    EXPECT_EQ(Voie(10), 5);
}

TEST_F(VoiesCamera, NoChannelOrAnUnknownRecorderLeavesTheCameraOnNoChannel)
{
    AffecteVoieCamera(5, 1, 0);
    EXPECT_EQ(Voie(3), 0);
    EXPECT_EQ(Voie(5), 6);
    // Recorder 2 does not exist, yet camera 6 is still taken off channel 5: freeing the old
    // channel does not depend on finding the new one.
    AffecteVoieCamera(6, 2, 1);
    EXPECT_EQ(Voie(5), 0);
    EXPECT_EQ(Voie(1), 0);
}

TEST_F(VoiesCamera, TheChannelTextNeedsAnExistingRecorderAndAChannel)
{
    // The number is padded to three digits, and channel 7 gets its text although no camera is on
    // it.
    EXPECT_EQ(TexteVoie(1, 7), "Voie 007");
    EXPECT_FALSE(TexteVoie(1, 0));
    EXPECT_FALSE(TexteVoie(2, 7));
}

TEST(PeripheriquesCamera, OnlyTheDevicesOfTheCameraTakeItsAddressAndPort)
{
    VideTables();
    TablesParametres& t = Tables();
    // Devices 0 and 2 belong to camera 5 and device 1 to camera 9; all start with the same address
    // and port, so a change can only come from the update.
    for (int i = 0; i < 3; ++i) {
        t.ParametresPeripheriques[std::size_t(i)].FixeIdCamera(i == 1 ? 9 : 5);
        t.ParametresPeripheriques[std::size_t(i)].FixeAdresseIp("1.1.1.1");
        t.ParametresPeripheriques[std::size_t(i)].FixePortHttp(80);
    }
    t.NbPeripheriques = 2; // the third is no used record
    // Only device 0 changes: device 1 has another camera, and device 2 has the right one but lies
    // past the count of 2.
    MetAJourPeripheriquesCamera(5, "10.0.0.8", 8080);
    EXPECT_EQ(t.ParametresPeripheriques[0].AdresseIp(), "10.0.0.8");
    EXPECT_EQ(t.ParametresPeripheriques[0].PortHttp(), 8080);
    EXPECT_EQ(t.ParametresPeripheriques[1].AdresseIp(), "1.1.1.1");
    EXPECT_EQ(t.ParametresPeripheriques[2].PortHttp(), 80);
}

TEST(FiltresCamera, TheLabelLosesBlanksAndTheTenCharactersAndDotsOnlyAreRefused)
{
    struct Cas {
        std::string texte, attendu;
        bool remplace;
    };
    // A blank becomes "_" without raising the flag, while each of the ten forbidden characters
    // becomes "_" and raises it. 120 blanks come out as 100 underscores, the length limit.
    for (const Cas& c : std::vector<Cas>{{"CAM 1", "CAM_1", false},
                                         {"A\\B/C:D*E?F'G\"H<I>J|K", "A_B_C_D_E_F_G_H_I_J_K", true},
                                         {std::string(120, ' '), std::string(100, '_'), false},
                                         {"", "", false}}) {
        const LibelleFiltre f = FiltreLibelle(c.texte);
        EXPECT_EQ(f.texte, c.attendu) << c.texte;
        EXPECT_EQ(f.caracteresRemplaces, c.remplace) << c.texte;
    }
    for (const char* refuse : {"", ".", "..", "..."})
        EXPECT_TRUE(LibelleRefuse(refuse)) << refuse;
    for (const char* accepte : {"CAM.1", ".A", "_"})
        EXPECT_FALSE(LibelleRefuse(accepte)) << accepte;
    bool retire = false;
    EXPECT_EQ(FiltreAdresse("10.0.0.1:80", retire), "10.0.0.180");
    EXPECT_TRUE(retire);
    EXPECT_EQ(FiltreAdresse("cam.local", retire), "cam.local");
    // The flag was true from the call before, so the filter resets it as well as raising it.
    EXPECT_FALSE(retire);
}

TEST(ChoixCamera, FieldsEndAtTheirTabAreCutTo20AndTheReadingStopsAt300BytesOrANul)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(ChampsChoixCamera("a\t80\tb\tc\t1\t2\t"), (V{"a", "80", "b", "c", "1", "2"}));
    // Text after the last tab is no field, so "sans tab" is lost.
    EXPECT_EQ(ChampsChoixCamera("a\t80\tb\tsans tab"), (V{"a", "80", "b"}));
    EXPECT_EQ(ChampsChoixCamera(std::string(30, 'x') + "\t"), (V{std::string(20, 'x')}));
    EXPECT_EQ(ChampsChoixCamera("a\t\tb\t"), (V{"a", "", "b"}));
    // The length of 6 keeps the NUL inside the string. Reading stops there, before "b" has met its
    // tab, so only "a" remains.
    EXPECT_EQ(ChampsChoixCamera(std::string("a\tb\0c\t", 6)), (V{"a"}));
    // After 299 characters the first tab is byte 300 and still counts; the second is byte 301 and
    // adds no empty field. With 300 characters, the next case, even the first tab is out of reach.
    EXPECT_EQ(ChampsChoixCamera(std::string(299, 'x') + "\t\t"), (V{std::string(20, 'x')}));
    EXPECT_EQ(ChampsChoixCamera(std::string(300, 'x') + "\t"), V{});
    EXPECT_EQ(ChampsChoixCamera(""), V{});
}

TEST(ChoixCamera, TheWriterCutsItsTextsAndTheReaderDeletesTheFile)
{
    TempFolder dossier;
    const auto fichier = dossier / "tmp.tmp";
    ASSERT_TRUE(EcritChoixCamera(fichier, {std::string(25, 'i'), 8080, "l", "mot de passe", 3, 2}));
    // The last field has its tab as well, since the reader only accepts fields closed by one.
    EXPECT_EQ(readFile(fichier), std::string(20, 'i') + "\t8080\tl\tmot de passe\t3\t2\t");
    const auto champs = LitEtSupprimeChoixCamera(fichier);
    ASSERT_TRUE(champs);
    EXPECT_EQ(champs->size(), 6u);
    EXPECT_FALSE(std::filesystem::exists(fichier));
    // The first read removed the file, so a second one gives no value.
    EXPECT_FALSE(LitEtSupprimeChoixCamera(fichier));
}

} // namespace
