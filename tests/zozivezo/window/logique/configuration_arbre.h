#pragma once
// A small configuration in Tables() for the tree tests.
#include "libs/store/langue.h"
#include "libs/store/tables/tables_parametres.h"

namespace zr8::test {

// Camera ids 5 (fixed) and 7 (PTZ), a user "0", one recorder, one monitoring record (id 3)
// with screen 12, one plate; labels 1 to 400 read "L<n>".
inline void ConfigurationArbre()
{
    VideTables();
    for (int n = 1; n <= NbLibellesLangue; ++n)
        Langue().LibellesLangue[size_t(n - 1)] = "L" + std::to_string(n);
    TablesParametres& t = Tables();
    t.ParametresCameras[0].FixeId(5);
    t.ParametresCameras[0].FixeLibelle("ENTREE");
    t.ParametresCameras[0].FixeAdresse("127.0.0.1");
    t.ParametresCameras[0].FixePortHttp(80);
    t.ParametresCameras[1].FixeId(7);
    t.ParametresCameras[1].FixeLibelle("PARKING");
    t.ParametresCameras[1].FixePilotable(1);
    t.ParametresCameras[1].FixeAdresse("127.0.0.2");
    t.ParametresCameras[1].FixePortHttp(8080);
    t.NbCameras = 2;
    t.ParametresUtilisateurs[0].FixeId(1);
    t.ParametresUtilisateurs[0].FixeLogin("0");
    t.NbUtilisateurs = 1;
    t.ParametresEnregistreurs[0].FixeId(1);
    t.ParametresEnregistreurs[0].FixeLibelle("ZR8");
    t.NbEnregistreurs = 1;
    ParametresMonitoring& m = t.ParametresMonitorings[0];
    m.FixeId(3);
    m.FixeNbEcrans(1);
    m.Ecran(0).FixeLibelle("MUR");
    m.Ecran(0).FixeId(12);
    m.Ecran(0).fixeEntierA(31, 2); // layout code
    t.NbMonitorings = 1;
    t.ParametresPlaques[0].FixeId(1);
    t.ParametresPlaques[0].FixePlaque("AB123CD");
    t.NbPlaques = 1;
}

} // namespace zr8::test
