/*
 * Cuts one complete JPEG out of the stream bytes and decodes it behind the space kept for a BMP
 * header. The size of the first decoded picture is recorded on the object, and DiviseurMjpeg bases
 * later reductions on it.
 */
#include "zozivezo/analysis/decode_mjpeg.h"

#include "libs/codec/cherche_paquets.h"
#include "libs/codec/entete_bmp.h"
#include "libs/codec/photo_jpeg.h"
#include "libs/codec/taille_image.h"
#include "zozivezo/analysis/th_analyse.h"
#include "libs/store/verrous.h"

namespace {

constexpr int RangJpegReglage = 3;

std::optional<std::size_t> ChercheMarque(const uint8_t* d, std::size_t n, std::size_t depuis, uint8_t second)
{
    const int64_t i = ProchainMarqueur(d, int64_t(n), int64_t(depuis), int64_t(n), 0xFF, second);
    return i < 0 ? std::nullopt : std::optional<std::size_t>(std::size_t(i));
}

// Records the first full-size picture's size under the state lock.
void NoteTailleMjpeg(TH_analyse& o, int32_t hauteur, int32_t largeur)
{
    // When the lock is not obtained nothing is recorded, and the next decoded picture tries again
    // because the sizes are still below 1.
    if (reglages::EntreSectionCritique() != 0)
        return;
    if (o.HauteurImageMjpeg < 1)
        o.HauteurImageMjpeg = hauteur;
    if (o.LargeurImageMjpeg < 1)
        o.LargeurImageMjpeg = largeur;
    reglages::QuitteSectionCritique();
}

} // namespace

// rang must be at least 1: with 0 the loop finds no start, and debut would be read while empty.
std::optional<JpegTrouve> TrouveJpeg(const uint8_t* donnees, std::size_t longueur, int rang)
{
    std::optional<std::size_t> debut;
    for (int i = 0; i < rang; ++i) {
        // Each search resumes 2 bytes after the last start marker, so the same marker is not
        // counted twice.
        debut = ChercheMarque(donnees, longueur, debut ? *debut + 2 : 0, 0xD8);
        if (!debut)
            return std::nullopt;
    }
    const auto fin = ChercheMarque(donnees, longueur, *debut + 2, 0xD9);
    if (!fin)
        return std::nullopt;
    return JpegTrouve{*debut, *fin};
}

int DiviseurMjpeg(bool modeReglage, int codeTaille, int32_t hauteurMjpeg, int32_t largeurMjpeg)
{
    // Until a size is recorded the divisor is 1, which makes the recorded size the full one.
    if (modeReglage || codeTaille == 1 || hauteurMjpeg < 1 || largeurMjpeg < 1)
        return 1;
    const int32_t l = largeurMjpeg;
    // Size code 4 keeps more detail: a width of 704 stays whole here but is halved for the other
    // codes, and 1500 is divided by 4 instead of 8.
    if (codeTaille == 4)
        return l >= 2880 ? 8 : l >= 1440 ? 4 : l >= 720 ? 2 : 1;
    return l > 1440 ? 8 : l > 720 ? 4 : l > 360 ? 2 : 1;
}

int DecodeImageMjpeg(TH_analyse& o, const uint8_t* donnees, int32_t longueur, uint8_t* image,
                     int32_t* tailleImage, int32_t* octetsUtilises, int32_t* largeur, int32_t* hauteur)
{
    *tailleImage = *octetsUtilises = *largeur = *hauteur = 0;
    if (!donnees || longueur <= 0)
        return -1;
    const auto jpeg = TrouveJpeg(donnees, static_cast<std::size_t>(longueur), RangJpegReglage);
    if (!jpeg)
        return -1;
    *octetsUtilises = static_cast<int32_t>(jpeg->fin + 2);
    FormatJpeg format;
    format.bmp = true;
    format.rapide = true;
    format.diviseur = DiviseurMjpeg(o.ModeReglage != 0, PlusPetitCodeTaille(o), o.HauteurImageMjpeg,
                                    o.LargeurImageMjpeg);
    int l = 0, h = 0;
    const ResultatJpeg r = DecodeJpegDans(donnees + jpeg->debut, jpeg->fin + 2 - jpeg->debut, format,
                                          image + TailleEnteteBmp, TailleImageMax - TailleEnteteBmp, l, h);
    // octetsUtilises is already set, so a JPEG that fails to decode still reports the bytes it
    // took up.
    if (r != ResultatJpeg::Decode)
        return -1;
    *tailleImage = TailleEnteteBmp + l * h * 3;
    *largeur = l;
    *hauteur = h;
    NoteTailleMjpeg(o, h, l);
    return 0;
}
