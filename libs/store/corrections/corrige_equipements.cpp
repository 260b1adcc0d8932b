// Checks of the monitoring record and of the I/O devices.
#include "libs/store/corrections/corrections.h"
#include "libs/store/corrections/regles.h"
#include "libs/store/tables/operations_tables.h"

using namespace corrections;

bool CorrigeMonitoring(ParametresMonitoring& r, int32_t idMaxMonitorings)
{
    using R = ParametresMonitoring;
    bool c = false;
    if (r.Id() <= 0) {
        r.FixeId(idMaxMonitorings + 1);
        c = true;
    }
    c |= borne(r, R::ChampNbEcrans, 0, 0, int32_t(R::NbMaxEcrans));
    // Screens without an id get new ones, each above the ids given before; not a change.
    for (int32_t s = 0; s < r.NbEcrans(); ++s) {
        if (r.Ecran(std::size_t(s)).Id() <= 0)
            r.Ecran(std::size_t(s)).FixeId(zr8::idMaxEcrans(r) + 1);
    }
    c |= borne(r, R::ChampReglage13, 10, 5, 300);
    c |= port(r, R::ChampPort19, 6000);
    c |= port(r, R::ChampPort23, 6666);
    c |= port(r, R::ChampPort27, 8001);
    return c;
}

// Only a port of 0 is replaced; other values, negative ones included, stay.
bool CorrigePeripherique(ParametresPeripherique& r)
{
    return remplace(r, ParametresPeripherique::ChampPortHttp, 0, 80);
}
