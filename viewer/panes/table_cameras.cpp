/*
 * Looks a camera up by a linear scan that returns the first match, bounded by both the count and
 * the table's capacity.
 */
#include "viewer/panes/table_cameras.h"

#include <cstring>

#include "viewer/base/etat_visualisateur.h"

const FicheCamera* CameraDeCle(int32_t cle, const char* site)
{
    const bool multiSites = Visu().Mots.ModeMultiSites != 0;
    for (int j = 0; j < NombreCameras && j < MaxCameras; ++j) {
        const FicheCamera& c = TableCameras[static_cast<std::size_t>(j)];
        // One byte short of the field, so a longer site name still matches by its prefix.
        if (c.CleCamera == cle && (!multiSites || std::strncmp(c.NomSite, site, sizeof c.NomSite - 1) == 0))
            return &c;
    }
    return nullptr;
}
