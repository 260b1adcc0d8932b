#pragma once
// One session of the connection layer on the RTSP client, of the standard kind: DESCRIBE,
// SETUP of the video media over the TCP connection (interleaved), PLAY, a keep-alive every
// 20 s, TEARDOWN on the stop. H.264 leaves as an Annex B stream, RTP/JPEG as whole JPEG
// pictures, into the session's buffer.
#include <atomic>
#include <string>

#include "libs/camera/cible.h"
#include "libs/camera/file_unites.h"

// Results of a session.
constexpr int FinSessionNormale = 0;   // ended by its stop
constexpr int SessionRefusee = 1;      // no connection, or a request refused
constexpr int SessionNonAutorisee = 2; // 401 after our credentials
constexpr int SessionSilencieuse = 3;  // nothing received for 10 s
constexpr int SessionCoupee = 4;       // the camera closed the connection

struct DemandeSession {
    Cible cible;
    std::string chemin; // path and query after the address, "/" first
    std::string utilisateur;
    std::string motDePasse;
};

// Runs the session until `arret` is raised (then 0) or it fails.
int ExecuteSessionZelaxis(const DemandeSession& demande, const std::atomic<bool>& arret, FileUnites& sortie);
