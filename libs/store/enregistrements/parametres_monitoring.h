/*
 * Reaches each screen in place through a view on the record's own bytes, so writes through it
 * change this record and the view must not outlive it.
 */
#pragma once
// Monitoring record of "monitorings_v1.dat" (one record) holding up to 100 screens.
#include "libs/store/enregistrements/parametres_ecran.h"

struct ParametresMonitoring : zr8::Enregistrement<110931> {
    static constexpr std::size_t OffsetEcrans = 31;
    static constexpr std::size_t NbMaxEcrans = 100;

    ZR8_ENTIER(Id, 4)
    ZR8_ENTIER(NbEcrans, 8)
    ZR8_ENTIER(Reglage13, 13) // 5 to 300, default 10
    ZR8_ENTIER(Port19, 19)    // default 6000
    ZR8_ENTIER(Port23, 23)    // default 6666
    ZR8_ENTIER(Port27, 27)    // default 8001

    VueEcran Ecran(std::size_t s) { return VueEcran(octets() + offsetEcran(s)); }
    VueEcranConst Ecran(std::size_t s) const { return VueEcranConst(octets() + offsetEcran(s)); }
    uint8_t* OctetsEcrans() { return octets() + OffsetEcrans; }

private:
    static std::size_t offsetEcran(std::size_t s)
    {
        // The limit is the capacity, not NbEcrans: screens beyond the stored count can be reached
        // too.
        if (s >= NbMaxEcrans)
            zr8::horsLimitesEnregistrement(s, 1, NbMaxEcrans);
        // Screen 99 starts at 31 + 99 * 1059 = 104872 and ends at 105931, inside the record.
        return OffsetEcrans + s * 1059;
    }
};
ZR8_TAILLE_ENREGISTREMENT(ParametresMonitoring, 110931);
