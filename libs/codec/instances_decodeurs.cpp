/*
 * Keeps a fixed table of decoders reached by number. Calls that use an open decoder go through
 * Sur, which holds the slot's mutex until the call returns, so Ouvre and Ferme cannot destroy a
 * decoder in the middle of its work. Calls on one instance therefore wait for each other, while
 * other instances go on.
 */
#include "libs/codec/instances_decodeurs.h"

// Needs no lock: the array never moves its slots, so the pointer lasts as long as this object.
// Only the slot's decodeur needs the mutex.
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
    // Created before the lock is taken, so that a slow opening does not hold up calls on the
    // decoder still in place.
    auto decodeur = std::make_unique<DecodeurVideo>(codec_);
    const bool ouvert = decodeur->Ouvert();
    std::lock_guard verrou(e->verrou);
    // A failed opening also drops the previous decoder: the instance is then closed.
    e->decodeur = ouvert ? std::move(decodeur) : nullptr;
    return ouvert;
}

void InstancesDecodeurs::Ferme(int32_t instance)
{
    Emplacement* e = Trouve(instance);
    if (!e)
        return;
    // Declared before the lock, hence destroyed after it is released: the decoder's teardown does
    // not keep other callers waiting.
    std::unique_ptr<DecodeurVideo> ancien;
    std::lock_guard verrou(e->verrou);
    ancien = std::move(e->decodeur);
}

template <typename R, typename F>
R InstancesDecodeurs::Sur(int32_t instance, R sans, F f)
{
    Emplacement* e = Trouve(instance);
    if (!e)
        return sans;
    std::lock_guard verrou(e->verrou);
    // f must not call back into the same instance, as std::mutex cannot be locked twice by one
    // thread.
    return e->decodeur ? f(*e->decodeur) : sans;
}

ResultatDecodage InstancesDecodeurs::Decode(int32_t instance, const uint8_t* donnees, int32_t longueur,
                                            uint8_t* image, bool convertir, bool entiere)
{
    return Sur(instance, ResultatDecodage{},
               [&](DecodeurVideo& d) { return d.Decode(donnees, longueur, image, convertir, entiere); });
}

ResultatDecodage InstancesDecodeurs::Vide(int32_t instance, uint8_t* image, bool convertir)
{
    return Sur(instance, ResultatDecodage{}, [&](DecodeurVideo& d) { return d.Vide(image, convertir); });
}

bool InstancesDecodeurs::ConvertitImage(int32_t instance, int32_t largeur, int32_t hauteur, uint8_t* pixels,
                                        int32_t pas)
{
    return Sur(instance, false,
               [&](DecodeurVideo& d) { return d.ConvertitImage(largeur, hauteur, pixels, pas); });
}

std::shared_ptr<const ImageGardee> InstancesDecodeurs::GardeImage(int32_t instance)
{
    return Sur(instance, std::shared_ptr<const ImageGardee>{}, [](DecodeurVideo& d) { return d.GardeImage(); });
}
