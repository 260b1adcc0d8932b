/*
 * Runs the analysis thread turn by turn: wait, serve pending requests, find the slot's acquisition
 * object, decode one picture from its input, then analyse it if due. A decode without a usable
 * picture leaves through echec, while a usable one is offered to the display before its bytes are
 * consumed. Detection has its own interval, so many decoded pictures may only be displayed.
 * Demarre must come before the first turn because it sets the clock and detector size that later
 * turns compare against.
 */
#include "zozivezo/analysis/boucle_analyse.h"

#include <ctime>

#include "libs/codec/entete_bmp.h"
#include "libs/codec/taille_image.h"
#include "platform/clock.h"
#include "zozivezo/acquisition/attente_thread.h"
#include "zozivezo/acquisition/moteur_acquisition.h"
#include "zozivezo/acquisition/th_recupvideo.h"
#include "zozivezo/acquisition/verrou_camera.h"
#include "zozivezo/analysis/canaux_detecteur.h"
#include "zozivezo/analysis/decodage_flux.h"
#include "zozivezo/analysis/reduction_analyse.h"
#include "zozivezo/analysis/tampons_analyse.h"
#include "zozivezo/analysis/th_analyse.h"

namespace {

constexpr int32_t MinimumEntreeMjpeg = 1000;

// The acquisition object of the slot, when the slot lies within the table's count.
TH_RecupVideo* objetAcquisition(const TH_analyse& o)
{
    const int32_t index = o.IndexCamera;
    if (index < 0 || index >= Moteur().NombreThreadsRecupVideo)
        return nullptr;
    return ObjetDeVoie(index);
}

bool utilisable(const Decodage& d)
{
    return d.Resultat == 0 && d.Utilises > 0 && d.Hauteur > 0 && d.Largeur > 0;
}

} // namespace

bool BoucleAnalyse::Demarre()
{
    o_.DernierEnvoiAnalyse = static_cast<int32_t>(std::time(nullptr));
    derniereAnalyseMs_ = zr8::clock().nowMs();
    if (!DortSaufArret(o_, o_.Reglages.AttenteDemarrage))
        return false;
    // A zero size matches no decoded picture, so the first PrepareCanaux call takes its
    // size-change path and empties the object lists.
    o_.HauteurDetecteur = 0;
    o_.LargeurDetecteur = 0;
    o_.IgnoreImageSuivante = 1;
    passes_.LignesPreparees = false;
    return true;
}

void BoucleAnalyse::Execute()
{
    if (!Demarre())
        return;
    while (Tour()) {
    }
}

bool BoucleAnalyse::Tour()
{
    try {
        return tour();
    } catch (...) {
        // An exception costs only the current turn; the loop goes on unless the thread was told to
        // stop.
        return !o_.Terminated();
    }
}

bool BoucleAnalyse::tour()
{
    if (!DortSaufArret(o_, o_.Reglages.AttenteTour))
        return false;
    if (++tours_ % o_.Reglages.ToursActionsAlarme == 0)
        EnvoieActionsAlarme(o_);
    if (FinApplicationDemandee())
        return false;
    // exchange reads and clears the request in one step, so one made just afterwards stays for the
    // next turn.
    if (o_.DemandeReinitCodec.exchange(0))
        reinitialiseCodec();
    TH_RecupVideo* objet = objetAcquisition(o_);
    if (!objet) {
        passes_.LignesPreparees = false;
        return true;
    }
    // Lives until the turn returns or throws, and so spans the decode, the consumption of its
    // bytes and the detection.
    const EntreeTenue entree(o_);
    const int32_t famille = objet->FamilleFlux;
    if (!prepareEntree(famille))
        return true;
    // Cleared before decoding, so a turn that fails or skips the analysis doesn't leave the
    // previous picture's length behind.
    o_.TailleImageAnalysee = 0;
    const Decodage d = decode(famille);
    if (!utilisable(d)) {
        echec(d, famille);
        return true;
    }
    ++o_.NbImagesDecodees;
    remetImage(d);
    o_.EchecsDecodage = 0;
    ConsommeEntree(o_, d.Utilises, famille == FamilleMjpeg);
    if (!analyseDue(*objet, d))
        return true;
    analyse(*objet, d);
    return !FinApplicationDemandee();
}

void BoucleAnalyse::reinitialiseCodec()
{
    if (!o_.DecodeurInitialise)
        return;
    DortSaufArret(o_, o_.Reglages.AttenteReinitCodec);
    FermeDecodeur(o_);
}

bool BoucleAnalyse::prepareEntree(int32_t famille)
{
    switch (famille) {
    case FamilleMpeg4:
        return PrepareEntreeMpeg4(o_);
    case FamilleH264:
        return PrepareEntreeH264(o_, ouvertureH264Ms_);
    default:
        return o_.TailleEntree >= MinimumEntreeMjpeg;
    }
}

Decodage BoucleAnalyse::decode(int32_t famille)
{
    switch (famille) {
    case FamilleMpeg4:
        return DecodeMpeg4(o_);
    case FamilleH264: {
        Decodage d = DecodeH264(o_);
        // Pictures decoded less than DebutH264Ignore ms after the opening time are turned into
        // failures: echec still consumes their bytes, but they reach neither the display nor the
        // detection.
        if (d.Resultat == 0 && zr8::clock().nowMs() - ouvertureH264Ms_ < o_.Reglages.DebutH264Ignore)
            d.Resultat = -1;
        return d;
    }
    default:
        return DecodeMjpeg(o_);
    }
}

// A decode without a usable picture: its bytes are consumed, and past the failure limit the
// count restarts (an MPEG-4 stream also loses its buffer and decoder, to find a start again).
// An MPEG-4 decode that used nothing found no picture end: the picture is still arriving, which
// is no failure (a camera of a few pictures a second would otherwise never be decoded).
void BoucleAnalyse::echec(const Decodage& d, int32_t famille)
{
    if (famille == FamilleMpeg4 && d.Utilises == 0)
        return;
    if (d.Utilises > 0)
        ConsommeEntree(o_, d.Utilises, famille == FamilleMjpeg);
    // With EchecsMax at 10, the eleventh failure in a row passes the limit; a usable picture in
    // between sets the count back to 0.
    if (++o_.EchecsDecodage <= o_.Reglages.EchecsMax)
        return;
    if (famille == FamilleMpeg4) {
        VideTamponAnalyse(o_);
        FermeDecodeur(o_);
    }
    o_.EchecsDecodage = 0;
}

// The decoded picture goes to the display when the previous one was taken.
void BoucleAnalyse::remetImage(const Decodage& d)
{
    VerrouCamera verrou(o_.IndexCamera);
    // While the display hasn't taken the last picture, this one is skipped for display only; the
    // turn still consumes and may analyse it.
    if (o_.ImageDirectePrete)
        return;
    const int32_t taille = o_.TailleImageDecodee;
    if (taille < TailleEnteteBmp || !CopieImage(o_.ImageDirecte, o_.TailleImageDirecte, o_.ImageDecodee.Donnees(), taille))
        return;
    EcritEnteteBmp(o_.ImageDirecte.Donnees(), d.Hauteur, d.Largeur);
    o_.HauteurImageDirecte = d.Hauteur;
    o_.LargeurImageDirecte = d.Largeur;
    // Set last, once the pixels, header and dimensions are all in place.
    o_.ImageDirectePrete = 1;
}

// A complete picture, a detection that wants it, and the analysis interval over.
bool BoucleAnalyse::analyseDue(const TH_RecupVideo& objet, const Decodage& d)
{
    if (o_.TailleImageDecodee < TailleImageBmp(d.Largeur, d.Hauteur))
        return false;
    // Motion detection counts only without AnalyseSimplifiee; object detection and traffic
    // analysis each suffice alone.
    const bool voulue = (objet.DetectionMouvement && !objet.AnalyseSimplifiee) || objet.DetectionObjets ||
                        objet.AnalyseCirculation;
    if (!voulue)
        return false;
    const int64_t maintenant = zr8::clock().nowMs();
    const int64_t intervalle = objet.AnalyseCirculation ? o_.Reglages.IntervalleAvancee : o_.Reglages.Intervalle;
    if (maintenant - derniereAnalyseMs_ < intervalle)
        return false;
    // The interval restarts only when a picture is accepted, so incomplete or unwanted pictures
    // don't delay the next analysis.
    derniereAnalyseMs_ = maintenant;
    return true;
}

void BoucleAnalyse::analyse(TH_RecupVideo& objet, const Decodage& d)
{
    const int32_t f = FacteurReduction(d.Largeur, d.Hauteur, objet.FamilleFlux, objet.DetectionObjets != 0);
    const ImageReduite r =
        ReduitImage(o_.ImageDecodee.Donnees(), d.Largeur, d.Hauteur, f, o_.ImageAnalysee.Donnees(), o_.ImageAnalysee.Taille());
    o_.TailleImageAnalysee = r.Longueur;
    // An empty reduction stops here, before the detector channels are touched; the interval has
    // been spent all the same.
    if (r.Longueur == 0)
        return;
    PrepareCanaux(o_, r.Hauteur, r.Largeur);
    // The passes get both sizes, the decoded picture's and the reduced one's, while the channels
    // are prepared for the reduced one only.
    passes_.Passe(objet, d.Hauteur, d.Largeur, r.Hauteur, r.Largeur);
}
