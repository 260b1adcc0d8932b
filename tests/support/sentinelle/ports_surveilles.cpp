/*
 * Builds the list of ports to watch, each once and in ascending order, with a label saying what
 * uses it. The recorder's ports are asked of a record prepared here; the others come from named
 * constants.
 */
#include "support/sentinelle/ports_surveilles.h"

#include <algorithm>

#include "libs/store/corrections/corrections.h"
#include "libs/store/enregistrements/parametres_enregistreur.h"
#include "libs/store/sites.h"
#include "services/recorder/configuration_demo.h"
#include "zozivezo/analysis/passes_detection.h"

namespace zr8::test {

std::vector<PortSurveille> PortsSurveilles()
{
    // The record starts zeroed and must go through the correction before its ports are read below.
    ParametresEnregistreur r{};
    CorrigeEnregistreur(r, 0, "127.0.0.1");
    std::vector<PortSurveille> ports = {
        {uint16_t(r.PortAlarmeConfiguration()), "reload (settings program -> recorder, viewer)"},
        {uint16_t(r.PortRedistributionVideo()), "recorder (viewer)"},
        {uint16_t(r.PortAlarmeMonitoring()), "dispatcher"},
        {uint16_t(r.PortGestionAlarmes()), "alarm management"},
        {uint16_t(r.PortAlarmeCamera()), "camera alarms"},
        {uint16_t(r.PortDetectionSimplifiee()), "motion-vector program"},
        {uint16_t(r.PortCaisseLeo()), "cash register"},
        {uint16_t(r.PortCaisseOmc()), "cash register"},
        {uint16_t(r.PortCaisseStrator()), "cash register"},
        {uint16_t(r.PortControleAcces()), "access control"},
        {uint16_t(r.PortMesures()), "measurements"},
        {uint16_t(r.PortRecoFaces()), "face recognition"},
        {uint16_t(r.PortCapteurs()), "sensors"},
        {uint16_t(PortServeurGeneralParDefaut), "general server (multi-site)"},
        {uint16_t(PortWiegandDemo), "Wiegand frames (demo plate camera)"},
        {uint16_t(PortHttpCamerasDemo), "demo cameras (settings preview)"},
        {uint16_t(PortEtatAnalyse), "analysis state"},
    };
    // unique removes only neighbours, so the sort must first bring equal ports together: 9, 5, 9
    // becomes 5, 9, 9, then 5, 9. The sort is not stable, so which label a shared port keeps is
    // not fixed.
    std::sort(ports.begin(), ports.end(), [](const auto& a, const auto& b) { return a.port < b.port; });
    ports.erase(std::unique(ports.begin(), ports.end(), [](const auto& a, const auto& b) { return a.port == b.port; }),
                ports.end());
    return ports;
}

} // namespace zr8::test
