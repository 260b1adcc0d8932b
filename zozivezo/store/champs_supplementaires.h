#pragma once
// Fields of the parameter records that the configuration store reads beside those the record
// types name: offsets in the file records, read and written through the records' checked
// accessors (entierA, octetA, texteA...).
#include <cstddef>
#include <string>

#include "zozivezo/store/enregistrements/enregistrements.h"

namespace champs {

// A list of fixed-size entries inside a record, each starting with an int32 id.
struct Liste {
    std::size_t offset;        // first entry
    std::size_t tailleEntree;  // bytes per entry
    std::size_t capacite;      // entries
    std::size_t offsetCompte;  // int32 count of the list, 0 when the record keeps none
};

// Camera: storage folder of its recordings, alarm on a closed contact of its trigger input.
inline constexpr std::size_t CameraDossierStockage = 156, CameraLargeurDossierStockage = 256;
inline constexpr std::size_t CameraAlarmeContactFerme = 10571;

// I/O device: number of inputs and outputs.
inline constexpr std::size_t PeripheriqueNbEntrees = 22795, PeripheriqueNbSorties = 22799;

// Monitoring: pane p of screen s at 66 + 1,059 s + 32 p: recorder id, camera id, plan id.
inline constexpr std::size_t MonitoringPremierVolet = 66, TailleVolet = 32, NbVoletsEcran = 16;
inline constexpr std::size_t VoletEnregistreur = 0, VoletCamera = 4, VoletPlan = 8;
inline constexpr std::size_t TailleEcran = 1059;

// User: 100 camera-rights rows of 28 bytes, the camera id first; no count.
inline constexpr Liste UtilisateurDroitsCameras{73, 28, 100, 0};

// Plan: camera icons (camera id +8, recorder id +12), command icons (device id +8, output +12)
// and state icons (device id +8, input +12), 16 of each, each group with its count.
inline constexpr Liste PlanIconesCameras{295, 36, 16, 291};
inline constexpr Liste PlanIconesCommandes{875, 41, 16, 871};
inline constexpr Liste PlanIconesEtats{1535, 36, 16, 1531};
inline constexpr std::size_t IconeId = 8, IconeNumero = 12;

// Alarm recipient: action on a device output.
inline constexpr std::size_t DestinatairePeripherique = 340, DestinataireSortie = 344, DestinataireEtatSortie = 348;

// Alarm rule: camera ids, (device id, input) pairs, recipient ids.
inline constexpr Liste AlarmeCameras{719, 4, 100, 2011};
inline constexpr Liste AlarmeEntrees{1120, 8, 100, 2015};
inline constexpr Liste AlarmeDestinataires{1931, 4, 20, 2019};

// Camera lists of cash registers, and of known plates, access controls, measurement points and
// face-recognition points (one layout).
inline constexpr Liste CaisseCameras{77, 4, 10, 73};
inline constexpr Liste PointCameras{33, 4, 10, 29};

} // namespace champs

// The storage folder of a camera (the recorder's text, kept as written).
inline std::string DossierStockageCamera(const ParametresCamera& camera)
{
    return std::string(camera.texteA(champs::CameraDossierStockage, champs::CameraLargeurDossierStockage));
}
