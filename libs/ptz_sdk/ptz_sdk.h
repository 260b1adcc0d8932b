#pragma once
// The PTZ SDK: CLIENT_Init keeps the disconnect callback (never called); CLIENT_Login is one GET
// of CheminLoginSdk on the given port with Basic credentials (Digest on a challenge): a 200
// answer gives a handle of 1 or more, anything else 0, and a new log-in for the same address and
// user reuses its handle. CLIENT_PTZControl sends one PTZ GET with the log-in's address, port
// and credentials.
#include <cstdint>

using RappelDeconnexionSdk = void (*)(int32_t, int32_t, int32_t, int32_t);

// Filled with zeros by CLIENT_Login; nothing in it is used.
struct InfoEquipementSdk {
    uint8_t octets[64];
};

constexpr const char* CheminLoginSdk = "/cgi-bin/zr8sdk.cgi?action=login";
constexpr int PortSdk = 37777;

// Commands of CLIENT_PTZControl and their codes in the request.
constexpr int PtzSdkHaut = 0;
constexpr int PtzSdkBas = 1;
constexpr int PtzSdkGauche = 2;
constexpr int PtzSdkDroite = 3;
constexpr int PtzSdkZoomAvant = 4;
constexpr int PtzSdkZoomArriere = 5;
constexpr int PtzSdkAllerPreset = 10;
constexpr int PtzSdkMemorisePreset = 11;

int CLIENT_Init(RappelDeconnexionSdk rappel, int32_t utilisateur);
int32_t CLIENT_Login(const char* adresse, int port, const char* utilisateur, const char* motDePasse,
                     InfoEquipementSdk* info, int* erreur);
// 1 when the camera answered 2xx; 0 for an unknown handle or command (nothing sent) or a failure.
int CLIENT_PTZControl(int32_t handle, int canal, int commande, int pas, int arret);
