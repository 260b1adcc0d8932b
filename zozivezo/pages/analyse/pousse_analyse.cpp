/*
 * Writes the values a page shows into the objects that work on the preview slot, and reads the
 * simplified analysis's result back. Each push looks up the current preview slot afresh and gives
 * up before writing when an object it needs is missing; otherwise all its writes happen under that
 * slot's camera lock. The grid is read cell by cell without taking that lock.
 */
#include "zozivezo/pages/analyse/pousse_analyse.h"

#include <cmath>

#include "zozivezo/acquisition/moteur_acquisition.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/analysis/pipeline_apercu.h"
#include "zozivezo/analysis/th_ana_simplifiee.h"
#include "libs/store/etat_programme.h"

std::array<uint8_t, 4> OctetsSelection(PageAnalyse page)
{
    // One byte is 1 and the other three are 0, so selecting a page's analysis also switches off
    // the others: Objets gives 0, 1, 0, 0.
    return {uint8_t(page == PageAnalyse::Circulation), uint8_t(page == PageAnalyse::Objets),
            uint8_t(page == PageAnalyse::Mouvement), uint8_t(page == PageAnalyse::Tracking)};
}

int32_t PositionEntiere(double position) { return int32_t(std::trunc(position)); }

// Truncation comes before the inversion: a slider at 30.7 counts as 30 and is sent as 70.
int32_t SensibiliteEnvoyee(double position) { return 100 - PositionEntiere(position); }

bool PousseReglagesApercu(PageAnalyse page, const ValeursPoussees& v)
{
    const int voie = Etat().IndexVoieApercu.load();
    TH_RecupVideo* objet = ObjetDeVoie(voie);
    if (!objet)
        return false;
    VerrouCamera verrou(voie);
    const std::array<uint8_t, 4> selection = OctetsSelection(page);
    objet->AnalyseCirculation = selection[0];
    objet->DetectionObjets = selection[1];
    objet->DetectionMouvement = selection[2];
    ReglagesAnalyse& a = objet->ZozivezoAnalyse;
    // The tracking byte lives in the analysis settings, whereas the other three selection bytes
    // are members of the acquisition object itself.
    a.TrackingActif = selection[3];
    if (v.SensibiliteMouvement)
        a.SensibiliteMouvement = *v.SensibiliteMouvement;
    if (v.SeuilMouvement)
        a.SeuilMouvement = *v.SeuilMouvement;
    if (v.ZoomTracking)
        a.ZoomMaxTracking = *v.ZoomTracking;
    if (v.DureeTracking)
        a.DureeTracking = *v.DureeTracking;
    if (v.SensibiliteObjet)
        a.Sensibilite2 = *v.SensibiliteObjet;
    if (v.DelaiApparitionObjet)
        a.Complement2A = *v.DelaiApparitionObjet;
    if (v.DelaiDisparitionObjet)
        a.Complement2B = *v.DelaiDisparitionObjet;
    if (v.SensibilitePortes)
        a.Sensibilite3 = *v.SensibilitePortes;
    if (v.SeuilPortes)
        a.TaillePersonne = *v.SeuilPortes;
    if (v.Complement)
        v.Complement(*objet, voie);
    return true;
}

bool FixeDetectionSimplifiee(bool simplifiee, double sensibilite, double seuil)
{
    const int voie = Etat().IndexVoieApercu.load();
    TH_RecupVideo* objet = ObjetDeVoie(voie);
    Th_ana_simplifiee* ana = AnaSimplifieeDeVoie(voie);
    if (!objet || !ana)
        return false;
    VerrouCamera verrou(voie);
    objet->AnalyseSimplifiee = simplifiee ? 1 : 0;
    // Only the motion byte is set here; the doors, objects and tracking selections keep their
    // values.
    objet->DetectionMouvement = 1;
    objet->ZozivezoAnalyse.SensibiliteMouvement = SensibiliteEnvoyee(sensibilite);
    objet->ZozivezoAnalyse.SeuilMouvement = PositionEntiere(seuil);
    // Sensitivity 80 and threshold 35 give a vote size of 35 / 10 = 3 and an activity threshold of
    // (100 - 80) x 100 = 2000. The integer division makes a threshold from 0 to 9 give a vote size
    // of 0.
    ana->NbGrillesMajorite = PositionEntiere(seuil) / 10;
    ana->SeuilActivite = uint32_t(SensibiliteEnvoyee(sensibilite) * 100);
    return true;
}

std::optional<std::array<uint8_t, 256>> GrilleDetectionApercu()
{
    const Th_ana_simplifiee* ana = AnaSimplifieeDeVoie(Etat().IndexVoieApercu.load());
    if (!ana)
        return std::nullopt;
    std::array<uint8_t, 256> cellules{};
    for (std::size_t k = 0; k < cellules.size(); ++k)
        cellules[k] = ana->GrilleDetection[k].load();
    return cellules;
}

TH_analyse* AnalyseDeVoie(int voie)
{
    // The range test must come first, because the slot indexes the thread table and a negative one
    // would become a huge index once cast to size_t.
    if (voie < 0 || voie >= NombreMaxVoies)
        return nullptr;
    return ThreadsAnalyse().ThreadsAnalyse[std::size_t(voie)].load();
}
