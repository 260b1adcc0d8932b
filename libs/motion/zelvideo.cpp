/*
 * Routes calls on numbered channels to their detectors and turns the outcome into return codes and
 * plain output arrays. A channel must be initialised before it accepts pictures, and a reset
 * empties it again. Both image entry points go through one shared routine, which holds the
 * channel's lock from the check for a detector until the count and centres are written. Each
 * channel has its own lock, so a long analysis on one does not hold up another.
 */
#include "libs/motion/zelvideo.h"

#include <array>
#include <memory>
#include <mutex>
#include <new>

#include "libs/motion/canal_detection.h"

namespace {

using zr8::motion::CanalDetection;
using zr8::motion::Detection;
using zr8::motion::TailleEntete;

constexpr int64_t PixelsMax = 2560 * 2048;

// A channel slot: its lock keeps an initialisation or a reset from another thread out of a
// running analysis.
struct Canal {
    std::mutex verrou;
    std::unique_ptr<CanalDetection> detecteur;
};

std::array<Canal, ZELVIDEO_NbCanaux>& Canaux()
{
    // Built once on first use, even when threads race to get here; the array never moves, so the
    // pointers TrouveCanal returns stay valid without a lock.
    static std::array<Canal, ZELVIDEO_NbCanaux> canaux;
    return canaux;
}

Canal* TrouveCanal(int32_t canal)
{
    if (canal < 0 || canal >= ZELVIDEO_NbCanaux)
        return nullptr;
    return &Canaux()[static_cast<std::size_t>(canal)];
}

// The common part of both analyses: checks, then analyses and writes count and centres.
int32_t Analyse(int32_t canal, int32_t sensibilite, uint8_t* image, int32_t longueur, int32_t* nombre, int32_t* x,
                int32_t* y, uint8_t drapeau, int32_t seuil, Detection& d)
{
    Canal* c = TrouveCanal(canal);
    if (!c)
        return -1;
    std::lock_guard verrou(c->verrou);
    if (!c->detecteur)
        return -1;
    // Checked under the lock, because an initialisation could otherwise change the picture size
    // between this test and the analysis.
    if (!image || !nombre || !x || !y || longueur != c->detecteur->LongueurImage())
        return -2;
    d = c->detecteur->Analyse(image + TailleEntete, sensibilite, drapeau != 0, seuil);
    *nombre = d.nombre;
    for (int k = 0; k < ZELVIDEO_NbBlobsMax; ++k) {
        x[k] = k < d.nombre ? d.blobs[static_cast<std::size_t>(k)].x : 0;
        y[k] = k < d.nombre ? d.blobs[static_cast<std::size_t>(k)].y : 0;
    }
    return 0;
}

} // namespace

int32_t ZELVIDEO_InitVideo(int32_t canal, int32_t hauteur, int32_t largeur)
{
    Canal* c = TrouveCanal(canal);
    if (!c)
        return -1;
    // The product is taken in 64 bits, since 65536 x 65536 would overflow 32 and could slip under
    // the limit.
    if (hauteur <= 0 || largeur <= 0 || static_cast<int64_t>(hauteur) * largeur > PixelsMax)
        return -2;
    std::unique_ptr<CanalDetection> detecteur;
    try {
        // Built before the lock is taken, so allocation does not hold up a running analysis and a
        // failure leaves the previous detector in place.
        detecteur = std::make_unique<CanalDetection>(hauteur, largeur);
    } catch (const std::bad_alloc&) {
        return -3;
    }
    std::lock_guard verrou(c->verrou);
    detecteur.swap(c->detecteur); // the previous state is freed once the lock is released
    return 0;
}

int32_t ZELVIDEO_ResetVideo(int32_t canal)
{
    Canal* c = TrouveCanal(canal);
    if (!c)
        return -1;
    // Declared before the guard because locals are destroyed in reverse order.
    std::unique_ptr<CanalDetection> ancien;
    std::lock_guard verrou(c->verrou);
    ancien.swap(c->detecteur); // freed once the lock is released
    return 0;
}

int32_t ZELVIDEO_NouvelleImage(int32_t canal, int32_t sensibilite, uint8_t* image, int32_t longueur, int32_t* nombre,
                               int32_t* x, int32_t* y, uint8_t drapeau, int32_t seuil, void* /*resultat*/)
{
    Detection d;
    return Analyse(canal, sensibilite, image, longueur, nombre, x, y, drapeau, seuil, d);
}

int32_t ZELVIDEO_NouvelleImage_PLUS(int32_t canal, int32_t sensibilite, uint8_t* image, int32_t longueur,
                                    int32_t* nombre, int32_t* x, int32_t* y, uint8_t drapeau, int32_t seuil,
                                    void* /*resultat*/, double* directions, int32_t* largeurs, int32_t* hauteurs)
{
    // Tested before the analysis, so a refused call does not replace the channel's reference
    // picture; this -2 also comes before a bad channel's -1.
    if (!directions || !largeurs || !hauteurs)
        return -2;
    Detection d;
    const int32_t resultat = Analyse(canal, sensibilite, image, longueur, nombre, x, y, drapeau, seuil, d);
    if (resultat != 0)
        return resultat;
    for (int k = 0; k < ZELVIDEO_NbBlobsMax; ++k) {
        const bool present = k < d.nombre;
        directions[k] = present ? d.blobs[static_cast<std::size_t>(k)].direction : 0.0;
        largeurs[k] = present ? d.blobs[static_cast<std::size_t>(k)].largeur : 0;
        hauteurs[k] = present ? d.blobs[static_cast<std::size_t>(k)].hauteur : 0;
    }
    return 0;
}
