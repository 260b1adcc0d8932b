#pragma once
// The HTTP clients of the acquisition loop: the stream and snapshot client of the CGI, DIRECT,
// BINAIRE and SESSION kinds (and the CGI-started MPEG-4 and H.264 streams), and the cookie
// log-in client with its live-picture polling. Each runs one cycle and returns to the loop:
// every failure, write failures included, is a fault code and a wait, then the next cycle.
#include "zozivezo/acquisition/aiguillage_clients.h"

class TH_RecupVideo;

// Fault codes of the cookie client.
constexpr int32_t CodeConnexionCookie = 12;
constexpr int32_t CodeLoginSansIdentifiants = 13;
constexpr int32_t CodeLoginAvecIdentifiants = 14;
constexpr int32_t CodeLectureLiveImg = 15;

SuiteBoucle ClientHttp(TH_RecupVideo& objet, const CycleCamera& cycle);
SuiteBoucle ClientCookie(TH_RecupVideo& objet, const CycleCamera& cycle);
