#include "libs/motion/canal_detection.h"

#include <cmath>
#include <numbers>

#include "libs/motion/reglages_detection.h"
#include "libs/motion/vue_detecteur.h"

namespace zr8::motion {

namespace {

int32_t Moyenne(int64_t somme, int64_t aire)
{
    return static_cast<int32_t>((somme + aire / 2) / aire);
}

} // namespace

CanalDetection::CanalDetection(int hauteur, int largeur)
    : hauteur_(hauteur), largeur_(largeur),
      gris_(static_cast<std::size_t>(hauteur) * static_cast<std::size_t>(largeur))
{
    masque_.Dimensionne(hauteur, largeur);
    travail_.Dimensionne(hauteur, largeur);
    octetsLigne_.resize(static_cast<std::size_t>(masque_.mots()) * 64 * 2);
    composantes_.Dimensionne(hauteur, largeur);
}

int64_t CanalDetection::LongueurImage() const
{
    return TailleEntete + static_cast<int64_t>(hauteur_) * largeur_ * 3;
}

Detection CanalDetection::Analyse(uint8_t* pixels, int32_t sensibilite, bool vue, int32_t seuil)
{
    CalculeChangements(pixels, SeuilGris(sensibilite), gris_.data(), octetsLigne_.data(), masque_);
    if (premiere_) {
        masque_.Efface(); // nothing to compare the first picture with
        premiere_ = false;
    }
    Ouvre(masque_, travail_);
    if (vue)
        AppliqueVue(pixels, masque_);
    Detection d;
    ChoisitBlobs(composantes_.Etiquette(masque_), AireMinimale(seuil), d);
    OrienteBlobs(d);
    precedente_ = d;
    return d;
}

// The largest regions of at least aireMin pixels, largest first; equal areas keep the order
// in which the regions were found.
void CanalDetection::ChoisitBlobs(int nbComposantes, int64_t aireMin, Detection& d) const
{
    std::array<int, NbBlobsMax> choisies{};
    int n = 0;
    for (int i = 0; i < nbComposantes; ++i) {
        const int64_t aire = composantes_[i].aire;
        if (aire < aireMin || (n == NbBlobsMax && aire <= composantes_[choisies[n - 1]].aire))
            continue;
        int place = n < NbBlobsMax ? n++ : n - 1;
        while (place > 0 && composantes_[choisies[place - 1]].aire < aire) {
            choisies[place] = choisies[place - 1];
            --place;
        }
        choisies[place] = i;
    }
    d.nombre = n;
    for (int k = 0; k < n; ++k) {
        const Composante& c = composantes_[choisies[k]];
        d.blobs[k] = {Moyenne(c.sommeX, c.aire), Moyenne(c.sommeY, c.aire), c.xMax - c.xMin + 1, c.yMax - c.yMin + 1, 0.0};
    }
}

// Each blob's direction from the nearest blob of the previous picture (the earlier one on a
// tie), in degrees with y down; 0 when the previous picture had none.
void CanalDetection::OrienteBlobs(Detection& d) const
{
    for (int k = 0; k < d.nombre; ++k) {
        Blob& b = d.blobs[k];
        int64_t meilleure = INT64_MAX;
        for (int p = 0; p < precedente_.nombre; ++p) {
            const Blob& a = precedente_.blobs[p];
            const int64_t dx = b.x - a.x;
            const int64_t dy = b.y - a.y;
            if (dx * dx + dy * dy < meilleure) {
                meilleure = dx * dx + dy * dy;
                b.direction = std::atan2(static_cast<double>(dy), static_cast<double>(dx)) * 180.0 / std::numbers::pi;
            }
        }
    }
}

} // namespace zr8::motion
