/*
 * Feeds the analysis loop single JPEG pictures and makes the clips they come from. Clip has ffmpeg
 * draw a white box over grey and keeps the pictures, so later calls with the same size and
 * placement run no encoder. The constructor turns the global data folder to one beside the bench's
 * runtime folder, and the destructor puts the former path back. Between them, Tour queues a
 * picture, runs one loop turn and then clears the ready flags in the display's place.
 */
#include "banc_passes.h"

#include <map>
#include <mutex>

#include "tests/support/ffmpeg/fixtures_ffmpeg.h"
#include "tests/support/temp_folder.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "libs/store/etat_programme.h"

namespace zr8::test {

namespace {
// The motion-JPEG decode waits for more than 20,000 bytes and takes the third picture.
constexpr std::size_t Bourrage = 20001;
} // namespace

// A failed ffmpeg run leaves the entry empty, so the next call tries again. The reference stays
// valid after the lock is released, because a std::map does not move its elements when others are
// added.
const std::vector<Octets>& Clip(const std::string& dessin, int images, const std::string& taille)
{
    static TempFolder dossier;
    static std::mutex verrou;
    static std::map<std::string, std::vector<Octets>> clips;
    std::lock_guard garde(verrou);
    auto& jpegs = clips[taille + " " + dessin];
    if (jpegs.empty()) {
        const auto fichier = dossier / ("clip" + std::to_string(clips.size()) + ".mjpeg");
        if (codec_test::Ffmpeg({"-f", "lavfi", "-i", "color=c=0x404040:s=" + taille + ":r=5", "-f", "lavfi", "-i",
                                "color=c=white:s=30x30:r=5", "-filter_complex", "[0][1]overlay=" + dessin + ":shortest=1",
                                "-frames:v", std::to_string(images), "-c:v", "mjpeg", "-q:v", "2", "-f", "mjpeg",
                                fichier.string()}))
            jpegs = JpegsDe(codec_test::Lit(fichier));
    }
    return jpegs;
}

const std::vector<Octets>& BoiteMobile() { return Clip("x=30*n-20:y=100", 10); }

const std::vector<Octets>& BoitePosee() { return Clip("x=150:y=100:enable='gte(n,2)'", 3); }

BancPasses::BancPasses() : anciennesDonnees_(Etat().Dossiers.RepDonnees)
{
    donnees_ = banc_.Runtime().parent_path() / "DONNEES";
    std::filesystem::create_directories(donnees_);
    Etat().Dossiers.RepDonnees = donnees_;
    // The loop passes over the first motion-JPEG picture after a reset; clearing this lets the
    // first Tour already give one.
    Analyse().IgnoreImageSuivante = 0;
    Objet().LibelleCamera = "Entree";
    // No event gap left from the start, unless a test sets one.
    Analyse().DernierEnvoiAnalyse = 0;
}

BancPasses::~BancPasses() { Etat().Dossiers.RepDonnees = anciennesDonnees_; }

void BancPasses::Tour(const Octets& jpeg, bool garde)
{
    // The zero bytes alone pass the decode threshold, however small the JPEG, and three copies
    // make the third picture the one asked for.
    Octets tampon(Bourrage, 0);
    for (int i = 0; i < 3; ++i)
        tampon.insert(tampon.end(), jpeg.begin(), jpeg.end());
    Horloge().advance(300);
    banc_.Ajoute(tampon);
    banc_.Boucle().Tour();
    VerrouCamera verrou(0);
    Analyse().ImageDirectePrete = 0;
    if (!garde)
        Analyse().ImageRetourPrete = 0;
}

void BancPasses::Tours(const std::vector<Octets>& jpegs)
{
    for (const Octets& jpeg : jpegs)
        Tour(jpeg);
}

std::vector<uint8_t> BancPasses::ImageRetour()
{
    VerrouCamera verrou(0);
    const uint8_t* d = Analyse().ImageRetour.Donnees();
    return std::vector<uint8_t>(d, d + Analyse().TailleImageRetour);
}

} // namespace zr8::test
