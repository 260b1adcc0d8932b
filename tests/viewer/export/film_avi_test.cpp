// The AVI film over recordings made by the fixture writer from ffmpeg's media, read back by
// ffprobe: duration and rate, the cut seconds, the stream headers, the key flags, the sound,
// the stop and the failures.
#include <gtest/gtest.h>

#include <cstring>

#include "films_test.h"
#include "libs/codec/zel_h264.h"
#include "tests/support/ffmpeg/fixtures_ffmpeg.h"
#include "support/scripted_messages.h"
#include "viewer/export/film_avi.h"

namespace fs = std::filesystem;
namespace ch = std::chrono;
using films_test::Enregistrements;
using zr8::test::readFile;

namespace {

class FilmAvi : public ::testing::Test {
protected:
    int Exporte(CodecFlux codec, PeriodeFilm periode, bool audio = false)
    {
        camera = rec.Camera("cam", codec);
        contexte = rec.Contexte();
        contexte.Journal = [this](const std::string&, const std::string& texte) { journal += texte + "\n"; };
        contexte.Info = [this](const std::string& t) { info = t; };
        contexte.Arret = [this] { return ++appelsArret > arretApres; };
        DemandeFilm d;
        d.Camera = &camera;
        d.Periode = periode;
        d.Audio = audio;
        d.Chemin = film.string();
        return ExportFilmAvi(d, contexte);
    }
    double Duree(const char* flux = "v:0") const { return std::stod("0" + films_test::ValeurFlux(film, "duration", flux)); }

    Enregistrements rec;
    CameraFilm camera;
    ContexteExport contexte;
    fs::path film = rec.dossier / "film.avi";
    std::string journal, info;
    int appelsArret = 0, arretApres = INT32_MAX;
};

constexpr ch::year_month_day JourFilmAvi = ch::year{2026} / 12 / 14;

TEST(CadenceFilm, RateAndDurationOnceThePicturesPassedOverAreTakenOut)
{
    struct Cas {
        int64_t images, passees, duree, cadence, dureeFinale;
    } cas[] = {{1500, 0, 60000, 25000, 60000}, {1400, 100, 60000, 25000, 56000}, {0, 0, 60000, 0, 60000},
               {3, 0, 60000, 50, 60000}};
    for (const Cas& c : cas) {
        const CadenceFilm r = CalculeCadence(c.images, c.passees, c.duree);
        EXPECT_EQ(r.Cadence, c.cadence) << c.images;
        EXPECT_EQ(r.Duree, c.dureeFinale) << c.images;
    }
    EXPECT_EQ(CalculeCadence(10, 5, 0).Cadence, 0) << "no duration";
    EXPECT_EQ(ReglageCompression(1).Debit, 131072);
    EXPECT_EQ(ReglageCompression(3).Cadence, 40);
    EXPECT_EQ(ReglageCompression(9).Debit, 8388608);
}

TEST(CadenceFilm, SubtitleCueInCrLfAndUtf8)
{
    EXPECT_EQ(SousTitreFilm(3723000, {JourFilmAvi, 14, 5, 30, 15, 7, 0}),
              "1\r\n00:00:00,000 --> 01:02:03,000\r\n<font color=\"yellow\">QuelvoZR8 Le 14/12/2026 à 14:05"
              "</font>\r\n");
}

TEST_F(FilmAvi, H264SecondsCutFromTheFirstAndLastMinutes)
{
    rec.Ecrit("cam", CodecFlux::H264, "F,F");
    ASSERT_EQ(Exporte(CodecFlux::H264, {JourFilmAvi, 10, 0, 15, 10, 1, 45}), 0) << journal;
    int images = 0, passees = 0, dureeMs = 0;
    ASSERT_EQ(std::sscanf(journal.c_str() + journal.find("nb_img"), "nb_img = %d (-%d), duree = %d)", &images, &passees,
                          &dureeMs),
              3);
    // From second 15 of the first minute to second 45 of the last, both included, and before them
    // the pictures from the key picture at or before second 15 (one a second).
    EXPECT_EQ(passees, 0);
    EXPECT_GE(dureeMs, 91000);
    EXPECT_LE(dureeMs, 92000);
    // 45/60 of the first minute's bytes, 46/60 of the last's: about 1,125 and 1,150 pictures.
    EXPECT_NEAR(images, 2275 + (dureeMs - 91000) / 40, 40);
    EXPECT_EQ(films_test::GestionnaireAvi(film), "H264");
    EXPECT_EQ(films_test::CompressionAvi(film), "H264");
    EXPECT_EQ(films_test::ValeurFlux(film, "width,height"), "160,96");
    const auto paquets = films_test::ClesPaquets(film);
    EXPECT_EQ(static_cast<int>(paquets.size()), images);
    // The fixture's IDR pictures, one a second (ffprobe's decoder reports only those that carry
    // the encoder's SEI as intra).
    std::string idr;
    for (int i = 0; i < images; ++i)
        idr += i % 25 == 0 ? 'K' : '_';
    EXPECT_EQ(paquets, idr) << "key flags on the IDR pictures only";
    // The film lasts as long as the recorded part from the key picture on.
    const double duree = dureeMs / 1000.0;
    EXPECT_NEAR(Duree(), duree, 0.1);
    char srt[64];
    std::snprintf(srt, sizeof srt, "1\r\n00:00:00,000 --> 00:01:%02d,000\r\n", static_cast<int>(duree) - 60);
    EXPECT_EQ(readFile(rec.dossier / "film.srt").substr(0, std::strlen(srt)), srt);
    EXPECT_NE(info.find("14\\12\\2026 10:01"), std::string::npos) << info;
    // The players read the subtitle as UTF-8: ffmpeg takes it and gives its "à" back.
    const std::vector<std::string> lu = films_test::SousTitresLus(rec.dossier / "film.srt");
    ASSERT_GE(lu.size(), 3u) << "ffmpeg refused the subtitle";
    EXPECT_NE(lu[2].find("QuelvoZR8 Le 14/12/2026 à 10:00"), std::string::npos) << lu[2];
}

TEST_F(FilmAvi, Mpeg4CopiedWithIntraVopsFlagged)
{
    rec.Ecrit("cam", CodecFlux::Mpeg4, "F");
    // The end second 59 is part of the film: the whole minute, 60,000 ms and all its bytes.
    ASSERT_EQ(Exporte(CodecFlux::Mpeg4, {JourFilmAvi, 10, 0, 0, 10, 0, 59}), 0) << journal;
    int images = 0, passees = 0;
    ASSERT_EQ(std::sscanf(journal.c_str() + journal.find("nb_img"), "nb_img = %d (-%d)", &images, &passees), 2);
    EXPECT_NE(journal.find("duree = 60000)"), std::string::npos) << journal;
    EXPECT_NEAR(images + passees, 1500, 2);
    EXPECT_EQ(films_test::GestionnaireAvi(film), "DX50");
    EXPECT_EQ(films_test::CompressionAvi(film), "DX50");
    const auto paquets = films_test::ClesPaquets(film);
    EXPECT_EQ(static_cast<int>(paquets.size()), images);
    EXPECT_EQ(paquets, films_test::ClesImages(film));
    EXPECT_NEAR(std::count(paquets.begin(), paquets.end(), 'K'), 60, 1) << "one key picture a second";
    EXPECT_NEAR(Duree(), 60.0 - passees / 25.0, 0.1);
}

TEST_F(FilmAvi, MjpegReencodedWithSoundOfTheWholeMinutes)
{
    rec.Ecrit("cam", CodecFlux::Mjpeg, "F,P30000", true);
    // The seconds are not used with sound: the whole minutes, the length of their sound.
    ASSERT_EQ(Exporte(CodecFlux::Mjpeg, {JourFilmAvi, 10, 0, 30, 10, 1, 30}, true), 0) << journal;
    EXPECT_NE(journal.find("nb_img = 2250 (-0), duree = 90000)"), std::string::npos) << journal;
    EXPECT_EQ(films_test::GestionnaireAvi(film), "DX50");
    EXPECT_EQ(films_test::ValeurFlux(film, "codec_name,width,height"), "mpeg4,160,96");
    const auto paquets = films_test::ClesPaquets(film);
    EXPECT_EQ(paquets.size(), 2250u);
    EXPECT_EQ(paquets, films_test::ClesImages(film));
    EXPECT_EQ(films_test::ValeurFlux(film, "codec_name,codec_tag_string,sample_rate,channels", "a:0"),
              "pcm_mulaw,[7][0][0][0],8000,1");
    EXPECT_EQ(films_test::OctetsFlux(film, "a:0"), 90 * 8000) << "the sound of both minutes";
    EXPECT_NEAR(Duree(), 90.0, 0.1);
}

TEST_F(FilmAvi, StopMidwayKeepsAReadableFilmAndItsSubtitle)
{
    rec.Ecrit("cam", CodecFlux::H264, "F,F,F");
    arretApres = 2;
    ASSERT_EQ(Exporte(CodecFlux::H264, {JourFilmAvi, 10, 0, 0, 10, 2, 59}), -10);
    // The first two minutes, less the last picture, whose end lies in the next minute.
    EXPECT_EQ(films_test::ClesPaquets(film).size(), 2999u);
    EXPECT_TRUE(fs::exists(rec.dossier / "film.srt"));
}

TEST_F(FilmAvi, LimitOfBytesEndsTheFilm)
{
    rec.Ecrit("cam", CodecFlux::H264, "F");
    contexte.LimiteOctets = 20000;
    camera = rec.Camera("cam", CodecFlux::H264);
    DemandeFilm d{&camera, {JourFilmAvi, 10, 0, 0, 10, 0, 59}, false, false, film.string()};
    auto c = rec.Contexte();
    c.LimiteOctets = 20000;
    ASSERT_EQ(ExportFilmAvi(d, c), -10);
    const auto n = films_test::ClesPaquets(film).size();
    EXPECT_GT(n, 0u);
    EXPECT_LT(n, 1500u);
    EXPECT_LE(films_test::OctetsFlux(film, "v:0"), 20000);
}

TEST_F(FilmAvi, Failures)
{
    rec.Ecrit("cam", CodecFlux::H264, "F");
    film = rec.dossier / "absent" / "film.avi";
    EXPECT_EQ(Exporte(CodecFlux::H264, {JourFilmAvi, 10, 0, 0, 10, 0, 59}), -6) << "the film cannot be created";
    film = rec.dossier / "film.avi";
    EXPECT_EQ(Exporte(CodecFlux::H264, {JourFilmAvi, 11, 0, 0, 11, 5, 59}), -2) << "no recording";
    EXPECT_EQ(Exporte(CodecFlux::H264, {JourFilmAvi, 11, 0, 0, 11, 5, 59}, true), -2) << "no sound";
    camera.CodecExport = 3;
    DemandeFilm d{&camera, {JourFilmAvi, 10, 0, 0, 10, 0, 59}, false, false, film.string()};
    EXPECT_EQ(ExportFilmAvi(d, contexte), -1);
    d.Camera = nullptr;
    EXPECT_EQ(ExportFilmAvi(d, contexte), -1);
}

// A minute whose body ends inside a picture, and a minute of bytes that hold no picture.
TEST_F(FilmAvi, CutAndGarbageMinutes)
{
    rec.Ecrit("cam", CodecFlux::H264, "F,C,F");
    std::string bruit(8 + 50000, '\0');
    for (std::size_t i = 8; i < bruit.size(); ++i)
        bruit[i] = static_cast<char>((i * 7919) >> 3);
    const uint32_t entete[2] = {1500, 60000};
    std::memcpy(bruit.data(), entete, 8);
    zr8::test::writeFile(rec.Minute("cam", 3, ".264"), bruit);
    ASSERT_EQ(Exporte(CodecFlux::H264, {JourFilmAvi, 10, 0, 0, 10, 3, 59}), 0) << journal;
    const auto paquets = films_test::ClesPaquets(film);
    // Three minutes of pictures, the cut one's half picture among them; the last picture before
    // the garbage has no end and is not written.
    EXPECT_EQ(paquets.size(), 4499u);
    EXPECT_EQ(films_test::ValeurFlux(film, "width,height"), "160,96");
    // Without the minute before the garbage, nothing to start from.
    fs::remove(rec.Minute("cam", 2, ".264"));
    ASSERT_EQ(Exporte(CodecFlux::H264, {JourFilmAvi, 10, 3, 0, 10, 3, 59}), -4) << "no picture";
}

// Takes the first picture (the key picture) out of a minute of H.264: the minute then starts in the
// middle of the stretch that began with the previous minute's last key picture.
void SansPremiereImage(const fs::path& minute)
{
    std::string octets = readFile(minute);
    ASSERT_GT(octets.size(), 12u);
    const auto* corps = reinterpret_cast<const uint8_t*>(octets.data()) + 8;
    const int32_t fin = ZELH264_ChercheImage(corps + 4, static_cast<int32_t>(octets.size() - 12));
    ASSERT_GT(fin, 0);
    uint32_t images = 0;
    std::memcpy(&images, octets.data(), 4);
    --images;
    std::memcpy(octets.data(), &images, 4);
    octets.erase(8, static_cast<std::size_t>(fin) + 4);
    zr8::test::writeFile(minute, octets);
}

// A key picture every 7 seconds from each minute's start (10:00:00, :07 ... :56; 10:01:07, :14 ...,
// the key picture of 10:01:00 taken out): the film starts at the key picture at or before the start
// mark, in the previous minute when the first one has none before it, so that it holds the whole
// marked stretch.
TEST_F(FilmAvi, StartsAtTheKeyPictureAtOrBeforeTheStartMark)
{
    const fs::path media = rec.dossier / "media" / ("m" + std::to_string(static_cast<int>(CodecFlux::H264)) + ".264");
    fs::create_directories(media.parent_path());
    ASSERT_TRUE(codec_test::EncodeMire(media, 160, 96, 175,
                                       {"-c:v", "libx264", "-bf", "0", "-g", "175", "-sc_threshold", "0"}, "h264"));
    rec.Ecrit("cam", CodecFlux::H264, "F,F", true);
    SansPremiereImage(rec.Minute("cam", 1, ".264"));
    struct Cas {
        PeriodeFilm periode;
        bool son;
        double secondes; // from the key picture to the end of the end second
        const char* quoi;
    } cas[] = {
        {{JourFilmAvi, 10, 1, 16, 10, 1, 19}, false, 6.0, "key at 10:01:14, before the mark"},
        {{JourFilmAvi, 10, 1, 1, 10, 1, 5}, false, 10.0, "key at 10:00:56, in the minute before"},
        {{JourFilmAvi, 10, 1, 30, 10, 1, 40}, true, 64.0, "whole minute with sound, key at 10:00:56"},
    };
    for (const Cas& c : cas) {
        ASSERT_EQ(Exporte(CodecFlux::H264, c.periode, c.son), 0) << c.quoi << "\n" << journal;
        const std::string paquets = films_test::ClesPaquets(film);
        ASSERT_FALSE(paquets.empty()) << c.quoi;
        EXPECT_EQ(paquets[0], 'K') << c.quoi;
        // 25 pictures a second from the key picture on, and the film lasts as long as they do;
        // the marked stretch is in it.
        EXPECT_NEAR(paquets.size() / 25.0, c.secondes, 0.5) << c.quoi;
        EXPECT_NEAR(Duree(), paquets.size() / 25.0, 0.1) << c.quoi;
        EXPECT_NE(journal.find("(-0)"), std::string::npos) << c.quoi << " no picture passed over";
        if (c.son) {
            EXPECT_NEAR(films_test::OctetsFlux(film, "a:0") / 8000.0, c.secondes, 0.1) << "sound from the key on";
        }
        journal.clear();
    }
}

} // namespace
