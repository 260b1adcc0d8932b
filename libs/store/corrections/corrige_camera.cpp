/*
 * Brings the fields of one camera record back within their limits, through the shared rules borne,
 * port and remplace. Two corrections depend on another field: the trigger device's address goes
 * when its id is 0, and the regions go when detection by region is off. Each step adds to one
 * flag, so the caller learns of a change wherever it happened.
 */
#include "libs/store/corrections/corrections.h"
#include "libs/store/corrections/regles.h"

using namespace corrections;

namespace {

// With detection by region off, every region is switched off and emptied.
bool videRegions(ParametresCamera& r)
{
    if (r.DetectionParRegion() != 0)
        return false;
    bool c = false;
    for (std::size_t k = 0; k < ParametresCamera::NbRegions; ++k) {
        if (r.RegionsActives(k) != 0) {
            // Written only when the region is active, so a record already switched off is not
            // reported as changed.
            r.FixeRegionsActives(k, 0);
            c = true;
        }
        // The point count decides: coordinates left behind a count of 0 are neither erased nor
        // reported.
        if (r.NbPointsRegions(k) > 0) {
            r.FixeNbPointsRegions(k, 0);
            for (std::size_t j = 0; j < ParametresCamera::NbPointsMaxRegion; ++j)
                r.FixePointRegion(k, j, 0, 0);
            c = true;
        }
    }
    return c;
}

} // namespace

bool CorrigeCamera(ParametresCamera& r)
{
    using R = ParametresCamera;
    bool c = false;
    c |= port(r, R::ChampPortHttp, 80);
    c |= port(r, R::ChampPortRtsp, 554);
    c |= port(r, R::ChampPortRtspUnicast, 10000);
    c |= borne(r, R::ChampNbJoursStockage, 1, 1, 90);
    c |= borne(r, R::ChampSensibiliteMouvement, 1, 1, SansMaximum);
    c |= borne(r, R::ChampSeuilMouvement, 1, 1, 100);
    c |= borne(r, R::ChampSensibiliteObjets, 1, 1, SansMaximum);
    c |= borne(r, R::ChampApparitionObjets, 1, 1, SansMaximum);
    c |= borne(r, R::ChampDisparitionObjets, 1, 1, SansMaximum);
    c |= borne(r, R::ChampSensibiliteComptage, 1, 1, SansMaximum);
    c |= borne(r, R::ChampSeuilComptage, 1, 1, SansMaximum);
    c |= borne(r, R::ChampZoomSuivi, 1, 1, 20);
    c |= borne(r, R::ChampDureeSuivi, 1, 1, 60);
    c |= borne(r, R::ChampDureeAlarmePlanning, 1, 1, SansMaximum);
    c |= borne(r, R::ChampCadenceAlarmePlanning, 1, 1, SansMaximum);
    c |= remplace(r, R::ChampEntreePeripheriqueDeclencheur, uint8_t(0), uint8_t(1));
    // The test for a non-empty address keeps the record from counting as changed at every load.
    if (r.IdPeripheriqueDeclencheur() == 0 && !r.AdressePeripheriqueDeclencheur().empty()) {
        r.FixeAdressePeripheriqueDeclencheur("");
        c = true;
    }
    c |= videRegions(r);
    // Here the default differs from the minimum: 0 becomes 20, but 5 stays 5.
    c |= borne(r, R::ChampCadenceFixe, 20, 1, SansMaximum);
    return c;
}
