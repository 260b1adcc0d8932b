#pragma once
// The working copy of a record's camera list, as the cash register, known plate,
// access-control, measurement and face pages edit it: 10 camera ids, entry r - 1 belonging to
// row r of the page's camera grid. The record keeps the ids packed from its first entry, with
// their count.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "libs/store/enregistrements/liste.h"

inline constexpr std::size_t NbCamerasListe = 10;
using ListeCamerasTravail = std::array<int32_t, NbCamerasListe>;

// The record's ids that name an existing camera, in entry order, packed from entry 0.
ListeCamerasTravail CamerasExistantes(const zr8::ListeEnregistrementConst& liste);

// True when one of the 10 stored entries differs from the working entry at its place.
bool CamerasModifiees(const zr8::ListeEnregistrementConst& liste, const ListeCamerasTravail& travail);

// The working entries of the first `nbLignes` rows that are above 0 and name an existing camera,
// written packed into the record with their count; the other entries become 0. Gives the 10
// stored entries back (the page's new working copy).
ListeCamerasTravail EcritCameras(zr8::ListeEnregistrement liste, const ListeCamerasTravail& travail, int nbLignes);

// The number of records of `table` but the one at `sauf` whose 10 stored entries hold camera
// `id`; the count stops once it passes `plafond`.
template <class T> int CompteListesAvecCamera(std::span<const T> table, int32_t sauf, int32_t id, int plafond)
{
    int n = 0;
    for (std::size_t j = 0; j < table.size() && n <= plafond; ++j) {
        if (int32_t(j) == sauf)
            continue;
        const auto liste = table[j].ListeCameras();
        for (std::size_t k = 0; k < liste.capacite(); ++k)
            if (liste.entier(k) == id) {
                ++n;
                break;
            }
    }
    return n;
}
