/*
 * Moves camera ids between a record's list and the working copy, dropping those that name no
 * existing camera. Reading and writing both pack the ids, while CamerasModifiees compares place by
 * place.
 */
#include "zozivezo/pages/cameras/liste_cameras_travail.h"

#include <algorithm>

#include "libs/store/tables/recherche.h"

namespace {

bool cameraExiste(int32_t id) { return id > 0 && ChercheCamera(id) >= 0; }

} // namespace

ListeCamerasTravail CamerasExistantes(const zr8::ListeEnregistrementConst& liste)
{
    ListeCamerasTravail travail{};
    std::size_t n = 0;
    for (std::size_t k = 0; k < std::min(liste.capacite(), NbCamerasListe); ++k)
        if (const int32_t id = liste.entier(k); cameraExiste(id))
            travail[n++] = id;
    return travail;
}

// Order counts, and so does a camera that no longer exists: stored 7, 9, 4 loads as 7, 4, 0 when 9
// is gone, which already differs.
bool CamerasModifiees(const zr8::ListeEnregistrementConst& liste, const ListeCamerasTravail& travail)
{
    for (std::size_t k = 0; k < std::min(liste.capacite(), NbCamerasListe); ++k)
        if (liste.entier(k) != travail[k])
            return true;
    return false;
}

ListeCamerasTravail EcritCameras(zr8::ListeEnregistrement liste, const ListeCamerasTravail& travail, int nbLignes)
{
    const std::size_t nb = std::min(liste.capacite(), NbCamerasListe);
    // Clearing first leaves no old id behind a shorter list: 7, 0, 4 over three rows is stored as
    // 7, 4, 0 with a count of 2.
    for (std::size_t k = 0; k < nb; ++k)
        liste.fixeEntier(k, 0, 0);
    std::size_t ecrites = 0;
    for (int r = 0; r < std::min(nbLignes, int(nb)); ++r)
        if (const int32_t id = travail[std::size_t(r)]; cameraExiste(id))
            liste.fixeEntier(ecrites++, 0, id);
    liste.fixeCompte(int32_t(ecrites));
    ListeCamerasTravail stockees{};
    for (std::size_t k = 0; k < nb; ++k)
        stockees[k] = liste.entier(k);
    return stockees;
}
