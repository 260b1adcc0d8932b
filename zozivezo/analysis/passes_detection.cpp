#include "zozivezo/analysis/passes_detection.h"

#include <algorithm>
#include <cstring>

#include "libs/codec/entete_bmp.h"
#include "libs/codec/taille_image.h"
#include "libs/motion/zelvideo.h"
#include "platform/clock.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/analysis/canaux_detecteur.h"
#include "zozivezo/analysis/fichiers_analyse.h"
#include "zozivezo/analysis/image_reference.h"
#include "zozivezo/analysis/tampons_analyse.h"
#include "zozivezo/analysis/th_analyse.h"
#include "zozivezo/analysis/tracking_ptz.h"
#include "libs/store/etat_programme.h"

void PassesDetection::Passe(TH_RecupVideo& objet, int32_t hDecodee, int32_t wDecodee, int32_t h, int32_t w)
{
    if (o_.RechargeReference.exchange(0) != 0)
        ChargeImageReference(o_);
    const ReglagesImage r = CopieReglagesImage(objet);
    const bool demande = demandeReference(objet, false);
    const bool preparation = !demande && r.DetectionObjets && o_.TailleImageReference > 0;
    Appel appel = preparation ? prepareObjets(r, h, w) : appelMouvement(r, h, w);
    if (cameraDeplacee(objet) || appel.resultat != 0)
        return;
    TachesImage& t = appel.taches;
    // A request that came during the detector call waits for the next pass, which takes the
    // picture unchanged by the detector.
    if (demande && demandeReference(objet, true))
        renouvelleReference(objet, h, w);
    else if (preparation)
        passeObjets(r, t, h, w);
    const bool mouvement = r.DetectionMouvement && !r.DetectionSimplifiee;
    if (r.DetectionAvancee)
        etapeAvancee(r, objet, t, h, w);
    if (mouvement)
        etapeMouvement(r, objet, t, hDecodee, wDecodee, h, w);
    if (r.DetectionAvancee || mouvement)
        PublieMouvement(o_, resultats_, bilan_);
    TrackingPTZ(o_, r.Analyse, t.n, t.X.data(), t.Y.data(), h, w);
}

// The reference request, read (and cleared with efface) under the camera lock.
bool PassesDetection::demandeReference(TH_RecupVideo& objet, bool efface)
{
    VerrouCamera verrou(o_.IndexCamera);
    return efface ? objet.DemandeImageReference.exchange(0) != 0 : objet.DemandeImageReference != 0;
}

// The motion channel takes the picture as the preparation of the abandoned-object pass: the
// picture is kept as it came, the detector leaves its view in ImageAnalysee, and that view
// goes to the preview.
PassesDetection::Appel PassesDetection::prepareObjets(const ReglagesImage& r, int32_t h, int32_t w)
{
    const int32_t longueur = o_.TailleImageAnalysee;
    if (!o_.CopieImageAnalysee.Existe())
        o_.CopieImageAnalysee.Alloue(TailleImageMax);
    o_.TailleCopieImageAnalysee = 0;
    if (longueur >= 0 && longueur <= o_.CopieImageAnalysee.Taille()) {
        std::memcpy(o_.CopieImageAnalysee.Donnees(), o_.ImageAnalysee.Donnees(), std::size_t(longueur));
        o_.TailleCopieImageAnalysee = longueur;
    }
    Appel a;
    int32_t n = 0;
    a.resultat = ZELVIDEO_NouvelleImage(CanalMouvement(o_), r.Analyse.Sensibilite2, o_.ImageAnalysee.Donnees(), longueur,
                                        &n, a.taches.X.data(), a.taches.Y.data(), 1, SeuilPreparationObjets, nullptr);
    a.taches.n = std::clamp(n, 0, NombreTaches);
    remetRetour(o_.ImageAnalysee.Donnees(), longueur, h, w);
    return a;
}

// The motion, counting or wrong-way call. The detector's view goes to the preview; the pass
// goes on with the picture as it came (a reference taken in this pass must be the picture).
PassesDetection::Appel PassesDetection::appelMouvement(const ReglagesImage& r, int32_t h, int32_t w)
{
    const int32_t longueur = o_.TailleImageAnalysee;
    if (!CopieImage(o_.ImageAvantDetection, o_.TailleImageAvantDetection, o_.ImageAnalysee.Donnees(), longueur) ||
        longueur < TailleEnteteBmp)
        return {};
    EcritEnteteBmp(o_.ImageAvantDetection.Donnees(), h, w);
    Appel a = detecte(r, o_.ImageAnalysee.Donnees(), longueur);
    if (a.resultat == 0) {
        EcritEnteteBmp(o_.ImageAnalysee.Donnees(), h, w);
        remetRetour(o_.ImageAnalysee.Donnees(), longueur, h, w);
    }
    std::memcpy(o_.ImageAnalysee.Donnees(), o_.ImageAvantDetection.Donnees(), std::size_t(longueur));
    o_.TailleImageAnalysee = longueur;
    return a;
}

PassesDetection::Appel PassesDetection::detecte(const ReglagesImage& r, uint8_t* image, int32_t longueur)
{
    const int32_t canal = CanalMouvement(o_);
    const uint8_t vue = o_.ModeReglage;
    Appel a;
    TachesImage& t = a.taches;
    int32_t n = 0;
    if (r.DetectionAvancee && !r.Analyse.SensInterditActif)
        a.resultat = ZELVIDEO_NouvelleImage_PLUS(canal, r.Analyse.Sensibilite3, image, longueur, &n, t.X.data(),
                                                 t.Y.data(), vue, r.Analyse.TaillePersonne, nullptr, t.Angles.data(),
                                                 t.Largeurs.data(), t.Hauteurs.data());
    else if (r.DetectionAvancee)
        a.resultat = ZELVIDEO_NouvelleImage(canal, r.Analyse.Sensibilite3, image, longueur, &n, t.X.data(), t.Y.data(),
                                            vue, r.Analyse.TaillePersonne, nullptr);
    else
        a.resultat = ZELVIDEO_NouvelleImage(canal, r.Analyse.SensibiliteMouvement, image, longueur, &n, t.X.data(), t.Y.data(),
                                            vue, r.Analyse.SeuilMouvement, nullptr);
    t.n = std::clamp(n, 0, NombreTaches);
    return a;
}

// The analysed picture goes to the preview when the previous one was taken.
void PassesDetection::remetRetour(const uint8_t* image, int32_t longueur, int32_t h, int32_t w)
{
    VerrouCamera verrou(o_.IndexCamera);
    if (o_.ImageRetourPrete || longueur < TailleEnteteBmp ||
        !CopieImage(o_.ImageRetour, o_.TailleImageRetour, image, longueur))
        return;
    EcritEnteteBmp(o_.ImageRetour.Donnees(), h, w);
    o_.ImageRetourPrete = 1;
}

// A PTZ camera that moved less than 2 s ago is not analysed; afterwards its mark goes.
bool PassesDetection::cameraDeplacee(TH_RecupVideo& objet)
{
    BlocDemandePTZ& ptz = objet.DemandePTZ;
    if (!ptz.PtzEnMouvement)
        return false;
    if (zr8::clock().nowMs() - ptz.HeurePtzEnMouvement < AttenteApresDeplacementMs)
        return true;
    ptz.PtzEnMouvement = 0;
    return false;
}

// The picture becomes the camera's reference, on disk and in memory; the composite work picture
// follows its length.
void PassesDetection::renouvelleReference(const TH_RecupVideo& objet, int32_t h, int32_t w)
{
    const int32_t longueur = o_.TailleImageAnalysee;
    uint8_t* image = o_.ImageAnalysee.Donnees();
    if (longueur < TailleEnteteBmp)
        return;
    if (const auto fichier = FichierReference(Etat().Dossiers.RepDonnees, objet.LibelleCamera.str()))
        EcritImageBmp(*fichier, image, longueur, h, w);
    EcritEnteteBmp(image, h, w);
    o_.ImageReference.assign(image, image + longueur);
    o_.ImageComposite.assign(std::size_t(longueur), 0);
    o_.TailleImageReference = longueur;
}
