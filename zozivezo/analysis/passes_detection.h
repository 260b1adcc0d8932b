#pragma once
// The detection passes that end an analysis turn with a picture to analyse (ImageAnalysee, an
// h × w picture reduced from the decoded one): one motion-detector call (motion, counting or
// wrong way, or the preparation of the abandoned-object pass), the hand-over of the analysed
// picture to the preview, a new reference picture when the settings ask for one, the
// abandoned-object pass against the reference, the door and counting step, the motion step
// with its region filter and snapshot, and the PTZ tracking step.
//
// The switches and values of the pass are one copy of the camera's settings taken under the
// camera lock. The results are worked out on the pass's own record and published under the
// camera lock (publication_resultats.h). Analysis thread only; no exception leaves a pass.
#include <cstdint>

#include "zozivezo/analysis/fichiers_analyse.h"
#include "zozivezo/analysis/publication_resultats.h"
#include "zozivezo/analysis/reglages_image.h"
#include "zozivezo/analysis/resultats_passage.h"

class TH_analyse;
class TH_RecupVideo;

// Port of the analysis state report (the program's table of status ports).
constexpr int32_t PortEtatAnalyse = 49694;
// Least gap between two motion or crossing events, in wall seconds, and between two state
// reports, in ms; a moved PTZ camera is not analysed for this many ms.
constexpr int64_t EcartEvenementsSecondes = 2;
constexpr int64_t EcartEtatMs = 2000;
constexpr int64_t AttenteApresDeplacementMs = 2000;
// Least blob area of the preparation and reference calls of the abandoned-object pass.
constexpr int32_t SeuilPreparationObjets = 100;
constexpr int32_t SeuilReferenceObjets = 20;

class PassesDetection {
public:
    explicit PassesDetection(TH_analyse& analyse) : o_(analyse) {}

    // One pass over ImageAnalysee (h × w). The decoded picture ImageDecodee is hDecodee ×
    // wDecodee; it is the motion snapshot.
    void Passe(TH_RecupVideo& objet, int32_t hDecodee, int32_t wDecodee, int32_t h, int32_t w);

    // The door lines are worked out for the current settings (cleared by the loop when its slot
    // loses its object, and by RechargeLignes), at the picture size below.
    bool LignesPreparees = false;

private:
    struct Appel {
        int32_t resultat = -1;
        TachesImage taches;
    };

    bool demandeReference(TH_RecupVideo& objet, bool efface);
    Appel prepareObjets(const ReglagesImage& r, int32_t h, int32_t w);
    Appel appelMouvement(const ReglagesImage& r, int32_t h, int32_t w);
    Appel detecte(const ReglagesImage& r, uint8_t* image, int32_t longueur);
    void remetRetour(const uint8_t* image, int32_t longueur, int32_t h, int32_t w);
    bool cameraDeplacee(TH_RecupVideo& objet);
    void renouvelleReference(const TH_RecupVideo& objet, int32_t h, int32_t w);
    void passeObjets(const ReglagesImage& r, TachesImage& t, int32_t h, int32_t w);
    void etapeAvancee(const ReglagesImage& r, TH_RecupVideo& objet, const TachesImage& t, int32_t h, int32_t w);
    void compte(const ReglagesImage& r, TH_RecupVideo& objet, const TachesImage& t, int32_t h, int32_t w);
    void etapeMouvement(const ReglagesImage& r, TH_RecupVideo& objet, TachesImage& t, int32_t hDecodee,
                        int32_t wDecodee, int32_t h, int32_t w);
    void ecritInstantane(const TH_RecupVideo& objet, int32_t hDecodee, int32_t wDecodee);
    void signaleEtat(int32_t n);
    bool envoiPermis();

    TH_analyse& o_;
    ResultatsPassage resultats_;
    BilanPassage bilan_;
    InstantaneCapture instantane_;
    int32_t hLignes_ = 0; // the picture size the door lines were worked out at
    int32_t wLignes_ = 0;
    int64_t dernierEtatMs_ = 0;
    bool etatSignale_ = false;
};
