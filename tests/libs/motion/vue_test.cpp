// The detector's view of a picture (flag 1) and the abandoned-object use of the reference
// channel built on it: the composite takes the live pixel where the view is black.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "libs/motion/detecteur_essai.h"

namespace zr8::test {
namespace {

const Bgr Noir{0, 0, 0};
const Bgr BleuVue{200, 40, 40};

bool Dans(int x, int y, int x0, int y0, int cote)
{
    return x >= x0 && x < x0 + cote && y >= y0 && y < y0 + cote;
}

// A black square jumps from (40, 40) to (120, 60): the view is black everywhere else, the
// new place (black) shows 1, 1, 1 and the old place keeps the background.
TEST(ZelvideoVue, FondNoirEtCarreNoirVisible)
{
    CanalOuvert canal(40, 120, 200);
    ImageEssai avant(200, 120), apres(200, 120);
    avant.Rectangle(40, 40, 40, 40, Noir);
    apres.Rectangle(120, 60, 40, 40, Noir);
    Analyse(40, avant, SensibiliteDefaut, 1);
    const auto entete = std::vector<uint8_t>(apres.octets.begin(), apres.octets.begin() + 54);
    ASSERT_EQ(Analyse(40, apres, SensibiliteDefaut, 1).nombre, 2);
    EXPECT_TRUE(std::equal(entete.begin(), entete.end(), apres.octets.begin()));
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x) {
            const uint8_t* p = apres.Pixel(x, y);
            const Bgr vu{p[0], p[1], p[2]};
            const Bgr attendu = Dans(x, y, 120, 60, 40) ? Bgr{1, 1, 1}
                                : Dans(x, y, 40, 40, 40) ? Bgr{128, 128, 128}
                                                         : Noir;
            ASSERT_EQ(vu, attendu) << x << "," << y;
        }
}

TEST(ZelvideoVue, DrapeauZeroNeChangeAucunOctet)
{
    CanalOuvert canal(41, 120, 200);
    ImageEssai avant(200, 120), apres(200, 120);
    apres.Rectangle(120, 60, 40, 40, Noir);
    Analyse(41, avant);
    const auto copie = apres.octets;
    ASSERT_EQ(Analyse(41, apres).nombre, 1);
    EXPECT_EQ(apres.octets, copie);
}

// The next picture is compared with the picture as it was given, not with its view.
TEST(ZelvideoVue, LaVueNeRemplacePasLImagePrecedente)
{
    CanalOuvert canal(42, 120, 200);
    ImageEssai avant(200, 120), apres(200, 120);
    apres.Rectangle(120, 60, 40, 40, BleuVue);
    ImageEssai encore = apres;
    Analyse(42, avant, SensibiliteDefaut, 1);
    ASSERT_EQ(Analyse(42, apres, SensibiliteDefaut, 1).nombre, 1);
    EXPECT_EQ(Analyse(42, encore, SensibiliteDefaut, 1).nombre, 0);
}

// A picture held in a larger buffer: the bytes past its length stay as they were, even with
// changes up to its last pixel.
TEST(ZelvideoVue, RienHorsDeLaLongueurDonnee)
{
    CanalOuvert canal(43, 60, 70);
    ImageEssai avant(70, 60), apres(70, 60);
    apres.Rectangle(0, 0, 70, 60, BleuVue);
    Analyse(43, avant, SensibiliteDefaut, 1);
    std::vector<uint8_t> tampon(apres.octets);
    tampon.resize(tampon.size() + 64, 0);
    ASSERT_EQ(Analyse(43, tampon.data(), apres.longueur(), SensibiliteDefaut, 1).nombre, 1);
    EXPECT_TRUE(std::all_of(tampon.end() - 64, tampon.end(), [](uint8_t o) { return o == 0; }));
}

// The abandoned-object pass: the motion channel sees each live picture with flag 1; every odd
// pass hands the reference channel the composite (live pixel where the view is black, the
// reference elsewhere), every even pass the reference itself, whose blobs are the result.
class PasseObjets {
public:
    PasseObjets(int largeur, int hauteur)
        : mouvement_(50, hauteur, largeur), reference_(51, hauteur, largeur), fond_(largeur, hauteur)
    {
    }

    // One analysed picture; the blobs of an even pass, nothing on an odd one.
    std::optional<Appel> Image(const ImageEssai& live)
    {
        ImageEssai vue = live;
        if (Analyse(50, vue, SensibiliteDefaut, 1).resultat != 0)
            return std::nullopt;
        ImageEssai composite = fond_;
        if (++compteur_ % 2 == 0)
            return Analyse(51, composite, SensibiliteDefaut, 0, 20);
        std::copy_n(live.octets.begin(), 54, composite.octets.begin());
        for (std::size_t p = 54; p + 2 < composite.octets.size(); p += 3)
            if (vue.octets[p] == 0 && vue.octets[p + 1] == 0 && vue.octets[p + 2] == 0)
                std::copy_n(live.octets.begin() + long(p), 3, composite.octets.begin() + long(p));
        Analyse(51, composite, SensibiliteDefaut, 0, 20);
        return std::nullopt;
    }

private:
    CanalOuvert mouvement_;
    CanalOuvert reference_;
    ImageEssai fond_; // the reference picture: the empty scene
    int compteur_ = 0;
};

TEST(ZelvideoReference, ObjetPoseTrouveObjetQuiMarcheNon)
{
    for (const bool pose : {true, false}) {
        SCOPED_TRACE(pose ? "pose" : "marche");
        PasseObjets passe(320, 240);
        int trouves = 0;
        for (int i = 0; i < 12; ++i) {
            ImageEssai live(320, 240);
            // Empty for two pictures, then set down at (200, 100) or walking 60 pixels a picture.
            if (i >= 2)
                live.Rectangle(pose ? 200 : (i - 2) * 60 % 280, 100, 40, 40, BleuVue);
            const auto a = passe.Image(live);
            if (!a)
                continue;
            ASSERT_EQ(a->resultat, 0);
            if (a->nombre > 0) {
                ++trouves;
                EXPECT_EQ(a->nombre, 1);
                EXPECT_EQ(a->x[0], 220);
                EXPECT_EQ(a->y[0], 120);
            }
        }
        // Set down at the third picture and still from the fourth: the composites of the
        // fifth, seventh, ninth and eleventh pictures hold it.
        EXPECT_EQ(trouves, pose ? 4 : 0);
    }
}

} // namespace
} // namespace zr8::test
