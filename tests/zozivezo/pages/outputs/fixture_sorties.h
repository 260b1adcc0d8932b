#pragma once
// Devices for the output dialogs and the scheduled-output page, by table index, id and counts.
#include <algorithm>

#include "libs/store/tables/tables_parametres.h"

namespace zr8::test {

inline void PosePeripheriqueES(int index, int32_t id, const char* libelle, int32_t entrees, int32_t sorties,
                               const char* adresse = "", int32_t modele = 0)
{
    ParametresPeripherique& p = Tables().ParametresPeripheriques[std::size_t(index)];
    p.FixeId(id);
    p.FixeLibelle(libelle);
    p.FixeNbEntrees(entrees);
    p.FixeNbSorties(sorties);
    p.FixeAdresseIp(adresse);
    p.FixeTypePeripherique(modele);
    Tables().NbPeripheriques = std::max(Tables().NbPeripheriques, index + 1);
}

} // namespace zr8::test
