/*
 * Chooses which detection pass the probe exercises, switches it on in the acquisition object and
 * samples what the analysis object holds. ExtraitDetection has to run before the general option
 * parser, which refuses an option it does not know. ActiveDetection then writes the settings under
 * the camera's lock, and ReleveSonde copies results under that same lock at each look.
 */
#include "passes_sonde.h"

#include <cstdio>

#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/analysis/th_analyse.h"

std::optional<DetectionSonde> ExtraitDetection(std::vector<std::string>& arguments)
{
    // The bound leaves a final "--detection" without a value in the list, so the option parser
    // refuses it later.
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] != "--detection")
            continue;
        const std::string valeur = arguments[i + 1];
        arguments.erase(arguments.begin() + long(i), arguments.begin() + long(i) + 2);
        if (valeur == "motion")
            return DetectionSonde::Mouvement;
        if (valeur == "objects")
            return DetectionSonde::Objets;
        if (valeur == "counting")
            return DetectionSonde::Comptage;
        if (valeur == "wrong-way")
            return DetectionSonde::SensInterdit;
        return std::nullopt;
    }
    return DetectionSonde::Mouvement;
}

void ActiveDetection(TH_RecupVideo& objet, DetectionSonde detection)
{
    VerrouCamera verrou(objet.IndexCamera);
    ReglagesAnalyse& r = objet.ZozivezoAnalyse;
    r.SensibiliteMouvement = r.Sensibilite2 = r.Sensibilite3 = 50;
    r.SeuilMouvement = 100;
    r.Complement2A = 5;
    r.Complement2B = 30;
    r.TaillePersonne = 80;
    r.SensInterditActif = detection == DetectionSonde::SensInterdit ? 1 : 0;
    r.LigneActive[0] = 1;
    r.TypeLigne[0] = TypeLigneTraitee;
    r.LignesPortes[0] = {50, 10, 50, 90, 80, 50};
    objet.DetectionMouvement = detection == DetectionSonde::Mouvement ? 1 : 0;
    objet.DetectionObjets = detection == DetectionSonde::Objets ? 1 : 0;
    // The wrong-way choice needs this switch as well as SensInterditActif, set above.
    objet.AnalyseCirculation = detection == DetectionSonde::Comptage || detection == DetectionSonde::SensInterdit;
    objet.DemandeImageReference = detection == DetectionSonde::Objets ? 1 : 0;
}

void ReleveSonde::Releve(TH_analyse& a, int64_t maintenantMs)
{
    // Copied under the lock and printed after its release, so the output never holds up the
    // camera's other threads.
    int32_t points = 0, objets = 0, appels = 0, passages = 0, passage = 0;
    {
        VerrouCamera verrou(a.IndexCamera);
        points = a.ResultatMouvement.NbPoints;
        objets = a.ResultatObjets.NbObjetsAffiches;
        appels = a.NbAppelsComptage;
        passages = a.NbPassages;
        passage = a.PassageDetecte;
    }
    // The first look only records the call counter, since appels_ starts at -1. Afterwards
    // passages are added when the counter moved: looks at calls 7, 7, 8 add once, at 8.
    if (appels_ >= 0 && appels != appels_)
        passages_ += passages;
    appels_ = appels;
    if (maintenantMs - secondeMs_ < 1000)
        return;
    secondeMs_ = maintenantMs;
    std::printf("second=%lld blobs=%d passages=%lld crossing=%d objects=%d\n",
                static_cast<long long>((maintenantMs - debutMs_) / 1000), points, static_cast<long long>(passages_),
                passage, objets);
    std::fflush(stdout);
    passages_ = 0;
}
