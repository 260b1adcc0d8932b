#include "viewer/panes/regles_mjpeg.h"

#include <algorithm>

LigneFluidite Fluidite(int32_t fluiditeMjpeg)
{
    static constexpr LigneFluidite table[] = {{1, 12}, {4, 16}, {9, 18}, {16, 28}, {32, 32}};
    return table[std::clamp(fluiditeMjpeg, 1, 5) - 1];
}

int32_t CadenceJpeg(int32_t imagesJpeg, int64_t ms)
{
    if (ms <= 0)
        return 0;
    return static_cast<int32_t>((static_cast<int64_t>(imagesJpeg) * 1000 + ms / 2) / ms);
}

int32_t SautsJpeg(const LagJpeg& lag)
{
    if (lag.FluiditeMjpeg >= 5)
        return 0;
    const int64_t l = lag.TailleDerniere > 0 ? 2 * static_cast<int64_t>(lag.TailleDerniere) : TailleReferenceJpeg;
    const int64_t attente = std::max(lag.RemplissageTransport, lag.RemplissageTravail);
    if (attente > 2 * l)
        return 2;
    if (attente > l)
        return 1;
    const LigneFluidite ligne = Fluidite(lag.FluiditeMjpeg);
    if (lag.NombreVoiesMosaique < ligne.Voies || lag.Cadence < ligne.Cadence)
        return 0;
    return 1;
}

int32_t SeuilSautVisu(int32_t fluiditeMjpeg)
{
    switch (fluiditeMjpeg) {
    case 1: return 1;
    case 2: return 4;
    case 3: return 9;
    case 4: return 16;
    default: return 32;
    }
}

int DiviseurJpeg(int32_t qualite, int32_t h, int32_t w, int32_t H, int32_t W)
{
    if (H <= 0 || W <= 0)
        return 1;
    switch (qualite) {
    case 1:
        return 8;
    case 2:
        return h < H / 4 ? 8 : h < 3 * H / 4 ? 4 : 2;
    case 3:
        return h < H / 6 ? 8 : h < H / 2 ? 4 : h < 3 * H / 4 ? 2 : 1;
    default:
        if (h < H / 8 || w < W / 8)
            return 8;
        if (h < H / 4 || w < W / 4)
            return 4;
        if (h < H / 2 || w < W / 2)
            return 2;
        return 1;
    }
}

int DiviseurJpegLecture(int32_t h, int32_t H)
{
    if (h <= 0 || H <= 0)
        return 1;
    if (h / 5 > H)
        return 8;
    if (h / 3 > H)
        return 4;
    return H < 3 * h / 4 ? 2 : 1;
}

TailleBmp LitTailleBmp(const uint8_t* bmp, int32_t taille)
{
    if (bmp == nullptr || taille < 24)
        return {};
    return {static_cast<int32_t>(bmp[18] | bmp[19] << 8), static_cast<int32_t>(bmp[22] | bmp[23] << 8)};
}

bool TailleBmpAttendue(const uint8_t* bmp, int32_t taille)
{
    const TailleBmp t = LitTailleBmp(bmp, taille);
    return t.Largeur > 0 && t.Hauteur > 0 && static_cast<int64_t>(t.Largeur) * t.Hauteur * 3 + 54 == taille;
}

int32_t ZoomLargeurMultiple(int32_t zoomLargeur)
{
    const int32_t reste = zoomLargeur % 5;
    return reste == 0 ? zoomLargeur : zoomLargeur + 5 - reste;
}

RectangleZoom RectangleRecadrage(int32_t largeur, int32_t hauteur, int32_t zoomX, int32_t zoomY,
                                 int32_t zoomLargeur, int32_t zoomHauteur)
{
    const auto pourcent = [](int32_t taille, int32_t p) {
        return static_cast<int32_t>((static_cast<int64_t>(taille) * p + 50) / 100);
    };
    RectangleZoom r{pourcent(largeur, zoomX), pourcent(hauteur, zoomY), pourcent(largeur, zoomLargeur),
                    pourcent(hauteur, zoomHauteur)};
    r.X = std::clamp(r.X, 0, std::max(largeur - 1, 0));
    r.Y = std::clamp(r.Y, 0, std::max(hauteur - 1, 0));
    r.L = std::min(r.L, largeur - r.X);
    r.H = std::min(r.H, hauteur - r.Y);
    return r;
}
