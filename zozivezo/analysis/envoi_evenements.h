#pragma once
// The analysis events a camera's analysis sends: motion, zoom target, objects, crossings to
// the monitors of the camera's acquisition objects, the matching lines to the alarm-management
// program, and the pending alarm actions. An analysis in settings mode sends no event.
#include <cstdint>
#include <string>

#include "platform/udp_socket.h"
#include "zozivezo/analysis/resultats_passage.h"

class TH_analyse;

// Kinds of analysis events.
constexpr int EvenementMouvement = 1;
constexpr int EvenementObjets = 2;
constexpr int EvenementPassage = 3;    // SNS: a wrong-way or counting crossing
constexpr int EvenementSansPassage = 4; // ISS: blobs at the lines without a crossing

// What the senders take of an analysis object.
struct SourceEvenements {
    bool ModeReglage = true;
    int32_t NumeroCamera = 0;
    int32_t IndexCamera = 0; // slot of its own acquisition object
    std::string Libelle;     // the camera label
    zr8::UdpSocket* SocketMoniteurs = nullptr;
    zr8::UdpSocket* SocketAlarmes = nullptr;
};
SourceEvenements SourceDe(TH_analyse& analyse);

// The slot of the camera's first other acquisition object of stream variant 2, else indexCamera.
int ChercheVariante2(int32_t numeroCamera, int32_t indexCamera);
// The slot of the camera's first other acquisition object whose variant is 2 when its
// MoniteursSurVariante2 is set, 1 when it is clear; else indexCamera.
int ChercheVarianteMoniteurs(int32_t numeroCamera, int32_t indexCamera);
// The recording file name of the camera's last other object of variant 1 (own object's when none).
std::string NomFichierVariante1(int32_t numeroCamera, int32_t indexCamera);

// Sends the event of the given kind: blobs (motion) or objects (x, y, n ≤ 10) of an h × w
// picture; crossings take their points from `passage`.
void EnvoieEvenementAnalyse(const SourceEvenements& source, int genre, int32_t h, int32_t w, int n, const int32_t x[],
                            const int32_t y[], const ResultatsPassage* passage = nullptr);

// Makes the asked copy of the camera's picture, then sends at most one pending alarm action
// (beep, instruction, plan, screen) to the monitors of the variant-2 object.
void EnvoieActionsAlarme(const SourceEvenements& source);
