// Hand-off of stream chunks: bounded appends, picture counting, snapshot and rotation.
#include <gtest/gtest.h>

#include "tests/support/acquisition/fixture_acquisition.h"
#include "images_test.h"
#include "zozivezo/acquisition/ajoute_image.h"
#include "zozivezo/acquisition/modele_camera.h"
#include "zozivezo/acquisition/th_distrib.h"
#include "libs/store/verrous.h"

using namespace zr8::test;

namespace {

// Drives AjouteImage from the test's own thread with hand-made byte chunks, then reads the
// buffers, lengths and counters it leaves on a TH_RecupVideo. Objet builds that object for one
// stream family, with or without rotation, and Ajoute passes it a chunk; CreeSemaphores runs
// before either. Plain chunks go straight into TamponEntree, while rotated MJPEG is first gathered
// until a picture is complete. The snapshot tests follow a request through DemandePhoto and
// PhotoEnCours to the file on disk. The last test adds TourDistribution, which moves the incoming
// bytes onward between hand-offs.
class HandOff : public ::testing::Test {
protected:
    void SetUp() override { CreeSemaphores(); }

    // Family and rotation go into the settings record before the object is built from it, so the
    // object starts out configured for them.
    std::unique_ptr<TH_RecupVideo> Objet(int32_t famille, uint8_t rotation = 0)
    {
        ParametresAcquisition record = RecordReglage(-1);
        record.FamilleFlux = famille;
        record.RotationActive = rotation;
        return ObjetSuspendu(record);
    }

    static void Ajoute(TH_RecupVideo& o, const Octets& chunk)
    {
        AjouteImage(&o, chunk.data(), static_cast<int>(chunk.size()));
    }

    // As a fixture member it outlives the objects local to a test body, so its folder is still
    // there while they are destroyed.
    DossierProgramme dossier;
};

// The limit is strict: length plus chunk must be less than CapaciteTampon. From capacity - 10, ten
// bytes would reach the capacity and are refused whole, while nine end at capacity - 1, with the
// last one at index capacity - 2.
TEST_F(HandOff, ChunkMustStayBelowTheCapacity)
{
    auto o = Objet(FamilleMjpeg);
    const int32_t capacite = o->CapaciteTampon;
    o->LongueurEntree = capacite - 10;
    Ajoute(*o, Remplissage(10));
    EXPECT_EQ(o->LongueurEntree, capacite - 10) << "an exact fit is dropped";
    Ajoute(*o, Remplissage(9, 0xAB));
    EXPECT_EQ(o->LongueurEntree, capacite - 1);
    EXPECT_EQ(o->TamponEntree.Donnees()[capacite - 2], 0xAB);
}

TEST_F(HandOff, RaisedCapacityIsBoundedByTheAllocatedSize)
{
    auto o = Objet(FamilleH264);
    const int32_t taille = o->TamponEntree.Taille();
    o->CapaciteTampon = 4 * taille; // a later model load raised it
    const Octets chunk = Remplissage(100000);
    for (int i = 0; i < 20; ++i)
        Ajoute(*o, chunk);
    // Five chunks fit. A sixth would bring the length to 600,000, which the allocated size does
    // not allow, so it and the later ones are dropped although CapaciteTampon is four times
    // larger.
    EXPECT_EQ(o->LongueurEntree, 500000);
    EXPECT_LT(o->LongueurEntree, taille);
}

TEST_F(HandOff, PicturesCountedPerChunk)
{
    const Octets sps = {0, 0, 1, 0x67, 1, 2, 3};
    const Octets pps = {0, 0, 1, 0x68, 4};
    const Octets tranche = {0, 0, 1, 0x65, 9, 9};
    struct Cas {
        const char* nom;
        int32_t famille;
        Octets chunk;
        int images;
    };
    // The H.264 rows fix the skip after a parameter set: a slice starting at offset 12 falls
    // inside it and the run counts once, but at offset 112 it counts again. Two slices six bytes
    // apart both count. A bare 0, 0, 1 at the end of an H.264 chunk counts without its type byte,
    // whereas MPEG-4 needs the 0xB6 and MJPEG the whole 0xFF 0xD8 pair.
    const Cas cas[] = {
        {"MPEG-4 VOP at the very end", FamilleMpeg4, Concatene({Remplissage(10), {0, 0, 1, 0xB6}}), 1},
        {"MPEG-4 three bytes of a start code", FamilleMpeg4, {7, 0, 0, 1}, 0},
        {"MPEG-4 two VOPs", FamilleMpeg4, Concatene({{0, 0, 1, 0xB6, 1, 2}, {0, 0, 1, 0xB6}}), 2},
        {"H.264 SPS, PPS and slice within the skip", FamilleH264, Concatene({sps, pps, tranche}), 1},
        {"H.264 slice beyond the skip", FamilleH264, Concatene({sps, pps, Remplissage(100, 9), tranche}), 2},
        {"H.264 slices", FamilleH264, Concatene({tranche, tranche}), 2},
        {"H.264 four-byte start code", FamilleH264, Concatene({{0}, tranche}), 1},
        {"H.264 start code ending the chunk", FamilleH264, Concatene({Remplissage(8, 7), {0, 0, 1}}), 1},
        {"MJPEG pictures", FamilleMjpeg, Concatene({{0xFF, 0xD8, 1, 2}, {0xFF, 0xD9, 0xFF, 0xD8}}), 2},
        {"MJPEG start split", FamilleMjpeg, {1, 2, 0xFF}, 0},
        {"unknown family", 7, Concatene({tranche, {0xFF, 0xD8}}), 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(CompteImages(c.famille, c.chunk.data(), static_cast<int>(c.chunk.size())), c.images);
        auto o = Objet(c.famille);
        // Starting from 3 shows that the hand-off adds to the counter instead of replacing it, and
        // keeps AucuneImage at 0.
        o->NombreImages = 3;
        Ajoute(*o, c.chunk);
        EXPECT_EQ(o->NombreImages, 3 + c.images);
        EXPECT_EQ(o->LongueurEntree, static_cast<int32_t>(c.chunk.size()));
        EXPECT_EQ(o->AucuneImage, 0);
    }
}

// The flag is taken from NombreImages before the chunk's own pictures are added. The first
// hand-off therefore sets it to 1 even though it brings a picture, and the second clears it
// without bringing one.
TEST_F(HandOff, AucuneImageFollowsTheCounterAtTheHandOff)
{
    auto o = Objet(FamilleMjpeg);
    o->NombreImages = 0;
    Ajoute(*o, {0xFF, 0xD8, 0});
    EXPECT_EQ(o->AucuneImage, 1);
    EXPECT_EQ(o->NombreImages, 1);
    Ajoute(*o, {1, 2, 3});
    EXPECT_EQ(o->AucuneImage, 0);
}

TEST_F(HandOff, SnapshotSpreadOverThreeChunks)
{
    const Octets photo = JpegDemiRougeDemiBleu(64, 32);
    const std::size_t tiers = photo.size() / 3;
    // The end marker ahead of the picture must not close a snapshot that has not begun. Likewise,
    // the small picture behind it in the third piece must stay out of the file.
    const Octets morceau1 = Concatene({{0xFF, 0xD9, 1, 2}, Octets(photo.begin(), photo.begin() + tiers)});
    const Octets morceau2(photo.begin() + tiers, photo.begin() + 2 * tiers);
    const Octets morceau3 = Concatene({Octets(photo.begin() + 2 * tiers, photo.end()), {0xFF, 0xD8, 7, 7, 0xFF, 0xD9}});
    const auto fichier = dossier.Racine() / "photo.jpg";
    writeFile(fichier, "an older picture that must not stay in front");

    auto o = Objet(FamilleMjpeg);
    o->FichierPhoto = fichier.string();
    o->DemandePhoto = 1;
    Ajoute(*o, morceau1);
    EXPECT_EQ(o->PhotoEnCours, 1);
    EXPECT_EQ(o->DemandePhoto, 1);
    Ajoute(*o, morceau2);
    EXPECT_EQ(o->DemandePhoto, 1);
    Ajoute(*o, morceau3);
    EXPECT_EQ(o->DemandePhoto, 0);
    EXPECT_EQ(o->PhotoEnCours, 0);
    EXPECT_EQ(readFile(fichier), std::string(photo.begin(), photo.end()));
    // One start marker comes from the photo and one from the small picture that trails it.
    EXPECT_EQ(o->NombreImages, 2) << "the snapshot does not change the counting";

    Ajoute(*o, Concatene({{0xFF, 0xD8}, Remplissage(300), {0xFF, 0xD9}}));
    EXPECT_EQ(readFile(fichier).size(), photo.size()) << "one picture per request";
}

TEST_F(HandOff, SnapshotReducedWhenAsked)
{
    const Octets photo = JpegDemiRougeDemiBleu(64, 32);
    const auto fichier = dossier.Racine() / "reduite.jpg";
    auto o = Objet(FamilleMjpeg);
    o->FichierPhoto = fichier.string();
    o->ReductionPhoto = 4;
    o->DemandePhoto = 1;
    Ajoute(*o, photo);
    EXPECT_EQ(o->DemandePhoto, 0);
    const std::string octets = readFile(fichier);
    const auto image = DecodeJpeg(reinterpret_cast<const uint8_t*>(octets.data()), octets.size());
    ASSERT_TRUE(image);
    // 64 x 32 divided by the reduction of 4 gives 16 x 8.
    EXPECT_EQ(image->largeur, 16);
    EXPECT_EQ(image->hauteur, 8);
}

TEST_F(HandOff, SnapshotRequestStaysWhenTheFileCannotBeOpened)
{
    auto o = Objet(FamilleMjpeg);
    // The "absent" subfolder is never created, so opening the file fails; the request stays set
    // while the picture is still counted.
    o->FichierPhoto = (dossier.Racine() / "absent" / "photo.jpg").string();
    o->DemandePhoto = 1;
    Ajoute(*o, JpegDemiRougeDemiBleu(16, 16));
    EXPECT_EQ(o->DemandePhoto, 1);
    EXPECT_EQ(o->PhotoEnCours, 0);
    EXPECT_EQ(o->NombreImages, 1);
}

TEST_F(HandOff, RotatedPicturesReachTheIncomingBuffer)
{
    auto o = Objet(FamilleMjpeg, 1);
    const Octets photo = JpegDemiRougeDemiBleu(64, 32);
    ASSERT_GT(photo.size(), 400u);
    const std::size_t moitie = photo.size() / 2;
    Ajoute(*o, Concatene({Remplissage(5), Octets(photo.begin(), photo.begin() + moitie)}));
    // Half a picture waits in the rotation buffer, so it neither counts nor reaches TamponEntree
    // yet.
    EXPECT_EQ(o->NombreImages, 0);
    EXPECT_EQ(o->LongueurEntree, 0);
    Ajoute(*o, Concatene({Octets(photo.begin() + moitie, photo.end()), photo, {0xFF}}));
    EXPECT_EQ(o->NombreImages, 2);
    EXPECT_EQ(o->LongueurRotation, 1) << "only a byte that may open a marker is kept";
    const int32_t premiere = o->LongueurImageTournee;
    const auto image = DecodeJpeg(o->TamponEntree.Donnees(), static_cast<std::size_t>(premiere));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->largeur, 32);
    EXPECT_EQ(image->hauteur, 64);
    // Both pictures have the same source bytes, so their rotated forms have equal lengths and lie
    // one after the other.
    EXPECT_EQ(o->LongueurEntree, 2 * premiere);
}

TEST_F(HandOff, RotationDropsAPictureThatCannotComplete)
{
    auto o = Objet(FamilleMjpeg, 1);
    const int32_t capacite = o->CapaciteTampon;
    Ajoute(*o, Concatene({{0xFF, 0xD8}, Remplissage(static_cast<std::size_t>(capacite) - 100)}));
    // The two marker bytes plus capacity - 100 bytes of filling. Another 200 would make capacity +
    // 102, so the pending picture is given up and the length returns to 0.
    EXPECT_EQ(o->LongueurRotation, capacite - 98);
    Ajoute(*o, Remplissage(200));
    EXPECT_EQ(o->LongueurRotation, 0);
    const Octets photo = JpegDemiRougeDemiBleu(32, 32);
    Ajoute(*o, photo);
    EXPECT_EQ(o->NombreImages, 1) << "the next picture goes through again";
}

TEST_F(HandOff, RetargetToALargerModelNeverWritesPastABuffer)
{
    dossier.EcritModeles({{"grand.txt", "#MEGAPIXEL:0\r\n#MJPEG:CGI\r\n"}});
    auto o = Objet(FamilleH264);
    ArreteAcquisition(o.get());
    ASSERT_EQ(ChargeModeleCamera(o.get(), 0), 0);
    // The new model raises the declared capacity, but TamponEntree keeps the size it was allocated
    // with for H.264.
    ASSERT_EQ(o->CapaciteTampon, 4194304);
    o->TamponAnalyse.Alloue(2097152);
    o->EnDefaut = 0;
    const Octets chunk = Remplissage(300000, 1);
    for (int tour = 0; tour < 12; ++tour) {
        for (int i = 0; i < 3; ++i)
            Ajoute(*o, chunk);
        // Of the three chunks in a turn only the first fits, as two would already need 600,000
        // bytes. TourDistribution empties the buffer, so the next turn can take one again.
        EXPECT_EQ(o->LongueurEntree, 300000) << "the incoming buffer keeps its real size";
        TourDistribution(*o, true, {});
        EXPECT_LT(o->LongueurAnalyse, o->TamponAnalyse.Taille());
        EXPECT_LE(o->LongueurClient, o->TamponClient.Taille());
    }
    // Six copies make 1,800,000 bytes; a seventh would need 2,100,000, so the later turns add
    // nothing to the analysis buffer.
    EXPECT_EQ(o->NombreCopiesAnalyse, 6) << "300,000 bytes a turn fit six times into 2,097,152";
}

} // namespace
