/*
 * Takes a camera's detection settings in one locked copy, so that a pass never mixes values from
 * before and after a change; the integer switches become booleans.
 */
#include "zozivezo/analysis/reglages_image.h"

#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/verrou_camera.h"

ReglagesImage CopieReglagesImage(const TH_RecupVideo& objet)
{
    VerrouCamera verrou(objet.IndexCamera);
    ReglagesImage r;
    r.Analyse = objet.ZozivezoAnalyse;
    r.DetectionMouvement = objet.DetectionMouvement != 0;
    r.DetectionObjets = objet.DetectionObjets != 0;
    r.DetectionAvancee = objet.AnalyseCirculation != 0;
    r.DetectionSimplifiee = objet.AnalyseSimplifiee != 0;
    return r;
}
