#include "viewer/panes/tampons_remise.h"

#include "viewer/panes/table_voies.h"

void TamponsRemise::Alloue()
{
    for (auto& tampon : tampons_)
        if (!tampon)
            tampon.reset(new uint8_t[static_cast<std::size_t>(taille_)]);
}

uint8_t* TamponsRemise::Libre(const FicheVoie& f) const
{
    const uint8_t* attente = f.ImageVisuPrete != 0 ? f.ImageVisu : nullptr;
    for (const auto& tampon : tampons_)
        if (tampon && tampon.get() != f.ImageVisuTenue && tampon.get() != attente)
            return tampon.get();
    return nullptr;
}

void TamponsRemise::Libere(const uint8_t* tenue)
{
    for (auto& tampon : tampons_)
        if (tampon.get() != tenue)
            tampon.reset();
}
