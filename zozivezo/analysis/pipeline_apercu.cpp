/*
 * Builds the objects of the preview from one camera record and enters them in two program-wide
 * tables, the acquisition engine's and that of ThreadsAnalyse(), where other code finds them by
 * slot. The tables hold plain pointers while PipelineApercu owns the objects, so the destructor
 * empties the entries before its members are freed. Both acquisition objects are built from the
 * same acquisition record, filled here from the camera's settings.
 */
#include "zozivezo/analysis/pipeline_apercu.h"

#include "zozivezo/acquisition/th_distrib.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/analysis/th_affichage_reglage.h"
#include "zozivezo/analysis/th_ana_simplifiee.h"
#include "zozivezo/analysis/th_analyse.h"

namespace {

using C = ParametresCamera;

void copieAnalyse(const ParametresCamera& c, ReglagesAnalyse& a)
{
    a.SensibiliteMouvement = c.SensibiliteMouvement();
    a.Sensibilite2 = c.SensibiliteObjets();
    a.Complement2A = c.ApparitionObjets();
    a.Complement2B = c.DisparitionObjets();
    a.Sensibilite3 = c.SensibiliteComptage();
    a.TrackingActif = c.SuiviActif();
    a.ZoomMaxTracking = c.ZoomSuivi();
    a.DureeTracking = c.DureeSuivi();
    // The points are copied up to the region's maximum whatever its count, so slots past
    // NbPointsZone carry whatever the camera record holds there.
    for (std::size_t z = 0; z < ParametresCamera::NbRegions; ++z) {
        a.NbPointsZone[z] = c.NbPointsRegions(z);
        for (std::size_t p = 0; p < ParametresCamera::NbPointsMaxRegion; ++p)
            a.PointsZone[z][p] = PointZone{c.PointRegionX(z, p), c.PointRegionY(z, p)};
        a.RegionsActives[z] = c.RegionsActives(z);
    }
    a.ZonesExclusion = c.DetectionHorsRegions();
    a.ZonesActives = c.DetectionParRegion();
}

} // namespace

ThreadsAnalyseProgramme& ThreadsAnalyse()
{
    // Built at the first call, which C++ makes safe between threads; every later call returns the
    // same tables.
    static ThreadsAnalyseProgramme threads;
    return threads;
}

Th_ana_simplifiee* AnaSimplifieeDeVoie(int indexCamera)
{
    // The test comes before the cast: -1 turned into std::size_t would index far outside the
    // array.
    if (indexCamera < 0 || indexCamera >= NombreMaxVoies)
        return nullptr;
    return ThreadsAnalyse().ThreadsAnaSimplifiee[std::size_t(indexCamera)].load();
}

ParametresAcquisition ParametresAcquisitionCamera(const ParametresCamera& c, int32_t indexCamera)
{
    ParametresAcquisition p{};
    // The texts keep at most their first 20 characters.
    p.LibelleCamera = c.vue(C::ChampLibelle);
    p.IndexCamera = indexCamera;
    p.IndexModele = c.IndexModele();
    p.FamilleFlux = c.Compression();
    // Inputs count from 0 in the camera record and channels from 1 here, so input 0 gives channel
    // 1.
    p.Canal = c.IndexEntree() + 1;
    p.AdresseCamera = c.vue(C::ChampAdresse);
    p.Utilisateur = c.vue(C::ChampLogin);
    p.MotDePasse = c.vue(C::ChampMotDePasse);
    p.AnalyseSimplifiee = c.DetectionSimplifiee();
    copieAnalyse(c, p.ZozivezoAnalyse);
    p.PortHttp = c.PortHttp();
    p.PortRtsp = c.PortRtsp();
    p.PortRtpBase = PortRtpBaseReglage;
    p.AudioActif = c.Audio();
    p.ModeReglage = 1;
    return p;
}

PipelineApercu::PipelineApercu(const ParametresCamera& camera0)
{
    MoteurAcquisition& moteur = Moteur();
    ThreadsAnalyseProgramme& analyses = ThreadsAnalyse();
    moteur.NombreThreadsRecupVideo = 0;
    analyses.NombreThreadsAnalyse = 0;
    const int32_t idCamera = camera0.Id();
    // The count was just set to 0, so the slot is 0; voie_ keeps it so that the destructor clears
    // the same entries.
    const int32_t voie = voie_ = moteur.NombreThreadsRecupVideo;
    const ParametresAcquisition record = ParametresAcquisitionCamera(camera0, voie);

    // The acquisition objects start suspended so that their priority is set before their loop
    // runs; threads of this program all run at the default priority.
    recupVideo_ = std::make_unique<TH_RecupVideo>(true, &record, idCamera);
    // The entry and the count are in place before the loop starts to run.
    moteur.ThreadsRecupVideo[voie] = recupVideo_.get();
    ++moteur.NombreThreadsRecupVideo;
    recupVideo_->Start();

    analyse_ = std::make_unique<TH_analyse>(true, idCamera, voie, voie);
    analyses.ThreadsAnalyse[voie] = analyse_.get();
    ++analyses.NombreThreadsAnalyse;

    anaSimplifiee_ = std::make_unique<Th_ana_simplifiee>(true, idCamera, voie);
    // The engine's table points at the Entree member inside the object, the other table at the
    // object itself; both pointers die with it, so both are cleared at the end.
    moteur.ThreadsAnaSimplifiee[voie] = &anaSimplifiee_->Entree;
    analyses.ThreadsAnaSimplifiee[voie] = anaSimplifiee_.get();
    ++moteur.NombreThreadsAnaSimplifiee;

    distrib_ = std::make_unique<TH_Distrib>(false, true, voie);

    // Shares record, id and slot with the first acquisition object but has its own pointer in the
    // engine and is not counted in NombreThreadsRecupVideo.
    recupVideoReglage_ = std::make_unique<TH_RecupVideo>(true, &record, idCamera);
    moteur.ThreadRecupVideoReglage = recupVideoReglage_.get();
    recupVideoReglage_->Start();

    affichage_ = std::make_unique<TH_AffichageReglage>();
    analyses.ThreadAffichageReglage = affichage_.get();
}

// Stops and awaits nothing itself. The members are freed after this body, in reverse order of
// declaration, from the display back to the first acquisition object, when the tables no longer
// point at them.
PipelineApercu::~PipelineApercu()
{
    MoteurAcquisition& moteur = Moteur();
    ThreadsAnalyseProgramme& analyses = ThreadsAnalyse();
    analyses.ThreadAffichageReglage = nullptr;
    moteur.ThreadRecupVideoReglage = nullptr;
    moteur.ThreadsAnaSimplifiee[voie_] = nullptr;
    analyses.ThreadsAnaSimplifiee[voie_] = nullptr;
    moteur.NombreThreadsAnaSimplifiee = 0;
    analyses.ThreadsAnalyse[voie_] = nullptr;
    analyses.NombreThreadsAnalyse = 0;
    moteur.ThreadsRecupVideo[voie_] = nullptr;
    moteur.NombreThreadsRecupVideo = 0;
}

std::vector<zr8::WorkerThread*> PipelineApercu::Threads() const
{
    // The pointers are borrowed and become invalid when the pipeline is destroyed.
    return {recupVideo_.get(), analyse_.get(), anaSimplifiee_.get(), distrib_.get(), recupVideoReglage_.get(),
            affichage_.get()};
}
