// End to end on loopback: ffmpeg serves a moving test pattern as HTTP motion-JPEG, the demo's
// MJPEG camera model connects to it, the fan-out copies the stream to the analysis buffer every
// 120 ms and the analysis object hands decoded pictures to the display, which this test plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include "tests/support/acquisition/fixture_acquisition.h"
#include "tests/support/http/serveur_local.h"
#include "platform/process.h"
#include "zozivezo/acquisition/moteur_acquisition.h"
#include "zozivezo/acquisition/th_distrib.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/analysis/th_analyse.h"
#include "libs/store/etat_programme.h"
#include "libs/store/verrous.h"

using namespace zr8::test;

namespace {

// Keeps its own copy of the pixels, so pictures can still be compared after the analysis object
// has refilled its buffer or been destroyed.
struct ImagePrise {
    int32_t largeur = 0;
    int32_t hauteur = 0;
    std::string pixels;
};

// What the display thread does: takes the pending live picture and clears its byte.
bool PrendImage(TH_analyse& a, ImagePrise& image)
{
    // Held from the flag test to the clearing, so that the size, the bytes and the flag are
    // handled as one picture.
    VerrouCamera verrou(0);
    if (!a.ImageDirectePrete)
        return false;
    image.largeur = a.LargeurImageDirecte;
    image.hauteur = a.HauteurImageDirecte;
    const uint8_t* d = a.ImageDirecte.Donnees();
    // Pixels are taken from offset 54; a 640 x 360 picture must leave 640 * 360 * 3 = 691200 bytes
    // from there.
    image.pixels.assign(d + 54, d + a.TailleImageDirecte);
    // Consumes the picture: the next call returns false until the flag is raised again, so a
    // picture is not collected twice.
    a.ImageDirectePrete = 0;
    return true;
}

} // namespace

TEST(AnalyseBoutEnBout, FfmpegMjpegServerThroughAcquisitionAndFanOutToTheDisplayPicture)
{
    const auto ffmpeg = zr8::findProgram("ffmpeg");
    ASSERT_TRUE(ffmpeg);
    TempFolder racine;
    std::filesystem::copy(std::filesystem::path(ZR8_SOURCE_DIR) / "demo" / "DEVICES", racine / "DEVICES");
    std::filesystem::create_directory(racine / "run");
    ScopedEnv env("ZR8_ROOT", racine.path().string());
    ScopedEnv runtime("ZR8_RUNTIME_DIR", (racine / "run").string());
    CreeSemaphores();
    Etat().FlagFinApplication = 0;

    ParametresAcquisition record = RecordReglage(0);
    const uint16_t port = PortLibre();
    record.PortHttp = port;
    auto acquisition = ObjetSuspendu(record, 42);
    ASSERT_EQ(acquisition->TypeMjpeg, 1) << "the demo's first model is its MJPEG camera";
    auto arguments = ArgumentsFfmpegMjpeg("640x360", 10, true,
                                          "http://127.0.0.1:" + std::to_string(port) + acquisition->CheminCgiMjpeg.str());
    const auto mire = std::find_if(arguments.begin(), arguments.end(), [](const std::string& a) { return a.starts_with("testsrc="); });
    // Stops before the end iterator is dereferenced. The box added next sits at x = time * 200
    // modulo 580: it moves 200 pixels a second and wraps while its 60 pixels still fit in the
    // width of 640.
    ASSERT_NE(mire, arguments.end());
    *mire += ",drawbox=x=mod(t*200\\,580):y=150:w=60:h=60:color=red:t=fill";
    Programme serveur(*ffmpeg, arguments);
    ASSERT_TRUE(AttendEcoute(port));

    Moteur().ThreadsRecupVideo[0] = acquisition.get();
    Moteur().NombreThreadsRecupVideo = 1;
    auto analyse = std::make_unique<TH_analyse>(true, 42, 0, 0);
    auto distrib = std::make_unique<TH_Distrib>(false, true, 0);
    // Both requests are set before Start, so the thread finds them when it begins to run.
    acquisition->AcquisitionActive = 1;
    acquisition->DemandeConnexion = 1;
    acquisition->Start();

    std::vector<ImagePrise> images;
    // Polls for at least 1500 * 10 ms = 15 s before giving up, and leaves as soon as six pictures
    // are in.
    for (int i = 0; i < 1500 && images.size() < 6; ++i) {
        ImagePrise image;
        if (PrendImage(*analyse, image))
            images.push_back(std::move(image));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The fan-out goes first because it works between the other two objects; the engine's raw
    // pointer is cleared last.
    distrib.reset();
    analyse.reset();
    acquisition.reset();
    Moteur().ThreadsRecupVideo[0] = nullptr;
    Moteur().NombreThreadsRecupVideo = 0;

    ASSERT_EQ(images.size(), 6u);
    std::set<std::string> differentes;
    for (const ImagePrise& image : images) {
        EXPECT_EQ(image.largeur, 640);
        EXPECT_EQ(image.hauteur, 360);
        EXPECT_EQ(image.pixels.size(), 640u * 360 * 3);
        differentes.insert(image.pixels);
    }
    // Five distinct contents out of six tolerate one repeated picture.
    EXPECT_GE(differentes.size(), 5u) << "the box moves between pictures";
}
