// The result steps of the detection passes: the abandoned-object pass, the door and counting
// step and the motion step (passes_detection.h).
#include <algorithm>
#include <cstring>
#include <ctime>

#include "libs/motion/zelvideo.h"
#include "platform/clock.h"
#include "zozivezo/acquisition/moteur_acquisition.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/analysis/canaux_detecteur.h"
#include "zozivezo/analysis/comptage_passages.h"
#include "zozivezo/analysis/composite_objets.h"
#include "zozivezo/analysis/envoi_evenements.h"
#include "zozivezo/analysis/fichiers_analyse.h"
#include "zozivezo/analysis/filtre_regions.h"
#include "zozivezo/analysis/lignes_portes.h"
#include "zozivezo/analysis/passes_detection.h"
#include "zozivezo/analysis/suivi_objets.h"
#include "zozivezo/analysis/th_analyse.h"
#include "libs/store/crochets.h"
#include "libs/store/etat_programme.h"

namespace {

int32_t secondesMur() { return static_cast<int32_t>(std::time(nullptr)); }

} // namespace

// Odd passes give the reference channel the composite, even ones the reference itself; after
// an even one the tracker runs and the object picture is written. A reference of another size
// than the picture (the camera changed its size) skips the pass until a new reference is taken.
void PassesDetection::passeObjets(const ReglagesImage& r, TachesImage& t, int32_t h, int32_t w)
{
    const int32_t longueur = o_.TailleImageReference;
    if (longueur != o_.TailleImageAnalysee || longueur != o_.TailleCopieImageAnalysee ||
        o_.ImageReference.size() < std::size_t(longueur) || o_.ImageComposite.size() < std::size_t(longueur))
        return;
    o_.TailleImageComposite = longueur;
    const bool pair = ++o_.CompteurImagesObjet % 2 == 0;
    uint8_t* composite = o_.ImageComposite.data();
    if (pair)
        std::memcpy(composite, o_.ImageReference.data(), std::size_t(longueur));
    else
        ComposeImageObjets(o_.CopieImageAnalysee.Donnees(), o_.ImageAnalysee.Donnees(), o_.ImageReference.data(),
                           longueur, composite);
    int32_t n = 0;
    TachesImage objets;
    if (ZELVIDEO_NouvelleImage(CanalReference(o_), r.Analyse.Sensibilite2, composite, longueur, &n, objets.X.data(),
                               objets.Y.data(), o_.ModeReglage, SeuilReferenceObjets, nullptr) != 0)
        return;
    t = objets;
    t.n = std::clamp(n, 0, NombreTaches);
    if (!pair)
        return;
    SuitObjets(o_, r.Analyse, t.n, t.X.data(), t.Y.data());
    PublieObjets(o_, h, w);
    EcritImageBmp(FichierImageObjets(Etat().Dossiers.RepDonnees, o_.IndexCamera), composite, longueur, h, w);
    std::array<int32_t, NbPointsAnalyse> x{}, y{};
    for (int i = 0; i < o_.NbObjets; ++i) {
        x[std::size_t(i)] = o_.Objets[std::size_t(i)].x;
        y[std::size_t(i)] = o_.Objets[std::size_t(i)].y;
    }
    EnvoieEvenementAnalyse(SourceDe(o_), EvenementObjets, h, w, o_.NbObjets, x.data(), y.data());
}

void PassesDetection::etapeAvancee(const ReglagesImage& r, TH_RecupVideo& objet, const TachesImage& t, int32_t h,
                                   int32_t w)
{
    if (o_.RechargeLignes.exchange(0))
        LignesPreparees = false;
    // Lines worked out for another picture size (another camera's) are worked out again.
    const bool autreTaille = h != hLignes_ || w != wLignes_;
    if ((!LignesPreparees || autreTaille) && h > 0 && w > 0) {
        PrepareLignesPortes(r, h, w, objet.Lignes);
        LignesPreparees = true;
        hLignes_ = h;
        wLignes_ = w;
    }
    bilan_.Franchies.fill(false);
    resultats_.NbPoints = t.n;
    if (t.n <= 0) {
        bilan_.NbPassages = 0;
        ++resultats_.NbAppelsComptage;
        return;
    }
    compte(r, objet, t, h, w);
    const SourceEvenements source = SourceDe(o_);
    if (!bilan_.PassageDetecte) {
        EnvoieEvenementAnalyse(source, EvenementSansPassage, h, w, t.n, t.X.data(), t.Y.data(), &resultats_);
    } else if (envoiPermis()) {
        EnvoieEvenementAnalyse(source, EvenementPassage, h, w, t.n, t.X.data(), t.Y.data(), &resultats_);
        o_.DernierEnvoiAnalyse = secondesMur();
    }
}

// The wrong-way doors or the counting line decide whether the blobs made a passage; an
// exception leaves none.
void PassesDetection::compte(const ReglagesImage& r, TH_RecupVideo& objet, const TachesImage& t, int32_t h, int32_t w)
{
    resultats_.Commence(h, w);
    for (std::size_t i = 0; i < std::size_t(t.n); ++i) {
        resultats_.PointsX[i] = t.X[i];
        resultats_.PointsY[i] = t.Y[i];
    }
    resultats_.NbPoints = t.n;
    const auto heures = resultats_.HeurePassage;
    try {
        if (r.Analyse.SensInterditActif) {
            bilan_.PassageDetecte = DetecteSensInterdit(r, objet.Lignes, t, h, w, resultats_) ? 1 : 0;
        } else {
            bilan_.NbPassages = ComptePassages(r, objet.Lignes, t, h, w, resultats_);
            bilan_.PassageDetecte = bilan_.NbPassages > 0 ? 1 : 0;
        }
    } catch (...) {
        bilan_.PassageDetecte = 0;
    }
    for (std::size_t k = 0; k < heures.size(); ++k)
        bilan_.Franchies[k] = heures[k] != resultats_.HeurePassage[k];
}

// The points shown are the blobs before the region filter; events and snapshot follow the
// blobs the regions keep.
void PassesDetection::etapeMouvement(const ReglagesImage& r, TH_RecupVideo& objet, TachesImage& t, int32_t hDecodee,
                                     int32_t wDecodee, int32_t h, int32_t w)
{
    if (!r.DetectionAvancee)
        bilan_.Franchies.fill(false);
    resultats_.Commence(h, w);
    resultats_.NbPoints = t.n;
    std::copy(t.X.begin(), t.X.end(), resultats_.PointsX.begin());
    std::copy(t.Y.begin(), t.Y.end(), resultats_.PointsY.begin());
    int n = 0;
    for (int i = 0; i < t.n; ++i) {
        const std::size_t k = std::size_t(i);
        if (!FiltreRegions(r.Analyse, t.X[k], t.Y[k], h, w))
            continue;
        t.X[std::size_t(n)] = t.X[k];
        t.Y[std::size_t(n)] = t.Y[k];
        ++n;
    }
    t.n = n;
    if (n > 0 && envoiPermis()) {
        ecritInstantane(objet, hDecodee, wDecodee);
        EnvoieEvenementAnalyse(SourceDe(o_), EvenementMouvement, h, w, n, t.X.data(), t.Y.data());
        o_.DernierEnvoiAnalyse = secondesMur();
    } else if (n == 0) {
        objet.MouvementSignale = 0;
        if (TH_RecupVideo* v = ObjetDeVoie(ChercheVariante2(o_.NumeroCamera, o_.IndexCamera)))
            v->MouvementSignale = 0;
    }
    signaleEtat(n);
}

// The whole decoded picture, as a BMP of its own size.
void PassesDetection::ecritInstantane(const TH_RecupVideo& objet, int32_t hDecodee, int32_t wDecodee)
{
    const int32_t longueur = std::min(o_.TailleImageDecodee.load(), o_.ImageDecodee.Taille());
    instantane_.Ecrit(objet.LibelleCamera.str(), o_.ImageDecodee.Donnees(), longueur, hDecodee, wDecodee);
}

void PassesDetection::signaleEtat(int32_t n)
{
    const int64_t maintenant = zr8::clock().nowMs();
    if (etatSignale_ && maintenant - dernierEtatMs_ < EcartEtatMs)
        return;
    SignaleEtatAnalyse(PortEtatAnalyse, o_.NumeroCamera, n);
    dernierEtatMs_ = maintenant;
    etatSignale_ = true;
}

// Motion and crossing events share one gap.
bool PassesDetection::envoiPermis()
{
    return int64_t(secondesMur()) - o_.DernierEnvoiAnalyse >= EcartEvenementsSecondes;
}
