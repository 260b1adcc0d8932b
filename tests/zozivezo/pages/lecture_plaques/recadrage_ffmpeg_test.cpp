// The crop against ffmpeg's crop filter, and the files handed to the plate engine.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "libs/codec/photo_jpeg.h"
#include "platform/fichier_octets.h"
#include "platform/process.h"
#include "tests/support/temp_folder.h"
#include "tests/zozivezo/pages/lecture_plaques/image_test_outils.h"
#include "zozivezo/pages/lecture_plaques/fichiers_lecture.h"

namespace fs = std::filesystem;
using namespace plaques_test;

namespace {

// True only if the program is found, starts, is reaped and exits normally with status 0. A missing
// ffmpeg therefore fails the calling test instead of skipping it.
bool ffmpeg(const std::vector<std::string>& arguments)
{
    const auto programme = zr8::findProgram("ffmpeg");
    if (!programme)
        return false;
    std::vector<std::string> tout = {"-v", "error", "-y"};
    tout.insert(tout.end(), arguments.begin(), arguments.end());
    zr8::ChildProgram fils(*programme, tout);
    int statut = 0;
    // The order matters: statut holds nothing useful until waitpid has returned this child, and
    // WEXITSTATUS has a meaning only after WIFEXITED.
    return fils.started() && waitpid(fils.pid(), &statut, 0) == fils.pid() && WIFEXITED(statut) &&
           WEXITSTATUS(statut) == 0;
}

// ASSERT_NE needs a void function, and its failure leaves this helper only: the calling test goes
// on.
void ecrit(const fs::path& fichier, const std::vector<uint8_t>& octets)
{
    FILE* f = std::fopen(fichier.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(octets.data(), 1, octets.size(), f);
    std::fclose(f);
}

// An unreadable file becomes an empty vector, so comparing it with real bytes fails the
// expectation without dereferencing an empty optional.
std::vector<uint8_t> octets(const std::optional<std::string>& fichier)
{
    return fichier ? std::vector<uint8_t>(fichier->begin(), fichier->end()) : std::vector<uint8_t>{};
}

std::optional<ImageRvb> jpegDe(const fs::path& fichier)
{
    const auto octets = zr8::readFileBytes(fichier);
    if (!octets)
        return std::nullopt;
    return DecodeJpeg(reinterpret_cast<const uint8_t*>(octets->data()), octets->size());
}

TEST(RecadrageFfmpeg, TheCropEqualsFfmpegsCropPixelForPixel)
{
    zr8::test::TempFolder dossier;
    std::vector<uint8_t> bmp = MotifBmp(704, 576);
    ecrit(dossier.path() / "image.bmp", bmp);
    // ffmpeg's crop takes width:height:x:y. Raw bgr24 has no header and no row padding, so the
    // zone is 234 * 288 * 3 = 202176 bytes.
    ASSERT_TRUE(ffmpeg({"-i", (dossier.path() / "image.bmp").string(), "-vf", "crop=234:288:100:50", "-f",
                        "rawvideo", "-pix_fmt", "bgr24", (dossier.path() / "zone.raw").string()}));
    const std::vector<uint8_t> reference = octets(zr8::readFileBytes(dossier.path() / "zone.raw"));
    int32_t longueur = 0;
    // Heights come before widths here, the reverse of ffmpeg's filter. The result is read back
    // from the same buffer, now as a 234 x 288 picture.
    ASSERT_EQ(RecadreImageBmp(bmp.data(), int32_t(bmp.size()), 576, 704, &longueur, 100, 50, 288, 234), 0);
    EXPECT_EQ(BgrDessusDessous(bmp.data(), 234, 288), reference);
}

TEST(FichiersLecture, TmpJpgIsAJpegOfTheZoneOrOfTheWholePicture)
{
    zr8::test::TempFolder dossier;
    const std::vector<uint8_t> bmp = MotifBmp(704, 576);
    // 704 / 3 gives 234, truncated, and 576 / 2 gives 288. In the last case the stored 1280 x 720
    // does not match the 704 x 576 picture, so the ticked reduction is ignored.
    const struct {
        const char* nom;
        bool reduction;
        int32_t largeur, hauteur;
        int largeurJpeg, hauteurJpeg;
    } cas[] = {
        {"a third by a half", true, 704, 576, 234, 288},
        {"no reduction: the whole picture", false, 704, 576, 704, 576},
        {"the stored size of another camera: the whole picture", true, 1280, 720, 704, 576},
    };
    for (const auto& c : cas) {
        ZoneLecture zone{c.reduction, c.largeur, c.hauteur, 50, 50, 3, 2};
        ASSERT_TRUE(EcritFichiersLecture(bmp, zone, dossier.path())) << c.nom;
        const auto image = jpegDe(dossier.path() / "tmp.jpg");
        ASSERT_TRUE(image) << c.nom;
        EXPECT_EQ(image->largeur, c.largeurJpeg) << c.nom;
        EXPECT_EQ(image->hauteur, c.hauteurJpeg) << c.nom;
        // The bitmap stays whole in every case, even when the JPEG beside it is cropped.
        EXPECT_EQ(octets(zr8::readFileBytes(dossier.path() / "tmp.bmp")), bmp) << c.nom;
    }
    // ffmpeg reads the bitmap handed over as "tmp.bmp".
    EXPECT_TRUE(ffmpeg({"-i", (dossier.path() / "tmp.bmp").string(), "-f", "null", "-"}));
    // No leftover temporary files beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier.path()), fs::directory_iterator()), 2);
}

TEST(FichiersLecture, ZoneEnPixelsPlacesTheStoredPercentsOnThePicture)
{
    // x is 50 % of 704 = 352 and y is 25 % of 576 = 144; the size indexes 3 and 2 divide the
    // picture's width and height.
    const RectanglePixels r = ZoneEnPixels({true, 704, 576, 50, 25, 3, 2});
    EXPECT_EQ(r.x, 352);
    EXPECT_EQ(r.y, 144);
    EXPECT_EQ(r.largeur, 234);
    EXPECT_EQ(r.hauteur, 288);
}

} // namespace
