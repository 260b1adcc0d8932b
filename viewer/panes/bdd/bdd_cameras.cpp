// The camera table and its branch: the cameras of the recorder's file, or of every site in the
// order of their labels.
#include <cstdio>

#include "platform/cp1252.h"
#include "viewer/panes/bdd/etapes_bdd.h"
#include "viewer/panes/bdd/liste_tri.h"
#include "viewer/panes/bdd/remplit_camera.h"
#include "viewer/panes/table_cameras.h"
#include "viewer/base/texte_borne.h"

namespace {

// The index -1 marks a group node, which stands for no table entry.
NoeudArbre RacineCameras()
{
    return {zr8::ansi("Caméras"), TexteRacineCameras, ImageRacineCameras, -1, {}};
}

// Fills the next camera entry and adds its node.
void AjouteCamera(TravailBdd& t, NoeudArbre& racine, const ParametresCamera& camera, int32_t position,
                  const Admission& admission, const ServiceCamera& service)
{
    // The count is the index of the next free entry, so callers must check it against MaxCameras
    // first. The entry is cleared because the table keeps its contents from one build to the next.
    FicheCamera& fiche = TableCameras[NombreCameras];
    fiche = FicheCamera{};
    RemplitCamera(fiche, camera, position, admission, service, t.Resultat.Presences);
    CopieTexte(fiche.RacineEnregistrement, camera.DossierStockage(), 200);
    // The node takes the count before it is incremented, so its index is that of the entry just
    // filled.
    racine.Enfants.push_back({fiche.NomCamera, 0, ImageCamera(fiche.CodecDirect), NombreCameras, {}});
    ++NombreCameras;
}

} // namespace

// Lists the cameras in file order, all served by the first recorder of site 0. Without a recorder
// no camera is added, but the empty branch is still appended to the result.
void CamerasSimples(TravailBdd& t)
{
    NoeudArbre racine = RacineCameras();
    const FichiersSite& site = t.Sources.Site(0);
    const ParametresEnregistreur* enregistreur = site.PremierEnregistreur();
    const RegleAdmission regle = RegleCameras(t.Contexte);
    ServiceCamera service{&site, enregistreur, {}};
    int32_t position = 0;
    for (const ParametresCamera& camera : site.ListeCameras()) {
        if (enregistreur == nullptr)
            break;
        if (NombreCameras >= MaxCameras)
            break;
        // Refused cameras are counted too, so the position stays the place in the file: if the
        // second of three is refused, the third still gets 3.
        ++position;
        const auto admission = AdmetCamera(t.Contexte, camera, regle);
        if (!admission)
            continue;
        // Resolved only once a camera is admitted, then reused for the following ones; an empty
        // result is tried again at the next camera.
        if (service.Adresse.empty())
            service.Adresse = t.Sources.Resout(enregistreur->AdresseServeur(), t.Resultat);
        AjouteCamera(t, racine, camera, position, *admission, service);
    }
    t.Resultat.Branches.push_back(std::move(racine));
}

// Works in two passes: the first writes one line per admitted camera of the sites that have a
// recorder, the second walks the lines in the list's order and fills the table from them.
void CamerasMultiSite(TravailBdd& t)
{
    NoeudArbre racine = RacineCameras();
    const RegleAdmission regle = RegleCameras(t.Contexte);
    ListeTri liste;
    for (int s = 0; s < t.Sources.NombreSites(); ++s) {
        const FichiersSite& site = t.Sources.Site(s);
        if (site.PremierEnregistreur() == nullptr)
            continue;
        int32_t position = 0;
        for (const ParametresCamera& camera : site.ListeCameras()) {
            ++position;
            if (AdmetCamera(t.Contexte, camera, regle)) {
                char ligne[64];
                // A camera "Entree" in fifth place at site 2 gives "Entree;2;5;". With the label
                // cut to 20 bytes and two numbers of at most 11 characters, the line needs 46
                // bytes with its terminator and fits the buffer.
                std::snprintf(ligne, sizeof ligne, "%.20s;%d;%d;", camera.Libelle().c_str(), s, position);
                liste.Ajoute(ligne);
            }
        }
    }
    for (const std::string& ligne : liste.Lignes()) {
        if (NombreCameras >= MaxCameras)
            break;
        const auto nombres = NombresFinLigne(ligne, 2);
        if (nombres.size() != 2 || nombres[0] < 0 || nombres[0] >= t.Sources.NombreSites())
            continue;
        const FichiersSite& site = t.Sources.Site(nombres[0]);
        const auto& cameras = site.ListeCameras();
        // Positions start at 1, so this range must hold before the position less one is used as an
        // index.
        if (nombres[1] < 1 || nombres[1] > static_cast<int32_t>(cameras.size()))
            continue;
        const ParametresCamera& camera = cameras[nombres[1] - 1];
        // The line carries only the site and position, so the admission is worked out again to get
        // the PTZ and sound rights.
        if (const auto admission = AdmetCamera(t.Contexte, camera, regle))
            AjouteCamera(t, racine, camera, nombres[1], *admission,
                         ServiceCamera{&site, site.PremierEnregistreur(), site.Adresse});
    }
    t.Resultat.Branches.push_back(std::move(racine));
}
