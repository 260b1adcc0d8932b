#pragma once
// The sending of the PTZ sender: one taken request turned into its command and written on a
// connection of its own to the camera, or to the separate PTZ server, with the follow-ups
// (the second step of a PTZ_VIVOTEK_PZ7121 store, the copy of a preset command to the camera).
// No request reaches a trace or the journal: they carry credentials.
#include <cstdint>

class TH_RecupVideo;
struct DemandesPtz;

// Waits of the sender.
constexpr int64_t PauseApresCommandeMs = 1;
constexpr int64_t PauseCommandeLenteMs = 100;    // kinds 12, 13 and 27
constexpr int64_t PauseAvantStockageMs = 1500;   // between the delete and the store of kind 15
constexpr int64_t PauseApresStockageMs = 500;

// Sends the request that comes first of those taken (a move, a stop, an area zoom, a zoom in, a
// zoom out, a goto, a store, a pulse stop of the move, a stop zoom); the others are dropped.
void EnvoieDemandesPTZ(TH_RecupVideo& objet, const DemandesPtz& demandes);
