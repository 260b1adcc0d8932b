// The film made by ffmpeg from the joined minutes: the joined stream and its rate, the film's
// duration, a film path that a shell would have read as commands, protected minutes, and no
// ffmpeg at all.
#include <gtest/gtest.h>

#include "films_test.h"
#include "viewer/export/film_encodeur.h"

namespace fs = std::filesystem;
namespace ch = std::chrono;
using films_test::Enregistrements;
using zr8::test::readFile;

namespace {

// Ecrit takes no date, so this has to be the day the fixture files its minutes under; on another
// day the joins would find nothing.
constexpr ch::year_month_day JourFilmEncodeur = ch::year{2026} / 12 / 14;

class FilmEncodeur : public ::testing::Test {
protected:
    // Builds a request from 10:00 to the given last minute, which is included. The end second
    // stays 0, yet the last minute is joined whole, as JoinedStreamAndRate checks with minute 2.
    // The request keeps only the camera's address, so the camera must outlive it.
    DemandeFilm Demande(const CameraFilm& camera, int minuteFin, const fs::path& chemin) const
    {
        DemandeFilm d;
        d.Camera = &camera;
        d.Periode = {JourFilmEncodeur, 10, 0, 0, 10, minuteFin, 0};
        d.Chemin = chemin.string();
        return d;
    }
    Enregistrements rec;
};

TEST_F(FilmEncodeur, JoinedStreamAndRate)
{
    // A full minute, a gap and 30 seconds: 1,500 + 750 pictures over 60,000 + 30,000 ms give 25 a
    // second. Were the gap counted as time, 2,250 pictures over 150 seconds would give 15.
    rec.Ecrit("cam", CodecFlux::H264, "F,-,P30000");
    CameraFilm camera = rec.Camera("cam", CodecFlux::H264);
    const fs::path joint = rec.dossier / "joint";
    const auto flux = JoinsMinutes(Demande(camera, 2, rec.dossier / "f.wmv"), rec.Contexte(), joint);
    ASSERT_TRUE(flux);
    EXPECT_EQ(flux->Format, "h264");
    EXPECT_EQ(flux->Cadence, "25/1") << "2,250 pictures over 90,000 ms";
    // Each minute begins with 8 bytes, its picture count and its duration in ms, which must not
    // reach the joined stream.
    const std::string minute0 = readFile(rec.Minute("cam", 0, ".264")).substr(8);
    const std::string minute2 = readFile(rec.Minute("cam", 2, ".264")).substr(8);
    EXPECT_EQ(readFile(joint), minute0 + minute2);

    // No recording: an empty stream at 20 pictures a second.
    DemandeFilm vide = Demande(camera, 2, rec.dossier / "f.wmv");
    // Both hours move, so the period is 11:00 to 11:02, where nothing was written.
    vide.Periode.HeureDeb = vide.Periode.HeureFin = 11;
    const auto rien = JoinsMinutes(vide, rec.Contexte(), joint);
    ASSERT_TRUE(rien);
    EXPECT_EQ(rien->Cadence, "20");
    // The path still held the first join, so a size of 0 also shows that the old content is
    // replaced.
    EXPECT_EQ(fs::file_size(joint), 0u);

    // An MJPEG camera whose minutes are MPEG-4: joined as an MPEG-4 stream.
    camera.CodecEnregistre = 1;
    camera.CodecExport = 0;
    rec.Ecrit("mj", CodecFlux::Mpeg4, "F");
    camera.RacineEnregistrement = "c:\\rec\\mj";
    const auto m4v = JoinsMinutes(Demande(camera, 0, rec.dossier / "f.wmv"), rec.Contexte(), joint);
    ASSERT_TRUE(m4v);
    EXPECT_EQ(m4v->Format, "m4v");
    const std::string corps = readFile(rec.Minute("mj", 0, ".mp4")).substr(8);
    // The length 4 is needed because the start code begins with zero bytes: without it the string
    // would be empty, found at 0, and the whole body would be expected.
    EXPECT_EQ(readFile(joint), corps.substr(corps.find(std::string("\0\0\1\xB0", 4))))
        << "from the first whole key picture";

    camera.CodecExport = 3;
    EXPECT_FALSE(JoinsMinutes(Demande(camera, 0, rec.dossier / "f.wmv"), rec.Contexte(), joint));
    EXPECT_EQ(ExportFilmEncodeur(Demande(camera, 0, rec.dossier / "f.wmv"), rec.Contexte()), -1);
}

TEST_F(FilmEncodeur, ArgumentsTakeTheRateBeforeTheInputAndPlainFiles)
{
    // Before -i, -r sets the rate at which the raw stream is read; after it, ffmpeg would drop or
    // repeat pictures to reach that rate. The file: prefix keeps a name such as -x.wmv from being
    // taken for an option.
    const auto a = ArgumentsEncodeur({"m4v", "1000/59"}, "/w/film-1.m4v", "-x.wmv");
    const std::vector<std::string> attendus{"-nostdin", "-v", "error", "-f", "m4v", "-r", "1000/59", "-i",
                                            "file:/w/film-1.m4v", "-c:v", "wmv2", "-q:v", "1", "-y", "file:-x.wmv"};
    EXPECT_EQ(a, attendus);
}

// A path holding a shell's special characters is the film's name and nothing else runs; the
// film lasts as long as the recording; the joined stream is gone after.
TEST_F(FilmEncodeur, FilmOfTheRecordingsDurationUnderItsOwnName)
{
    rec.Ecrit("cam", CodecFlux::H264, "F,P30000");
    const CameraFilm camera = rec.Camera("cam", CodecFlux::H264);
    // The film gets a directory of its own, so any stray file made from its name would show in the
    // listing.
    const fs::path dossierFilm = rec.dossier / "films";
    fs::create_directories(dossierFilm);
    const fs::path chemin = dossierFilm / "a b;c&$(x).wmv";
    ASSERT_EQ(ExportFilmEncodeur(Demande(camera, 1, chemin), rec.Contexte()), 0);
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(dossierFilm))
        noms.push_back(e.path().filename().string());
    EXPECT_EQ(noms, std::vector<std::string>{"a b;c&$(x).wmv"});
    EXPECT_EQ(films_test::ValeurFlux(chemin, "codec_name,width,height"), "wmv2,160,96");
    // The leading 0 lets stod return 0 instead of throwing when the duration is empty.
    EXPECT_NEAR(std::stod("0" + films_test::Sonde(chemin, {"-show_entries", "format=duration"}).at(0)), 90.0, 0.2);
    EXPECT_TRUE(fs::is_empty(rec.dossier / "run" / "work")) << "the joined stream is removed";
}

TEST_F(FilmEncodeur, ProtectedMinutesJoinedClear)
{
    rec.Ecrit("ouvert", CodecFlux::Mpeg4, "F");
    rec.Ecrit("protege", CodecFlux::Mpeg4, "F", false, "secret");
    ContexteExport contexte = rec.Contexte();
    contexte.Acces.MotDePasse = "secret";
    const CameraFilm ouvert = rec.Camera("ouvert", CodecFlux::Mpeg4), protege = rec.Camera("protege", CodecFlux::Mpeg4);
    ASSERT_TRUE(JoinsMinutes(Demande(ouvert, 0, rec.dossier / "f.wmv"), contexte, rec.dossier / "a"));
    ASSERT_TRUE(JoinsMinutes(Demande(protege, 0, rec.dossier / "f.wmv"), contexte, rec.dossier / "b"));
    // Both minutes come from the same codec and plan, so equal joins prove that the protected one
    // was decoded.
    EXPECT_EQ(readFile(rec.dossier / "a"), readFile(rec.dossier / "b"));
    const fs::path film = rec.dossier / "p.wmv";
    ASSERT_EQ(ExportFilmEncodeur(Demande(protege, 0, film), contexte), 0);
    EXPECT_EQ(films_test::ValeurFlux(film, "codec_name"), "wmv2");
}

TEST_F(FilmEncodeur, WithoutFfmpegMinusOne)
{
    // Written before PATH changes, since the fixture's media comes from ffmpeg.
    rec.Ecrit("cam", CodecFlux::H264, "F");
    const CameraFilm camera = rec.Camera("cam", CodecFlux::H264);
    fs::create_directories(rec.dossier / "vide");
    zr8::test::ScopedEnv chemin{"PATH", (rec.dossier / "vide").string()};
    EXPECT_EQ(ExportFilmEncodeur(Demande(camera, 0, rec.dossier / "f.wmv"), rec.Contexte()), -1);
    EXPECT_FALSE(fs::exists(rec.dossier / "f.wmv"));
}

} // namespace
