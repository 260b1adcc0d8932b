#pragma once
// The analysis object of slot 0 in settings mode, fed one motion-JPEG picture per turn on a
// fake clock, with its data folder; and clips made by ffmpeg of a white box on a still grey
// background (320 x 240, the box 30 pixels wide, stepping its own width from picture to
// picture so that each move makes one blob).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/zozivezo/analysis/banc_analyse.h"
#include "zozivezo/acquisition/reglages_analyse.h"
#include "zozivezo/acquisition/verrou_camera.h"

namespace zr8::test {

// The JPEG pictures of a clip made once per test program: `dessin` is ffmpeg's overlay options
// placing the 30 x 30 box on a background of `taille` (ffmpeg's "WxH").
const std::vector<Octets>& Clip(const std::string& dessin, int images, const std::string& taille = "320x240");
// The box moving right along y = 100, its left edge at 10 + 30 n: the blob between pictures
// n - 1 and n is centred at (10 + 30 n, 115).
const std::vector<Octets>& BoiteMobile();
// No box on pictures 0 and 1, then a box set down at (150, 100) that stays.
const std::vector<Octets>& BoitePosee();

class BancPasses {
public:
    BancPasses();
    ~BancPasses();

    TH_RecupVideo& Objet() { return banc_.Objet(); }
    TH_analyse& Analyse() { return banc_.Analyse(); }
    FakeClock& Horloge() { return banc_.Horloge(); }
    const std::filesystem::path& Donnees() const { return donnees_; }
    // The program's private work folder.
    std::filesystem::path Travail() const { return banc_.Runtime() / "work"; }
    // Frees the analysis object, as the end of its capture does.
    void LibereAnalyse() { banc_.LibereAnalyse(); }

    // Changes the detection settings under the camera lock.
    template <class F> void Regle(F f)
    {
        VerrouCamera verrou(0);
        f(Objet().ZozivezoAnalyse);
    }
    // One turn on that picture, past the analysis interval; then, unless garde, the display
    // takes the analysed picture.
    void Tour(const Octets& jpeg, bool garde = false);
    // Turns over the pictures in order.
    void Tours(const std::vector<Octets>& jpegs);
    // The picture the display was given last (header included).
    std::vector<uint8_t> ImageRetour();

private:
    BancAnalyse banc_{FamilleMjpeg};
    std::filesystem::path donnees_;
    std::filesystem::path anciennesDonnees_;
};

} // namespace zr8::test
