/*
 * Turns a camera's parameter record into the entry that the panes use. RemplitCamera sets the
 * number, keys, site and recorder, then hands over to RemplitProprietesCamera for what depends on
 * the camera, the admission and the site's data files. The latter can also be called alone, and
 * then leaves the number, keys and recorder as they were.
 */
#include "viewer/panes/bdd/remplit_camera.h"

#include <cstring>

#include "viewer/panes/bdd/liens_camera.h"
#include "viewer/base/texte_borne.h"

namespace {

template <class Champ>
bool UnOctetPose(const ParametresCamera& camera, Champ champ)
{
    // Stops at the first value that is not zero; a field of no values counts as unset.
    for (std::size_t i = 0; i < champ.nombre; ++i)
        if (camera.lit(champ, i) != 0)
            return true;
    return false;
}

} // namespace

bool PlanningCameraDefini(const ParametresCamera& camera)
{
    return UnOctetPose(camera, ParametresCamera::ChampPlanningEnregistrement);
}

FicheCamera FicheCameraVide()
{
    FicheCamera fiche;
    fiche.CleCamera = fiche.CleGlobale = 0;
    return fiche;
}

void RemplitProprietesCamera(FicheCamera& f, const ParametresCamera& r, const Admission& a, const FichiersSite& site,
                             PresencesLiens& presences)
{
    CopieTexte(f.NomCamera, r.Libelle(), 20);
    // A site file that did not open is passed on as null, which keeps it distinct from a file that
    // opened with no records. The same holds for the three searches below.
    ChercheCaissesCamera(r.Id(), f.LiensCaisses, site.Caisses ? &*site.Caisses : nullptr, f.CodeCaisseOmc, presences);
    ChercheAccesCamera(r.Id(), f.LiensAcces, site.Acces ? &*site.Acces : nullptr, presences);
    ChercheMesuresCamera(r.Id(), f.MesuresLiees, site.Mesures ? &*site.Mesures : nullptr, presences);
    ChercheRecoFacesCamera(r.Id(), f.RecoFacesLiees, site.RecoFaces ? &*site.RecoFaces : nullptr, presences);
    f.LecturePlaques = UnOctetPose(r, ParametresCamera::ChampPlanningPlaques);
    const int32_t zones[6] = {r.ZonePlaquesX(), r.ZonePlaquesY(), r.ZonePlaquesTailleX(), r.ZonePlaquesTailleY(),
                              r.LargeurImagePlaques(), r.HauteurImagePlaques()};
    // Copies six int32_t, 24 bytes, so ZonePlaques must hold at least that much, in the order of
    // the array above.
    std::memcpy(f.ZonePlaques, zones, sizeof zones);
    // The admission can only take the right away: when it grants it, the camera must still be able
    // to move. Sound follows the same rule.
    f.PtzAutorise = (!a.Libre && !a.Ptz) ? 0 : (r.Pilotable() || r.Tourelle());
    f.SonAutorise = (!a.Libre && !a.Son) ? 0 : (r.Audio() || r.AudioLocal());
    f.CodecDirect = r.Compression();
    // Live and recorded codecs differ in one case: Compression 1 with EncodageVolee gives
    // CodecDirect 1 but CodecEnregistre 0.
    f.CodecEnregistre = (r.Compression() == 1 && r.EncodageVolee()) ? 0 : r.Compression();
    f.EnregistreEnMpeg4 = r.EncodageVolee();
    f.FluxJpeg = r.DoubleFlux();
    f.ImagesRapides = r.UltraRapide();
    f.AlarmeMaintenue = r.AlarmeTcpMaintenue();
    f.EnregistrementReduit = r.FluxReduitStocke();
    f.CarteSD = r.CarteSD();
    for (std::size_t i = 0; i < 4; ++i)
        f.LigneComptage[i] = r.LigneComptage(i);
    f.PlanningDefini = PlanningCameraDefini(r);
    f.ZoomNiveau = r.ZoomNumerique();
    f.DureeZoom = r.DureeZoomNumerique();
    f.DureeConservation = r.NbJoursStockage();
    CopieTexte(f.AdresseCamera, r.Adresse(), 40);
}

void RemplitCamera(FicheCamera& f, const ParametresCamera& r, int32_t position, const Admission& a,
                   const ServiceCamera& service, PresencesLiens& presences)
{
    f.NumeroCamera = position;
    f.CleCamera = r.Id();
    f.CleGlobale = r.Famille();
    // service.Site is followed without a test, so the caller must set it; only Enregistreur may be
    // null, which gives port 0.
    CopieTexte(f.NomSite, service.Site->Nom, 20);
    f.PortEnregistreur = service.Enregistreur ? service.Enregistreur->PortRedistributionVideo() : 0;
    CopieTexte(f.AdresseEnregistreur, service.Adresse, 40);
    RemplitProprietesCamera(f, r, a, *service.Site, presences);
}
