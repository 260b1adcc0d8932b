/*
 * Builds, runs and tears down the acquisition object of one camera. Construction goes from
 * settings to model, buffers, addresses and sockets, and starts the threads last, because they use
 * all of these. The acquisition loop itself runs in BoucleAcquisition on this object's thread.
 * ArreteAcquisition only clears requests and lengths; joining the threads is left to the
 * destructor.
 */
#include "zozivezo/acquisition/th_recupvideo.h"

#include <algorithm>
#include <string>

#include "platform/clock.h"
#include "zozivezo/acquisition/attente_thread.h"
#include "zozivezo/acquisition/axis/th_recup_axis.h"
#include "zozivezo/acquisition/boucle_acquisition.h"
#include "zozivezo/acquisition/modele_camera.h"
#include "zozivezo/acquisition/th_recupaudio.h"
#include "libs/store/reseau.h"
#include "libs/store/verrous.h"

namespace {

constexpr int64_t PauseArretAcquisitionMs = 100;

// Sensitivities are kept as 100 minus the page's value, at least 1.
int32_t SensibiliteInterne(int32_t valeur)
{
    // A page value of 30 becomes 70; 100 would give 0 and is raised to 1.
    return std::max<int32_t>(100 - valeur, 1);
}

// The dotted address of a host name, empty when it does not resolve.
std::string AdresseResolue(const std::string& nom)
{
    std::string adresse;
    ResoudNomHote(nom, adresse);
    return adresse;
}

} // namespace

void BlocDemandePTZ::Efface()
{
    // The loop takes addresses so that it writes to the members themselves and not to copies.
    for (auto* octet : {&DemandeZoomZone, &DemandeDeplacement, &DemandeArret, &DemandeZoomAvant, &DemandeZoomArriere,
                        &ZoomArriereContinu, &ZoomAvantContinu, &DemandeArretZoom, &PtzEnMouvement,
                        &ArretDeplacementAttendu, &ArretZoomAttendu, &CodeArretPtz, &DemandeMemorisePreset,
                        &DemandeAllerPreset})
        *octet = 0;
    for (auto* entier : {&PtzX, &PtzY, &PtzHauteur, &PtzLargeur, &NumeroPreset, &DelaiRetourPreset})
        *entier = 0;
    HeurePtzEnMouvement = 0;
}

TH_RecupVideo::TH_RecupVideo(bool createSuspended, const ParametresAcquisition* record, int numeroCamera)
{
    HorlogeArretZoom = zr8::clock().nowMs();
    NumeroCamera = numeroCamera;
    // The record must be copied before the model is loaded, since loading works on this object and
    // depends on fields such as FamilleFlux.
    copieEnregistrement(*record);
    const int resultatModele = ChargeModeleCamera(this, record->IndexModele);
    // Placed after the model load so that the settings sizes win over whatever it left, and before
    // alloueTampons, which uses them.
    if (ModeReglage) {
        CapaciteTampon = CapaciteTamponReglage;
        CapaciteReception = CapaciteTamponReglage;
        TailleImageDecodee = TailleImageDecodeeReglage;
    }
    // Active only outside settings mode and when the model load returned 0; otherwise the object
    // is still built, but inactive.
    AcquisitionActive = record->ModeReglage == 0 && resultatModele == 0 ? 1 : 0;
    alloueTampons();
    AdresseCamera = AdresseResolue(record->AdresseCamera.str());
    // The PTZ server is named like the camera: a host name is resolved the same way.
    AdresseServeurPtz = AdresseResolue(record->AdresseServeurPtz.str());
    creeSockets();
    // The audio thread starts inside its own constructor and reads this object's settings and
    // address, so those must be final by now.
    ThreadAudio = CreeThreadAudio(*this);
    if (!createSuspended)
        Start();
}

void TH_RecupVideo::copieEnregistrement(const ParametresAcquisition& r)
{
    IndexCamera = r.IndexCamera;
    ModeReglage = r.ModeReglage;
    ImagesParSeconde = r.ImagesParSeconde;
    FluxSecondaire = r.FluxSecondaire;
    VarianteFlux = r.VarianteFlux;
    LibelleCamera = r.LibelleCamera.vue();
    Utilisateur = r.Utilisateur.vue();
    MotDePasse = r.MotDePasse.vue();
    ImagesParSecondeH264 = r.ImagesParSecondeH264;
    Canal = r.Canal;
    // The family is known before the model's paths are expanded ("[v]" depends on it).
    FamilleFlux = r.FamilleFlux;
    AvecPtz = r.AvecPtz;
    LectureLente = r.LectureLente;
    RebootPeriodique = r.RebootPeriodique;
    ServeurPtz = r.ServeurPtz;
    UtilisateurServeurPtz = r.UtilisateurServeurPtz.vue();
    MotDePasseServeurPtz = r.MotDePasseServeurPtz.vue();
    PortServeurPtz = r.PortServeurPtz;
    NumeroCameraSimplifiee = r.NumeroCameraSimplifiee;
    ConnexionMinute = r.ConnexionMinute;
    OptionEnvoiAnalyse = r.OptionEnvoiAnalyse;
    for (int i = 0; i < NombreMoniteurs; ++i) {
        // 1 marks the slot as free; the fan-out looks only at slots holding 0.
        MoniteurLibre[i] = 1;
        IndexAdresseMoniteur[i] = 0;
    }
    ZozivezoAnalyse = r.ZozivezoAnalyse;
    // The block copy above brings in the raw page values, so these three conversions must follow
    // it or they would be overwritten.
    ZozivezoAnalyse.SensibiliteMouvement = SensibiliteInterne(r.ZozivezoAnalyse.SensibiliteMouvement);
    ZozivezoAnalyse.Sensibilite2 = SensibiliteInterne(r.ZozivezoAnalyse.Sensibilite2);
    ZozivezoAnalyse.Sensibilite3 = SensibiliteInterne(r.ZozivezoAnalyse.Sensibilite3);
    PortHttp = r.PortHttp;
    PortRtsp = r.PortRtsp;
    PortRtpBase = r.PortRtpBase;
    RotationActive = r.RotationActive;
    BesoinFluxA = r.BesoinFluxA;
    BesoinFluxB = r.BesoinFluxB;
    DetectionMouvement = r.DetectionMouvement;
    DetectionObjets = r.DetectionObjets;
    AnalyseCirculation = r.AnalyseCirculation;
    AnalyseSimplifiee = r.AnalyseSimplifiee;
    AudioActif = r.AudioActif;
    AudioLocal = r.AudioLocal;
}

void TH_RecupVideo::alloueTampons()
{
    TamponLecture.Alloue(CapaciteReception);
    TamponReception.Alloue(CapaciteReception);
    TamponEntree.Alloue(CapaciteTampon);
    // Without rotation these two stay unallocated, which saves two buffers of CapaciteTampon
    // bytes; appends to TamponRotation are then refused.
    if (RotationActive) {
        TamponRotation.Alloue(CapaciteTampon);
        ImageTournee.Alloue(CapaciteTampon);
    }
    TamponEnregistrement.Alloue(CapaciteTampon);
    TamponClient.Alloue(CapaciteTampon);
}

void TH_RecupVideo::creeSockets()
{
    // A socket that cannot be created leaves the later ones uncreated.
    if (SocketAlarmes.open() && SocketMoniteurs.open() && SocketRtp.open())
        SocketRtcp.open();
}

TH_RecupVideo::~TH_RecupVideo()
{
    // Goes first because the audio thread holds a reference to this object, and its destructor
    // still takes the camera lock and frees TamponSon here.
    ThreadAudio.reset();
    // The loop must have ended before the members it works on are destroyed.
    ArreteEtAttend(*this, "acquisition");
    ArreteLecteurAxis(*this);
}

void TH_RecupVideo::Execute()
{
    BoucleAcquisition(*this);
}

void ArreteAcquisition(TH_RecupVideo* objet)
{
    // Clearing the needs and requests comes before the pause, so that running threads can see them
    // at 0 during it.
    for (auto* octet : {&objet->AcquisitionActive, &objet->DemandeConnexion, &objet->BesoinFluxA, &objet->BesoinFluxB,
                        &objet->BesoinFluxC, &objet->DetectionMouvement, &objet->DetectionObjets,
                        &objet->AnalyseCirculation, &objet->DemandePhoto})
        *octet = 0;
    for (auto* longueur : {&objet->LongueurReception, &objet->LongueurClient, &objet->LongueurSon})
        *longueur = 0;
    // Blocks the caller for 100 ms and joins nothing: threads may still be running on return, so
    // the object must stay alive until its destructor has stopped them.
    zr8::clock().sleepMs(PauseArretAcquisitionMs);
}
