#pragma once
// Pictures of the AVI films: a JPEG picture cut from a minute's body and decoded into a BMP
// picture, the size of a minute's first decodable picture (on the exports' own decoder
// instance), and how a minute's body is cut into the pictures a film holds.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "libs/codec/taille_image.h"

// Cuts the first whole JPEG picture (FF D8 to FF D9) of the data and decodes it at full size into
// sortie as a BMP picture (54-byte header, bottom-up BGR) when it fits in capacite bytes.
// consomme: the index after FF D9. 0, or -1 when no whole picture is found, it cannot be
// decoded or it does not fit.
int ExtraitJpegBmp(const uint8_t* donnees, int32_t longueur, uint8_t* sortie, int32_t capacite, int32_t* taille,
                   int32_t* consomme, int32_t* largeur, int32_t* hauteur);

// The size of the first picture of a body that decodes (export codec 0 MPEG-4, 1 MJPEG, 2 H.264),
// from its first key picture on; nothing when none decodes.
std::optional<Dimensions> TaillePremiereImage(int32_t codec, const std::string& corps, uint8_t* image);

// Cuts minute bodies of one camera into pictures, from the first key picture on. A picture whose
// end is not in the body (MPEG-4, H.264) is carried into the next minute's body when the carried
// bytes stay within 524,287; the key found is kept from minute to minute.
class DecoupeFilm {
public:
    explicit DecoupeFilm(int32_t codec) : codec_(codec) {}
    using Image = std::function<bool(const uint8_t* image, std::size_t longueur)>; // false: stop
    // Hands every picture of the body (after the carried bytes) to image; false when it stopped.
    bool Minute(const std::string& corps, const Image& image);
    // A minute that could not be read: the next one searches a key again.
    void MinuteIllisible() { cle_ = false; }
    // Pictures passed over before the first key picture.
    int64_t Passees() const { return passees_; }
    // The start of the last key picture that starts at or before limite; nothing when none does.
    std::optional<std::size_t> DerniereCle(const std::string& d, std::size_t limite) const;

private:
    // The first key picture at or after depuis; the pictures before it are added to passees.
    std::optional<std::size_t> ChercheCle(const std::string& d, std::size_t depuis, int64_t& passees) const;
    std::optional<std::size_t> FinImage(const std::string& d, std::size_t p) const;

    int32_t codec_;
    bool cle_ = false;
    int64_t passees_ = 0;
    std::string report_;
};

inline constexpr std::size_t ReportMaxOctets = 524287;

// The exports' MPEG-4 encoder instance, opened by the export that re-encodes.
inline constexpr int32_t InstanceEncodeurExport = 0;

// A picture as a film holds it.
struct ImageFilm {
    const uint8_t* octets = nullptr;
    std::size_t longueur = 0;
    bool cle = false;
};

// Pictures of one camera made ready for a film: an MJPEG camera's (export codec 1) decoded and
// re-encoded to MPEG-4 on the exports' encoder, the others as they are with their key flag.
class ImagesPourFilm {
public:
    explicit ImagesPourFilm(int32_t codec);
    // Nothing when an MJPEG picture does not decode or encode: the film leaves it out.
    std::optional<ImageFilm> Prepare(const uint8_t* image, std::size_t longueur);
    // The BMP picture buffer (TailleImageMax bytes), also for TaillePremiereImage.
    uint8_t* Tampon() { return image_.data(); }

private:
    int32_t codec_;
    std::vector<uint8_t> image_, code_;
};
