/*
 * Copies a camera entry into a pane record field by field, so that pane fields not named here keep
 * their values. CopieCameraVoie copies the links, calls CopieFluxCamera for the stream, then adds
 * the last two settings.
 */
#include "viewer/panes/copie_camera.h"

#include <algorithm>

#include "viewer/base/texte_borne.h"

namespace {

// Both arrays share N, so a difference in length does not compile.
template <class T, std::size_t N> void copieTableau(T (&destination)[N], const T (&source)[N])
{
    std::copy(std::begin(source), std::end(source), std::begin(destination));
}

} // namespace

void CopieFluxCamera(const FicheCamera& c, FicheVoie& v)
{
    CopieTexte(v.AdresseEnregistreur, c.AdresseEnregistreur, 40);
    v.PortEnregistreur = c.PortEnregistreur;
    CopieTexte(v.NomCamera, c.NomCamera, 20);
    CopieTexte(v.NomSite, c.NomSite, 20);
    v.NumeroCamera = c.NumeroCamera;
    v.CleCamera = c.CleCamera;
    v.CleGlobale = c.CleGlobale;
    v.CodecDirect = c.CodecDirect;
    v.ImagesRapides = c.ImagesRapides;
    v.CodecEnregistre = c.CodecEnregistre;
    v.EnregistrementReduit = c.EnregistrementReduit;
    v.EnregistreEnMpeg4 = c.EnregistreEnMpeg4;
    copieTableau(v.LigneComptage, c.LigneComptage);
    v.FluxJpeg = c.FluxJpeg;
    v.SonAutorise = c.SonAutorise;
    v.PlanningDefini = c.PlanningDefini;
    v.ZoomNiveau = c.ZoomNiveau;
    v.DureeZoom = c.DureeZoom;
    CopieTexte(v.AdresseCamera, c.AdresseCamera, 40);
    v.CarteSD = c.CarteSD;
    v.DureeConservation = c.DureeConservation;
}

void CopieCameraVoie(const FicheCamera& c, FicheVoie& v)
{
    // Assigns only the LiensCamera part of the pane, not the whole record.
    static_cast<LiensCamera&>(v) = c;
    CopieFluxCamera(c, v);
    // These two are set only here: a pane filled through CopieFluxCamera alone keeps its former
    // values.
    v.PtzAutorise = c.PtzAutorise;
    v.AlarmeMaintenue = c.AlarmeMaintenue;
}
