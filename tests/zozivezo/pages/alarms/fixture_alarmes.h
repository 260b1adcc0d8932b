#pragma once
// Tables for the recipients and alarm-rule pages: cameras CAM1.. with ids from 10, the first
// ones on channels of recorder 1; devices with their input and output counts; recipients;
// screens of the first monitoring record.
#include <string>
#include <vector>

#include "libs/store/tables/tables_parametres.h"

namespace zr8::test {

// `nb` cameras, of which the first `surVoie` sit on channels 1.. of recorder 1.
inline void PoseCamerasAlarmes(int nb, int surVoie)
{
    TablesParametres& t = Tables();
    for (int i = 0; i < nb; ++i) {
        ParametresCamera& c = t.ParametresCameras[std::size_t(i)];
        c.FixeId(10 + i);
        c.FixeLibelle("CAM" + std::to_string(i + 1));
    }
    t.NbCameras = nb;
    ParametresEnregistreur& e = t.ParametresEnregistreurs[0];
    e.FixeId(1);
    e.FixeNbVoies(120);
    for (int v = 0; v < 120; ++v)
        e.FixeCamerasVoies(std::size_t(v), v < surVoie ? 10 + v : 0);
    t.NbEnregistreurs = 1;
}

inline void PosePeripherique(int index, int32_t id, const char* libelle, int32_t entrees, int32_t sorties)
{
    ParametresPeripherique& p = Tables().ParametresPeripheriques[std::size_t(index)];
    p.FixeId(id);
    p.FixeLibelle(libelle);
    p.FixeNbEntrees(entrees);
    p.FixeNbSorties(sorties);
    Tables().NbPeripheriques = std::max(Tables().NbPeripheriques, index + 1);
}

inline void PoseDestinataire(int index, int32_t id, const char* libelle)
{
    ParametresDestinataire& d = Tables().ParametresDestinataires[std::size_t(index)];
    d.FixeId(id);
    d.FixeLibelle(libelle);
    d.FixePortNotification(1); // as the store's load check leaves them
    d.FixeDureeImpulsionSortie(2);
    d.FixeDureePreset(5);
    Tables().NbDestinataires = std::max(Tables().NbDestinataires, index + 1);
}

inline void PoseEcrans(std::vector<std::pair<const char*, int32_t>> ecrans)
{
    ParametresMonitoring& m = Tables().ParametresMonitorings[0];
    m.FixeId(1);
    for (std::size_t s = 0; s < ecrans.size(); ++s) {
        m.Ecran(s).FixeLibelle(ecrans[s].first);
        m.Ecran(s).FixeId(ecrans[s].second);
    }
    m.FixeNbEcrans(int32_t(ecrans.size()));
    Tables().NbMonitorings = 1;
}

} // namespace zr8::test
