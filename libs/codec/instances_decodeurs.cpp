#include "libs/codec/instances_decodeurs.h"

InstancesDecodeurs::Emplacement* InstancesDecodeurs::Trouve(int32_t instance)
{
    if (instance < 0 || instance >= NbInstancesDecodeur)
        return nullptr;
    return &emplacements_[static_cast<std::size_t>(instance)];
}

bool InstancesDecodeurs::Ouvre(int32_t instance)
{
    Emplacement* e = Trouve(instance);
    if (!e)
        return false;
    auto decodeur = std::make_unique<DecodeurVideo>(codec_);
    const bool ouvert = decodeur->Ouvert();
    std::lock_guard verrou(e->verrou);
    e->decodeur = ouvert ? std::move(decodeur) : nullptr;
    return ouvert;
}

void InstancesDecodeurs::Ferme(int32_t instance)
{
    Emplacement* e = Trouve(instance);
    if (!e)
        return;
    std::unique_ptr<DecodeurVideo> ancien;
    std::lock_guard verrou(e->verrou);
    ancien = std::move(e->decodeur);
}

ResultatDecodage InstancesDecodeurs::Decode(int32_t instance, const uint8_t* donnees, int32_t longueur,
                                            uint8_t* image, bool convertir, bool entiere)
{
    Emplacement* e = Trouve(instance);
    if (!e)
        return {};
    std::lock_guard verrou(e->verrou);
    if (!e->decodeur)
        return {};
    return e->decodeur->Decode(donnees, longueur, image, convertir, entiere);
}

bool InstancesDecodeurs::ConvertitImage(int32_t instance, int32_t largeur, int32_t hauteur, uint8_t* pixels,
                                        int32_t pas)
{
    Emplacement* e = Trouve(instance);
    if (!e)
        return false;
    std::lock_guard verrou(e->verrou);
    return e->decodeur && e->decodeur->ConvertitImage(largeur, hauteur, pixels, pas);
}
