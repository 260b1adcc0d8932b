// RTP/JPEG (RFC 2435) put back together: a picture encoded by libjpeg-turbo, cut into RTP/JPEG
// fragments, comes out as a JPEG that decodes to the same pixels, with tables from Q or sent in
// band; restart intervals give a DRI; a lost fragment drops its picture only.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "libs/codec/photo_jpeg.h"
#include "libs/camera/protocoles/rtp/depaquetage_jpeg.h"

namespace {

struct Jpeg {
    std::vector<uint8_t> luminance, chrominance, scan;
};

// The two tables and the scan data of a baseline JPEG written by libjpeg-turbo.
Jpeg Decoupe(const std::vector<uint8_t>& f)
{
    Jpeg j;
    std::size_t p = 2;
    while (p + 4 <= f.size() && f[p] == 0xFF) {
        const uint8_t marqueur = f[p + 1];
        const std::size_t longueur = std::size_t(f[p + 2] << 8 | f[p + 3]);
        if (marqueur == 0xDB) {
            for (std::size_t t = p + 4; t + 65 <= p + 2 + longueur; t += 65)
                (f[t] == 0 ? j.luminance : j.chrominance).assign(f.begin() + long(t + 1), f.begin() + long(t + 65));
        }
        if (marqueur == 0xDA) {
            j.scan.assign(f.begin() + long(p + 2 + longueur), f.end() - 2);
            break;
        }
        p += 2 + longueur;
    }
    return j;
}

ImageRvb Motif()
{
    ImageRvb image{64, 48, std::vector<uint8_t>(64 * 48 * 3)};
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = uint8_t((i * 7) ^ (i >> 5));
    return image;
}

// RTP/JPEG packets of one picture (type 1: 4:2:0), fragments of at most `taille` scan bytes.
std::vector<std::vector<uint8_t>> Paquets(const Jpeg& j, uint8_t q, uint8_t type, int taille, uint16_t sequence)
{
    std::vector<std::vector<uint8_t>> paquets;
    for (std::size_t decalage = 0; decalage < j.scan.size(); decalage += std::size_t(taille)) {
        const std::size_t n = std::min(std::size_t(taille), j.scan.size() - decalage);
        const bool dernier = decalage + n == j.scan.size();
        std::vector<uint8_t> p = {0x80, uint8_t(26 | (dernier ? 0x80 : 0)), uint8_t(sequence >> 8), uint8_t(sequence),
                                  0, 0, 0x10, 0, 1, 2, 3, 4};
        ++sequence;
        p.insert(p.end(), {0, uint8_t(decalage >> 16), uint8_t(decalage >> 8), uint8_t(decalage), type, q, 64 / 8, 48 / 8});
        if (type >= 64)
            p.insert(p.end(), {0x00, 0x04, 0xC0, 0x00}); // restart every 4 MCUs
        if (q >= 128 && decalage == 0) {
            p.insert(p.end(), {0, 0, 0, 128});
            p.insert(p.end(), j.luminance.begin(), j.luminance.end());
            p.insert(p.end(), j.chrominance.begin(), j.chrominance.end());
        }
        p.insert(p.end(), j.scan.begin() + long(decalage), j.scan.begin() + long(decalage + n));
        paquets.push_back(std::move(p));
    }
    return paquets;
}

std::vector<std::vector<uint8_t>> Depaquete(const std::vector<std::vector<uint8_t>>& paquets)
{
    std::vector<std::vector<uint8_t>> images;
    DepaqueteurJpeg d([&](const uint8_t* image, std::size_t n) { images.emplace_back(image, image + n); });
    for (const auto& p : paquets) {
        EnteteRtp e;
        if (LitEnteteRtp(p.data(), int32_t(p.size()), e))
            d.Paquet(p.data() + e.debutCharge, e.LongueurCharge(), e);
    }
    return images;
}

} // namespace

TEST(DepaquetageJpeg, TablesFromQOrInBandGiveTheEncodedPixels)
{
    const ImageRvb motif = Motif();
    for (const uint8_t q : {uint8_t(70), uint8_t(30), uint8_t(255)}) {
        SCOPED_TRACE(int(q));
        const auto fichier = EncodeJpeg(motif, q == 255 ? 85 : q);
        ASSERT_TRUE(fichier);
        const Jpeg j = Decoupe(*fichier);
        ASSERT_EQ(j.luminance.size(), 64u);
        const auto images = Depaquete(Paquets(j, q, 1, 300, 10));
        ASSERT_EQ(images.size(), 1u);
        const auto attendue = DecodeJpeg(fichier->data(), fichier->size());
        const auto obtenue = DecodeJpeg(images[0].data(), images[0].size());
        ASSERT_TRUE(obtenue);
        EXPECT_EQ(obtenue->largeur, 64);
        EXPECT_EQ(obtenue->hauteur, 48);
        EXPECT_EQ(obtenue->pixels, attendue->pixels);
        // Two 67-byte DQT segments in a row right after SOI, as the Axis reader's repair expects.
        EXPECT_EQ(images[0][2], 0xFF);
        EXPECT_EQ(images[0][3], 0xDB);
        EXPECT_EQ(images[0][2 + 69], 0xFF);
        EXPECT_EQ(images[0][2 + 70], 0xDB);
        EXPECT_EQ(images[0][2 + 72], 0x43);
    }
}

TEST(DepaquetageJpeg, TypesZeroAndRestartGiveTheirHeaders)
{
    const TableQuantification t = TableQuantificationEchelonnee(false, FacteurQualite(50));
    const std::vector<uint8_t> type0 = EnteteImageJpeg(0, 64, 48, 0, t, t);
    const std::vector<uint8_t> type65 = EnteteImageJpeg(65, 64, 48, 4, t, t);
    const std::size_t sof0 = 2 + 2 * 69;
    EXPECT_EQ(type0[sof0 + 1], 0xC0);
    EXPECT_EQ(type0[sof0 + 11], 0x21) << "type 0: 4:2:2";
    EXPECT_EQ(type65[sof0 + 1], 0xDD) << "restart types: DRI before SOF";
    EXPECT_EQ(type65[sof0 + 5], 4);
    EXPECT_EQ(type65[sof0 + 6 + 11], 0x22) << "type 65: 4:2:0";
}

TEST(DepaquetageJpeg, LostOrBrokenFragmentsDropOnlyTheirPicture)
{
    const auto fichier = EncodeJpeg(Motif(), 70);
    const Jpeg j = Decoupe(*fichier);
    auto premiere = Paquets(j, 70, 1, 200, 100);
    ASSERT_GE(premiere.size(), 3u);
    auto seconde = Paquets(j, 70, 1, 200, uint16_t(100 + premiere.size()));
    for (auto& p : seconde)
        p[7] = 2; // another timestamp
    auto paquets = premiere;
    paquets.erase(paquets.begin() + 1); // lost
    paquets.insert(paquets.end(), seconde.begin(), seconde.end());
    EXPECT_EQ(Depaquete(paquets).size(), 1u);

    auto tronque = Paquets(j, 255, 1, 200, 0);
    tronque[0].resize(12 + 8 + 4 + 30); // in-band tables cut short
    EXPECT_TRUE(Depaquete(tronque).empty());
    auto sansTables = Paquets(j, 255, 1, 200, 0);
    sansTables[0][12 + 8 + 3] = 0; // length 0 before any tables were received
    EXPECT_TRUE(Depaquete(sansTables).empty());
}
