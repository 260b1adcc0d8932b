/*
 * Makes a clip whose brightness encodes each picture's number, then finds the number back from a
 * green level. FaitMediaNumerote decodes its own clip and keeps the green at each picture's
 * centre, so the table already includes what encoding changed; NumeroDuVert searches it with a
 * level such as VertBmp reads from a shown picture.
 */
#include "media_numerote.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/ffmpeg/fixtures_ffmpeg.h"

MediaNumerote FaitMediaNumerote(const std::filesystem::path& flux, const FormeNumerotee& forme,
                                const std::vector<std::string>& codage, const std::string& format)
{
    MediaNumerote m;
    m.flux = flux;
    const std::string gris =
        std::to_string(forme.premierGris) + "+4*trunc(N/" + std::to_string(forme.imagesParNumero) + ")";
    // With noise, a 23 x 23 square at the centre stays flat, so the pixel sampled below still
    // carries the number.
    const std::string luma =
        forme.bruit ? "if(lt(abs(X-W/2)\\,12)*lt(abs(Y-H/2)\\,12)\\," + gris + "\\,16+random(1)*200)" : gris;
    std::vector<std::string> arguments{
        "-f", "lavfi", "-i",
        "color=c=black:size=" + std::to_string(forme.largeur) + "x" + std::to_string(forme.hauteur)
            + ":rate=" + std::to_string(forme.imagesSeconde),
        "-frames:v", std::to_string(forme.images), "-vf", "format=yuv420p,geq=lum='" + luma + "':cb=128:cr=128"};
    arguments.insert(arguments.end(), codage.begin(), codage.end());
    arguments.insert(arguments.end(), {"-f", format, m.flux.string()});
    EXPECT_TRUE(codec_test::Ffmpeg(arguments));
    const codec_test::Octets trames = codec_test::ImagesFfmpeg(m.flux);
    const std::size_t taille = std::size_t(forme.largeur) * forme.hauteur * 3;
    EXPECT_EQ(trames.size(), taille * forme.images);
    // For 160 x 96: (48 * 160 + 80) * 3 + 1 = 23281, the middle of the centre pixel's three bytes,
    // which is green.
    const std::size_t centre = (std::size_t(forme.hauteur) / 2 * forme.largeur + forme.largeur / 2) * 3 + 1;
    for (std::size_t n = 0; n + 1 <= trames.size() / taille; ++n)
        m.verts.push_back(trames[n * taille + centre]);
    return m;
}

int NumeroDuVert(const MediaNumerote& m, int vert)
{
    int meilleur = -1, ecart = 256;
    for (std::size_t n = 0; n < m.verts.size(); ++n)
        if (std::abs(m.verts[n] - vert) < ecart) {
            ecart = std::abs(m.verts[n] - vert);
            meilleur = static_cast<int>(n);
        }
    return ecart <= 2 ? meilleur : -1;
}

int VertBmp(const std::string& bmp)
{
    if (bmp.size() < 54)
        return -1;
    const auto* o = reinterpret_cast<const uint8_t*>(bmp.data());
    const int largeur = o[18] | o[19] << 8, hauteur = o[22] | o[23] << 8;
    // Rows are taken as largeur * 3 bytes without padding, which a BMP has only when largeur is a
    // multiple of 4.
    const std::size_t i = 54 + (std::size_t(hauteur / 2) * largeur + largeur / 2) * 3 + 1;
    return i < bmp.size() ? o[i] : -1;
}
