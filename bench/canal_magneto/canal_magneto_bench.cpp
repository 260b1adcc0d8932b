// Playback channels on full H.264 minutes (640 x 360 and 1920 x 1080, 25 pictures a second)
// with the real clock, on both picture routes (the overlay, and with the DirectX option the
// pane's video panel, a real TQJDirectX2 offscreen that decodes and scales each picture pushed):
// for 1 and 16 panes at speeds 1, 2, 4 and 16, how late each picture reaches the overlay or the
// panel against the minute's absolute schedule (p50, p99 over the first pictures of every pane,
// each pane's schedule anchored on its earliest picture); then, at speed 16, how long each pane
// takes over the whole minute and how far apart the panes end it; last, the
// pictures a second one channel hands over at speed 16, against `ffmpeg -threads 1` decoding
// the same minute's body.
// Usage: bench_canal_magneto [pictures per pane, default 250] [one minute's rows only: 640x360 or 1920x1080]
// ZR8_BENCH_SHORT=1 (the smoke run): speeds 1 and 16 only, the whole minute on 16 panes only.
#include <QApplication>
#include <algorithm>
#include <atomic>
#include <functional>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "tests/support/ffmpeg/fixtures_ffmpeg.h"
#include "platform/fichier_octets.h"
#include "services/recorder/fixtures_minutes.h"
#include "services/recorder/minute_en_cours.h"
#include "support/mesure_bench.h"
#include "support/temp_folder.h"
#include "temps_ffmpeg.h"
#include "viewer/panes/panneau/qj_directx2.h"
#include "viewer/panes/panneau/sortie_panneau.h"
#include "viewer/panes/table_voies.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/recordings/th_magneto_voie.h"
#include "viewer/base/etat_visualisateur.h"
#include "viewer/base/sections_critiques.h"

namespace fs = std::filesystem;

namespace {

const std::string Date = "14-12-2026";

// A picture that reached the overlay: when (s), and its number in the minute (from 1).
struct Vue {
    double t = 0;
    uint32_t n = 0;
};

// The steady clock; each sleep first takes the picture the channel handed to the overlay or
// pushed to the panel and notes when the pane's minute was first seen done.
class HorlogeMesure final : public zr8::Clock {
public:
    explicit HorlogeMesure(int voie) : voie_(voie) {}
    int64_t nowMs() override { return systeme_.nowMs(); }
    void sleepMs(int64_t ms) override
    {
        Prend();
        systeme_.sleepMs(ms);
    }
    void Prend()
    {
        const double t = zr8::test::secondesMaintenant();
        GardeSectionUnitaire garde(voie_);
        FicheVoie& f = TableVoies[static_cast<std::size_t>(voie_)];
        std::lock_guard<std::mutex> g(verrou_);
        if (f.MinuteTerminee != 0 && fin_ == 0)
            fin_ = t;
        const auto* n = numeros_.load();
        if (poussee_ != 0 && n != nullptr)
            images_.push_back({poussee_, n->load()});
        poussee_ = 0;
        if (!f.Remise.Efface())
            return;
        if (n != nullptr)
            images_.push_back({t, n->load()});
    }
    // A picture pushed to the panel now; its number is taken at the channel's next sleep.
    void Poussee()
    {
        const double t = zr8::test::secondesMaintenant();
        std::lock_guard<std::mutex> g(verrou_);
        poussee_ = t;
    }
    // Where the channel writes the number of the picture it hands over.
    void Numeros(const std::atomic<uint32_t>* numeros) { numeros_ = numeros; }
    std::vector<Vue> Images()
    {
        std::lock_guard<std::mutex> g(verrou_);
        return images_;
    }
    uint32_t Derniere()
    {
        std::lock_guard<std::mutex> g(verrou_);
        return images_.empty() ? 0 : images_.back().n;
    }
    double Fin()
    {
        std::lock_guard<std::mutex> g(verrou_);
        return fin_;
    }

private:
    int voie_;
    std::atomic<const std::atomic<uint32_t>*> numeros_{nullptr};
    zr8::SystemClock systeme_;
    std::mutex verrou_;
    std::vector<Vue> images_;
    double fin_ = 0;
    double poussee_ = 0;
};

// The pane's video panel: a real panel that decodes and scales what it is pushed, each push
// noted on the pane's clock.
class PanneauMesure final : public SortiePanneau {
public:
    PanneauMesure(HorlogeMesure& horloge, int largeur, int hauteur) : horloge_(horloge)
    {
        panneau_.resize(largeur, hauteur);
        panneau_.CreateGraph();
        panneau_.ConstruitGraph(ModeH264);
        panneau_.Play();
    }
    bool SurPanneau() override { return devant_.load(); }
    void Montre(bool panneau) override { devant_ = panneau; }
    void Pousse(const uint8_t* image, int32_t taille, uint64_t) override
    {
        panneau_.SetPointeur(image, &taille);
        horloge_.Poussee();
    }
    void Zoom(int32_t, int32_t, int32_t, int32_t) override {}
    void BasculePanneau(int32_t) override { devant_ = true; }
    void RetourImage(int32_t) override { devant_ = false; }
    void Dimensionne() override {}

private:
    HorlogeMesure& horloge_;
    TQJDirectX2 panneau_;
    std::atomic<bool> devant_{false};
};

// The overlay (the channel decodes) or, with the DirectX option, the pane's video panel.
enum class Route { Image, Panneau };

const char* Nom(Route r) { return r == Route::Image ? "overlay" : "panel"; }

struct Banc {
    std::vector<std::unique_ptr<HorlogeMesure>> horloges;
    std::vector<std::unique_ptr<PanneauMesure>> panneaux;
    std::vector<std::unique_ptr<ThMagnetoVoie>> canaux;
};

void Prepare(int voies, double vitesse, Route route)
{
    FixePositionMagneto({.DateMagneto = Date, .Heure = 10, .Minute = 0, .Seconde = 0, .VitesseLecture = vitesse});
    Visu().Mots.ModeDirectX = route == Route::Panneau ? 1 : 0;
    NombreVoiesMosaique = voies;
    for (int v = 0; v < 16; ++v) {
        GardeSectionUnitaire garde(v);
        FicheVoie& f = TableVoies[static_cast<std::size_t>(v)];
        f.LectureActive = v < voies ? 1 : 0;
        f.MinuteTerminee = 0;
        f.Remise.Efface();
    }
}

// The panel of one pane of the mosaic: 1280 x 720 alone, 320 x 180 among 16.
OutilsMagneto Outils(Banc& b, int voies, Route route)
{
    OutilsMagneto o = OutilsMagneto::Defaut();
    if (route == Route::Image)
        return o;
    const int largeur = voies == 1 ? 1280 : 320;
    b.panneaux.push_back(std::make_unique<PanneauMesure>(*b.horloges.back(), largeur, largeur * 9 / 16));
    o.GraphesDirectXCrees = [] { return true; };
    o.Fenetres.Panneau = [p = b.panneaux.back().get()](int, int) { return p; };
    return o;
}

Banc Lance(int voies, const std::string& camera, Route route)
{
    Banc b;
    for (int v = 0; v < voies; ++v) {
        {
            GardeSectionUnitaire garde(v);
            FicheVoie& f = TableVoies[static_cast<std::size_t>(v)];
            std::snprintf(f.RacineEnregistrement, sizeof f.RacineEnregistrement, "c:\\rec\\%s", camera.c_str());
            f.CodecEnregistre = 2;
            f.EmplacementAffichage = v;
        }
        b.horloges.push_back(std::make_unique<HorlogeMesure>(v));
        b.canaux.push_back(std::make_unique<ThMagnetoVoie>(false, v, *b.horloges.back(), Outils(b, voies, route)));
        b.horloges.back()->Numeros(&b.canaux.back()->NumeroImageRemise);
    }
    return b;
}

bool Attend(const std::function<bool()>& condition, int secondes)
{
    for (int i = 0; i < secondes * 100 && !condition(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return condition();
}

bool MinutesFinies(Banc& b)
{
    for (auto& h : b.horloges)
        if (h->Fin() == 0)
            return false;
    return true;
}

// The pass start seen from outside: the earliest (time - n intervals) of the pane's pictures.
double Origine(const std::vector<Vue>& vues, std::size_t n, double intervalle)
{
    double origine = 1e300;
    for (std::size_t k = 0; k < n; ++k)
        origine = std::min(origine, vues[k].t - vues[k].n * intervalle);
    return origine;
}

double Centile(const std::vector<double>& tries, double c)
{
    return tries.empty() ? 0.0 : tries[std::min(tries.size() - 1, std::size_t(c * tries.size()))];
}

void Retard(const std::string& camera, Route route, int voies, double vitesse, uint32_t images)
{
    Prepare(voies, vitesse, route);
    Banc b = Lance(voies, camera, route);
    const double intervalle = 0.040 / vitesse;
    Attend(
        [&] {
            for (auto& h : b.horloges)
                if (h->Derniere() < images && h->Fin() == 0)
                    return false;
            return true;
        },
        static_cast<int>(images * intervalle) + 60);
    b.canaux.clear();
    std::vector<double> retards;
    for (auto& h : b.horloges) {
        const auto vues = h->Images();
        std::size_t n = 0;
        while (n < vues.size() && vues[n].n <= images)
            ++n;
        const double origine = Origine(vues, n, intervalle);
        for (std::size_t k = 0; k < n; ++k)
            retards.push_back((vues[k].t - vues[k].n * intervalle - origine) * 1000.0);
    }
    std::sort(retards.begin(), retards.end());
    std::printf("| %-9s | %-7s | %2d | %4.0f | %8.1f ms | %8.1f ms | %5zu |\n", camera.c_str(), Nom(route), voies,
                vitesse, Centile(retards, 0.50), Centile(retards, 0.99), retards.size());
}

// A whole minute at speed 16: each pane's time from its pass start to its minute's end, and how
// far apart the panes end it.
void MinuteSeize(const std::string& camera, Route route, int voies)
{
    Prepare(voies, 16.0, route);
    Banc b = Lance(voies, camera, route);
    Attend([&] { return MinutesFinies(b); }, 300);
    b.canaux.clear();
    double court = 1e300, long_ = 0, premiere = 1e300, derniere = 0;
    for (auto& h : b.horloges) {
        const auto vues = h->Images();
        const double fin = h->Fin();
        const double duree = fin - Origine(vues, vues.size(), 0.040 / 16.0);
        court = std::min(court, duree);
        long_ = std::max(long_, duree);
        premiere = std::min(premiere, fin);
        derniere = std::max(derniere, fin);
    }
    std::printf("| %-9s | %-7s | %2d | minute at x 16: %.2f s to %.2f s | ends within %.0f ms |\n", camera.c_str(),
                Nom(route), voies, court, long_, (derniere - premiere) * 1000.0);
}

bool Camera(const fs::path& dossier, const std::string& camera, int largeur, int hauteur)
{
    const fs::path media = dossier / (camera + ".264");
    if (!codec_test::EncodeMire(media, largeur, hauteur, 250, {"-c:v", "libx264", "-bf", "0", "-g", "25"}, "h264")) {
        std::fprintf(stderr, "ffmpeg could not make the media\n");
        return false;
    }
    DescriptionFixture d;
    d.racine = "c:\\rec\\" + camera;
    d.flux = media;
    d.date = Date;
    d.heure = 10;
    d.minutes = *LitMinutesFixture("F");
    std::string erreur;
    if (!EcritFixture(d, dossier / "drives", erreur)) {
        std::fprintf(stderr, "%s\n", erreur.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const auto images = static_cast<uint32_t>(argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 250);
    zr8::test::ScopedEnv plateforme{"QT_QPA_PLATFORM", "offscreen"};
    QApplication app(argc, argv);
    zr8::test::TempFolder dossier;
    zr8::test::ScopedEnv racine{"ZR8_ROOT", dossier.path().string()};
    zr8::test::ScopedEnv execution{"ZR8_RUNTIME_DIR", (dossier.path() / "run").string()};
    zr8::test::ScopedEnv lecteurs{"ZR8_DRIVES", (dossier.path() / "drives").string()};
    const std::vector<std::string> cameras{"640x360", "1920x1080"};
    std::vector<std::string> lignes = cameras;
    if (argc > 2)
        lignes = {argv[2]};
    // The last measure runs on the small minute: it is made whichever rows are asked for.
    if (!Camera(dossier.path(), cameras[0], 640, 360) ||
        (std::find(lignes.begin(), lignes.end(), cameras[1]) != lignes.end() &&
         !Camera(dossier.path(), cameras[1], 1920, 1080)))
        return 1;
    CreeSemaphores();
    Visu().Mots.EnregistreurLocal = 1;
    // The smoke run of ctest (ZR8_BENCH_SHORT=1) only shows that every measure still runs: the
    // slowest and the fastest speed, and the whole minute on 16 panes.
    const bool courte = qEnvironmentVariableIntValue("ZR8_BENCH_SHORT") == 1;
    const std::vector<double> vitesses = courte ? std::vector{1.0, 16.0} : std::vector{1.0, 2.0, 4.0, 16.0};
    const std::vector<int> voiesMinute = courte ? std::vector{16} : std::vector{1, 16};
    std::printf("| minute | route | panes | speed | lateness p50 | p99 | pictures |\n|---|---|---|---|---|---|---|\n");
    for (Route route : {Route::Image, Route::Panneau})
        for (const auto& camera : lignes)
            for (int voies : {1, 16})
                for (double vitesse : vitesses)
                    Retard(camera, route, voies, vitesse, images);
    for (Route route : {Route::Image, Route::Panneau})
        for (const auto& camera : lignes)
            for (int voies : voiesMinute)
                MinuteSeize(camera, route, voies);

    // Pictures handed over a second at speed 16 over the whole minute, one channel.
    Prepare(1, 16.0, Route::Image);
    const double debut = zr8::test::secondesMaintenant();
    Banc b = Lance(1, cameras[0], Route::Image);
    Attend([&] { return MinutesFinies(b); }, 600);
    const double fin = b.horloges[0]->Fin();
    const std::size_t montrees = b.horloges[0]->Images().size();
    b.canaux.clear();
    // The channel waits 1 s at its start, then 250 ms before it takes its decoder.
    const double canal = montrees / (fin - debut - 1.25);
    const fs::path minute =
        *CheminMinuteLocal("c:\\rec\\" + cameras[0], Date, 10, 0, ".264", dossier.path() / "drives");
    const fs::path corps = dossier.path() / "corps.264";
    zr8::test::writeFile(corps, zr8::readFileBytes(minute)->substr(8));
    const double ffmpeg = 1500 / zr8::bench::TempsFfmpeg(corps, 0);
    std::printf("speed 16, one pane: %.0f pictures/s handed over (%zu pictures); ffmpeg -threads 1 decodes %.0f "
                "pictures/s\n",
                canal, montrees, ffmpeg);
    FermeSemaphores();
    return 0;
}
