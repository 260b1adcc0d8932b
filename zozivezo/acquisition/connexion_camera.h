#pragma once
// The blocking camera connection shared by the HTTP readers: connect to the camera's HTTP port,
// write a request, wait for an answer in short slices of the process clock.
#include <cstdint>
#include <string_view>

#include "libs/camera/attente_donnees.h"
#include "platform/tcp_client.h"

class TH_RecupVideo;

// Time-out of a connection and of a request's write.
constexpr int64_t DelaiFluxCameraMs = 2000;

// Closes the socket, then connects it to AdresseCamera on PortHttp; false on failure.
bool ConnecteCamera(const TH_RecupVideo& objet, zr8::TcpClient& socket);
// Writes the whole request within DelaiFluxCameraMs; false on failure.
bool EnvoieRequete(zr8::TcpClient& socket, std::string_view requete);
// True when a read loop must end: the program stops or nobody wants the camera any more.
bool LectureInterrompue(const TH_RecupVideo& objet);
// Room left in TamponReception behind `dejaLus` bytes for a read that the caller may end with
// a NUL: the buffer's real size (bounded by CapaciteReception) minus one, minus dejaLus.
int32_t PlaceReception(const TH_RecupVideo& objet, int32_t dejaLus);
