/*
 * Sets up the global state an analysis loop needs around one camera. The constructor registers an
 * acquisition object in slot 0 of the engine before it builds the analysis object and its loop;
 * tests then append stream bytes under that slot's lock and run turns. Slot 0 and the program
 * flags are shared by the whole process, so only one bench can exist at a time. The streams are
 * encoded on first use and kept in memory.
 */
#include "banc_analyse.h"

#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include "tests/support/ffmpeg/fixtures_ffmpeg.h"
#include "zozivezo/acquisition/moteur_acquisition.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "libs/store/etat_programme.h"
#include "libs/store/verrous.h"

namespace zr8::test {

namespace {

std::filesystem::path dossierRuntime(const DossierProgramme& d)
{
    std::filesystem::create_directories(d.Racine() / "run");
    // Replaces whatever mode the umask gave, leaving access to the owner alone.
    std::filesystem::permissions(d.Racine() / "run", std::filesystem::perms::owner_all);
    return d.Racine() / "run";
}

const Octets& fluxMemorise(const std::string& nom, int largeur, int hauteur, int images,
                           const std::vector<std::string>& codec, const std::string& format)
{
    static TempFolder dossier;
    static std::mutex verrou;
    static std::map<std::tuple<std::string, int, int>, Octets> flux;
    std::lock_guard garde(verrou);
    // The key holds only the name and size, so one name must always go with the same picture count
    // and codec options. Map nodes do not move, so a returned reference stays valid when other
    // streams are added.
    auto& octets = flux[{nom, largeur, hauteur}];
    if (octets.empty()) {
        const auto fichier = dossier / (nom + std::to_string(largeur) + "x" + std::to_string(hauteur));
        // A failed encoding leaves the entry empty: the caller gets an empty stream and the next
        // call tries again.
        if (codec_test::EncodeMire(fichier, largeur, hauteur, images, codec, format))
            octets = codec_test::Lit(fichier);
    }
    return octets;
}

} // namespace

// The runtime folder, its environment variable and the fake clock are members declared before the
// objects, so they are in place before any object is built.
BancAnalyse::BancAnalyse(int32_t famille, bool suspendu)
    : runtime_(dossierRuntime(dossier_)), envRuntime_("ZR8_RUNTIME_DIR", runtime_.string())
{
    CreeSemaphores();
    Etat().FlagFinApplication = 0;
    ParametresAcquisition record = RecordReglage();
    record.FamilleFlux = famille;
    objet_ = ObjetSuspendu(record, 42);
    objet_->FamilleFlux = famille;
    Moteur().ThreadsRecupVideo[0] = objet_.get();
    Moteur().NombreThreadsRecupVideo = 1;
    analyse_ = std::make_unique<TH_analyse>(true, 42, 0, 0, ReglagesBoucleAnalyse{}, suspendu);
    boucle_ = std::make_unique<BoucleAnalyse>(*analyse_);
    // In the suspended case the test drives the turns itself, so the loop is started here by hand.
    if (suspendu)
        boucle_->Demarre();
}

BancAnalyse::~BancAnalyse()
{
    // The analysis side goes first, then the slot is emptied, and only then is the acquisition
    // object freed, so the engine never points to a freed object.
    LibereAnalyse();
    Moteur().ThreadsRecupVideo[0] = nullptr;
    Moteur().NombreThreadsRecupVideo = 0;
    objet_.reset();
}

void BancAnalyse::Ajoute(const uint8_t* donnees, std::size_t n)
{
    VerrouCamera verrou(0);
    objet_->TamponAnalyse.Ajoute(objet_->LongueurAnalyse, donnees, static_cast<int32_t>(n), CapaciteAnalyseReglage);
}

Octets BancAnalyse::Tampon()
{
    VerrouCamera verrou(0);
    const uint8_t* d = objet_->TamponAnalyse.Donnees();
    // Copied under the lock, so the bytes and their length belong together and later appends do
    // not change the result.
    return Octets(d, d + objet_->LongueurAnalyse);
}

const Octets& FluxTest::H264(int largeur, int hauteur)
{
    // With -bf 0 there are no B-frames, so pictures come out in decoding order; an interval of 25
    // exceeds the 12 pictures, so no periodic key picture follows the first.
    return fluxMemorise("h264", largeur, hauteur, 12, {"-c:v", "libx264", "-bf", "0", "-g", "25"}, "h264");
}

const Octets& FluxTest::Mpeg4(int largeur, int hauteur)
{
    return fluxMemorise("mpeg4", largeur, hauteur, 10, {"-c:v", "mpeg4", "-g", "25"}, "m4v");
}

const Octets& FluxTest::Mjpeg(int largeur, int hauteur)
{
    return fluxMemorise("mjpeg", largeur, hauteur, 6, {"-c:v", "mjpeg", "-q:v", "3"}, "mjpeg");
}

std::vector<Octets> JpegsDe(const Octets& flux)
{
    std::vector<Octets> jpegs;
    std::size_t debut = 0;
    for (std::size_t i = 0; i + 1 < flux.size(); ++i) {
        // FF D9 is the JPEG end marker; in compressed data an FF byte is followed by 00 or a
        // restart marker, so it does not match there. A marker at bytes 100 and 101 yields bytes 0
        // to 101, and the next picture starts at 102. Bytes after the last marker are dropped.
        if (flux[i] == 0xFF && flux[i + 1] == 0xD9) {
            jpegs.emplace_back(flux.begin() + long(debut), flux.begin() + long(i + 2));
            debut = i + 2;
        }
    }
    return jpegs;
}

} // namespace zr8::test
