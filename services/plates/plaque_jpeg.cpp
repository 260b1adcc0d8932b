/*
 * Gets a plate text out of a JPEG picture held in memory. PlaqueJpeg first has TurboJPEG decode
 * the whole picture, then takes the imposed text or the one CommentaireJpeg finds by walking the
 * segments. Both go through the same cutting and trimming, and a text of nothing but blanks counts
 * as no plate.
 */
#include "services/plates/plaque_jpeg.h"

#include <memory>
#include <turbojpeg.h>
#include <vector>

namespace {

constexpr unsigned char Marqueur = 0xFF;
constexpr unsigned char Debut = 0xD8;
constexpr unsigned char Fin = 0xD9;
constexpr unsigned char DebutBalayage = 0xDA;
constexpr unsigned char Commentaire = 0xFE;
constexpr std::size_t LongueurPlaqueMax = 96;
// Far above any camera picture: a header announcing more is not decoded.
constexpr std::size_t PixelsMax = std::size_t(1) << 26;

// A whole JPEG picture: it decodes to its end without a warning.
bool estJpeg(std::string_view jpeg)
{
    std::unique_ptr<void, int (*)(tjhandle)> tj(tjInitDecompress(), tjDestroy);
    int largeur = 0, hauteur = 0, sousEchantillonnage = 0, couleurs = 0;
    auto* octets = reinterpret_cast<unsigned char*>(const_cast<char*>(jpeg.data()));
    const auto taille = static_cast<unsigned long>(jpeg.size());
    if (!tj || tjDecompressHeader3(tj.get(), octets, taille, &largeur, &hauteur, &sousEchantillonnage, &couleurs) != 0 ||
        largeur <= 0 || hauteur <= 0 || std::size_t(largeur) * std::size_t(hauteur) > PixelsMax)
        return false;
    // The pixels are thrown away; the decoding itself is the test. Grey takes one byte per pixel,
    // and the pitch of 0 below means rows of exactly largeur bytes, which is what this buffer
    // holds.
    std::vector<unsigned char> pixels(std::size_t(largeur) * std::size_t(hauteur));
    return tjDecompress2(tj.get(), octets, taille, pixels.data(), largeur, 0, hauteur, TJPF_GRAY,
                         TJFLAG_STOPONWARNING) == 0;
}

unsigned char octet(std::string_view s, std::size_t i) { return static_cast<unsigned char>(s[i]); }

} // namespace

std::optional<std::string> CommentaireJpeg(std::string_view jpeg)
{
    if (jpeg.size() < 2 || octet(jpeg, 0) != Marqueur || octet(jpeg, 1) != Debut)
        return std::nullopt;
    std::size_t i = 2;
    while (i + 4 <= jpeg.size() && octet(jpeg, i) == Marqueur) {
        const unsigned char marqueur = octet(jpeg, i + 1);
        if (marqueur == Marqueur) { // fill byte
            ++i;
            continue;
        }
        // Compressed data follows a scan header, without segment lengths to walk by.
        if (marqueur == DebutBalayage || marqueur == Fin)
            break;
        // High byte first, and the length counts its own two bytes: 00 07 means 5 bytes of text
        // from i + 4 and the next marker at i + 9.
        const std::size_t longueur = std::size_t(octet(jpeg, i + 2)) << 8 | octet(jpeg, i + 3);
        if (longueur < 2 || i + 2 + longueur > jpeg.size())
            break;
        if (marqueur == Commentaire)
            return std::string(jpeg.substr(i + 4, longueur - 2));
        i += 2 + longueur;
    }
    return std::nullopt;
}

std::optional<std::string> PlaqueJpeg(std::string_view jpeg, const std::optional<std::string>& imposee)
{
    if (jpeg.size() > 0x7fffffffu || !estJpeg(jpeg))
        return std::nullopt;
    auto commentaire = imposee ? imposee : CommentaireJpeg(jpeg);
    if (!commentaire)
        return std::nullopt;
    // The explicit length 4 makes the zero byte one of the stop characters.
    std::string plaque = commentaire->substr(0, commentaire->find_first_of(std::string("#\r\n\0", 4)));
    const auto debut = plaque.find_first_not_of(" \t");
    if (debut == std::string::npos)
        return std::nullopt;
    // " AB 12 " has debut 1 and its last character at 5, so 5 characters are kept.
    plaque = plaque.substr(debut, plaque.find_last_not_of(" \t") + 1 - debut);
    return plaque.substr(0, LongueurPlaqueMax);
}
