#pragma once
// The pane table: 17 pane records, panes 0 to 15 on screen and 16 the tree preview (it has a
// transport and a decode thread but no place in the mosaic). Pane record n is read and written
// under pane lock n, held only for copies; a writer whose wait times out waits on (it never
// writes unguarded). The few fields read or written without the lock are atomics, and the
// picture hand-off keeps its own lock. Sound buffers are allocated by the threads that own them;
// the record only points at them.
#include <array>
#include <atomic>
#include <cstdint>

#include "viewer/panes/fiche_camera.h"
#include "viewer/panes/tampons_remise.h"

inline constexpr int NombreVoies = 17;
inline constexpr int VoieApercu = 16;
inline constexpr int MaxPointsVoie = 10;

struct FicheVoie : LiensCamera {
    std::atomic<uint8_t> ArretLecture{0}; // playback threads leave their display; they clear it
    uint8_t VoieComparaison = 0; // one of the comparison dialog's two players (panes 0 and 1)
    uint8_t VoieActive = 0;      // the pane shows its camera live
    uint8_t LectureActive = 0;   // playback runs on the pane
    uint8_t LecturePause = 0;
    uint8_t DemandeRelance = 0;  // restart-all-panes request of the decode thread
    uint8_t DecodeurOuvert = 0;
    std::atomic<uint8_t> DecodeurLectureOuvert{0}; // taken before opening the playback decoder

    // The camera copy (copie_camera.h).
    char AdresseEnregistreur[41] = {};
    int32_t PortEnregistreur = 0;
    char NomCamera[21] = {}; // plan label when the pane shows a plan; empty when no camera
    char NomSite[21] = {};
    int32_t NumeroCamera = -1;
    int32_t IndexCamera = -1; // position of the camera in TableCameras, -1 none
    uint8_t ImagesRapides = 0;
    int32_t CodecDirect = 0; // 0 MPEG-4 part 2, 1 MJPEG, 2 H.264
    int32_t CodecEnregistre = 0;
    uint8_t EnregistrementReduit = 0;
    uint8_t EnregistreEnMpeg4 = 0;
    uint8_t FluxJpeg = 0;
    int32_t LigneComptage[4] = {};
    uint8_t SonAutorise = 0;
    uint8_t SonActif = 0; // the pane's sound is on
    char AdresseCamera[41] = {};
    uint8_t CarteSD = 0;
    uint8_t PlanningDefini = 0;
    int32_t DureeConservation = 0;
    int32_t ZoomNiveau = 0;

    // Digital zoom.
    uint8_t ZoomManuel = 0;
    uint8_t ZoomActif = 0;
    uint8_t ZoomApplique = 0;
    int32_t DebutZoom = 0; // wall clock seconds, as the display timer that ends the zoom reads it
    int32_t ZoomX = 0, ZoomY = 0, ZoomHauteur = 0, ZoomLargeur = 0; // percent
    uint8_t ZoomRaz = 0;
    int32_t DureeZoom = 0; // seconds; 0 never

    // Plan in the pane.
    uint8_t AffichePlan = 0;
    char ImagePlan[301] = {}; // a plan picture, or a comparison player's root or chosen file
    uint8_t PlanACharger = 0;

    // Pictures and sound handed between the pane's threads.
    TamponsRemise Remise; // the decoded pictures, from the decode thread or playback channel to the overlay
    uint8_t* TamponSonVoie = nullptr; // 16,000 bytes
    int32_t LongueurSonVoie = 0;
    uint8_t ImageAffichee = 0;
    int32_t ImagesParSeconde = 0; // the displayed rate last computed for the state list
    int32_t EmplacementAffichage = 0; // display slot 0..15

    // Marks drawn by the overlay. Their times are seconds of the marks' clock (horloge_marques.h).
    int32_t MarqueMouvement = 0;
    int32_t NombreBlobsAnalyse = 0; // motion re-analysis results
    uint8_t NouvelleDetectionAnalyse = 0;
    int32_t BlobAnalyseX[MaxPointsVoie] = {}, BlobAnalyseY[MaxPointsVoie] = {};
    int32_t HauteurAnalyse = 0, LargeurAnalyse = 0;
    int32_t NombreBlobsPublie = 0; // the re-analysis hand-over to the search dialog, with the flag
    int32_t HeureMouvement = 0; // marks' clock
    int32_t NombrePointsObjet = 0;
    int32_t PointObjetX[MaxPointsVoie] = {}, PointObjetY[MaxPointsVoie] = {};
    int32_t HauteurRefObjet = 0, LargeurRefObjet = 0;
    int32_t HeureObjet = 0; // marks' clock
    int32_t MarqueZone = 0;
    int32_t HeureZone = 0; // marks' clock
    int32_t NombrePointsZone = 0;
    int32_t PointZoneX[MaxPointsVoie] = {}, PointZoneY[MaxPointsVoie] = {};
    int32_t HauteurRefZone = 0, LargeurRefZone = 0;
    uint8_t CameraEnDefaut = 0;
    uint8_t FluxInterrompu = 0; // no stream byte for more than 20 s
    uint8_t EnregistrementEnCours = 0;
    uint8_t MarqueAlarme = 0;
    uint8_t EnregistrementCoupe = 0;
    uint8_t EnregistrementLance = 0;
    uint8_t PtzAutorise = 0;
    uint8_t AlarmeMaintenue = 0;

    // Input/output command requests, sent by the transport thread.
    uint8_t DemandeIO = 0;
    int32_t SortieIO = 0;
    uint8_t EtatIO = 0;
    uint8_t DemandeProjo = 0;
    uint8_t EtatProjo = 0;
    uint8_t DemandeBaxis = 0;
    int32_t SortieBaxis = 0;
    uint8_t EtatBaxis = 0;
    char NomBaxis[21] = {};
    uint8_t DemandeIsin = 0;
    int32_t SortieIsin = 0;
    uint8_t EtatIsin = 0;
    uint8_t DemandeParkit = 0;
    int32_t SortieParkit = 0;
    uint8_t EtatParkit = 0;
    uint8_t DemandeZelIO = 0;
    int32_t SortieZelIO = 0;
    uint8_t EtatZelIO = 0;
    uint8_t DemandeNetio = 0;
    int32_t SortieNetio = 0;
    uint8_t EtatNetio = 0;
    char NomNetio[21] = {};
    int32_t ValeurNetio = 0;
    uint8_t DemandeNodix1 = 0;
    uint8_t EtatNodix1 = 0;
    uint8_t DemandeNodix2 = 0;
    uint8_t EtatNodix2 = 0;

    // Camera command requests.
    uint8_t DemandeMvt = 0;
    uint8_t DemandeStp = 0;
    uint8_t DemandePtz = 0;
    int32_t PtzX = 0, PtzY = 0, PtzH = 0, PtzW = 0;
    uint8_t DemandeZoomMoins = 0;
    uint8_t DemandeZoomPlus = 0;
    uint8_t DemandeZoomContinuMoins = 0;
    uint8_t DemandeZoomContinuPlus = 0;
    uint8_t DemandeZoomStop = 0;
    uint8_t DemandeGotoPreset = 0;
    uint8_t DemandeSetPreset = 0;
    int32_t Preset = 0;
    uint8_t DemandeRonde = 0;
    int32_t Ronde = 0;

    // Display and recording requests.
    uint8_t DemandeEnregistrementOui = 0;
    uint8_t DemandeEnregistrementNon = 0;
    uint8_t DemandeVisuNormal = 0;
    uint8_t DemandeVisuMasquer = 0;
    uint8_t DemandeVisuMontrer = 0;

    // Playback.
    char RacineEnregistrement[201] = {};
    double AvancementMinute = 0; // percent 0..100
    uint8_t MinuteTerminee = 0;
    uint8_t DemandePas = 0;
    int32_t PasLecture = 0;
    int32_t HauteurImage = 0, LargeurImage = 0; // learned JPEG picture size
    uint8_t DemandeImagePosition = 0;
    uint8_t RedessinComparaison = 0;
    std::atomic<uint8_t> ImageSuivanteRecherche{0}; // read without the lock by the playback channel
    std::atomic<uint8_t> ImagesAnalyseRecherche{0};
    // The playback channel's pacing.
    int32_t IntervalleImages = 0; // ms between two pictures at the current speed
    // Requests of the playback controls to the pane's playback threads.
    uint8_t DemandeImagePrecedente = 0;  // one step back (PasLecture ms)
    uint8_t DemandeTicketSuivant = 0;    // the data-source threads move to the next ticket
    uint8_t Attente = 0;                 // hold: the pane is handed to another playback thread
    uint8_t DemandeRafraichissement = 0; // the pane's display thread repaints

    // The state list's count of pictures shown since DebutComptage (steady clock, milliseconds,
    // 64 bits: no wrap); both are reset together, by the decode thread or by the state list.
    int32_t CompteurImages = 0;
    int64_t DebutComptage = 0;
    int32_t DernierDelestage = 0; // steady clock seconds, of the decode thread and the overlay
    uint8_t NouvelleConnexion = 0; // the decode thread reopens its decoder

    // The counter drawn over the picture (dispatcher notifications).
    int32_t ValeurCompteur = 0;
    int32_t HeureCompteur = 0; // marks' clock
};

extern std::array<FicheVoie, NombreVoies> TableVoies;
