/*
 * Keeps one process-wide monitor table, which EnumereEcrans refills and logs in the same pass.
 */
#include "viewer/base/ecrans.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

TableEcrans& Ecrans()
{
    static TableEcrans table;
    return table;
}

void EnumereEcrans(const std::vector<RectangleEcran>& moniteurs, const std::filesystem::path& base)
{
    TableEcrans& table = Ecrans();
    std::ofstream log(base / "ecrans.log", std::ios::binary | std::ios::trunc);
    // Six monitors give 4. On a later call with fewer monitors, entries past NbEcrans keep their
    // old rectangles, so readers must stop at NbEcrans.
    table.NbEcrans = static_cast<int32_t>(std::min<std::size_t>(moniteurs.size(), NombreMaxEcrans));
    char ligne[96];
    // The literal is split because the "c" of "crans" is a hex digit and would be read as part of
    // the \xA9 escape.
    std::snprintf(ligne, sizeof ligne, "%d \xC3\xA9" "crans\r\n", table.NbEcrans); // UTF-8 for people
    log << ligne;
    for (int32_t i = 0; i < table.NbEcrans; ++i) {
        RectangleEcran e = moniteurs[i];
        e.Gauche = std::abs(e.Gauche);
        table.Ecrans[i] = e;
        std::snprintf(ligne, sizeof ligne, "%d %d %d %d\r\n", e.Haut, e.Gauche, e.Largeur, e.Hauteur);
        log << ligne;
    }
}
