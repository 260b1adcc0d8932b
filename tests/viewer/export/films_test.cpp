/*
 * Builds recordings in a temporary tree and reads finished films back through ffprobe, ffmpeg or
 * the raw AVI bytes. Ecrit makes each codec's media once per folder and hands it to the fixture
 * writer; Camera, Minute and Contexte then describe the same tree to an export, so root, date and
 * hour must agree between them. The stream readers go through Sonde and the AVI ones through
 * Apres. A missing tool or marker shows as an empty, zero or "?" result and not as a test failure,
 * so callers should compare with a definite expected value.
 */
#include "films_test.h"

#include <gtest/gtest.h>

#include "tests/support/process/child_process.h"
#include "platform/process.h"
#include "tests/support/recorder/media_test.h"

namespace fs = std::filesystem;

namespace films_test {

namespace {
// Any codec other than the two named falls through to ".mjpeg".
const char* Extension(CodecFlux codec)
{
    return codec == CodecFlux::H264 ? ".264" : codec == CodecFlux::Mpeg4 ? ".m4v" : ".mjpeg";
}
} // namespace

Enregistrements::Enregistrements()
{
    // ZR8_RUNTIME_DIR already names this folder, since the member initialisers run before the
    // constructor's body; here it is made to exist.
    fs::create_directories(dossier / "run");
}

// The ASSERT macros need a void function and leave only this one: after a failure here the calling
// test carries on, with the failure recorded.
void Enregistrements::Ecrit(const std::string& nom, CodecFlux codec, const std::string& minutes, bool son,
                            const std::string& motDePasse)
{
    const fs::path media = dossier / "media";
    fs::create_directories(media);
    // Media are named after the codec and not the camera, so cameras of the same codec share one
    // generated file and the slow generation runs once per folder.
    const std::string libelle = std::string("m") + std::to_string(static_cast<int>(codec));
    if (!fs::exists(media / (libelle + Extension(codec))))
        ASSERT_TRUE(recorder_test::FaitMedia(media, libelle, Extension(codec)));
    if (son && !fs::exists(media / (libelle + ".ulaw")))
        ASSERT_TRUE(recorder_test::FaitSon(media, libelle));
    DescriptionFixture d;
    d.racine = "c:\\rec\\" + nom;
    d.codec = codec;
    d.flux = media / (libelle + Extension(codec));
    if (son)
        d.son = media / (libelle + ".ulaw");
    // Minute spells out this same date and hour in its paths; change them together.
    d.date = "14-12-2026";
    d.heure = 10;
    d.minutes = *LitMinutesFixture(minutes);
    d.motDePasse = motDePasse;
    std::string erreur;
    ASSERT_TRUE(EcritFixture(d, dossier / "drives", erreur)) << erreur;
}

CameraFilm Enregistrements::Camera(const std::string& nom, CodecFlux codec) const
{
    CameraFilm c;
    c.NomCamera = nom;
    c.RacineEnregistrement = "c:\\rec\\" + nom;
    // The enum's own number is used as the camera's codec number, for recording and export alike.
    c.CodecEnregistre = c.CodecExport = static_cast<int32_t>(codec);
    return c;
}

fs::path Enregistrements::Minute(const std::string& nom, int minute, const std::string& extension) const
{
    char texte[32];
    std::snprintf(texte, sizeof texte, "14-12-2026-10-%02d", minute);
    // Minute("A", 3, ".264") gives drives/c/rec/A/14-12-2026/10/14-12-2026-10-03.264, the local
    // form of the root c:\rec\A. The path is built whether or not the file exists.
    return dossier / "drives/c/rec" / nom / "14-12-2026/10" / (texte + extension);
}

ContexteExport Enregistrements::Contexte() const
{
    ContexteExport c;
    c.DossierDonnees = dossier.path();
    c.Acces.ModeLocal = true;
    return c;
}

std::vector<std::string> Sonde(const fs::path& fichier, const std::vector<std::string>& arguments)
{
    std::vector<std::string> lignes;
    const auto ffprobe = zr8::findProgram("ffprobe");
    if (!ffprobe)
        return lignes;
    std::vector<std::string> a{"-v", "error"};
    // The caller's options go between the log level and the output format, with the file last. The
    // exit status is not looked at, so a file ffprobe refuses simply yields few lines or none.
    a.insert(a.end(), arguments.begin(), arguments.end());
    a.insert(a.end(), {"-of", "csv=p=0", fichier.string()});
    zr8::test::ChildProcess sonde(ffprobe->string(), a);
    while (auto ligne = sonde.readLine(20000))
        lignes.push_back(*ligne);
    return lignes;
}

std::vector<std::string> SousTitresLus(const fs::path& fichier)
{
    std::vector<std::string> lignes;
    const auto ffmpeg = zr8::findProgram("ffmpeg");
    if (!ffmpeg)
        return lignes;
    zr8::test::ChildProcess lecture(ffmpeg->string(), {"-v", "error", "-i", fichier.string(), "-f", "srt", "-"});
    while (auto ligne = lecture.readLine(20000))
        lignes.push_back(*ligne);
    // Waited for after the output has been read to its end, so ffmpeg is not left blocked on a
    // full pipe. Lines may come out before ffmpeg gives up, so a non-zero exit throws away the
    // partial text.
    if (lecture.waitExit(20000) != 0)
        lignes.clear();
    return lignes;
}

std::string ValeurFlux(const fs::path& fichier, const std::string& champ, const char* flux)
{
    const auto l = Sonde(fichier, {"-select_streams", flux, "-show_entries", "stream=" + champ});
    return l.empty() ? std::string() : l[0];
}

std::string ClesPaquets(const fs::path& fichier)
{
    std::string cles;
    // ffprobe prints flags such as "K__", whose first character is 'K' for a key packet and '_'
    // otherwise; an empty line becomes '?' to keep one character per line.
    for (const std::string& l : Sonde(fichier, {"-select_streams", "v:0", "-show_entries", "packet=flags"}))
        cles += l.empty() ? '?' : l[0];
    return cles;
}

std::string ClesImages(const fs::path& fichier)
{
    std::string cles;
    // Uses the same two letters as ClesPaquets, so the two strings can be compared directly; P and
    // B pictures both give '_'.
    for (const std::string& l : Sonde(fichier, {"-select_streams", "v:0", "-show_entries", "frame=pict_type"}))
        cles += l == "I" ? 'K' : '_';
    return cles;
}

int64_t OctetsFlux(const fs::path& fichier, const char* flux)
{
    int64_t n = 0;
    for (const std::string& l : Sonde(fichier, {"-select_streams", flux, "-show_entries", "packet=size"}))
        n += std::stoll("0" + l);
    return n;
}

namespace {
// The four bytes `decalage` bytes after the first `marque` of the file.
std::string Apres(const fs::path& fichier, const std::string& marque, std::size_t decalage)
{
    const std::string octets = zr8::test::readFile(fichier);
    const auto p = octets.find(marque);
    // The offset counts from the marker's first byte, so 4 means just behind a four-letter marker.
    // Fewer than four bytes left gives an empty string instead of a short one.
    return p == std::string::npos || p + decalage + 4 > octets.size() ? std::string() : octets.substr(p + decalage, 4);
}
} // namespace

std::string GestionnaireAvi(const fs::path& fichier)
{
    return Apres(fichier, "vids", 4);
}

std::string CompressionAvi(const fs::path& fichier)
{
    // "strf", its size, then the 40-byte picture header: compression at offset 16.
    return Apres(fichier, "strf", 8 + 16);
}

std::string EchelleCadenceAvi(const fs::path& fichier)
{
    // After "vids": handler, flags, priority and language, initial frames, then scale and rate.
    const auto entier = [&](std::size_t decalage) {
        const std::string o = Apres(fichier, "vids", decalage);
        // The bytes are little-endian. They pass through uint8_t so that values from 0x80 up do
        // not turn negative, and the top one is widened to uint32_t before the shift by 24, which
        // could overflow an int. A scale of 1 and a rate of 25 read as "1,25".
        return o.size() == 4 ? std::to_string(static_cast<uint8_t>(o[0]) | static_cast<uint8_t>(o[1]) << 8 |
                                              static_cast<uint8_t>(o[2]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(o[3])) << 24)
                             : std::string("?");
    };
    return entier(20) + "," + entier(24);
}

} // namespace films_test
