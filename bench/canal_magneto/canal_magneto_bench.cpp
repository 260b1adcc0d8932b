// Playback channels on a full H.264 minute (640 x 360, 25 pictures a second) with the real
// clock: for 1 and 16 panes at speeds 1, 2 and 16, how late each picture reaches the overlay
// against the minute's absolute schedule (p50, p99 over the first pictures of every pane, each
// pane's schedule anchored on its earliest picture); then
// the pictures a second one channel decodes at speed 16 over the whole minute, against
// `ffmpeg -threads 1` decoding the same minute's body.
// Usage: bench_canal_magneto [pictures per pane, default 250]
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
#include "viewer/live/table_voies.h"
#include "viewer/live/voies_mosaique.h"
#include "viewer/recordings/position_magneto.h"
#include "viewer/recordings/th_magneto_voie.h"
#include "viewer/shell/etat_visualisateur.h"
#include "viewer/shell/sections_critiques.h"

namespace fs = std::filesystem;

namespace {

const std::string Date = "14-12-2026";

// The steady clock; each sleep first takes the picture the channel handed to the overlay.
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
        if (f.ImageVisuPrete == 0)
            return;
        f.ImageVisuPrete = 0;
        std::lock_guard<std::mutex> g(verrou_);
        images_.push_back(t);
    }
    std::vector<double> Images()
    {
        std::lock_guard<std::mutex> g(verrou_);
        return images_;
    }

private:
    int voie_;
    zr8::SystemClock systeme_;
    std::mutex verrou_;
    std::vector<double> images_;
};

struct Banc {
    std::vector<std::unique_ptr<uint8_t[]>> tampons;
    std::vector<std::unique_ptr<HorlogeMesure>> horloges;
    std::vector<std::unique_ptr<ThMagnetoVoie>> canaux;
};

void Prepare(int voies, double vitesse)
{
    FixePositionMagneto({Date, 10, 0, 0, vitesse});
    NombreVoiesMosaique = voies;
    for (int v = 0; v < 16; ++v) {
        GardeSectionUnitaire garde(v);
        FicheVoie& f = TableVoies[static_cast<std::size_t>(v)];
        f.LectureActive = v < voies ? 1 : 0;
        f.MinuteTerminee = 0;
        f.ImageVisuPrete = 0;
    }
}

Banc Lance(int voies)
{
    Banc b;
    for (int v = 0; v < voies; ++v) {
        b.tampons.emplace_back(new uint8_t[ThMagnetoVoie::TailleImageVoie]);
        {
            GardeSectionUnitaire garde(v);
            FicheVoie& f = TableVoies[static_cast<std::size_t>(v)];
            std::snprintf(f.RacineEnregistrement, sizeof f.RacineEnregistrement, "c:\\rec\\CAM1");
            f.CodecEnregistre = 2;
            f.EmplacementAffichage = v;
            f.TamponImageVoie = b.tampons.back().get();
        }
        b.horloges.push_back(std::make_unique<HorlogeMesure>(v));
        b.canaux.push_back(std::make_unique<ThMagnetoVoie>(false, v, *b.horloges.back()));
    }
    return b;
}

bool Attend(const std::function<bool()>& condition, int secondes)
{
    for (int i = 0; i < secondes * 100 && !condition(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return condition();
}

void Retard(int voies, double vitesse, std::size_t images)
{
    Prepare(voies, vitesse);
    Banc b = Lance(voies);
    const double intervalle = 0.040 / vitesse;
    Attend(
        [&] {
            for (auto& h : b.horloges)
                if (h->Images().size() < images)
                    return false;
            return true;
        },
        static_cast<int>(images * intervalle) + 60);
    b.canaux.clear();
    std::vector<double> retards;
    for (auto& h : b.horloges) {
        // The schedule's origin is the earliest (time - k intervals): the pass start plus the
        // shortest decode, as the channel's own start time is not seen from outside.
        const auto t = h->Images();
        const std::size_t n = std::min(t.size(), images);
        double origine = 1e300;
        for (std::size_t k = 0; k < n; ++k)
            origine = std::min(origine, t[k] - k * intervalle);
        for (std::size_t k = 0; k < n; ++k)
            retards.push_back((t[k] - k * intervalle - origine) * 1000.0);
    }
    std::sort(retards.begin(), retards.end());
    auto centile = [&](double c) {
        return retards.empty() ? 0.0 : retards[std::min(retards.size() - 1, std::size_t(c * retards.size()))];
    };
    std::printf("%2d pane(s) speed %4.1f: lateness p50 %8.1f ms  p99 %8.1f ms  (%zu pictures)\n", voies, vitesse,
                centile(0.50), centile(0.99), retards.size());
}

} // namespace

int main(int argc, char** argv)
{
    const std::size_t images = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 250;
    zr8::test::TempFolder dossier;
    zr8::test::ScopedEnv racine{"ZR8_ROOT", dossier.path().string()};
    zr8::test::ScopedEnv execution{"ZR8_RUNTIME_DIR", (dossier.path() / "run").string()};
    zr8::test::ScopedEnv lecteurs{"ZR8_DRIVES", (dossier.path() / "drives").string()};
    const fs::path media = dossier.path() / "mire.264";
    if (!codec_test::EncodeMire(media, 640, 360, 250, {"-c:v", "libx264", "-bf", "0", "-g", "25"}, "h264")) {
        std::fprintf(stderr, "ffmpeg could not make the media\n");
        return 1;
    }
    DescriptionFixture d;
    d.racine = "c:\\rec\\CAM1";
    d.flux = media;
    d.date = Date;
    d.heure = 10;
    d.minutes = *LitMinutesFixture("F");
    std::string erreur;
    if (!EcritFixture(d, dossier.path() / "drives", erreur)) {
        std::fprintf(stderr, "%s\n", erreur.c_str());
        return 1;
    }
    CreeSemaphores();
    Visu().Mots.EnregistreurLocal = 1;

    for (int voies : {1, 16})
        for (double vitesse : {1.0, 2.0, 16.0})
            Retard(voies, vitesse, images);

    // Decode rate at speed 16 over the whole minute, one channel.
    Prepare(1, 16.0);
    const double debut = zr8::test::secondesMaintenant();
    Banc b = Lance(1);
    Attend([] { GardeSectionUnitaire g(0); return TableVoies[0].MinuteTerminee != 0; }, 600);
    const double fin = zr8::test::secondesMaintenant();
    const std::size_t montrees = b.horloges[0]->Images().size();
    b.canaux.clear();
    // The channel waits 1 s at its start, then 250 ms before it takes its decoder.
    const double canal = montrees / (fin - debut - 1.25);
    const fs::path minute = *CheminMinuteLocal("c:\\rec\\CAM1", Date, 10, 0, ".264", dossier.path() / "drives");
    const fs::path corps = dossier.path() / "corps.264";
    zr8::test::writeFile(corps, zr8::readFileBytes(minute)->substr(8));
    const double ffmpeg = 1500 / zr8::bench::TempsFfmpeg(corps, 0);
    std::printf("speed 16, one pane: %.0f pictures/s (%zu pictures); ffmpeg -threads 1: %.0f pictures/s; ratio %.2f\n",
                canal, montrees, ffmpeg, canal / ffmpeg);
    FermeSemaphores();
    return 0;
}
