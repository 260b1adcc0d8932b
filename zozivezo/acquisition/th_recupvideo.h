#pragma once
// The acquisition object of one camera: a worker thread whose public fields are shared with
// the fan-out, the analysis, the preview display and the settings window.
//
// Locking: buffers, their lengths, NombreImages, the snapshot bytes and DemandePTZ are
// touched under the camera lock (verrou_camera.h); Inactif under the data lock. Every
// scalar read across threads is atomic. Configuration fields (texts) are written by the
// main thread under the camera lock while the object is idle.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/tcp_client.h"
#include "platform/thread.h"
#include "platform/udp_socket.h"
#include "zozivezo/acquisition/etat_lignes.h"
#include "zozivezo/acquisition/parametres_acquisition.h"
#include "zozivezo/acquisition/reglages_analyse.h"
#include "zozivezo/acquisition/tampon_octets.h"
#include "zozivezo/acquisition/texte_fixe.h"

class Th_Recup_Axis;

using Octet = std::atomic<uint8_t>;
using Entier = std::atomic<int32_t>;

// Stream families.
constexpr int32_t FamilleMpeg4 = 0;
constexpr int32_t FamilleMjpeg = 1;
constexpr int32_t FamilleH264 = 2;

// Buffer sizes without a size class, and those of settings mode.
constexpr int32_t CapaciteTamponDefaut = 524288;
constexpr int32_t TailleImageDecodeeDefaut = 1440054;
constexpr int32_t CapaciteTamponReglage = 524288;
constexpr int32_t TailleImageDecodeeReglage = 15728694;

constexpr int NombreMoniteurs = 50;
constexpr int NombreAdressesMoniteurs = 50;

class TH_RecupAudio;

// PTZ requests of the auto-tracking and of the settings pages, served by the acquisition loop.
struct BlocDemandePTZ {
    Octet DemandeZoomZone{0};
    Octet DemandeDeplacement{0};
    Octet DemandeArret{0};
    Entier PtzX{0};
    Entier PtzY{0};
    Entier PtzHauteur{0};
    Entier PtzLargeur{0};
    Octet DemandeZoomAvant{0};
    Octet DemandeZoomArriere{0};
    Octet ZoomArriereContinu{0};
    Octet ZoomAvantContinu{0};
    Octet DemandeArretZoom{0};
    Octet PtzEnMouvement{0};
    // ms of the process clock (64-bit: the clock counts from boot and passes 2^31 ms in 24.8 days)
    std::atomic<int64_t> HeurePtzEnMouvement{0};
    Octet ArretDeplacementAttendu{0};
    Octet ArretZoomAttendu{0};
    Octet CodeArretPtz{0};
    Octet DemandeMemorisePreset{0};
    Octet DemandeAllerPreset{0};
    Entier NumeroPreset{0};
    Entier DelaiRetourPreset{0};

    // Clears every request byte and number.
    void Efface();
};

class TH_RecupVideo final : public zr8::WorkerThread {
public:
    // Builds the object from its record; the thread starts at once unless createSuspended
    // (then the owner calls Start()). The record is only read during the call.
    TH_RecupVideo(bool createSuspended, const ParametresAcquisition* record, int numeroCamera);
    // Stops the loop and waits for it before freeing the buffers and sockets.
    ~TH_RecupVideo() override;

    // --- connection state of the loop ---
    Entier SlotCgi{-1};
    std::array<uint8_t, 256> BlocSps{};
    Entier LongueurSps{0};
    std::array<uint8_t, 256> BlocPps{};
    Entier LongueurPps{0};
    Entier HeureDernierReboot{0};
    Entier PositionZoomGanz{0};
    std::atomic<int64_t> HorlogeArretZoom{0};
    Entier HeureDemarrage{0};
    Entier LecturesVides{0};
    Octet RechargementEnvoye{0};
    Octet AffichageEnvoye{0};
    zr8::UdpSocket SocketRtp;
    zr8::UdpSocket SocketRtcp;
    std::unique_ptr<TH_RecupAudio> ThreadAudio; // audio pull, stopped first by the destructor
    zr8::UdpSocket SocketMoniteurs;
    zr8::UdpSocket SocketAlarmes;
    Entier IndexCamera{0};
    Entier NumeroSessionRtsp{0};
    Entier SequenceRtsp{5};
    TexteFixe<80> LigneSession;
    std::atomic<int64_t> HorlogeDemarrage{0};
    TamponOctets TamponLecture;
    Entier LongueurLecture{0};
    TamponOctets TamponReception;
    Entier LongueurReception{0};
    Entier PortRtcpCamera{0};
    TexteFixe<1000> ReponsePtz;
    TexteFixe<100> UriPtz; // path of the last Dahua HTTP request
    Octet ModeReglage{0};
    zr8::UdpSocket SocketPush; // closed (invalid) when no camera pushes to this object
    Octet ZoomContinuEnCours{0};
    Octet RetourPresetArme{0};
    Entier DureeRetourPreset{0};
    Entier DebutRetourPreset{0};
    Entier NumeroCamera{0};
    Octet AcquisitionActive{0};
    TexteFixe<30> LibelleCamera;
    Octet AvecPtz{0};
    Octet LectureLente{0};
    Entier FamilleFlux{0};

    // --- model fields (ChargeModeleCamera) ---
    Entier CanalMp4{0};
    Entier CanalMjpeg{0};
    Entier CanalH264{0};
    Entier DelaiPerteReinit{0};
    Entier TypeR264{0};
    Entier TypeH264{0};
    Entier TypeMp4{0};
    Entier TypeMjpeg{0};
    Entier TypePtz{0};
    TexteFixe<100> CheminCgiH264;
    TexteFixe<100> CheminRtsp;
    Entier HauteurImage{0};
    Entier LargeurImage{0};
    TexteFixe<100> CheminCgiR264;
    TexteFixe<100> CheminCgiMp4;
    TexteFixe<100> CheminCgiMp4Stop;
    TexteFixe<100> CheminCgiReboot;
    TexteFixe<150> CheminCgiMjpeg;
    TexteFixe<150> CheminSession1;
    TexteFixe<150> CheminSession2;
    TexteFixe<150> CheminSession3;
    TexteFixe<100> CheminCgiAudio;
    TexteFixe<100> CommandeRtsp;
    TexteFixe<100> CommandeRtspEnregistrement;
    TexteFixe<100> CommandeSuivi;
    TexteFixe<100> CommandeParametres;
    TexteFixe<100> CommandeParametresEnregistrement;
    TexteFixe<100> CommandeReinit;
    Octet AudioActif{0};
    Octet AudioLocal{0};
    Octet SansIdentification{0};
    Octet Rtsp2400{0};
    Octet Rtsp2402{0};
    Octet RtspSurUdp{0};
    Octet LoginPost{0};
    Octet LoginRtsp{0};
    TexteFixe<50> IdentifiantSession;
    TexteFixe<20> ProfilDirect;
    TexteFixe<20> ProfilEnregistrement;
    Octet RebootPeriodique{0};
    Octet PhotoCgi{0};
    Octet PhotoLente{0};
    Entier DelaiPhotoLente{0};

    // --- fault state and pictures ---
    Entier HeureDerniereDonnee{0};
    Entier HeureConnexionRtsp{0};
    Octet AucuneImage{1};
    Entier CodeDefaut{1};
    Octet EnDefaut{1};
    Octet DefautSignale{0};
    Octet SignalerAnalyse{0};
    Entier PortHttp{0};
    Entier PortRtsp{0};
    Entier PortRtpBase{0};
    Octet RotationActive{0};
    ReglagesAnalyse ZozivezoAnalyse;
    EtatLignes Lignes; // the analysis thread's own
    Entier NombreImages{0};
    TexteFixe<400> FichierPhoto;
    Octet DemandePhoto{0};
    Octet PhotoEnCours{0};
    Entier ReductionPhoto{0};
    Entier Canal{0};
    TexteFixe<40> AdresseCamera; // dotted IPv4
    TexteFixe<20> Utilisateur;
    TexteFixe<20> MotDePasse;

    // --- buffers (each knows its allocated size) ---
    TamponOctets TamponRotation;
    Entier LongueurRotation{0};
    TamponOctets ImageTournee;
    Entier LongueurImageTournee{0};
    TamponOctets TamponEntree;
    Entier LongueurEntree{0};
    // Allocated by the analysis (TamponAnalyse.Alloue, under the camera lock or before the
    // fan-out starts); announced capacity 4 x CapaciteTampon, bounded by its real size.
    TamponOctets TamponAnalyse;
    Entier LongueurAnalyse{0};
    // The first bytes of TamponAnalyse the analysis reads outside the lock (0: none). Nobody else
    // shortens the buffer below them: an emptying asked meanwhile waits in VidageAnalyseDiffere
    // (the bytes then at the start, dropped when the analysis lets its input go).
    Entier LongueurAnalyseTenue{0};
    Entier VidageAnalyseDiffere{0};
    Entier NombreCopiesAnalyse{0};
    TamponOctets TamponEnregistrement;
    Entier LongueurEnregistrement{0};
    TamponOctets TamponClient;
    Entier LongueurClient{0};
    Entier CompteurClient{0};
    TamponOctets TamponSon; // allocated by the audio pull
    Entier LongueurSon{0};
    Entier CompteurSon{0};

    // --- requests and needs ---
    BlocDemandePTZ DemandePTZ;
    // PTZ auto-tracking of the analysis: a target is followed, the zoom steps owed back (changed
    // only under the camera lock) and the time of the last target (HeureSecondes).
    Octet TrackingEnCours{0};
    Entier PasZoomTracking{0};
    Entier HeureTracking{0};
    Octet DemandeImageReference{0};
    Octet DemandeConnexion{0};
    Octet BesoinFluxA{0};
    Octet BesoinFluxB{0};
    Octet DetectionMouvement{0};
    Octet DetectionObjets{0};
    Octet AnalyseCirculation{0};
    Octet BesoinFluxC{0};
    Octet BesoinFluxD{0};
    Octet BesoinFluxE{0};
    Octet AnalyseSimplifiee{0};
    Octet AlarmeTemperature{0};
    Octet AlarmeTemperatureSignalee{0};
    Octet AlarmeExterieureSignalee{0};
    Octet AlarmeExterieure{0};
    Octet AlarmeTcpFtp{0};
    TexteFixe<80> TexteCookie;

    // --- monitor slots ---
    std::array<TexteFixe<20>, NombreAdressesMoniteurs> AdressesMoniteurs;
    std::array<Octet, NombreAdressesMoniteurs> AnalyseMoniteur{};
    std::array<Entier, NombreMoniteurs> IndexAdresseMoniteur{};
    std::array<Octet, NombreMoniteurs> MoniteurLibre{}; // 1 free, 0 used

    // --- event reports and alarm actions; a camera's variant-2 object holds them ---
    Octet MoniteursSurVariante2{0}; // the monitors of ZO_NUM and MVT are the variant-2 object's
    Octet MouvementSignale{0};
    Entier DernierNbObjets{0};
    Octet ObjetsSignales{0};
    Octet ZoomSurMouvement{0};
    TexteFixe<300> NomFichierEnregistrement;
    Octet DemandeBip{0};
    Octet DemandeConsigne{0};
    TexteFixe<100> NomConsigne;
    Octet DemandePlan{0};
    Octet DemandeEcran{0};
    Octet DemandeCopieImage{0};

    Entier NumeroCameraSimplifiee{0};
    Octet SessionZelaxis{0};
    std::unique_ptr<Th_Recup_Axis> LecteurAxis; // the reader of the Axis-library session, joined before the next
    Octet FluxMobotix{0};
    Octet FluxSecondaire{0};
    Entier VarianteFlux{0};
    TexteFixe<100> CommandePelco13;
    TexteFixe<100> CommandePelco14;
    TexteFixe<100> CommandePelco15;
    TexteFixe<100> CommandePelco16;
    Entier ImagesParSeconde{0};
    Octet SansEntete{0};
    Octet ForceConnexion{0};
    Entier CanalPtz{0};
    Octet MjpegHttp{0};
    Octet AvecEnteteH264{0};
    Entier EnteteAudio{0};
    Octet ConnexionMinute{0};
    Entier CapaciteTampon{CapaciteTamponDefaut};
    Entier CapaciteReception{CapaciteTamponDefaut};
    Entier TailleImageDecodee{TailleImageDecodeeDefaut};
    Octet OptionEnvoiAnalyse{0};
    Entier ImagesParSecondeH264{0};
    Octet ServeurPtz{0};
    TexteFixe<40> AdresseServeurPtz;
    TexteFixe<20> UtilisateurServeurPtz;
    TexteFixe<20> MotDePasseServeurPtz;
    Entier PortServeurPtz{0};
    Octet Inactif{1};
    Entier SessionDahua{0};
    // PTZ SDK commands of PTZ_DAHUA: the one last started (-1 after a preset command) and the
    // second direction of a diagonal move (-1 when none).
    Entier CommandeSdkEnCours{-1};
    Entier CommandeSdkSeconde{-1};
    // The text channel of PTZ_UNIVIEW, kept connected between commands; used only by the
    // thread that serves the PTZ requests, with the camera it is connected to ("address:port").
    zr8::TcpClient SocketUniview;
    std::string CibleUniview;

protected:
    void Execute() override;

private:
    void copieEnregistrement(const ParametresAcquisition& record);
    void alloueTampons();
    void creeSockets();
};

// Makes the object idle: clears the wanted and need bytes and the outgoing lengths,
// then waits 100 ms for the loop to notice.
void ArreteAcquisition(TH_RecupVideo* objet);
