/*
 * Cuts minute bodies into pictures by their start codes and readies each picture for an AVI film.
 * DecoupeFilm looks for a first key picture, then hands out every picture whose end it can find,
 * carrying an unfinished MPEG-4 or H.264 tail into the next body. ImagesPourFilm passes those two
 * codecs through and turns JPEG pictures into BMP, then MPEG-4. Size detection runs on the shared
 * decoder instance NumeroDecodeurExport, and encoding needs InstanceEncodeurExport to be open
 * already.
 */
#include "viewer/export/images_film.h"

#include <cstring>
#include <vector>

#include "libs/codec/decodeurs_visualisateur.h"
#include "libs/codec/photo_jpeg.h"
#include "libs/codec/zel_h264.h"
#include "libs/codec/zel_mp4.h"
#include "libs/codec/zel_mp4_enc.h"
#include "viewer/export/ecrivain_avi.h"

namespace {

// The first 00 00 01 <code> at or after depuis with code accepted, searched up to 4 bytes
// before the end.
template <typename Accepte>
std::optional<std::size_t> CodeDebut(const std::string& d, std::size_t depuis, Accepte accepte)
{
    const auto* o = reinterpret_cast<const uint8_t*>(d.data());
    // Written as i + 4 <= size, not i <= size - 4, which would wrap around for data under 4 bytes.
    for (std::size_t i = depuis; i + 4 <= d.size(); ++i)
        if (o[i] == 0 && o[i + 1] == 0 && o[i + 2] == 1 && accepte(o[i + 3]))
            return i;
    return std::nullopt;
}

std::optional<std::size_t> Octets(const std::string& d, std::size_t depuis, uint8_t a, uint8_t b)
{
    for (std::size_t i = depuis; i + 1 < d.size(); ++i)
        if (static_cast<uint8_t>(d[i]) == a && static_cast<uint8_t>(d[i + 1]) == b)
            return i;
    return std::nullopt;
}

int32_t Entier(std::size_t n)
{
    // The codec calls take int32 lengths: 3,000,000,000 becomes 2,147,483,647 instead of a
    // negative number.
    return static_cast<int32_t>(std::min<std::size_t>(n, INT32_MAX));
}

const uint8_t* U(const std::string& d, std::size_t p = 0)
{
    return reinterpret_cast<const uint8_t*>(d.data()) + p;
}

// Decodes from the key picture on until a picture gives its size.
std::optional<Dimensions> TailleDecodee(bool h264, const std::string& corps, std::size_t debut, uint8_t* image)
{
    const int32_t instance = NumeroDecodeurExport;
    if ((h264 ? ZELH264_InitDecodeur(instance) : ZELMP4_DEC_Init(instance)) != 0)
        return std::nullopt;
    std::optional<Dimensions> taille;
    for (std::size_t p = debut; p < corps.size() && !taille;) {
        int32_t octets = 0, utilises = 0, largeur = 0, hauteur = 0;
        uint8_t cle = 0;
        const int32_t n = Entier(corps.size() - p);
        const int32_t r = h264 ? ZELH264_DecodePaquet(instance, U(corps, p), std::min(n, LongueurMaxDecodePaquet), image,
                                                       &octets, &utilises, 0, &hauteur, &largeur, true)
                               : ZELMP4_DEC_GetFrame(instance, U(corps, p), std::min(n, LongueurMaxGetFrame), image,
                                                     &octets, 0, &utilises, &cle, &largeur, &hauteur, true);
        // A call that uses no bytes must end the loop, or p would stay where it is for ever.
        if (r != 0 || utilises <= 0)
            break;
        // A packet may be consumed without giving a picture; the loop then goes on with the next
        // one.
        if (octets > 0 && largeur > 0 && hauteur > 0)
            taille = Dimensions{largeur, hauteur};
        p += static_cast<std::size_t>(utilises);
    }
    h264 ? ZELH264_FermeDecodeur(instance) : ZEVED4_ADE_Reziriv(instance);
    return taille;
}

} // namespace

// The bytes before FF D8 count in consomme too: with FF D9 at index 500 it is 502, so a caller can
// go on from there. On failure all four outputs stay 0.
int ExtraitJpegBmp(const uint8_t* donnees, int32_t longueur, uint8_t* sortie, int32_t capacite, int32_t* taille,
                   int32_t* consomme, int32_t* largeur, int32_t* hauteur)
{
    *taille = *consomme = *largeur = *hauteur = 0;
    if (donnees == nullptr || longueur <= 0 || capacite <= TailleEnteteBmp)
        return -1;
    const std::string d(reinterpret_cast<const char*>(donnees), static_cast<std::size_t>(longueur));
    const auto debut = Octets(d, 0, 0xFF, 0xD8);
    const auto fin = debut ? Octets(d, *debut + 2, 0xFF, 0xD9) : std::nullopt;
    if (!fin)
        return -1;
    FormatJpeg format;
    format.bmp = true;
    int l = 0, h = 0;
    // The pixels are decoded behind the room left for the header, which is written afterwards
    // because the size is known only then.
    if (DecodeJpegDans(donnees + *debut, *fin + 2 - *debut, format, sortie + TailleEnteteBmp,
                       static_cast<std::size_t>(capacite - TailleEnteteBmp), l, h) != ResultatJpeg::Decode)
        return -1;
    EcritEnteteBmp(sortie, h, l);
    *taille = TailleImageBmp(l, h);
    *consomme = Entier(*fin + 2);
    *largeur = l;
    *hauteur = h;
    return 0;
}

// image receives the decoded pictures and must hold TailleImageMax bytes, the capacity the MJPEG
// branch announces.
std::optional<Dimensions> TaillePremiereImage(int32_t codec, const std::string& corps, uint8_t* image)
{
    if (codec == 1) {
        int32_t taille = 0, consomme = 0, largeur = 0, hauteur = 0;
        for (std::size_t p = 0; p < corps.size(); p += static_cast<std::size_t>(consomme)) {
            if (ExtraitJpegBmp(U(corps, p), Entier(corps.size() - p), image, TailleImageMax, &taille, &consomme,
                               &largeur, &hauteur) == 0)
                return Dimensions{largeur, hauteur};
            // consomme is 0 after a failed extraction, so without this test p would not advance.
            if (consomme <= 0)
                break;
        }
        return std::nullopt;
    }
    if (codec == 2) {
        int32_t passees = 0;
        const int32_t cle = ZELH264_ChercheImageRef(U(corps), Entier(corps.size()), &passees, ImageRefExport);
        return cle < 0 ? std::nullopt : TailleDecodee(true, corps, static_cast<std::size_t>(cle), image);
    }
    const auto cle = CodeDebut(corps, 0, [](uint8_t c) { return c == 0xB0; });
    return cle ? TailleDecodee(false, corps, *cle, image) : std::nullopt;
}

std::optional<std::size_t> DecoupeFilm::ChercheCle(const std::string& d, std::size_t depuis, int64_t& passees) const
{
    // Keeps d.size() - depuis from wrapping around below.
    if (depuis >= d.size())
        return std::nullopt;
    // Each JPEG picture stands alone, so the first one found is a key and none is passed over.
    if (codec_ == 1)
        return Octets(d, depuis, 0xFF, 0xD8);
    if (codec_ == 2) {
        int32_t n = 0;
        const int32_t cle = ZELH264_ChercheImageRef(U(d, depuis), Entier(d.size() - depuis), &n, ImageRefExport);
        passees += n;
        // The search answers relative to depuis, so depuis is added back to give an index in d.
        return cle < 0 ? std::nullopt : std::optional<std::size_t>(depuis + static_cast<std::size_t>(cle));
    }
    const auto cle = CodeDebut(d, depuis, [](uint8_t c) { return c == 0xB0; });
    const auto vop = [](uint8_t c) { return c == 0xB6; };
    // Counts the B6 pictures before the key, or up to the end when there is no key: B6 at 10 and
    // 900 with B0 at 2000 adds 2.
    for (auto p = CodeDebut(d, depuis, vop); p && *p < cle.value_or(d.size()); p = CodeDebut(d, *p + 4, vop))
        ++passees;
    return cle;
}

std::optional<std::size_t> DecoupeFilm::DerniereCle(const std::string& d, std::size_t limite) const
{
    // A local count, so that this search leaves passees_ untouched.
    int64_t passees = 0;
    std::optional<std::size_t> derniere;
    for (auto cle = ChercheCle(d, 0, passees); cle && *cle <= limite;) {
        derniere = cle;
        const auto fin = codec_ == 1 ? std::optional<std::size_t>(*cle + 2) : FinImage(d, *cle);
        cle = fin ? ChercheCle(d, *fin, passees) : std::nullopt;
    }
    return derniere;
}

// A picture ends where the next one begins, so the last picture of a body has no end there and
// Minute carries it over.
std::optional<std::size_t> DecoupeFilm::FinImage(const std::string& d, std::size_t p) const
{
    if (codec_ == 2) {
        if (p + 4 >= d.size())
            return std::nullopt;
        // Starts 4 bytes on so as not to find the picture's own start code again; the result is
        // relative to that point.
        const int32_t r = ZELH264_ChercheImage(U(d, p + 4), Entier(d.size() - p - 4));
        return r < 0 ? std::nullopt : std::optional<std::size_t>(p + 4 + static_cast<std::size_t>(r));
    }
    // The picture's own VOP, then the next VOP or the headers of the next picture.
    const auto vop = CodeDebut(d, p, [](uint8_t c) { return c == 0xB6; });
    if (!vop)
        return std::nullopt;
    return CodeDebut(d, *vop + 4, [](uint8_t c) { return c == 0xB6 || c == 0xB0 || c == 0x01 || c == 0xB2 || c == 0x20; });
}

// The pointers given to image point into the local string d and are valid only during the call.
// Once image answers false, the rest of the body is dropped.
bool DecoupeFilm::Minute(const std::string& corps, const Image& image)
{
    std::string d = std::move(report_) + corps;
    // A moved-from string has unspecified contents, so it is emptied explicitly.
    report_.clear();
    std::size_t p = 0;
    if (!cle_) {
        const auto cle = ChercheCle(d, 0, passees_);
        // Without a key nothing is handed out or carried, yet the answer is true so that the
        // caller goes on to the next minute.
        if (!cle)
            return true;
        cle_ = true;
        p = *cle;
    }
    if (codec_ == 1) {
        for (auto debut = Octets(d, p, 0xFF, 0xD8); debut; debut = Octets(d, p, 0xFF, 0xD8)) {
            const auto fin = Octets(d, *debut + 4, 0xFF, 0xD9);
            // An MJPEG picture without its end is dropped, not carried over.
            if (!fin)
                break;
            if (!image(U(d, *debut), *fin + 2 - *debut))
                return false;
            p = *fin + 2;
        }
        return true;
    }
    while (p < d.size()) {
        const auto fin = FinImage(d, p);
        if (!fin) {
            // Bounds the memory held between minutes: a tail of 524,287 bytes is kept, one of
            // 524,288 is dropped.
            if (d.size() - p <= ReportMaxOctets)
                report_ = d.substr(p);
            return true;
        }
        if (!image(U(d, p), *fin - p))
            return false;
        p = *fin;
    }
    return true;
}

namespace {
constexpr int32_t SortieEncodeurMax = 524288;
}

ImagesPourFilm::ImagesPourFilm(int32_t codec) : codec_(codec), image_(TailleImageMax), code_(SortieEncodeurMax) {}

// The result owns nothing: it points at the caller's bytes or, for MJPEG, into code_, which the
// next call overwrites. Use it before preparing another picture.
std::optional<ImageFilm> ImagesPourFilm::Prepare(const uint8_t* image, std::size_t longueur)
{
    if (codec_ != 1)
        return ImageFilm{image, longueur, codec_ == 2 ? ImageCleH264(image, longueur) : ImageCleMpeg4(image, longueur)};
    int32_t taille = 0, consomme = 0, largeur = 0, hauteur = 0;
    if (ExtraitJpegBmp(image, static_cast<int32_t>(longueur), image_.data(), TailleImageMax, &taille, &consomme, &largeur,
                       &hauteur) != 0)
        return std::nullopt;
    bool cle = false;
    // The encoder gets the bare pixels, so the BMP header is skipped in both the pointer and the
    // length.
    const int32_t n = ZELMP4_ENC_EncodeImageMP4(InstanceEncodeurExport, image_.data() + TailleEnteteBmp,
                                                taille - TailleEnteteBmp, code_.data(), SortieEncodeurMax, 0, &cle);
    if (n <= 0)
        return std::nullopt;
    return ImageFilm{code_.data(), static_cast<std::size_t>(n), cle};
}
