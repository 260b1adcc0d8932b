/*
 * Holds the installed display and the slot sizes in atomics, so that threads can read them without
 * a lock.
 */
#include "viewer/panes/afficheur_voies.h"

#include <array>
#include <atomic>

#include "viewer/panes/etat_live.h"

namespace {

std::atomic<AfficheurVoies*> afficheur{nullptr};
std::array<std::atomic<int64_t>, NombreEmplacements> tailles{};

bool Emplacement(int e) { return e >= 0 && e < NombreEmplacements; }

} // namespace

void InstalleAfficheurVoies(AfficheurVoies* a) { afficheur = a; }
AfficheurVoies* AfficheurInstalle() { return afficheur.load(); }

void PoseTailleEmplacement(int emplacement, QSize taille)
{
    // Both dimensions share one 64-bit word, so a reader never mixes two sizes: 320 x 240 is
    // stored as 320 in the high half and 240 in the low. The unsigned cast keeps a negative height
    // from overwriting the width.
    if (Emplacement(emplacement))
        tailles[emplacement] = static_cast<int64_t>(taille.width()) << 32 | static_cast<uint32_t>(taille.height());
}

QSize TailleEmplacement(int emplacement)
{
    if (!Emplacement(emplacement))
        return {};
    const int64_t t = tailles[emplacement].load();
    return {static_cast<int>(t >> 32), static_cast<int>(t & 0xffffffff)};
}

bool AffichageLie(int emplacement)
{
    return FenetrePrete.load() != 0 && Emplacement(emplacement) && AfficheurInstalle() != nullptr;
}
