#pragma once
// The demo configuration that the settings program and the viewer open: 16 cameras CAM1 to
// CAM9, then COULOIR, ESCALIER, HALL, PARKING, QUAI, RESERVE and TOIT, in the order of their
// labels as the settings program keeps the cameras file (H.264 on the demo H.264 model at 127.0.0.1, but CAM2, MJPEG on the demo MJPEG model at
// 127.0.0.2, and CAM3, MPEG-4; CAM1, CAM4 and CAM5 with sound; CAM5 a PTZ camera), one recorder
// at 127.0.0.1 on the recorder stand-in's port with every camera on a channel and anonymous
// access, and one record of every other table (the plate read by CAM1, which sends Wiegand
// frames to 127.0.0.1; the cash register filmed by CAM4, the access point by CAM2, the face
// point by CAM3). Without users no users file is written, so both programs log on
// at once (the viewer in open access).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The demo cameras' HTTP port: the demo MJPEG cameras serve the settings program's preview there.
// Above 1024, so that any user may bind it, and used by no common service.
inline constexpr int32_t PortHttpCamerasDemo = 8480;
// Camera record indexes (CAM<index + 1>) whose camera has sound.
inline constexpr int CamerasDemoAvecSon[] = {0, 1, 3, 4};
// The demo camera (CAM<index + 1>) whose record names a Wiegand target, 127.0.0.1 on this UDP
// port; the demo plate lists it.
inline constexpr int CameraDemoWiegand = 0;
inline constexpr int32_t PortWiegandDemo = 9100;
// The cameras (CAM<index + 1>) that the demo's cash register, access point and face-recognition
// point list.
inline constexpr int CameraDemoCaisse = 3;
inline constexpr int CameraDemoAcces = 1;
inline constexpr int CameraDemoVisages = 2;
// The demo's PTZ camera (CAM<index + 1>): its tree offers the tracking page.
inline constexpr int CameraDemoPtz = 4;
// Three monitoring screens (the third, the plan alone, out of the camera cycle) and the plan's
// picture in the plans folder, with CAM1 and CAM4 among its icons.
inline constexpr int NbEcransDemo = 3;
inline constexpr const char* PlanDemo = "plan_demo.bmp";
// The demo plan's button pictures in DONNEES/BOUTONS: the second plan and CAM5's preset.
inline constexpr const char* BoutonPlanDemo = "plan2.bmp";
inline constexpr const char* BoutonPresetDemo = "preset.bmp";

struct OptionsDemo {
    bool Utilisateurs = false; // an administrator and a user without the settings right
    int32_t CamerasOperateur = 0; // with the users: the second user sees the cameras 1 to this
    int32_t PortPlaques = 0;   // the recorder's plate-engine port (0: none)
    // The recorder's, the reload datagram's and the dispatcher's ports (0: the record's defaults),
    // so that a demo can run beside a user's programs.
    int32_t PortEnregistreur = 0;
    int32_t PortRechargement = 0;
    int32_t PortDispatcheur = 0;
    int32_t PortCameras = 0; // every camera's HTTP port (0: PortHttpCamerasDemo)
};

// The label of the demo camera of that record index (0 to 15): each sorts after the one before,
// so that the cameras' order by label, which the settings program keeps, is their order by id.
std::string LibelleCameraDemo(int index);

// Reads "--name" and "--name=value" options; false with a message in `erreur` on a word that
// is no option or a bad value. Other words are left in `restants` (the root folder).
bool LitOptionsDemo(const std::vector<std::string>& arguments, OptionsDemo& options, std::vector<std::string>& restants,
                    std::string& erreur);
// The usage lines of the options.
std::string AideOptionsDemo();

// The distinct places ("address port") of the loopback cameras of <racine>/DONNEES, where the
// demo MJPEG cameras serve; empty when the cameras file cannot be read.
std::vector<std::string> PlacesCamerasDemo(const std::filesystem::path& racine);

// The cameras' thumbnails ("id file name", one a line: the label with ".bmp", named as the
// programs name it) of <racine>/DONNEES, or of the demo configuration while the root has no
// cameras file.
std::vector<std::string> VignettesCamerasDemo(const std::filesystem::path& racine);

// Writes the parameter files into <racine>/DONNEES (created) and the cameras' storage folders
// under <racine>/drives; false when one could not be written.
bool EcritConfigurationDemo(const std::filesystem::path& racine, const OptionsDemo& options);
