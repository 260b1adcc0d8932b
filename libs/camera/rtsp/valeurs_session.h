#pragma once
// The values of the camera a session is built from, read once at its start.
#include <cstdint>
#include <string>

#include "libs/camera/rtsp/variante_rtsp.h"

struct ValeursSession {
    std::string Adresse;
    int32_t PortRtsp = 0;
    int32_t CanalFamille = 0;  // channel of the stream family
    int32_t Canal = 0;         // camera channel, 1-based
    std::string Identifiants;  // "user:password"
    std::string Utilisateur;
    std::string MotDePasse;
    int32_t PortRtp = 0;       // local RTP port (RTCP: the next one)
    std::string Chemin;        // the stream's path: the model's for "H264_DAHUA"
    std::string Parametres;    // the model's parameters after the path
    std::string CommandeReinit; // "#CMD_REINIT": the keep-alive of "H264_DAHUA"
    bool LoginRtsp = false;    // the model asks for requests without credentials
    ChoixModele Modele;
    // How the model's packets are read.
    bool SansIdentification = false; // "#CMD_NOIDENT"
    bool Rtsp2400 = false;
    bool Rtsp2402 = false;
    int32_t DelaiPerteReinit = 0;    // "#LOST_REINIT:"
};
