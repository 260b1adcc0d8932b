#pragma once
// One camera of the viewer's camera table, as the camera database fills it from the camera and
// recorder records; panes never point into it but take a copy (copie_camera.h).
#include <cstdint>

inline constexpr int MaxLiensCamera = 5;

// A cash register linked to the camera. The space between the name and the auto-open byte is
// left zero by the camera database; the data-source windows may use it.
struct LienCaisse {
    int32_t CodeCaisse = 0;
    char NomCaisse[21] = {};
    uint8_t Reserve[34] = {};
    uint8_t OuvertureAuto = 0;
};

struct LiensCaisses {
    int32_t NombreCaisses = 0; // 0..5; an OMC register's label goes into Caisses[0] without counting
    LienCaisse Caisses[MaxLiensCamera] = {};
};

// An access-control keypad linked to the camera; the space after the name as for LienCaisse.
struct LienAcces {
    char NomAcces[21] = {};
    uint8_t Reserve[39] = {};
};

struct LiensAcces {
    int32_t NombreAcces = 0; // 0..5
    LienAcces Acces[MaxLiensCamera] = {};
};

// The keys and data-source links a camera entry hands whole to the pane that shows it.
struct LiensCamera {
    int32_t CleCamera = -1;
    int32_t CleGlobale = -1;
    ::LiensCaisses LiensCaisses;
    ::LiensAcces LiensAcces;
    int32_t MesuresLiees = 0;
    int32_t RecoFacesLiees = 0;
    uint8_t LecturePlaques = 0;
    int32_t ZonePlaques[6] = {};
    int32_t CodeCaisseOmc = 0;
};

struct FicheCamera : LiensCamera {
    char AdresseEnregistreur[41] = {};
    int32_t PortEnregistreur = 0;
    char NomCamera[21] = {};
    char NomSite[21] = {};
    int32_t NumeroCamera = 0; // 1-based position in its recorder's camera file
    uint8_t ImagesRapides = 0;
    int32_t CodecDirect = 0; // 0 MPEG-4 part 2, 1 MJPEG, 2 H.264
    int32_t CodecEnregistre = 0;
    uint8_t EnregistrementReduit = 0;
    uint8_t EnregistreEnMpeg4 = 0;
    uint8_t FluxJpeg = 0; // the live stream arrives as JPEG pictures whatever CodecDirect says
    int32_t LigneComptage[4] = {}; // x1, y1, x2, y2
    uint8_t PtzAutorise = 0;
    uint8_t AlarmeMaintenue = 0;
    uint8_t AffichePlan = 0; // the entry stands for a plan (screen panes only)
    char ImagePlan[242] = {};
    char RacineEnregistrement[201] = {};
    uint8_t SonAutorise = 0;
    char AdresseCamera[41] = {};
    uint8_t CarteSD = 0;
    uint8_t PlanningDefini = 0;
    int32_t DureeConservation = 0;
    int32_t ZoomNiveau = 0;
    int32_t DureeZoom = 0;
    char LibelleIcone[21] = {}; // plan icons only; also the icon picture's file name
    // Recording state told by the dispatcher and the recorder.
    uint8_t EnregistrementCamera = 0;
    int32_t DebitEnregistrement = 0; // pictures a second
};
