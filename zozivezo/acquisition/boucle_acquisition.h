#pragma once
// The body of a camera's acquisition thread: start-up, then cycle after cycle connect the
// camera when somebody wants it, with the client its model selects, and keep its fault state;
// the end sets Inactif and stops a pushed stream.
#include "zozivezo/acquisition/aiguillage_clients.h"

class TH_RecupVideo;

// Fault codes of the loop itself (the clients set the others).
constexpr int32_t CodeDefautDemarrage = 1; // started, nothing received yet
constexpr int32_t CodeDefautNonTraite = 23; // a failure that no client handled

// What one pass of the loop did.
enum class IssueCycle {
    Arret,      // the program stops: leave the loop
    Inutile,    // nobody wants the camera, or it has no address: idled 100 ms
    Connexion,  // one connection with a client
    SansClient, // no client for the family and kinds
    Echec,      // a failure ended the cycle
    FinBoucle   // the client ends the loop
};

// Start-up, once: Inactif 0, 800 ms, the fault state of a fresh start, the pushed-stream
// socket, HeureDemarrage, the start zoom-out of the PTZ_GANZ kind.
void DemarreAcquisition(TH_RecupVideo& objet);
// One pass of the loop.
IssueCycle CycleAcquisition(TH_RecupVideo& objet, const ClientsCamera& clients);
// End of the thread: Inactif 1; the pushed stream is stopped.
void TermineAcquisition(TH_RecupVideo& objet);

// The whole thread body: start-up, passes until the thread is told to stop, the program stops
// or a client ends the loop, then the end.
void BoucleAcquisition(TH_RecupVideo& objet, const ClientsCamera& clients = ClientsParDefaut());
