// The fixture writer cuts an ffmpeg stream into a camera's minutes: the headers give the true
// picture counts that ffprobe reads in the joined bodies, partial, missing and cut minutes and
// the side files lie where the viewer looks, and a root outside the drives is refused.
#include <gtest/gtest.h>

#include "tests/support/recorder/media_test.h"
#include "platform/fichier_octets.h"
#include "platform/texte_formate.h"
#include "services/recorder/fixtures_minutes.h"
#include "services/recorder/minute_en_cours.h"
#include "support/temp_folder.h"
#include "libs/recordings/fichier_minute.h"
#include "libs/recordings/enregistrement_omc.h"
#include "libs/recordings/fichiers_annexes.h"

namespace fs = std::filesystem;
using namespace recorder_test;

namespace {

DescriptionFixture Description(const fs::path& media, const std::string& minutes)
{
    DescriptionFixture d;
    d.racine = "c:\\rec\\CAM1";
    d.flux = media / "CAM1.264";
    d.son = media / "CAM1.ulaw";
    d.date = "14-12-2026";
    d.heure = 10;
    d.premiereMinute = 5;
    d.minutes = *LitMinutesFixture(minutes);
    d.annexes = {"mvt", "cai", "msr", "plq", "omc", "axc"};
    return d;
}

// The same without sound, from CAM1.mjpeg.
DescriptionFixture DescriptionMjpeg(const fs::path& media, const std::string& minutes)
{
    DescriptionFixture d = Description(media, minutes);
    d.codec = CodecFlux::Mjpeg;
    d.flux = media / "CAM1.mjpeg";
    d.son.clear();
    return d;
}

fs::path Minute(const fs::path& disques, int minute, const std::string& extension)
{
    return *CheminMinuteLocal("c:\\rec\\CAM1", "14-12-2026", 10, minute, extension, disques);
}

TEST(FixtureMinutes, HeadersBodiesAndSideFilesOfAnHour)
{
    zr8::test::TempFolder dossier;
    ASSERT_TRUE(FaitMedia(dossier / "media", "CAM1", ".264"));
    ASSERT_TRUE(FaitSon(dossier / "media", "CAM1"));
    const auto disques = dossier / "drives";
    std::string erreur;
    ASSERT_TRUE(EcritFixture(Description(dossier / "media", "F,-,P2000,C"), disques, erreur)) << erreur;

    EXPECT_EQ(Minute(disques, 5, ".264"), disques / "c/rec/CAM1/14-12-2026/10/14-12-2026-10-05.264");
    const auto pleine = LitMinuteStockee(Minute(disques, 5, ".264"));
    const auto partielle = LitMinuteStockee(Minute(disques, 7, ".264"));
    ASSERT_TRUE(pleine.entete && partielle.entete);
    EXPECT_EQ(pleine.entete->NbImg, 1500u);
    EXPECT_EQ(pleine.entete->Duree, 60000u);
    EXPECT_EQ(partielle.entete->NbImg, 50u);
    EXPECT_EQ(partielle.entete->Duree, 2000u);
    EXPECT_FALSE(fs::exists(Minute(disques, 6, ".264")));
    EXPECT_FALSE(fs::exists(Minute(disques, 6, ".pcm")));
    EXPECT_TRUE(LitMinuteStockee(Minute(disques, 8, ".264")).entete);

    const auto corps = [&](int minute) { return zr8::readFileBytes(Minute(disques, minute, ".264"))->substr(8); };
    zr8::test::writeFile(dossier / "joint.264", corps(5) + corps(7));
    EXPECT_EQ(Sonde(dossier / "joint.264", "h264"), "160,96,1550");

    EXPECT_EQ(fs::file_size(Minute(disques, 7, ".pcm")), 2000u * 8);
    EXPECT_EQ(fs::file_size(Minute(disques, 5, ".mvt")), 4u);
    EXPECT_EQ(zr8::test::readFile(Minute(disques, 7, ".plq")), "14-12-2026 10:07:01\tAB123CD\n");
    EXPECT_EQ(LitMesures(*zr8::readFileBytes(Minute(disques, 8, ".msr"))).size(), 2u);
    EXPECT_EQ(zr8::test::readFile(Minute(disques, 7, ".axc")), "001000 Porte A;Code 1234;Ouverte;\r\n");
    const auto tickets = LitCaisse(*zr8::readFileBytes(Minute(disques, 7, ".cai")));
    ASSERT_EQ(tickets.size(), 1u);
    EXPECT_EQ(tickets[0].texte, "PAIN 1.20\r\nTOTAL 1.20");
    const auto omc = *zr8::readFileBytes(Minute(disques, 7, ".omc"));
    ASSERT_EQ(omc.size(), 2 * TailleEnregistrementOMC);
    const auto pied = *EnregistrementOMC::Lit(omc.substr(TailleEnregistrementOMC));
    EXPECT_EQ(std::vector<int32_t>({pied.Minute(), pied.Seconde(), pied.Code(), pied.Genre()}),
              std::vector<int32_t>({7, 2, 1, 4}))
        << "a footer of register 1 stamped in its minute";
    EXPECT_EQ(pied.Texte(), "TOTAL\t1.20");
    EXPECT_EQ(pied.Octets().substr(25, 10), "2026121410");
    for (const auto& e : fs::recursive_directory_iterator(disques))
        EXPECT_NE(e.path().extension(), ".part") << e.path();
}

TEST(FixtureMinutes, ADescriptionThatCannotBeWrittenIsRefused)
{
    const char* malformees[] = {"", "P0", "P60001", "X", "F*61", "F*0", "F,,F"};
    for (const char* m : malformees)
        EXPECT_FALSE(LitMinutesFixture(m)) << m;
    EXPECT_EQ(LitMinutesFixture("F*3,-,P100")->size(), 5u);

    zr8::test::TempFolder dossier;
    ASSERT_TRUE(FaitMedia(dossier / "media", "CAM1", ".264"));
    for (const char* racine : {"c:\\rec\\..\\..\\..\\etc", "rec\\relative"}) {
        auto d = Description(dossier / "media", "F");
        d.racine = racine;
        d.son.clear();
        std::string erreur;
        EXPECT_FALSE(EcritFixture(d, dossier / "drives", erreur)) << racine;
        EXPECT_FALSE(fs::exists(dossier / "drives")) << racine;
    }
}

} // namespace

// An MJPEG hour can carry each minute's first picture and the two digits of its event second.
TEST(FixtureMinutes, FirstPictureAndEventSecondOnRequest)
{
    zr8::test::TempFolder dossier;
    ASSERT_TRUE(FaitMedia(dossier / "media", "CAM1", ".mjpeg"));
    DescriptionFixture d = DescriptionMjpeg(dossier / "media", "P2000,P40000");
    d.annexes = {"jpg", "dct"};
    const auto disques = dossier / "drives";
    std::string erreur;
    ASSERT_TRUE(EcritFixture(d, disques, erreur)) << erreur;

    EXPECT_EQ(zr8::test::readFile(Minute(disques, 5, ".dct")), "01");
    EXPECT_EQ(zr8::test::readFile(Minute(disques, 6, ".dct")), "20");
    const std::string jpg = zr8::test::readFile(Minute(disques, 5, ".jpg"));
    ASSERT_GE(jpg.size(), 4u);
    EXPECT_EQ(jpg.substr(0, 2), "\xFF\xD8");
    EXPECT_EQ(jpg.substr(jpg.size() - 2), "\xFF\xD9");

    d.codec = CodecFlux::H264;
    d.flux = dossier / "media" / "CAM1.264";
    ASSERT_TRUE(FaitMedia(dossier / "media", "CAM1", ".264"));
    EXPECT_FALSE(EcritFixture(d, disques, erreur));
}

// Each plate and face reading of an MJPEG hour has its picture: the minute's first picture with
// the reading in a comment, named after its second; an H.264 hour has none.
TEST(FixtureMinutes, ReadingPicturesOfAnMjpegHour)
{
    zr8::test::TempFolder dossier;
    ASSERT_TRUE(FaitMedia(dossier / "media", "CAM1", ".mjpeg"));
    DescriptionFixture d = DescriptionMjpeg(dossier / "media", "P2000,P40000");
    d.annexes = {"plq", "rcf", "jpg"};
    const auto disques = dossier / "drives";
    std::string erreur;
    ASSERT_TRUE(EcritFixture(d, disques, erreur)) << erreur;

    const std::string premiere = zr8::test::readFile(Minute(disques, 6, ".jpg"));
    const std::pair<std::string, std::string> images[] = {{"10_06_20.jpg", "AB123CD"}, {"-20.jpg", "DUPONT"}};
    for (const auto& [fin, lecture] : images) {
        const std::string jpg = zr8::test::readFile(Minute(disques, 6, fin));
        EXPECT_EQ(jpg.substr(0, 4), std::string("\xFF\xD8\xFF\xFE", 4)) << fin;
        EXPECT_EQ(jpg.substr(6, lecture.size()), lecture) << fin;
        EXPECT_EQ(jpg.substr(6 + lecture.size()), premiere.substr(2)) << fin;
    }
    EXPECT_TRUE(fs::exists(Minute(disques, 5, "10_05_01.jpg")));
    EXPECT_TRUE(fs::exists(Minute(disques, 5, "-01.jpg")));

    const auto h264 = dossier / "h264";
    ASSERT_TRUE(FaitMedia(dossier / "media", "CAM1", ".264"));
    d.codec = CodecFlux::H264;
    d.flux = dossier / "media" / "CAM1.264";
    d.annexes = {"plq", "rcf"};
    ASSERT_TRUE(EcritFixture(d, h264, erreur)) << erreur;
    EXPECT_TRUE(fs::exists(Minute(h264, 5, ".plq")));
    EXPECT_FALSE(fs::exists(Minute(h264, 5, "10_05_01.jpg")));
}

// Motion points beside each minute: the corners of the minute's rectangle, then its centre.
TEST(FixtureMinutes, MotionPointsInTheGivenRectangles)
{
    zr8::test::TempFolder dossier;
    ASSERT_TRUE(FaitMedia(dossier / "media", "CAM1", ".264"));
    DescriptionFixture d = Description(dossier / "media", "P2000,F");
    d.son.clear();
    d.annexes = {"crd"};
    d.zonesCrd = {{10, 20, 30, 40}, {100, 200, 300, 400}};
    const auto disques = dossier / "drives";
    std::string erreur;
    ASSERT_TRUE(EcritFixture(d, disques, erreur)) << erreur;
    EXPECT_EQ(zr8::test::readFile(Minute(disques, 5, ".crd")),
              "1;4;480;640;100;200;300;200;100;400;300;400;\r\n2;1;480;640;200;300;\r\n");
    EXPECT_EQ(zr8::test::readFile(Minute(disques, 6, ".crd")),
              "30;4;480;640;10;20;30;20;10;40;30;40;\r\n31;1;480;640;20;30;\r\n");
}

namespace {

// Picture i of a looped stream file, as the fixture writer cuts it.
std::string ImageDuFlux(const fs::path& fichier, CodecFlux codec, std::size_t i)
{
    std::string erreur;
    const auto media = DecoupeMedia(zr8::test::readFile(fichier), codec, erreur);
    if (!media)
        return erreur;
    const ImageFlux& image = media->images[i % media->images.size()];
    return media->octets.substr(image.debut, image.taille);
}

} // namespace

// A timed stream starts at second 0 of the hour: each minute begins with the stream's picture of
// its own time, a partial minute with that of its end (so that a burnt-in clock reads the
// minute's time), where a stream that is not timed carries on from the minute before. The
// thumbnails' stream gives the .jpg of the minute's start and the reading picture of its second,
// whatever the minutes' codec.
TEST(FixtureMinutes, ATimedStreamGivesEachMinuteItsOwnTime)
{
    zr8::test::TempFolder dossier;
    const auto media = dossier / "media";
    ASSERT_TRUE(FaitMedia(media, "CAM1", ".264"));
    ASSERT_TRUE(FaitMedia(media, "vignettes", ".mjpeg"));
    // At 5 pictures a second over the 50 pictures of the looped stream (a key picture each 25):
    // minute 5 recorded for its last 5 s starts at second 355, picture 1775 (25 in the loop);
    // the full minute 6 at second 360, picture 1800 (0 in the loop).
    const struct {
        bool horaire;
        std::size_t debut5, debut6;
    } cas[] = {{true, 25, 0}, {false, 0, 25}};
    for (const auto& c : cas) {
        const auto disques = dossier / (c.horaire ? "horaire" : "suite");
        DescriptionFixture d = Description(media, "P5000,F");
        d.son.clear();
        d.imagesSeconde = 5;
        d.fluxHoraire = c.horaire;
        d.vignettes = media / "vignettes.mjpeg";
        d.annexes = {"jpg", "plq"};
        std::string erreur;
        ASSERT_TRUE(EcritFixture(d, disques, erreur)) << erreur;
        for (const auto& [minute, debut] : {std::pair{5, c.debut5}, std::pair{6, c.debut6}}) {
            const std::string premiere = ImageDuFlux(d.flux, CodecFlux::H264, debut);
            EXPECT_EQ(zr8::test::readFile(Minute(disques, minute, ".264")).substr(8, premiere.size()), premiere)
                << c.horaire << " minute " << minute;
        }
        // Minute 5's thumbnail: second 355 of the thumbnails (5 in their loop of 50). Its plate is
        // read in the middle of the recorded part: timed, at 57.5 s, second 357 of the hour (7 in
        // the loop); else at 2.5 s, second 302 (2 in the loop).
        EXPECT_EQ(zr8::test::readFile(Minute(disques, 5, ".jpg")), ImageDuFlux(d.vignettes, CodecFlux::Mjpeg, 5));
        const int seconde = c.horaire ? 57 : 2;
        const std::string plaque = zr8::test::readFile(Minute(disques, 5, zr8::formatText("10_05_%02d.jpg", seconde)));
        EXPECT_EQ(plaque.substr(6 + 7), ImageDuFlux(d.vignettes, CodecFlux::Mjpeg, std::size_t(seconde % 50)).substr(2));
    }
}
