#pragma once
// Records for the checks' tests: every byte set to a pattern (so that a byte changed by mistake
// shows), then brought in range by one pass of the record's check.
#include <cstring>
#include <string>
#include <vector>

#include "libs/store/corrections/corrections.h"
#include "libs/store/enregistrements/octets.h"

namespace fixtures {

const std::string AdresseLocale = "192.168.1.20";

template <class R> R motif()
{
    R r;
    for (std::size_t i = 0; i < R::Taille; ++i)
        r.octets()[i] = uint8_t(0x41 + i % 23);
    return r;
}

inline bool corrige(ParametresEnregistreur& r) { return CorrigeEnregistreur(r, 0, AdresseLocale); }
inline bool corrige(ParametresCamera& r) { return CorrigeCamera(r); }
inline bool corrige(ParametresTransmetteur& r) { return CorrigeTransmetteur(r); }
inline bool corrige(ParametresAlarme& r) { return CorrigeAlarme(r); }
inline bool corrige(ParametresMonitoring& r) { return CorrigeMonitoring(r, 0); }
inline bool corrige(ParametresDestinataire& r) { return CorrigeDestinataire(r); }
inline bool corrige(ParametresPeripherique& r) { return CorrigePeripherique(r); }

// A record whose every field is in range.
template <class R> R valide()
{
    R r = motif<R>();
    corrige(r);
    return r;
}

// Offsets of the bytes that differ.
template <class R> std::vector<std::size_t> octetsChanges(const R& a, const R& b)
{
    std::vector<std::size_t> changes;
    for (std::size_t i = 0; i < R::Taille; ++i)
        if (a.octets()[i] != b.octets()[i])
            changes.push_back(i);
    return changes;
}

template <class R> int32_t entier(const R& r, std::size_t offset) { return zr8::lisEntier32(r.octets() + offset); }
template <class R> void fixeEntier(R& r, std::size_t offset, int32_t v) { zr8::ecritEntier32(r.octets() + offset, v); }

} // namespace fixtures
