#pragma once
// An analysis object in settings mode on slot 0, driven turn by turn on a fake clock, beside a
// suspended acquisition object of a chosen stream family whose analysis buffer the test fills
// as the fan-out does; and the ffmpeg streams the tests feed it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "tests/support/acquisition/fixture_acquisition.h"
#include "tests/support/fake_clock.h"
#include "zozivezo/analysis/boucle_analyse.h"
#include "zozivezo/analysis/th_analyse.h"

namespace zr8::test {

using Octets = std::vector<uint8_t>;

class BancAnalyse {
public:
    explicit BancAnalyse(int32_t famille, bool suspendu = true);
    ~BancAnalyse();

    TH_RecupVideo& Objet() { return *objet_; }
    TH_analyse& Analyse() { return *analyse_; }
    BoucleAnalyse& Boucle() { return *boucle_; }
    FakeClock& Horloge() { return horloge_; }
    const std::filesystem::path& Runtime() const { return runtime_; }

    // Appends to the analysis buffer under the camera lock, as the fan-out does.
    void Ajoute(const uint8_t* donnees, std::size_t n);
    void Ajoute(const Octets& octets) { Ajoute(octets.data(), octets.size()); }
    // The analysis buffer's bytes.
    Octets Tampon();
    // Runs turns until the condition holds (looked at before each turn, at most n turns);
    // true when it held.
    template <class Condition> bool TourneJusqua(Condition condition, int n = 100)
    {
        for (int i = 0; i < n; ++i) {
            if (condition())
                return true;
            boucle_->Tour();
        }
        return condition();
    }
    // Frees the analysis object (the test looks at what its destruction left).
    void LibereAnalyse() { boucle_.reset(); analyse_.reset(); }

private:
    struct HorlogeInstallee {
        explicit HorlogeInstallee(FakeClock& h) { setClock(&h); }
        ~HorlogeInstallee() { setClock(nullptr); }
    };
    DossierProgramme dossier_;
    std::filesystem::path runtime_;
    ScopedEnv envRuntime_;
    FakeClock horloge_;
    HorlogeInstallee installee_{horloge_};
    std::unique_ptr<TH_RecupVideo> objet_;
    std::unique_ptr<TH_analyse> analyse_;
    std::unique_ptr<BoucleAnalyse> boucle_;
};

// Streams of ffmpeg's test pattern made once per test program in a folder of their own.
struct FluxTest {
    static const Octets& H264(int largeur, int hauteur);   // 12 pictures, libx264 -bf 0 -g 25
    static const Octets& Mpeg4(int largeur, int hauteur);  // 10 pictures, mpeg4 -g 25, elementary
    static const Octets& Mjpeg(int largeur, int hauteur);  // 6 JPEG pictures one after the other
};

// The JPEG pictures of a motion-JPEG stream.
std::vector<Octets> JpegsDe(const Octets& flux);

} // namespace zr8::test
