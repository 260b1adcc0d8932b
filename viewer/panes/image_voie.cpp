#include "viewer/panes/image_voie.h"

#include <array>
#include <cstring>

#include "libs/codec/entete_bmp.h"

QSize TailleMontree(QSize propre, QSize cible)
{
    return cible.isEmpty() ? propre : cible;
}

namespace {

// 24-bit rows somewhere in a caller's buffer: top-down unless retournee (a BMP's bottom-up rows).
struct Source {
    const uint8_t* pixels = nullptr;
    int largeur = 0, hauteur = 0;
    qsizetype octetsLigne = 0;
    QImage::Format format = QImage::Format_RGB888;
    bool retournee = false;
};

// Nearest-pixel sample of the source at size taille, upright, RGB32, in one pass: the first step
// of a large reduction, which then only smooths a picture twice the size it ends at.
QImage Echantillonne(const Source& s, QSize taille)
{
    QImage sortie(taille, QImage::Format_RGB32);
    const bool bgr = s.format == QImage::Format_BGR888;
    for (int y = 0; y < taille.height(); ++y) {
        const int sy = static_cast<int>(static_cast<int64_t>(y) * s.hauteur / taille.height());
        const uint8_t* ligne = s.pixels + (s.retournee ? s.hauteur - 1 - sy : sy) * s.octetsLigne;
        auto* dest = reinterpret_cast<QRgb*>(sortie.scanLine(y));
        for (int x = 0; x < taille.width(); ++x) {
            const uint8_t* p = ligne + static_cast<qsizetype>(static_cast<int64_t>(x) * s.largeur / taille.width()) * 3;
            dest[x] = bgr ? qRgb(p[2], p[1], p[0]) : qRgb(p[0], p[1], p[2]);
        }
    }
    return sortie;
}

// The shown picture of the source at size taille; the result owns its pixels.
QImage Montre(const Source& s, QSize taille)
{
    QImage image;
    if (s.largeur > 2 * taille.width() && s.hauteur > 2 * taille.height()) {
        image = Echantillonne(s, taille * 2);
    } else {
        image = QImage(s.pixels, s.largeur, s.hauteur, s.octetsLigne, s.format).convertToFormat(QImage::Format_RGB32);
        if (s.retournee)
            image.mirror(false, true);
    }
    if (image.size() != taille)
        image = image.scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace

ImageVoie ImageDepuisBmp(const uint8_t* bmp, int32_t taille, QSize cible)
{
    if (!TailleBmpAttendue(bmp, taille))
        return {};
    const TailleBmp t = LitTailleBmp(bmp, taille);
    const Source s{bmp + TailleEnteteBmp, t.Largeur, t.Hauteur, static_cast<qsizetype>(t.Largeur) * 3,
                   QImage::Format_BGR888, true};
    const QSize propre(t.Largeur, t.Hauteur);
    return {Montre(s, TailleMontree(propre, cible)), propre};
}

ImageVoie ImageDepuisRvb(const uint8_t* pixels, int largeur, int hauteur, QSize cible, const RectangleZoom& recadrage)
{
    if (pixels == nullptr || largeur <= 0 || hauteur <= 0)
        return {};
    const qsizetype octetsLigne = static_cast<qsizetype>(largeur) * 3;
    Source s{pixels, largeur, hauteur, octetsLigne, QImage::Format_RGB888, false};
    if (!recadrage.Vide()) {
        s.pixels += recadrage.Y * octetsLigne + static_cast<qsizetype>(recadrage.X) * 3;
        s.largeur = recadrage.L;
        s.hauteur = recadrage.H;
    }
    const QSize propre(s.largeur, s.hauteur);
    return {Montre(s, TailleMontree(propre, cible)), propre};
}

namespace {

constexpr std::array<char, 4> MarquePanneau{'Z', 'R', 'P', 'N'};

struct EntetePanneauLue {
    QSize taille, propre;
};

// The header of a pane picture whose length matches its size; nothing for any other picture.
bool LitEntetePanneau(const uint8_t* image, int32_t longueur, EntetePanneauLue& lue)
{
    if (image == nullptr || longueur < EntetePanneau || std::memcmp(image, MarquePanneau.data(), 4) != 0)
        return false;
    std::array<int32_t, 4> champs{};
    std::memcpy(champs.data(), image + 4, sizeof champs);
    lue = {QSize(champs[0], champs[1]), QSize(champs[2], champs[3])};
    return !lue.propre.isEmpty() && LongueurImagePanneau(lue.taille) == longueur;
}

} // namespace

int32_t LongueurImagePanneau(QSize taille)
{
    if (taille.isEmpty() || taille.width() > 32767 || taille.height() > 32767)
        return 0;
    const int64_t longueur = EntetePanneau + int64_t{4} * taille.width() * taille.height();
    return longueur <= INT32_MAX ? static_cast<int32_t>(longueur) : 0;
}

void EcritEntetePanneau(uint8_t* image, QSize taille, QSize propre)
{
    const std::array<int32_t, 4> champs{taille.width(), taille.height(), propre.width(), propre.height()};
    std::memset(image, 0, EntetePanneau);
    std::memcpy(image, MarquePanneau.data(), 4);
    std::memcpy(image + 4, champs.data(), sizeof champs);
}

ImageVoie ImageDepuisRemise(const uint8_t* image, int32_t taille, QSize cible)
{
    EntetePanneauLue lue;
    if (!LitEntetePanneau(image, taille, lue))
        return ImageDepuisBmp(image, taille, cible);
    const QImage pixels(image + EntetePanneau, lue.taille.width(), lue.taille.height(), lue.taille.width() * 4,
                        QImage::Format_RGB32);
    const QSize montree = TailleMontree(lue.taille, cible);
    // A copy: the hand-over buffer goes back to the decode thread while the pane keeps its picture.
    return {montree == lue.taille ? pixels.copy() : pixels.scaled(montree, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
            lue.propre};
}
