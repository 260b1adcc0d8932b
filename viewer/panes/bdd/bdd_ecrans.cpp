// The screen table and its branch (live mode): each pane of each screen gets its camera, or the
// plan it names.
#include <algorithm>

#include "platform/cp1252.h"
#include "platform/recorder_path.h"
#include "viewer/panes/bdd/etapes_bdd.h"
#include "viewer/panes/bdd/remplit_camera.h"
#include "viewer/panes/table_ecrans.h"
#include "viewer/base/texte_borne.h"
#include "viewer/panes/voies_mosaique.h"
#include "viewer/base/fichiers_demarrage.h"
#include "libs/store/enregistrements/lecture_enregistrements.h"

namespace {

// The first admitted, active camera of the list whose id is `id`, with its 1-based position.
struct CameraTrouvee {
    // Null when nothing was found; otherwise points into the list that was searched, which must
    // outlive this result.
    const ParametresCamera* Camera = nullptr;
    // Counted from 1 in the camera file; 0 when nothing was found.
    int32_t Position = 0;
    Admission Droits;
};

// A record with the right id that is refused does not end the search: a later record with the same
// id can still be returned.
CameraTrouvee ChercheCameraEcran(const ContexteBdd& contexte, const std::vector<ParametresCamera>& cameras,
                                 int32_t id)
{
    const RegleAdmission regle = RegleEcrans(contexte);
    for (std::size_t i = 0; i < cameras.size(); ++i)
        if (cameras[i].Id() == id)
            if (const auto admission = AdmetCamera(contexte, cameras[i], regle))
                return {&cameras[i], static_cast<int32_t>(i + 1), *admission};
    return {};
}

// The plan `idPlan` (not 0) shown in a pane: its label and picture.
template <class Plan>
bool VoletPlan(FicheCamera& fiche, const std::vector<Plan>* plans, int32_t idPlan, const std::filesystem::path& dossier)
{
    // On either failure the entry is left untouched, and the return value tells the caller that no
    // plan was placed.
    if (plans == nullptr || idPlan == 0)
        return false;
    const auto plan = std::find_if(plans->begin(), plans->end(), [&](const Plan& p) { return p.Id() == idPlan; });
    if (plan == plans->end())
        return false;
    // Marks the pane as showing a plan; the name field then holds the plan's label instead of a
    // camera's.
    fiche.AffichePlan = 1;
    CopieTexte(fiche.ImagePlan, CheminImagePlan(dossier, plan->ImagePlan()), 200);
    CopieTexte(fiche.NomCamera, plan->Libelle(), 20);
    return true;
}

// Clears the screen entry and copies its label, mosaic and cycle byte; the pane count it shows.
int32_t OuvreEcran(FicheEcran& ecran, const std::string& libelle, int32_t mosaique, uint8_t horsCycle)
{
    // The table outlives a build, so the entry is cleared before anything is copied into it.
    ecran = FicheEcran{};
    // Every pane gets the empty-camera value, including those beyond the mosaic's count, which the
    // callers never fill.
    std::fill(std::begin(ecran.Cameras), std::end(ecran.Cameras), FicheCameraVide());
    CopieTexte(ecran.NomEcran, libelle, 20);
    ecran.MosaiqueEcran = mosaique;
    ecran.HorsCycle = horsCycle;
    // An unknown mosaic code gives 0 panes, so the callers' loops do nothing; a large mosaic is
    // cut to the panes an entry can hold.
    return std::min<int32_t>(NombreVoiesCodeMosaique(mosaique), MaxVoiesEcran);
}

void AjouteBrancheEcrans(TravailBdd& t)
{
    NoeudArbre racine{"Ecrans", TexteRacineEcrans, ImageRacineEcrans, -1, {}};
    for (int32_t k = 0; k < NombreEcransMonitoring; ++k) {
        const FicheEcran& ecran = TableEcrans[k];
        // The mosaic code doubles as the image index. Code 14 is the exception, because image 14
        // is already the root's, so it takes image 20. The index k links the node to its entry in
        // TableEcrans.
        racine.Enfants.push_back(
            {ecran.NomEcran, 0, ecran.MosaiqueEcran == 14 ? ImageEcranCode14 : ecran.MosaiqueEcran, k, {}});
    }
    t.Resultat.Branches.push_back(std::move(racine));
}

// A pane of a single-recorder screen.
void VoletSimple(TravailBdd& t, FicheEcran& ecran, FicheCamera& fiche, const VueEcranConst& source, std::size_t j)
{
    const auto volets = source.Volets();
    const int32_t idCamera = volets.entier(j, VueEcranConst::VoletCamera);
    const int32_t idEnregistreur = volets.entier(j, VueEcranConst::VoletEnregistreur);
    const FichiersSite& site = t.Sources.Site(0);
    const CameraTrouvee trouvee = ChercheCameraEcran(t.Contexte, site.ListeCameras(), idCamera);
    // With no admitted camera the pane falls back to its plan; if there is none either, it stays
    // as OuvreEcran left it.
    if (trouvee.Camera == nullptr) {
        VoletPlan(fiche, t.Sources.Plans(), volets.entier(j, VueEcranConst::VoletPlan), t.Contexte.Plans);
        return;
    }
    const ParametresCamera& camera = *trouvee.Camera;
    // Recorder id 0 means that the pane takes the camera's own address rather than a recorder's.
    if (idEnregistreur == 0) {
        CopieTexte(fiche.AdresseEnregistreur, camera.Adresse(), 40);
    } else if (site.Enregistreurs) {
        const auto& liste = *site.Enregistreurs;
        const auto e = std::find_if(liste.begin(), liste.end(),
                                    [&](const ParametresEnregistreur& r) { return r.Id() == idEnregistreur; });
        if (e != liste.end()) {
            CopieTexte(fiche.AdresseEnregistreur, t.Sources.Resout(e->AdresseServeur(), t.Resultat), 40);
            CopieTexte(fiche.NomSite, site.Nom, 20);
            CopieTexte(ecran.NomSiteEcran, site.Nom, 20);
            fiche.PortEnregistreur = e->PortRedistributionVideo();
            // These values mean that the recorder does not carry the camera; they stand unless the
            // channel loop below finds it.
            fiche.NumeroCamera = 0;
            fiche.CleCamera = fiche.CleGlobale = -1;
            // The count comes from the file, so it is clamped to the record's channel array: in a
            // record with room for 32, a count of 40 would be read as 32 and a negative one as 0.
            const int32_t voies = std::clamp<int32_t>(e->NbVoies(), 0, e->ChampCamerasVoies.nombre);
            for (int32_t c = 0; c < voies; ++c)
                if (e->CamerasVoies(c) == idCamera) {
                    // The number is the camera's place in the site's camera file, not the recorder
                    // channel c on which it was found.
                    fiche.NumeroCamera = trouvee.Position;
                    fiche.CleCamera = camera.Id();
                    fiche.CleGlobale = camera.Famille();
                }
        }
    }
    // Runs for any admitted camera, whether or not its recorder was found.
    RemplitProprietesCamera(fiche, camera, trouvee.Droits, site, t.Resultat.Presences);
}

// A pane of a multi-site screen: the first site whose camera file holds the camera and whose
// recorder file holds the pane's recorder, else the plan the pane names.
void VoletMultiSite(TravailBdd& t, FicheEcran& ecran, FicheCamera& fiche, const ParametresEcranMultiSite& source,
                    std::size_t j)
{
    const auto volets = source.Volets();
    const int32_t idCamera = volets.entier(j, ParametresEcranMultiSite::VoletCamera);
    // A multi-site pane names its recorder by label, where a single-recorder pane uses an id.
    const std::string libelleEnregistreur = source.EnregistreurVolet(j);
    for (int s = 0; s < t.Sources.NombreSites(); ++s) {
        const FichiersSite& site = t.Sources.Site(s);
        const ParametresEnregistreur* e = nullptr;
        if (site.Enregistreurs)
            for (const ParametresEnregistreur& r : *site.Enregistreurs)
                if (!e && r.Libelle() == libelleEnregistreur)
                    e = &r;
        // The camera is searched only at a site that has the recorder, so an equal camera id at
        // another site is not taken by mistake.
        const CameraTrouvee trouvee =
            e ? ChercheCameraEcran(t.Contexte, site.ListeCameras(), idCamera) : CameraTrouvee{};
        if (trouvee.Camera != nullptr) {
            // The returned address is not used here; the entry takes site.Adresse below.
            t.Sources.Resout(e->AdresseServeur(), t.Resultat);
            // These two settings belong to the whole build, not to the pane: each matched pane
            // overwrites them, so the last one filled decides.
            t.Resultat.JournalPtz = e->JournalPtz();
            t.Resultat.MasqueSurchargeCpu = e->MasqueSurchargeCpu();
            RemplitCamera(fiche, *trouvee.Camera, trouvee.Position, trouvee.Droits,
                          ServiceCamera{&site, e, site.Adresse}, t.Resultat.Presences);
            CopieTexte(ecran.NomSiteEcran, site.Nom, 20);
            return;
        }
        if (VoletPlan(fiche, t.Sources.PlansMultiSite(), volets.entier(j, ParametresEcranMultiSite::VoletPlan),
                      t.Contexte.Plans))
            return;
    }
}

} // namespace

// Only the first 40 characters of the name are used. When localPathUnder gives no path, the result
// is an empty string.
std::string CheminImagePlan(const std::filesystem::path& plans, std::string_view nom)
{
    const auto chemin = zr8::localPathUnder(plans, nom.substr(0, 40));
    return chemin ? chemin->string() : std::string();
}

// Takes the screens by their rank in the monitoring record. A count of 0 or less gives an empty
// branch, and one above MaxEcrans is cut to it.
void EcransSimples(TravailBdd& t)
{
    const ParametresMonitoring monitoring = LitMonitoring(t.Contexte.Donnees);
    const int32_t nombre = std::min<int32_t>(monitoring.NbEcrans(), MaxEcrans);
    for (int32_t k = 0; k < nombre; ++k) {
        const VueEcranConst source = monitoring.Ecran(k);
        // The counter moves on before the panes are filled, so a screen whose panes all stay empty
        // still keeps its entry and its node.
        FicheEcran& ecran = TableEcrans[NombreEcransMonitoring++];
        const int32_t voies = OuvreEcran(ecran, source.Libelle(), source.Mosaique(), source.HorsCycle());
        for (int32_t j = 0; j < voies; ++j)
            VoletSimple(t, ecran, ecran.Cameras[j], source, j);
    }
    // Comes after the loop because it builds the nodes from the entries already in TableEcrans.
    AjouteBrancheEcrans(t);
}

void EcransMultiSite(TravailBdd& t)
{
    const auto ecrans = LitEnregistrements<ParametresEcranMultiSite>(t.Contexte.Donnees / "monitorings_v1.dat");
    // The test on ecrans comes first, so when nothing was read the loop is skipped without a
    // dereference, and the branch is still added, empty.
    for (std::size_t i = 0; ecrans && i < ecrans->size(); ++i) {
        const ParametresEcranMultiSite& source = (*ecrans)[i];
        if (NombreEcransMonitoring >= MaxEcrans)
            break;
        FicheEcran& ecran = TableEcrans[NombreEcransMonitoring++];
        // The cycle byte passed here is always 0, while EcransSimples copies it from the screen's
        // record.
        const int32_t voies = OuvreEcran(ecran, source.Libelle(), source.Mosaique(), 0);
        for (int32_t j = 0; j < voies; ++j)
            VoletMultiSite(t, ecran, ecran.Cameras[j], source, j);
    }
    AjouteBrancheEcrans(t);
}
